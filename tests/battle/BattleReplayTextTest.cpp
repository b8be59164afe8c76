// The replay text's event lines: the damage and heal of an event are sums of the record's HP changes,
// which can be any 64-bit numbers; a sum past the range stops at its limit instead of wrapping.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/record/BattleData.h"
#include "battle/record/BattleReplayText.h"
#include "battle/record/ListBattleData.h"

namespace {

// The part of the event line from "damage " to the next comma, and the heal part when there is one.
std::string Field(const std::string& line, const std::string& name) {
    const size_t at = line.find(", " + name + " ");
    if (at == std::string::npos) return "-";
    const size_t from = at + name.size() + 3;
    return line.substr(from, line.find(',', from) - from);
}

TEST(BattleReplayText, DamageAndHealSumsStopAtTheLimits) {
    struct Case {
        const char* name;
        std::vector<int64_t> changes;  // the HP changes of one event, each to a new HP of 5
        const char* damage;
        const char* heal;  // "-": no heal part
    };
    const std::vector<Case> cases = {
        {"ordinary", {-30, -12, 7}, "42", "7"},
        {"the smallest change", {INT64_MIN}, "9223372036854775807", "-"},
        {"two past the limit", {-1, INT64_MIN}, "9223372036854775807", "-"},
        {"the largest damage and one more", {-INT64_MAX, -1, -1}, "9223372036854775807", "-"},
        {"heals past the limit", {INT64_MAX, 1}, "0", "9223372036854775807"},
        {"no change", {0}, "0", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto battle = std::make_shared<BattleData>();
        BattleEvent& event = battle->m_LstBattleEvent.emplace_back();
        std::vector<HeroBattleEffect> effects;
        for (int64_t change : c.changes)
            effects.emplace_back(2, 0, HeroBattleEffect::EFFECT_ALTER_HP, std::vector<int64_t>{5, change});
        event.m_ChainListEffect.AddListEffect(std::move(effects));
        ListBattleData record;
        record.m_LstBattleData.push_back(battle);
        const std::vector<std::string> lines = BattleReplayLines(record);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(Field(lines[2], "damage"), c.damage) << lines[2];
        EXPECT_EQ(Field(lines[2], "heal"), c.heal) << lines[2];
    }
}

}  // namespace
