#pragma once
// The cells of the friends popup: a friend (ItemFriendController), an incoming request
// (ItemApplicationController) and a recommended player (ItemRecommendController). Each is filled by
// InitData and reports its buttons through the callbacks its panel gives it.
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class FriendModel;
class PlayerAvatar;

// The last-login text of a friend or applicant: "Online" at 0 seconds, else how long ago.
std::string FriendLastLoginText(int64_t secondsSinceLogin);

class ItemFriendController : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friend/ItemFriend";
    using IdCallback = std::function<void(int64_t)>;
    using ListCallback = std::function<void(const std::vector<int64_t>&)>;

    static void RegisterTemplate();
    // The boss button shows for a boss with a monster and at least 1 HP left in all; the attack
    // button for a friend whose team has power.
    static bool ShowsBossButton(const FriendModel& friendModel);
    static bool ShowsAttackButton(const FriendModel& friendModel);

    void InitData(std::shared_ptr<FriendModel> friendModel);
    void AvatarClick();
    void CellClick();
    void AttackClick();
    void BossClick();
    void SendClick();
    void ReceiveClick();

    IdCallback atkCallback, sendCallback, receiveCallback, deleteCallback;
    ListCallback bossAtkCallback;  // friend id, then the line-up
    ListCallback smashCallback;    // friend id, number of attacks, line-up

    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextLastLogin;
    engine::Ref<engine::SceneObject> m_ButtonBoss;
    engine::Ref<engine::SceneObject> m_ButtonAttack;
    engine::Ref<engine::SceneObject> m_ButtonSend;
    engine::Ref<engine::SceneObject> m_ButtonReceive;
    std::shared_ptr<FriendModel> friendData;

private:
    void ShowProfile(bool withPets);
};

class ItemApplicationController : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friend/ItemApplication";
    // user id, 1 accept or 0 refuse
    using ReplyCallback = std::function<void(int64_t, int)>;

    static void RegisterTemplate();

    void InitData(std::shared_ptr<FriendModel> friendModel);
    void YesClick();
    void NoClick();
    void ProfileClick();

    ReplyCallback replyCallback;
    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextLastLogin;
    std::shared_ptr<FriendModel> friendData;
};

class ItemRecommendController : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friend/ItemRecommend";

    static void RegisterTemplate();

    void InitData(std::shared_ptr<FriendModel> friendModel);
    void ApplyClick();
    void ProfileClick();

    std::function<void(int64_t)> applyCallback;
    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextLevel;
    std::shared_ptr<FriendModel> friendData;
};
