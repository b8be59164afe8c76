#pragma once
// The online-time reward the server announces: the time left and the reward in the flat reward-list layout.
#include <cstdint>
#include <utility>
#include <vector>

#include "frame/timers/TimeStruct.h"

class BonusOnlineObject {
public:
    BonusOnlineObject(TimeStruct timeCountdown_, std::vector<int64_t> listBonus_)
        : timeCountdown(timeCountdown_), listBonus(std::move(listBonus_)) {}

    TimeStruct timeCountdown;
    std::vector<int64_t> listBonus;
};
