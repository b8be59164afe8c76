#pragma once
// One VIP level's benefits ("db_vip", read by field name).
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"

class BenefitObject {
public:
    int level = 0;
    int auto_battle = 0;    // idle-reward bonus, percent
    int hand_of_midas = 0;  // bonus of gold purchases, percent
    int hero_storage = 0;
    int tavern_quest = 0;
    int event_raid_buy = 0;
    double point = 0;
    std::vector<int64_t> bonus;        // one-time reward, reward-preview form
    std::vector<int64_t> daily_bonus;  // daily reward, reward-preview form
    int quick_auto = 0;

    static auto JsonFields() {
        using engine::json::Field;
        using B = BenefitObject;
        return std::tuple(Field("level", &B::level), Field("auto_battle", &B::auto_battle),
                          Field("hand_of_midas", &B::hand_of_midas), Field("hero_storage", &B::hero_storage),
                          Field("tavern_quest", &B::tavern_quest),
                          Field("event_raid_buy", &B::event_raid_buy), Field("point", &B::point),
                          Field("bonus", &B::bonus), Field("daily_bonus", &B::daily_bonus),
                          Field("quick_auto", &B::quick_auto));
    }
};
