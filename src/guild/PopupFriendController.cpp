#include "guild/PopupFriendController.h"

#include "frame/base/FrameTemplates.h"
#include "home/HubEntries.h"

// The friend lists are not in this form yet: until they come the way in answers with the not-available
// toast instead of a blank popup.
PopupFriendController* PopupFriendController::ShowYourself(int /*tabFocus*/) {
    HubEntries::NotAvailable("PopupFriend");
    return nullptr;
}

void PopupFriendController::RegisterTemplate() {
    FrameTemplates::RegisterPopup<PopupFriendController>(kTemplatePath);
}
