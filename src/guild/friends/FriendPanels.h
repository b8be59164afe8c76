#pragma once
// The three list panels of the friends popup. Each asks for and reads its own replies.
//  - PanelListFriend (tab 0): the friend book with hearts, stamina, friendly battles, the friends'
//    bosses and deleting a friend.
//  - PanelApply (tab 1): a friend request by typed id and the recommended players.
//  - PanelListApply (tab 2): the incoming requests, answered one by one or all refused at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine
class FriendModel;
class VerticalPoolGroup;

class PanelListFriend : public MonoEventHandler {
public:
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void FillData();
    // The send-and-receive-all button: 445 only while a heart waits to be given or collected.
    void SendAndReceive();
    void Rebind(bool toFirst);

    void AttackFriend(int64_t friendId);
    void DeleteFriend(int64_t friendId);
    void AttackBoss(int64_t friendId);

    bool isInitPool = false;
    engine::Ref<VerticalPoolGroup> m_List;
    engine::Ref<engine::Text> m_TextHeart;
    engine::Ref<engine::Text> m_TextStamina;

private:
    void OnBattle(int eventId, const engine::Bytes* data);
    void ShowReward(const std::vector<int64_t>& reward);
};

class PanelApply : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void FillData();
    void ApplyClick();
    void RefreshClick();
    void ApplyRecommend(int64_t userId);

    bool isInitPool = false;
    std::vector<std::shared_ptr<FriendModel>> listFriendRecommend;
    engine::Ref<VerticalPoolGroup> m_List;
    engine::Ref<engine::InputField> m_InputId;

private:
    void Bind(bool toFirst);
};

class PanelListApply : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void FillData();
    void DeleteAllApplication();
    void Reply(int64_t userId, int status);

    bool isInitPool = false;
    std::vector<std::shared_ptr<FriendModel>> listApplication;
    engine::Ref<VerticalPoolGroup> m_List;
    engine::Ref<engine::Text> m_TextCount;

private:
    void Bind(bool toFirst);
    void OnAnswered(const std::vector<int64_t>& pairs);
};
