#include "guild/PopupGuildContribute.h"

#include "frame/base/FrameTemplates.h"

PopupGuildContribute* PopupGuildContribute::ShowUp() {
    PopupGuildContribute* popup = ShowPopup<PopupGuildContribute>(kTemplatePath);
    if (popup) popup->Init();
    return popup;
}

void PopupGuildContribute::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupGuildContribute>(kTemplatePath); }
