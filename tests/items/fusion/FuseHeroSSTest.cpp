// The SS fusion status decoded from reply 810: the countdown, each target's counts and its food map in
// order, and the malformed shapes (no vectors, no countdown, a target shorter than three numbers, an
// unpaired last number) logged and skipped rather than read past the end.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "items/fusion/FuseHeroSS.h"
#include "net/NetTestSupport.h"
#include "net/proto/Messages.h"

namespace {

using Food = FuseHeroSSModel::FoodList;

// Turns each inner list into one vector of the reply. The first holds the countdown and each later
// one describes a target.
pbdson::ListCommonVector Reply(const std::vector<std::vector<int64_t>>& vectors) {
    pbdson::ListCommonVector list;
    for (const auto& v : vectors) list.aVector().push_back(nettest::Longs(v));
    return list;
}

// A plain copy of a decoded target. Its defaulted equality lets a whole list, order included, be
// compared in one check.
struct Target {
    int64_t id;
    int number;
    int max;
    Food food;
    bool operator==(const Target&) const = default;
};

std::vector<Target> Targets(const FuseHeroSS& status) {
    std::vector<Target> out;
    for (const auto& m : status.m_lstFuse) out.push_back({m.m_id, m.m_number, m.m_maxnumber, m.m_lstFood});
    return out;
}

class FuseHeroSSTest : public engine::testing::EngineFixture {};

TEST_F(FuseHeroSSTest, RepliesDecodeIntoTargetsInOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<int64_t>> reply;
        int countdown;
        std::vector<Target> targets;
        const char* logged;  // a warning or error expected, or null
    };
    // A target reads as id, number, maximum, then food pairs: {501, 0, 2, 401, 3} is target 501 at
    // 0 of 2, fed by 3 of 401. Without a countdown nothing is decoded, even when a valid target
    // follows.
    const Case cases[] = {
        {"one target", {{3600}, {501, 0, 2, 401, 3}}, 3600, {{501, 0, 2, {{401, 3}}}}, nullptr},
        {"two pairs keep the reply's order",
         {{10}, {502, 1, 1, 402, 2, 401, 1}},
         10,
         {{502, 1, 1, {{402, 2}, {401, 1}}}},
         nullptr},
        {"a target without food", {{5}, {503, 0, 1}}, 5, {{503, 0, 1, {}}}, nullptr},
        {"a target of two numbers is skipped",
         {{5}, {504, 0}, {505, 0, 1, 401, 1}},
         5,
         {{505, 0, 1, {{401, 1}}}},
         "----- Fuse SS target skipped, numbers: 2"},
        {"an unpaired last number is dropped",
         {{5}, {506, 0, 1, 401, 2, 402}},
         5,
         {{506, 0, 1, {{401, 2}}}},
         "----- Fuse SS target 506: unpaired last number dropped"},
        {"a countdown vector without numbers", {{}, {501, 0, 2, 401, 3}}, 0, {}, "Null"},
        {"no vectors", {}, 0, {}, "Null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a message from an earlier row cannot satisfy this one.
        log.Clear();
        const auto list = Reply(c.reply);
        const FuseHeroSS status(&list);
        EXPECT_EQ(status.m_countDown, c.countdown);
        EXPECT_EQ(Targets(status), c.targets);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
    // A null reply is accepted and gives the same empty status as a reply without vectors.
    const FuseHeroSS none(nullptr);
    EXPECT_TRUE(none.m_lstFuse.empty());
    EXPECT_EQ(none.m_countDown, 0);
}

TEST_F(FuseHeroSSTest, LookUpsAnswerTheFirstEntryOfAKeyOrNull) {
    // Target 501 comes twice with different contents. A maximum of 2 and food 401 can only be the
    // first entry; the second would give 1 and 402.
    const auto list = Reply({{1}, {501, 0, 2, 401, 3}, {501, 1, 1, 402, 1}, {502, 0, 1}});
    const FuseHeroSS status(&list);
    ASSERT_NE(status.GetInfoHeroFuse(501), nullptr);
    EXPECT_EQ(status.GetInfoHeroFuse(501)->m_maxnumber, 2);
    ASSERT_NE(status.GetFoodOfHero(501), nullptr);
    EXPECT_EQ(*status.GetFoodOfHero(501), (Food{{401, 3}}));
    // An unknown id gives null from both look-ups, so callers must test the result before using
    // it.
    EXPECT_EQ(status.GetInfoHeroFuse(999), nullptr);
    EXPECT_EQ(status.GetFoodOfHero(999), nullptr);
}

}  // namespace
