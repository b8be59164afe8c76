#include "guild/PopupFriendController.h"

#include "frame/base/FrameTemplates.h"

PopupFriendController* PopupFriendController::ShowYourself(int tabFocus) {
    PopupFriendController* popup = ShowPopup<PopupFriendController>(kTemplatePath);
    if (popup) popup->m_TabFocus = tabFocus;
    return popup;
}

void PopupFriendController::RegisterTemplate() {
    FrameTemplates::RegisterPopup<PopupFriendController>(kTemplatePath);
}
