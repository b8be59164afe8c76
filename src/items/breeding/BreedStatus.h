#pragma once
// The server's breeding state (reply 284).

enum class BreedStatus : int {
    BREEDING_SELECT_HERO = 0,  // no breeding: choose parents
    BREEDING_ADULT = 1,        // the offspring grows up
    BREEDING_CLAIM = 2,        // grown: it can be claimed
    UNKNOW = 999,
};
