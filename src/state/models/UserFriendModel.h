#pragma once
// The player's friend book, held by GameContext and replaced by an empty one at logout. The home
// screen's friend reply sets the numbers and the team; the friend-list push fills the friends.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "frame/timers/TimeStruct.h"

class FriendModel;

class UserFriendModel {
public:
    using FriendEntry = std::pair<int, std::shared_ptr<FriendModel>>;

    int limitFriend = 0;
    int numberStamina = 0;  // stamina left for friend-boss fights
    int maxnumberStamina = 0;
    TimeStruct timeCountdownStamina;  // until the next stamina point
    int64_t timeRefreshStamina = 0;
    // The friends by user id, in the order they were first stored.
    std::vector<FriendEntry> dictFriend;
    std::vector<int> team;  // the player's team for friend bosses
    bool haveReqApply = false;
    bool haveScout = false;

    // Stores the friend under its user id, replacing (in place) an entry of that id.
    void AddFriend(std::shared_ptr<FriendModel> friendModel);
    void RemoveFriend(int friendId);
    std::shared_ptr<FriendModel> GetFiendById(int id) const;
    std::vector<std::shared_ptr<FriendModel>> GetListFriends() const;
    int GetNumberFriend() const { return static_cast<int>(dictFriend.size()); }
    // After the player sent and collected every heart: states 1 become 2.
    void ResetHeartAllFriend();
    // True when a heart can still be given or collected.
    bool CheckEnableSendAndReceive() const;
    // The stamina tick of the friend screens, run every frame: below the maximum and once a whole second
    // has passed since the countdown's stamp, the seconds passed come off; an expired countdown restarts
    // at timeRefreshStamina and gives one point, however long the pause was.
    void TickStamina();
};
