#pragma once
// The ask for the reward push (116) after a payment: the first about 1 s later, then every 2 s, until
// the reward arrives (Stop) or 60 s have passed without it (then it ends with a log line).
class RewardPushPoll {
public:
    static constexpr float kFirstAsk = 1;
    static constexpr float kEvery = 2;
    static constexpr float kGiveUp = 60;

    void Start();
    void Stop() { stopUpdateBonus = true; }
    bool IsPolling() const { return timeRefresh > 0 && !stopUpdateBonus; }
    // Advances by dt; true when a 116 is due now.
    bool Tick(float dt);

    // Seconds until the next ask; 0 = not polling.
    float timeRefresh = 0;
    bool stopUpdateBonus = false;
    float m_Elapsed = 0;
};
