/*
 * Keeps the friend book as a vector of id and model pairs, searched from the front so that the
 * stored order survives, and runs the stamina countdown.
 */
#include "state/models/UserFriendModel.h"

#include <algorithm>

#include "frame/timers/Timer.h"
#include "state/models/FriendModel.h"

void UserFriendModel::AddFriend(std::shared_ptr<FriendModel> friendModel) {
    if (!friendModel) return;
    // The id is read before friendModel is moved into the entry, after which the pointer is null.
    const int id = friendModel->userInfo.id();
    auto it = std::find_if(dictFriend.begin(), dictFriend.end(),
                           [&](const FriendEntry& e) { return e.first == id; });
    if (it != dictFriend.end()) {
        it->second = std::move(friendModel);
    } else {
        dictFriend.emplace_back(id, std::move(friendModel));
    }
}

void UserFriendModel::RemoveFriend(int friendId) {
    // An id that is not in the book changes nothing.
    std::erase_if(dictFriend, [&](const FriendEntry& e) { return e.first == friendId; });
}

std::shared_ptr<FriendModel> UserFriendModel::GetFiendById(int id) const {
    for (const auto& [friendId, model] : dictFriend) {
        if (friendId == id) return model;
    }
    return nullptr;
}

std::vector<std::shared_ptr<FriendModel>> UserFriendModel::GetListFriends() const {
    std::vector<std::shared_ptr<FriendModel>> friends;
    // The list is new but the models are shared, so changing a returned friend changes the book's
    // entry too.
    for (const auto& entry : dictFriend) friends.push_back(entry.second);
    return friends;
}

void UserFriendModel::ResetHeartAllFriend() {
    for (const auto& [id, model] : dictFriend) {
        if (!model) continue;
        // The two statuses are tested separately, so a friend with only one heart pending changes
        // only that one.
        if (model->giveHeartStatus == FriendModel::STT_ENABLE_GIVE)
            model->giveHeartStatus = FriendModel::STT_GAVE;
        if (model->receiveHeartStt == FriendModel::STT_HAVE_RECEIVE)
            model->receiveHeartStt = FriendModel::STT_RECEIVED;
    }
}

bool UserFriendModel::CheckEnableSendAndReceive() const {
    return std::any_of(dictFriend.begin(), dictFriend.end(), [](const FriendEntry& e) {
        return e.second && (e.second->giveHeartStatus == FriendModel::STT_ENABLE_GIVE ||
                            e.second->receiveHeartStt == FriendModel::STT_HAVE_RECEIVE);
    });
}

void UserFriendModel::TickStamina() {
    // At the maximum the countdown is left untouched.
    if (numberStamina >= maxnumberStamina) return;
    // A tick is 100 nanoseconds; 25,000,000 ticks passed count as 2 whole seconds.
    constexpr int64_t kTicksPerSecond = 10'000'000;
    const int64_t passed = (Timer::LocalNowTicks() - timeCountdownStamina.timeNow) / kTicksPerSecond;
    if (passed < 1) return;
    timeCountdownStamina = timeCountdownStamina - passed;
    if (timeCountdownStamina.time <= 0) {
        // The restart uses the full period and drops any excess: with 5 seconds left, a pause of
        // 300 still gives one point.
        timeCountdownStamina = TimeStruct(timeRefreshStamina);
        ++numberStamina;
    }
}
