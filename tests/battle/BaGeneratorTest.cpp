/*
 * Places a few units on a small battlefield, hands BaGenerator one event at a time and checks the
 * action list it returns, without playing it. Describe turns a list into text with kinds and
 * durations, and Moves extracts the points walked to. The battle form reads units from the arena
 * and returns a list; the campaign form reads them from the campaign's two team lists and returns
 * an optional. Generating can change a skill, so cases build fresh ones, and the table tests clear
 * the unit lists between cases so that units of an earlier case are not found again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleFieldSupport.h"
#include "battle/actions/BaGenerator.h"
#include "battle/actions/BattleAction.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillHorizontal.h"
#include "battle/skills/SkillLaser.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillPassive.h"
#include "battle/skills/SkillRange.h"
#include "battle/skills/SkillVertical.h"
#include "campaign/AutoCampaign.h"
#include "engine/testing/EngineFixture.h"

using engine::LogType;
using engine::Vec2;

namespace {

using battlefield::Chain;
using battlefield::Hp;

// "move 0.2 idle 0.02 cast 1.1 ...": each action's kind and duration.
std::string Describe(const BattleAction::ActionList& list) {
    std::string out;
    for (const auto& action : list) {
        const BattleAction* a = action.get();
        // A dynamic_cast to a base type also succeeds for types derived from it, so the campaign
        // cast is asked for before the plain cast. A kind not listed shows as "?" and fails the
        // comparison visibly.
        const char* kind = dynamic_cast<const BaMove*>(a)           ? "move"
                           : dynamic_cast<const BaIdle*>(a)         ? "idle"
                           : dynamic_cast<const BaWait*>(a)         ? "wait"
                           : dynamic_cast<const BaCampaignCast*>(a) ? "ccast"
                           : dynamic_cast<const BaCast*>(a)         ? "cast"
                           : dynamic_cast<const BaKillStreak*>(a)   ? "streak"
                                                                    : "?";
        // %g prints six significant digits, so the float 0.2f reads "0.2" and not its longer exact
        // value. The separator is left out for the first action, so an empty list gives an empty
        // string.
        char part[32];
        std::snprintf(part, sizeof part, "%s%s %g", out.empty() ? "" : " ", kind, a->m_Duration);
        out += part;
    }
    return out;
}

// Other kinds are skipped, so index 0 is the forward move only if one was made; without it, the
// move back comes first.
std::vector<Vec2> Moves(const BattleAction::ActionList& list) {
    std::vector<Vec2> out;
    for (const auto& action : list) {
        if (auto* move = dynamic_cast<const BaMove*>(action.get())) out.push_back(move->m_PointMoveTo);
    }
    return out;
}

// The field and the generator are built anew for every test, but they are shared by the cases
// inside one test.
class BaGeneratorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        field.Build();
    }

    // Attacker team 1 slot 0 at (-3, 0), the skill under test at index 0; targets of team 2.
    BattleEvent Event(int attackerSlot, std::vector<int> targetSlots, int lists = 2) {
        // Target slots are written into the event whether or not a unit stands there, which is how
        // the cases without a target work. The effect lists all name team 2 slot 4, whatever the
        // targets are.
        BattleEvent e;
        e.m_HeroFieldInfoAction = HeroFieldInfo(1, attackerSlot);
        e.m_SkillIndex = 0;
        for (int slot : targetSlots) e.m_LstHeroFieldInfoTarget.emplace_back(2, slot);
        for (int i = 0; i < lists; ++i) e.m_ChainListEffect.AddListEffect({Hp(2, 4, 900, -100)});
        return e;
    }

    battlefield::Field field;
    BaGenerator generator;
};

// This and the helpers below make a new skill on each call, so a flag that the generator changes
// on one skill cannot reach the next case.
std::shared_ptr<BaseSkill> Melee() { return std::make_shared<SkillMelee>("Attack", 0.3f); }
std::shared_ptr<BaseSkill> Range() {
    return std::make_shared<SkillRange>("Shoot", 0.3f, std::make_shared<SkillObjectInfo>());
}
std::shared_ptr<BaseSkill> Laser() {
    return std::make_shared<SkillLaser>("Beam", 0.3f, std::make_shared<SkillObjectInfo>(), nullptr);
}
std::shared_ptr<BaseSkill> Aoe(bool moveUp, bool changePos) {
    return std::make_shared<SkillAoe>("Aoe", 0.3f, moveUp, changePos);
}
std::shared_ptr<BaseSkill> Vertical(bool moveUp) {
    return std::make_shared<SkillVertical>("V", 0.3f, moveUp);
}
std::shared_ptr<BaseSkill> Horizontal(bool moveUp) {
    return std::make_shared<SkillHorizontal>("H", 0.3f, moveUp);
}

// The lists of the battle form, row by row, before kill streaks; c = 1.1 (the default cast time), n = 2.
TEST_F(BaGeneratorTest, EachEventGivesTheActionsOfItsRow) {
    // The totals are the sums of the listed durations. Melee with a target: 0.2 + 0.02 + 1.1 + 0.4
    // + 0.2 + 0.02 = 1.94. Without a target both moves of 0.2 drop out, which leaves 1.54.
    struct Row {
        const char* event;
        std::function<std::shared_ptr<BaseSkill>()> skill;  // null: no skill at the event's index
        bool target;
        const char* actions;
        float total;
    } rows[] = {
        {"melee, t exists", Melee, true, "move 0.2 idle 0.02 cast 1.1 idle 0.4 move 0.2 idle 0.02", 1.94f},
        {"melee, no t", Melee, false, "idle 0.02 cast 1.1 idle 0.4 idle 0.02", 1.54f},
        {"range", Range, true, "cast 1.1 idle 0.4 idle 0.02", 1.52f},
        {"laser", Laser, true, "cast 1.1 idle 0.4 idle 0.02", 1.52f},
        {"area with needMoveUp", [] { return Aoe(true, false); }, true,
         "move 0.2 cast 1.1 idle 0.4 move 0.2 idle 0.02", 1.92f},
        {"area with needMoveUp, no t", [] { return Aoe(true, true); }, false,
         "move 0.2 cast 1.1 idle 0.4 move 0.2 idle 0.02", 1.92f},
        {"area without needMoveUp", [] { return Aoe(false, false); }, true, "cast 1.1 idle 0.4 idle 0.02",
         1.52f},
        {"vertical, t exists", [] { return Vertical(false); }, true,
         "move 0.2 cast 1.1 idle 0.4 move 0.2 idle 0.02", 1.92f},
        {"vertical, no t", [] { return Vertical(false); }, false, "cast 1.1 idle 0.4 idle 0.02", 1.52f},
        {"horizontal with needMoveUp and t", [] { return Horizontal(true); }, true,
         "move 0.2 cast 1.1 idle 0.4 move 0.2 idle 0.02", 1.92f},
        {"horizontal with needMoveUp, no t", [] { return Horizontal(true); }, false,
         "cast 1.1 idle 0.4 idle 0.02", 1.52f},
        {"horizontal without needMoveUp", [] { return Horizontal(false); }, true,
         "cast 1.1 idle 0.4 idle 0.02", 1.52f},
        {"passive", [] { return std::make_shared<SkillPassive>(); }, true, "cast 1.1", 1.1f},
        {"missing skill", nullptr, true, "cast 1.1", 1.1f},
    };
    for (const Row& row : rows) {
        // A fresh pair of units per row.
        field.arena->m_LstAllHeroScript.clear();
        std::vector<std::shared_ptr<BaseSkill>> skills;
        // An empty std::function tests false, so the "missing skill" row has an attacker without
        // skills while its event still asks for index 0. The result equals the passive row: a bare
        // cast.
        if (row.skill) skills.push_back(row.skill());
        field.AddHero(1, 0, {-3, 0}, skills);
        // Rows without a target still name slot 4 in the event, but no unit is found there. Melee,
        // vertical and horizontal skills then stay in place, while an area skill with needMoveUp
        // walks anyway.
        if (row.target) field.AddHero(2, 4, {3, 0});
        BattleEvent event = Event(0, {4});

        BattleAction::ActionList list = generator.GenChainAction(*field.arena, event);
        EXPECT_EQ(Describe(list), row.actions) << row.event;
        // The durations are added as floats, so the sum is compared with a tolerance.
        EXPECT_NEAR(BattleAction::TotalDuration(list), row.total, 1e-4f) << row.event;
    }
}

TEST_F(BaGeneratorTest, MissingAttackerGivesOneSubstituteCastAndNoStreaks) {
    field.AddHero(2, 4, {3, 0});
    // No unit stands on team 1 slot 3. The event still yields a cast of 0.1 that keeps the target
    // in m_LstHeroBeImpact, but the kill streak added below leaves no wait and no banner.
    BattleEvent event = Event(3, {4});
    event.m_LstKillStreakData.emplace_back(1, 3, 2);
    BattleAction::ActionList list = generator.GenChainAction(*field.arena, event);
    EXPECT_EQ(Describe(list), "cast 0.1");
    auto* cast = dynamic_cast<BaCast*>(list[0].get());
    ASSERT_NE(cast, nullptr);
    EXPECT_FALSE(cast->m_HeroAction);
    EXPECT_EQ(cast->m_SkillIndex, 0);
    EXPECT_EQ(cast->m_SkillData->m_SkillBattleDebugInfo, "Skill Fake For Null Action Hero");
    EXPECT_EQ(cast->m_LstHeroBeImpact.size(), 1u);
    EXPECT_TRUE(log.Contains("-------- NULL HERO ACTION: Add battle effect only"));
}

TEST_F(BaGeneratorTest, KillStreaksAddAWaitAndABannerEach) {
    field.AddHero(1, 0, {-3, 0}, {Range()});
    BattleHero* target = field.AddHero(2, 1, {3, 0});
    BattleEvent event = Event(0, {1});
    // Each record is team, slot and streak value: {2, 1, 3} must lead to the target on team 2 slot
    // 1 with the value 3.
    event.m_LstKillStreakData = {{1, 0, 2}, {2, 1, 3}, {2, 5, 4}};
    BattleAction::ActionList list = generator.GenChainAction(*field.arena, event);
    EXPECT_EQ(Describe(list),
              "cast 1.1 idle 0.4 idle 0.02 wait 0.4 streak 1.5 wait 0.4 streak 1.5 wait 0.4 streak 1.5");
    // Three streaks add 3 * (0.4 + 1.5) = 5.7 to the 1.52 of the range skill. In the list, indexes
    // 0 to 2 belong to the skill and the waits and banners alternate from 3 on, so the banners are
    // at 4, 6 and 8.
    EXPECT_NEAR(BattleAction::TotalDuration(list), 1.52f + 5.7f, 1e-4f);
    auto* second = dynamic_cast<BaKillStreak*>(list[6].get());
    EXPECT_EQ(second->m_HeroAction.get(), target);
    EXPECT_EQ(second->m_StreakValue, 3);
    // No unit on team 2 slot 5: the banner action is made anyway.
    EXPECT_FALSE(dynamic_cast<BaKillStreak*>(list[8].get())->m_HeroAction);
}

TEST_F(BaGeneratorTest, MovesGoToTheStandOffPointsAndBack) {
    // The slot decides row and column for the vertical and horizontal cases. The names agree with
    // slot / 3 + 1 as the row and slot % 3 + 1 as the column: slot 4 is row 2, column 2, and slot
    // 2 is row 1, column 3.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<BaseSkill>()> skill;
        int targetSlot;
        bool target;
        std::vector<Vec2> moves;
    } cases[] = {
        // The target (team 2) faces RIGHT: the attacker stops its range (1.4) short, 0.1 lower.
        {"melee", Melee, 1, true, {{3 - 1.4f, 0.4f}, {-3, 0}}},
        {"area to the cast point", [] { return Aoe(true, false); }, 1, true, {{-1, 0}, {-3, 0}}},
        {"area stopping short", [] { return Aoe(true, true); }, 1, true, {{-1 - 1.4f, 0}, {-3, 0}}},
        {"area stopping short without a target",
         [] { return Aoe(true, true); },
         1,
         false,
         {{-1, 0}, {-3, 0}}},
        {"vertical on row 1", [] { return Vertical(false); }, 1, true, {{2 - 1.4f, 0.5f}, {-3, 0}}},
        {"vertical on row 2", [] { return Vertical(false); }, 4, true, {{4 - 1.4f, 0.5f}, {-3, 0}}},
        // A slot outside 0-5 gives no forward move; the move back still ends where the unit stands.
        {"vertical on slot 7", [] { return Vertical(false); }, 7, true, {{-3, 0}}},
        {"horizontal on column 2", [] { return Horizontal(true); }, 4, true, {{3, 0}, {-3, 0}}},
        {"horizontal on column 3", [] { return Horizontal(true); }, 2, true, {{3, -1}, {-3, 0}}},
    };
    for (const Case& c : cases) {
        field.arena->m_LstAllHeroScript.clear();
        field.AddHero(1, 0, {-3, 0}, {c.skill()});
        // With the target at (3, 0.5), the melee point is x 3 - 1.4 = 1.6 and y 0.5 - 0.1 = 0.4.
        // The horizontal points have y 0 and -1, so they do not follow the target's height, and
        // the vertical ones have x 2 or 4 before the 1.4 is taken off, not the target's 3.
        if (c.target) field.AddHero(2, c.targetSlot, {3, 0.5f});
        BattleEvent event = Event(0, {c.targetSlot});
        std::vector<Vec2> moves = Moves(generator.GenChainAction(*field.arena, event));
        // The sizes must agree before the loop, which indexes both lists by the same i. A missing
        // forward move is caught here, not as a wrong point.
        ASSERT_EQ(moves.size(), c.moves.size()) << c.name;
        for (size_t i = 0; i < moves.size(); ++i) {
            EXPECT_NEAR(moves[i].x, c.moves[i].x, 1e-4f) << c.name << " move " << i;
            EXPECT_NEAR(moves[i].y, c.moves[i].y, 1e-4f) << c.name << " move " << i;
        }
    }
}

TEST_F(BaGeneratorTest, AVerticalSkillIsLeftMovingUpAfterItsFirstEvent) {
    // The test keeps its own pointer to the skill to see what generating does to it: the flag
    // starts false and is true afterwards, although the returned list is dropped. A skill reused
    // for a second event would therefore start from a different state.
    auto skill = Vertical(false);
    field.AddHero(1, 0, {-3, 0}, {skill});
    field.AddHero(2, 4, {3, 0});
    generator.GenChainAction(*field.arena, Event(0, {4}));
    EXPECT_TRUE(skill->needMoveUp);
}

TEST_F(BaGeneratorTest, TheSubstitutePassiveBorrowsAPool) {
    // The first skill's pool when the unit has one, the arena's when the unit has no skill at all.
    BattleHero* armed = field.AddHero(1, 0, {-3, 0}, {Melee()});
    // A pool apart from field.pool, so the two comparisons below can tell which one was borrowed.
    KvPool* ownPool = battleobjects::MakePool();
    armed->GetFirstSkill()->m_PoolBattleObject = engine::Ref<KvPool>(ownPool);
    field.AddHero(1, 1, {-3, 1});
    field.AddHero(2, 0, {3, 0});
    BattleEvent beyond = Event(0, {0});
    // Index 5 lies beyond the unit's single skill, so a substitute is used. Its cast carries skill
    // index -1, unlike the substitute for a missing attacker, which carries 0.
    beyond.m_SkillIndex = 5;
    auto list = generator.GenChainAction(*field.arena, beyond);
    EXPECT_EQ(dynamic_cast<BaCast*>(list[0].get())->m_SkillData->m_PoolBattleObject.get(), ownPool);
    EXPECT_EQ(dynamic_cast<BaCast*>(list[0].get())->m_SkillIndex, -1);

    // The unit on slot 1 was added without skills, so even index 0 finds nothing and there is no
    // first skill to borrow from.
    list = generator.GenChainAction(*field.arena, Event(1, {0}));
    EXPECT_EQ(dynamic_cast<BaCast*>(list[0].get())->m_SkillData->m_PoolBattleObject.get(), field.pool);
}

TEST_F(BaGeneratorTest, TargetsComeInTheArenasOrder) {
    field.AddHero(1, 0, {-3, 0}, {Range()});
    BattleHero* second = field.AddHero(2, 3, {3, 0});
    BattleHero* first = field.AddHero(2, 1, {3, 1});
    // The event lists slots 1, 3, 5, but the units were added as slot 3, then slot 1. The result
    // follows the order of adding, and slot 5, where nobody stands, is left out without a gap.
    BattleEvent event = Event(0, {1, 3, 5});
    auto list = generator.GenChainAction(*field.arena, event);
    auto& targets = dynamic_cast<BaCast*>(list[0].get())->m_LstHeroBeImpact;
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].get(), second);
    EXPECT_EQ(targets[1].get(), first);
}

TEST_F(BaGeneratorTest, APetEventWithoutAPetGivesNothing) {
    // Slot 6 is the pet's place, beyond the slots 0 to 5 of the units. A missing pet gives no
    // substitute cast, unlike a missing unit, and the kill streak of the event is dropped with it.
    BattleEvent event = Event(6, {0});
    event.m_LstKillStreakData.emplace_back(1, 0, 2);
    EXPECT_TRUE(generator.GenChainAction(*field.arena, event).empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "------ NULL PET ACTION"));
}

TEST_F(BaGeneratorTest, CampaignForm) {
    auto* campaign = engine::SceneObject::Create("AutoCampaign")->Add<AutoCampaign>();
    // Puts a unit on slot 0 of its team and enters it in the campaign's list for that team, where
    // the campaign form looks. A null skill gives a unit with no skills, which is enough for a
    // target.
    auto unit = [&](int team, std::shared_ptr<BaseSkill> skill, Vec2 at) {
        BattleHero* hero = field.AddHero(
            team, 0, at, skill ? std::vector{skill} : std::vector<std::shared_ptr<BaseSkill>>{});
        (team == 1 ? campaign->m_LstHero1 : campaign->m_LstHero2).emplace_back(hero);
        return hero;
    };
    // Compared with the battle form, the idle after the cast is 0.02 instead of 0.4, and an area
    // skill casts from where it stands even with needMoveUp set.
    struct Case {
        const char* name;
        std::shared_ptr<BaseSkill> skill;
        bool target;
        const char* actions;
    } cases[] = {
        {"melee with a target", Melee(), true, "move 0.2 idle 0.02 ccast 1.1 idle 0.02 move 0.2 idle 0.02"},
        {"melee without a target", Melee(), false, "idle 0.02 ccast 1.1 idle 0.02 idle 0.02"},
        {"range", Range(), true, "ccast 1.1 idle 0.02"},
        {"laser", Laser(), true, "ccast 1.1 idle 0.02"},
        {"area", Aoe(true, true), true, "ccast 1.1 idle 0.02"},
        {"vertical", Vertical(true), true, ""},
        {"horizontal", Horizontal(true), true, ""},
    };
    for (const Case& c : cases) {
        campaign->m_LstHero1.clear();
        campaign->m_LstHero2.clear();
        BattleHero* attacker = unit(1, c.skill, {-2, 0.5f});
        // Moving the unit off the point it was added at makes the two places differ: the move back
        // must end at x -2.5, where it stood, and not at -2.
        attacker->transform()->SetPosition({-2.5f, 0.5f, 0});  // away from its home point
        if (c.target) unit(2, nullptr, {2, 0});
        auto list = generator.GenChainAction(*campaign, BattleAutoEvent(1, 0, 2, 0));
        // Vertical and horizontal skills give a list that is present but empty. That is a
        // different answer from no list at all, which stands for a missing attacker at the end of
        // this test.
        ASSERT_TRUE(list.has_value()) << c.name;
        EXPECT_EQ(Describe(*list), c.actions) << c.name;
        if (std::string(c.name) == "melee with a target") {
            // Half of each body width (0.84) and 0.1 short of a target facing RIGHT; back to where it stood.
            std::vector<Vec2> moves = Moves(*list);
            // Two half widths of 0.84 / 2 = 0.42 plus 0.1 make 0.94, so the attacker stops at x 2
            // - 0.94 = 1.06.
            EXPECT_NEAR(moves[0].x, 2 - 0.94f, 1e-4f);
            EXPECT_NEAR(moves[1].x, -2.5f, 1e-4f);
        }
    }
    campaign->m_LstHero1.clear();
    EXPECT_FALSE(generator.GenChainAction(*campaign, BattleAutoEvent(1, 0, 2, 0)).has_value());
    EXPECT_TRUE(log.Contains(LogType::Error, "-------- NULL HERO AUTO ACTION"));
}

}  // namespace
