/*
 * Counts frame time down between asks and ends the polling by itself at the time limit.
 */
#include "shop/store/RewardPushPoll.h"

#include "engine/Debug.h"

void RewardPushPoll::Start() {
    timeRefresh = kFirstAsk;
    stopUpdateBonus = false;
    m_Elapsed = 0;
}

bool RewardPushPoll::Tick(float dt) {
    if (!IsPolling()) return false;
    m_Elapsed += dt;
    if (m_Elapsed >= kGiveUp) {
        engine::Debug::LogWarning("---- Reward push not received within 60 s: polling ended");
        timeRefresh = 0;
        stopUpdateBonus = true;
        return false;
    }
    timeRefresh -= dt;
    if (timeRefresh > 0) return false;
    // Refilled at once, since IsPolling takes a countdown of 0 for an end.
    timeRefresh = kEvery;
    return true;
}
