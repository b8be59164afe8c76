/*
 * Shows a title and a text handed over by the caller; ShowUp fills them right after creating the
 * popup, and an unset text widget is skipped.
 */
#include "campaign/island/PopupInfoBuilding.h"

#include "engine/Text.h"

PopupInfoBuilding* PopupInfoBuilding::ShowUp(const std::string& title, const std::string& content) {
    auto* popup = ShowPopup<PopupInfoBuilding>(kTemplatePath);
    if (popup) popup->InitPopup(title, content);
    return popup;
}

void PopupInfoBuilding::InitPopup(const std::string& title, const std::string& content) {
    if (m_Title) m_Title->SetText(title);
    if (m_Content) m_Content->SetText(content);
}

void PopupInfoBuilding::CloseClick() { ClosePopup(); }
