#pragma once
// The friends popup. Its lists come with the social screens; until then ShowYourself answers with the
// not-available toast and gives null.
#include "frame/base/BasePopup.h"

class PopupFriendController : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friend/PopupFriend";
    static constexpr int TAB_FRIEND_LIST = 0;
    static constexpr int TAB_APPLY = 1;
    static constexpr int TAB_APPLY_LIST = 2;
    static constexpr int TAB_SCOUT = 3;

    static PopupFriendController* ShowYourself(int tabFocus);
    static void RegisterTemplate();

    int m_TabFocus = TAB_FRIEND_LIST;
};
