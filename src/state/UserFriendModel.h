#pragma once
// The player's friend book, held by GameContext and replaced by an empty one at logout.
#include <cstdint>
#include <vector>

#include "frame/TimeStruct.h"

class UserFriendModel {
public:
    int limitFriend = 0;
    int numberStamina = 0;
    int maxnumberStamina = 0;
    TimeStruct timeCountdownStamina;
    int64_t timeRefreshStamina = 0;
    std::vector<int> team;
    bool haveReqApply = false;
    bool haveScout = false;
};
