#pragma once
// The ids of the UI bus. Receivers tell events apart by id alone, so the two constants of id 1 are one
// event to every receiver.

class R7EventId {
public:
    R7EventId() = delete;

    static constexpr int ALLSTAR_BET = 1;
    static constexpr int TUU_QUAN_CLICK_ACCEPT = 1;
    static constexpr int BRAVE_NEW_HEALING = 20;
    static constexpr int BRAVE_NEW_REVIVE = 21;
    static constexpr int BRAVE_NEW_BUFF = 22;
    static constexpr int BRAVE_NEW_OPEN_CHEST = 23;
    static constexpr int BRAVE_NEW_INFO_CHEST_OPEN = 24;
    static constexpr int BRAVE_NEW_TRIAL = 25;
    static constexpr int BRAVE_NEW_NUMBER_TURN_IN_SCENE = 26;
    static constexpr int CLOSE_AURA_NEW = 27;
    static constexpr int AURA_NEW = 28;
    static constexpr int SETTING_SOUND = 29;
    static constexpr int CROSS_PULZZES_ANSWER = 30;
    static constexpr int CROSS_PULZZES_CLOSE_BONUS = 31;
    static constexpr int SHOW_BONUS_GIFT_ON_HOME_2_SCENE = 32;
    static constexpr int GAME_FAKE = 999;
    static constexpr int PEEK_OF_TIME_AM_DUONG = 1000;
};
