#pragma once
// The friends with a team who can help against the void boss; a friend's assist sends 423.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

class FriendModel;
class VerticalPoolGroup;

class PopupInvitationList : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupInvitationList";

    static PopupInvitationList* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void AtkFriendClick(int64_t data);
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<VerticalPoolGroup> m_ScrollListFriend;
    std::vector<std::shared_ptr<FriendModel>> listInvite;
};
