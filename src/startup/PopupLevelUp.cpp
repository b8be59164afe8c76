#include "startup/PopupLevelUp.h"

#include "frame/FrameTemplates.h"
#include "startup/TutorialManager.h"

PopupLevelUp* PopupLevelUp::ShowUp(std::function<void()> m_CloseClickCb) {
    if (TutorialManager::GetInstance().GetCurrentTutorialId() > 0) return nullptr;
    PopupLevelUp* popup = ShowPopup<PopupLevelUp>(kTemplatePath);
    if (popup) popup->m_CloseClickCb = std::move(m_CloseClickCb);
    return popup;
}

void PopupLevelUp::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupLevelUp>(kTemplatePath); }
