/*
 * Builds battle messages by hand, runs them through BattleData::ParsePbBattleInfo and checks the
 * decoded events, effect chains, kill streaks, units, pets, statistics and log lines. SetUp fills
 * the hero, hand-skill and pet tables first, because the parser resolves units and pets against
 * them; a test that needs other rows adds or alters them before it parses. Tests about events wrap
 * their turns with WithTurns, which supplies one resolvable unit on each side, while tests about
 * units fill a bare message themselves. The last test takes its battle from GenTestBattleData
 * instead of a message.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/record/BattleData.h"
#include "battle/record/HeroBattleInfo.h"
#include "formation/PetModel.h"
#include "state/models/HeroModel.h"

namespace {

using namespace battletest;
using engine::LogType;

class BattleDataTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // Heroes 1 and 2 back the units that WithTurns places. Without these rows both units would
        // be left out as "unknown hero key". Hand skill 5 serves the units built from a weapon
        // gene, and pet 4 is the one the pet tests expect to find.
        AddHero(1, 1);
        AddHero(2, 2);
        AddHero(11, 20);  // drawn with description 20
        AddHandSkill(5, "Hand5");
        AddPet(4);
    }

    // A battle whose units are heroes 1 (team 1, slot 0) and 2 (team 2, slot 0) with the given turns.
    static pbdson::PbBattleResult WithTurns(std::vector<pbdson::PbHeroTurn> turns) {
        // Both units stand on slot 0, so the team number alone tells them apart: Effect(2, 0, 3,
        // ...) is effect 3 on the unit of team 2, Effect(1, 0, 3, ...) the same effect on the unit
        // of team 1.
        pbdson::PbBattleResult battle;
        battle.team1().push_back(Unit(1, 0, Stats(1000, 300, 1000)));
        battle.team2().push_back(Unit(2, 0, Stats(1000, 300, 1000)));
        battle.aTurn() = std::move(turns);
        return battle;
    }

    // Keeps the order and any duplicates, so comparing the result with a vector also checks where
    // each effect stands in its list.
    static std::vector<int> Ids(const std::vector<HeroBattleEffect>& list) {
        std::vector<int> ids;
        for (const auto& e : list) ids.push_back(e.m_EffectId);
        return ids;
    }
};

// skill index x targets x attack team x whether an event exists before it.
TEST_F(BattleDataTest, MergeRule) {
    // An attack moves into the event before it when it has no targets and either its skill index
    // is 2 or its team is 0. Skill indexes 0 and 1 of a real team stand alone even without
    // targets, and with no earlier event there is nothing to merge into, so the attack stands. The
    // last field is the expected outcome.
    struct Case {
        const char* name;
        int skill;
        bool targets;
        int team;
        bool previous;
        bool merged;
    } cases[] = {
        {"PassiveNoTargetsMerged", 2, false, 1, true, true},
        {"PassiveWithTargetStands", 2, true, 1, true, false},
        {"SkillOneNoTargetsStands", 1, false, 1, true, false},
        {"SkillZeroNoTargetsStands", 0, false, 1, true, false},
        {"TeamZeroNoTargetsMerged", 0, false, 0, true, true},
        {"TeamZeroWithTargetsStands", 0, true, 0, true, false},
        {"FirstEventStands", 2, false, 1, false, false},
        {"FirstTeamZeroStands", 0, false, 0, false, false},
    };
    for (const auto& c : cases) {
        std::vector<pbdson::PbHeroTurn> turns;
        // The earlier attack has a target, so it always stands as an event of its own and can
        // receive the lists of the one that follows.
        if (c.previous)
            turns.push_back(
                Turn(1, 1, 0, 100, {Attack(1, 0, 0, {{2, 0}}, {List({Effect(2, 0, 3, {900, -100})})})}));
        std::vector<std::pair<int, int>> targets;
        if (c.targets) targets = {{2, 0}};
        // A turn of its own (team 0: no rage effect), so only the attack's own list can move.
        turns.push_back(Turn(2, 0, 3, 0,
                             {Attack(c.team, 3, c.skill, targets,
                                     {List({Effect(1, 0, 3, {1000, 50})}), List({Effect(1, 0, 52, {1})})})}));
        // The attack says round 7 while its turn says round 2. The different numbers show which
        // one is used: the merge log prints the attack's round, a standing event takes the turn's.
        turns.back().aAttack().back().set_round(7);
        auto battle = BattleData::ParsePbBattleInfo(WithTurns(turns));
        // With an earlier event, a merged attack leaves 1 + 0 = 1 event and a standing one 1 + 1 =
        // 2. Without an earlier event the count is 0 + 1 = 1.
        size_t expectedEvents = (c.previous ? 1 : 0) + (c.merged ? 0 : 1);
        ASSERT_EQ(battle->m_LstBattleEvent.size(), expectedEvents) << c.name;
        // After a merge the last event is the earlier attack's; otherwise it is the attack under
        // test. The two branches below therefore look at different events through the same name.
        const BattleEvent& last = battle->m_LstBattleEvent.back();
        if (c.merged) {
            // The previous event keeps its actor and gains both lists after its own.
            EXPECT_EQ(last.m_HeroFieldInfoAction.m_TeamId, 1) << c.name;
            EXPECT_EQ(last.m_HeroFieldInfoAction.m_SlotIndex, 0) << c.name;
            // One list of the earlier attack plus the two moved ones. The earlier turn also yields
            // a rage effect, but that is appended inside its first list and so adds nothing to
            // this count.
            ASSERT_EQ(last.m_ChainListEffect.CountNumOfListEffect(), 3) << c.name;
            EXPECT_EQ(Ids(last.m_ChainListEffect.m_ListOfListEffect[2]), std::vector<int>{52}) << c.name;
            EXPECT_TRUE(log.Contains(LogType::Info,
                                     "MERGE LIST EFFECT TO PREV BATTLE EVENT - Round:7 - team: " +
                                         std::to_string(c.team) + " - skillIndex " + std::to_string(c.skill)))
                << c.name;
        } else {
            EXPECT_EQ(last.m_HeroFieldInfoAction.m_TeamId, c.team) << c.name;
            EXPECT_EQ(last.m_HeroFieldInfoAction.m_SlotIndex, 3) << c.name;
            EXPECT_EQ(last.m_SkillIndex, c.skill) << c.name;
            EXPECT_EQ(last.m_BattleRound, 2) << c.name;  // the turn's round, not the attack's
            EXPECT_EQ(last.m_LstHeroFieldInfoTarget.size(), c.targets ? 1u : 0u) << c.name;
            EXPECT_EQ(last.m_ChainListEffect.CountNumOfListEffect(), 2) << c.name;
        }
    }
}

// A turn's rage value becomes an extra effect with id 5, appended to the first list of the turn's
// first attack. An attack without lists gets a new list for it, and a turn of team 0 yields none.
TEST_F(BattleDataTest, RageEffectOfTheTurnGoesToTheFirstAttack) {
    auto a = Effect(2, 0, 3, {900, -100});
    auto b = Effect(2, 0, 50, {1});
    // This effect has id 5 too, the same as the generated one, so an id alone can't prove where an
    // effect came from. That is why team, slot and data of the appended effect are checked below:
    // it names team 1 with 250, this one team 2 with 400.
    auto c = Effect(2, 0, 5, {400, 100});
    auto battle = BattleData::ParsePbBattleInfo(WithTurns({
        Turn(1, 1, 0, 250,
             {Attack(1, 0, 1, {{2, 0}}, {List({a, b}), List({c})}), Attack(1, 0, 0, {{2, 0}}, {List({a})})}),
        Turn(1, 2, 0, 600, {Attack(2, 0, 0, {{1, 0}}, {})}),
        Turn(2, 0, 0, 999, {Attack(0, 0, 0, {{1, 0}}, {List({a})})}),
    }));
    const auto& events = battle->m_LstBattleEvent;
    // Two attacks in the first turn and one in each of the other two. All have targets, so none is
    // merged away, not even the last one with team 0.
    ASSERT_EQ(events.size(), 4u);
    const auto& first = events[0].m_ChainListEffect.m_ListOfListEffect;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(Ids(first[0]), (std::vector<int>{3, 50, 5}));
    const HeroBattleEffect& rage = first[0].back();
    // Team and slot are those of the acting unit of the turn, not of the target that the other
    // effects in this list name.
    EXPECT_EQ(rage.m_TeamId, 1);
    EXPECT_EQ(rage.m_SlotIndex, 0);
    EXPECT_EQ(rage.m_EffectData, (std::vector<int64_t>{250, 0}));
    EXPECT_EQ(Ids(first[1]), std::vector<int>{5});
    // The second attack of the turn gets none.
    EXPECT_EQ(Ids(events[1].m_ChainListEffect.m_ListOfListEffect.at(0)), std::vector<int>{3});
    // No lists: the rage effect alone.
    ASSERT_EQ(events[2].m_ChainListEffect.CountNumOfListEffect(), 1);
    EXPECT_EQ(events[2].m_ChainListEffect.m_ListOfListEffect[0][0].m_EffectData,
              (std::vector<int64_t>{600, 0}));
    // Turn team 0: no rage effect.
    EXPECT_EQ(Ids(events[3].m_ChainListEffect.m_ListOfListEffect.at(0)), std::vector<int>{3});
}

TEST_F(BattleDataTest, KillStreaksLeaveTheChain) {
    // Effect 84 carries the streak in its data: the first number comes out as the team of the
    // streak and the third as its value. The effect's own team is 0 here, so the team 1 expected
    // below can come only from the data.
    auto streak = [](int value) { return Effect(0, 0, 84, {1, 0, value}); };
    auto battle = BattleData::ParsePbBattleInfo(WithTurns({
        Turn(1, 0, 0, 0,
             {Attack(1, 0, 0, {{2, 0}},
                     {List({Effect(2, 0, 3, {0, -1000}), streak(1)}), List({streak(2), streak(6), streak(7)}),
                      List({})})}),
    }));
    ASSERT_EQ(battle->m_LstBattleEvent.size(), 1u);
    const BattleEvent& event = battle->m_LstBattleEvent[0];
    // Three lists go in and one is left. The first keeps effect 3 after losing its streak, the
    // second held nothing but streaks, and the third was empty from the start; lists with nothing
    // left are dropped.
    ASSERT_EQ(event.m_ChainListEffect.CountNumOfListEffect(), 1);
    EXPECT_EQ(Ids(event.m_ChainListEffect.m_ListOfListEffect[0]), std::vector<int>{3});
    // Of the values 1, 2, 6 and 7 only 2 and 6 are kept as streaks. The other two still leave the
    // chain, and 7 is found in the log although it is not stored.
    ASSERT_EQ(event.m_LstKillStreakData.size(), 2u);
    EXPECT_EQ(event.m_LstKillStreakData[0].m_StreakValue, 2);
    EXPECT_EQ(event.m_LstKillStreakData[1].m_StreakValue, 6);
    EXPECT_EQ(event.m_LstKillStreakData[1].m_TeamId, 1);
    EXPECT_TRUE(log.Contains(LogType::Info, "------- STREAK EFFECT Data: 1,0,7"));
    // An event whose chain is empty still stands.
    auto empty = BattleData::ParsePbBattleInfo(
        WithTurns({Turn(1, 0, 0, 0, {Attack(1, 0, 0, {{2, 0}}, {List({streak(3)})})})}));
    ASSERT_EQ(empty->m_LstBattleEvent.size(), 1u);
    // The only list held just a streak, so no list remains. The event must survive all the same,
    // or its streak would be lost with it.
    EXPECT_EQ(empty->m_LstBattleEvent[0].m_ChainListEffect.CountNumOfListEffect(), 0);
    EXPECT_EQ(empty->m_LstBattleEvent[0].m_LstKillStreakData.size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Info, "-- Battle event has empty effect"));
}

TEST_F(BattleDataTest, UnitsOfBothTeams) {
    pbdson::PbBattleResult record;
    record.set_teamWin(2);
    // The same hero with the same stats stands on both sides, so differences between t1 and t2
    // below come from the team, apart from the slot.
    record.team1().push_back(Unit(11, 3, Stats(0, 200, 0)));
    record.team2().push_back(Unit(11, 4, Stats(0, 200, 0)));
    // Larger than a 32-bit integer can hold, so this fails if the damage is narrowed anywhere
    // between the message and the point record.
    record.team1().back().set_totalDamage(5'000'000'000);
    record.team1().back().set_totalDef(7);
    record.team1().back().set_totalHeal(9);
    auto battle = BattleData::ParsePbBattleInfo(record);
    EXPECT_FALSE(battle->IsTeam1Win());
    EXPECT_EQ(battle->m_AuraTeam1, 0);  // no auras: 0, not -1
    EXPECT_EQ(battle->m_AuraTeam2, 0);
    ASSERT_EQ(battle->m_LstHeroInfo_T1.size(), 1u);
    ASSERT_EQ(battle->m_LstHeroInfo_T2.size(), 1u);
    const HeroBattleInfo& t1 = *battle->m_LstHeroInfo_T1[0];
    const HeroBattleInfo& t2 = *battle->m_LstHeroInfo_T2[0];
    // Team 1 finds description 20 through hero 11's spine key, team 2 by the spine key itself.
    EXPECT_EQ(t1.m_HeroKey, 11);
    EXPECT_EQ(t2.m_HeroKey, 11);
    EXPECT_EQ(t1.m_TeamId, 1);
    EXPECT_EQ(t2.m_TeamId, 2);
    EXPECT_EQ(t1.m_BattleSlotIndex, 3);
    // The level that Unit gave this unit: 13 for slot 3 here, and 12 for slot 2 in the test of
    // unresolvable units.
    EXPECT_EQ(t1.m_HeroLevel, 13);
    // Equal stats give different maxima: 1 for both values on team 1, 0 on team 2. Decoding both
    // teams in one common way would change one side.
    EXPECT_FLOAT_EQ(t1.m_HpMax, 1);
    EXPECT_FLOAT_EQ(t1.m_RageMax, 1);
    EXPECT_FLOAT_EQ(t1.m_Rage, 200);
    EXPECT_FLOAT_EQ(t2.m_HpMax, 0);
    EXPECT_FLOAT_EQ(t2.m_RageMax, 0);
    const auto& points = battle->m_PointDetail->m_LstBattlePointAttacker;
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->m_PointDamage, 5'000'000'000);
    // The message's totalDef arrives as m_PointHurt, so the names on the two sides don't match.
    EXPECT_EQ(points[0]->m_PointHurt, 7);
    EXPECT_EQ(points[0]->m_PointHeal, 9);
    EXPECT_EQ(points[0]->m_HeroModel->m_Level, 13);
    EXPECT_EQ(points[0]->m_HeroModel->m_Star, 3);
    EXPECT_EQ(battle->m_PointDetail->m_LstBattlePointDefender.size(), 1u);
}

TEST_F(BattleDataTest, TeamTwoLooksItsDescriptionUpByTheSpineKey) {
    AddHero(50, 50);  // hero 50 has its own description ...
    AddHero(51, 51);
    dbfixture::Db().GetHeroModel(50)->m_SpineKey = 51;  // ... and is drawn with 51's
    pbdson::PbBattleResult record;
    record.team1().push_back(Unit(50, 0, Stats(100, 0, 100)));
    record.team2().push_back(Unit(50, 0, Stats(100, 0, 100)));
    auto battle = BattleData::ParsePbBattleInfo(record);
    const DbBattleHeroes& table = DbBattleHeroes::GetInstance();
    // Team 1 takes the skills of description 50, the hero's own; team 2 takes those of 51, reached
    // through the spine key.
    EXPECT_EQ(battle->m_LstHeroInfo_T1.at(0)->m_ListHeroSkill, table.GetHeroInfo(50, false)->m_ListHeroSkill);
    EXPECT_EQ(battle->m_LstHeroInfo_T2.at(0)->m_ListHeroSkill, table.GetHeroInfo(51, false)->m_ListHeroSkill);
    // Guards the two checks above: if both descriptions had the same skills, those would pass
    // whichever one had been used.
    EXPECT_NE(table.GetHeroInfo(50, false)->m_ListHeroSkill, table.GetHeroInfo(51, false)->m_ListHeroSkill);
    // Only the description is switched. Key and name still belong to hero 50.
    EXPECT_EQ(battle->m_LstHeroInfo_T2.at(0)->m_HeroKey, 50);
    EXPECT_EQ(battle->m_LstHeroInfo_T2.at(0)->m_HeroName, "Zubo 50");
}

TEST_F(BattleDataTest, GeneUnitsAndComposedHeroes) {
    pbdson::PbBattleResult record;
    // Key 0 marks a unit without a hero row; it is built from its body part instead. The weapon
    // gene 5 must match a hand-skill row, here the one added in SetUp.
    auto gene = Unit(0, 1, Stats(500, 0, 500));
    pbdson::PbBodyPart part;
    part.set_hand(5);
    part.set_ears(3);
    part.set_name("Mochi");
    gene.set_bodyPart(part);
    record.team1().push_back(gene);
    auto battle = BattleData::ParsePbBattleInfo(record);
    ASSERT_EQ(battle->m_LstHeroInfo_T1.size(), 1u);
    const HeroBattleInfo& cat = *battle->m_LstHeroInfo_T1[0];
    EXPECT_EQ(cat.m_AnimationType, HeroAnimationType::SPINE_MIX_GEN);
    EXPECT_EQ(cat.genWeapon, 5);
    EXPECT_EQ(cat.genEar, 3);
    EXPECT_EQ(cat.m_HeroName, "Mochi");
    EXPECT_EQ(cat.m_HeroKey, 0);
    EXPECT_TRUE(cat.isNFTHeroes);

    // A hero whose description is of the composed kind is rebuilt from its weapon gene.
    AddHero(30, 30);
    // Relies on AddHero having appended its description at the end of the list, so no other hero
    // may be added between the two lines.
    DbBattleHeroes::GetInstance().GetAllHero().back()->m_AnimationType = HeroAnimationType::SPINE_MIX_GEN;
    // The message for this hero has no body part, so the weapon gene 5 expected below can come
    // only from this model.
    dbfixture::Db().GetHeroModel(30)->genWeapon = 5;
    pbdson::PbBattleResult composed;
    composed.team1().push_back(Unit(30, 0, Stats(500, 0, 500)));
    auto rebuilt = BattleData::ParsePbBattleInfo(composed);
    ASSERT_EQ(rebuilt->m_LstHeroInfo_T1.size(), 1u);
    EXPECT_FLOAT_EQ(rebuilt->m_LstHeroInfo_T1[0]->m_Scale, HeroBattleInfo::CAT_BATTLE_SCALE);
    EXPECT_EQ(rebuilt->m_LstHeroInfo_T1[0]->genWeapon, 5);
}

// Units that cannot be resolved are left off the field with an error, but keep their statistics for
// the result and detail screens; the rest of the battle decodes.
TEST_F(BattleDataTest, UnresolvableUnitsAreLeftOut) {
    struct Case {
        const char* name;
        pbdson::PbBattleHero unit;
        const char* why;
    };
    // The body part is present but its hand is never set, which must end in the same error as
    // having no body part at all.
    pbdson::PbBattleHero noWeapon = Unit(0, 2);
    pbdson::PbBodyPart bare;
    noWeapon.set_bodyPart(bare);
    std::vector<Case> cases = {
        {"UnknownHeroKey", Unit(404, 2), "unknown hero key"},
        {"NoKeyNoBodyPart", Unit(0, 2), "no hero key and no weapon gene"},
        {"NoKeyWeaponZero", noWeapon, "no hero key and no weapon gene"},
        {"NegativeKey", Unit(-5, 2), "no hero key and no weapon gene"},
    };
    for (const auto& c : cases) {
        // The attack is made by team 1, slot 2, exactly the unit that will be left out. Its event
        // must still be decoded, so an event may name a slot with no unit on the field.
        pbdson::PbBattleResult record =
            WithTurns({Turn(1, 1, 2, 0, {Attack(1, 2, 0, {{2, 0}}, {List({Effect(2, 0, 3, {1, -1})})})})});
        pbdson::PbBattleHero unit = c.unit;
        unit.set_totalDamage(7000);
        unit.set_totalDef(50);
        unit.set_totalHeal(60);
        record.team1().front().set_totalDamage(300);
        record.team1().push_back(unit);
        auto battle = BattleData::ParsePbBattleInfo(record);
        EXPECT_EQ(battle->m_LstHeroInfo_T1.size(), 1u) << c.name;
        const BattlePointDetail& points = *battle->m_PointDetail;
        ASSERT_EQ(points.m_LstBattlePointAttacker.size(), 2u) << c.name;
        // Index 1, after hero 1 of WithTurns. The statistics hold two entries while the field list
        // holds one, so an index into one list can't be used for the other.
        const auto& left = points.m_LstBattlePointAttacker[1];
        EXPECT_EQ(left->m_PointDamage, 7000) << c.name;
        EXPECT_EQ(left->m_PointHurt, 50) << c.name;
        EXPECT_EQ(left->m_PointHeal, 60) << c.name;
        ASSERT_NE(left->m_HeroModel, nullptr) << c.name;
        EXPECT_EQ(left->m_HeroModel->m_Level, 12) << c.name;
        // 300 of hero 1 plus 7000 of the missing unit. The missing unit counts in the total and,
        // with the larger damage, is also the MVP.
        EXPECT_EQ(points.GetTotalDamageAttacker(), 7300) << c.name;
        EXPECT_EQ(points.MVPHeroInfo(), left) << c.name;
        EXPECT_EQ(battle->m_LstBattleEvent.size(), 1u) << c.name;
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("team 1 slot 2 hero ") +
                                                     std::to_string(c.unit.heroId()) + ": " + c.why))
            << c.name;
    }
    // No description anywhere (the same-faction search finds none) and an empty hand-skill table.
    AddHero(40, 40, HeroFaction::ABYSS, false);
    // Empties the table, so weapon gene 5, which resolves in the tests above, now finds no
    // description. This is a different error from having no weapon gene.
    HandSkills().SetListBattleHeroInfo({});
    pbdson::PbBattleResult record;
    record.team2().push_back(Unit(40, 1));
    auto gene = Unit(0, 2);
    pbdson::PbBodyPart part;
    part.set_hand(5);
    gene.set_bodyPart(part);
    record.team2().push_back(gene);
    auto battle = BattleData::ParsePbBattleInfo(record);
    EXPECT_TRUE(battle->m_LstHeroInfo_T2.empty());
    EXPECT_EQ(battle->m_PointDetail->m_LstBattlePointDefender.size(), 2u);
    EXPECT_TRUE(log.Contains(LogType::Error, "team 2 slot 1 hero 40: no battle description"));
    EXPECT_TRUE(log.Contains(LogType::Error, "team 2 slot 2 hero 0: no hand-skill description"));
}

TEST_F(BattleDataTest, Pets) {
    auto pet = [](int64_t id) {
        pbdson::PbBattleHero p = Unit(id, 0);
        p.set_level(33);
        p.set_tier(4);
        // Makes room for 20 values before index 18 is written; indexing an empty list would be out
        // of range.
        p.point().assign(20, 0);
        p.point()[18] = 1500.7f;
        p.set_totalDamage(1234);
        p.set_totalDef(5);
        p.set_totalHeal(6);
        return p;
    };
    pbdson::PbBattleResult record;
    record.set_atkPet(pet(4));
    record.set_defPet(pet(0));
    record.buffTeam() = {3, 5};
    auto battle = BattleData::ParsePbBattleInfo(record);
    ASSERT_NE(battle->m_PetModel_T1, nullptr);
    EXPECT_EQ(battle->m_PetModel_T1->m_Level, 33);
    EXPECT_EQ(battle->m_PetModel_T1->m_Tier, 4);
    // 1500.7 loses its fraction; rounding would have given 1501.
    EXPECT_FLOAT_EQ(battle->m_PetModel_T1->mp_RageMax, 1500);
    EXPECT_EQ(battle->m_PointDetail->m_PetBattlePointAttacker->m_PointDamage, 1234);
    EXPECT_EQ(battle->m_PointDetail->m_PetBattlePointAttacker->m_PointHurt, 5);
    EXPECT_EQ(battle->m_PointDetail->m_PetBattlePointAttacker->m_PointHeal, 6);
    EXPECT_EQ(battle->m_PetModel_T2, nullptr);  // hero id 0
    EXPECT_EQ(battle->m_PointDetail->m_PetBattlePointDefender, nullptr);
    // The first entry of buffTeam belongs to team 1, the second to team 2.
    EXPECT_EQ(battle->m_AuraTeam1, 3);
    EXPECT_EQ(battle->m_AuraTeam2, 5);
    // The static row is a copy: the battle's level does not reach the table.
    EXPECT_EQ(dbfixture::Db().m_ListPetModel[0]->m_Level, 1);

    // Replaces only the defender's pet. Like id 0, an unknown id leaves the pet null, so callers
    // have to expect null in both cases.
    record.set_defPet(pet(9));
    auto unknown = BattleData::ParsePbBattleInfo(record);
    EXPECT_EQ(unknown->m_PetModel_T2, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "------ NOT FOUND PET MODEL: 9"));
}

TEST_F(BattleDataTest, TestBattleHasSixCatsASideAndNoEvents) {
    // The generated battle has a pet on each side: 4 from SetUp for team 1 and this one for team
    // 2.
    AddPet(5);
    auto battle = BattleData::GenTestBattleData(5);
    EXPECT_EQ(battle->m_LstHeroInfo_T1.size(), 6u);
    EXPECT_EQ(battle->m_LstHeroInfo_T2.size(), 6u);
    EXPECT_EQ(battle->m_LstHeroInfo_T2[5]->m_BattleSlotIndex, 5);
    EXPECT_EQ(battle->m_LstHeroInfo_T2[5]->m_TeamId, 2);
    EXPECT_EQ(battle->m_LstHeroInfo_T1[0]->genWeapon, 5);
    EXPECT_TRUE(battle->m_LstBattleEvent.empty());
    EXPECT_EQ(battle->m_AuraTeam2, 2);
    ASSERT_NE(battle->m_PetModel_T1, nullptr);
    EXPECT_EQ(battle->m_PetModel_T1->m_PetId, 4);
    EXPECT_EQ(battle->m_PetModel_T2->m_PetId, 5);
}

}  // namespace
