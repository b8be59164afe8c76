#pragma once
// One friend of the boss's assist list: avatar, name, last login, level and the assist button.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class TreeBuilder;
}  // namespace engine
class FriendModel;
class PlayerAvatar;

class ItemFriendInvitation : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/ItemFriendInvitation";

    static void RegisterTemplate();

    void InitData(std::shared_ptr<const FriendModel> friendModel);
    void AtkClick();
    // The avatar's tap: the friend's player card with a send-mail button.
    void AvatarClick();

    engine::Ref<PlayerAvatar> avatar;
    engine::Ref<engine::Text> m_NameUser;
    engine::Ref<engine::Text> m_TimeOnline;
    engine::Ref<engine::Text> m_Level;
    std::function<void(int64_t)> atkCallback;
    std::shared_ptr<const FriendModel> friendData;
};
