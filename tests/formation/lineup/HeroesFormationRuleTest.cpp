// Line-up rules: the 279 reply as one table, the verdict table and stages, the rule store.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formation/RuleManeger.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "net/proto/Envelope.h"
#include "state/DbFixture.h"

namespace {

using Vectors = std::vector<std::vector<int64_t>>;

// Packs the inner lists in the order given, so the position in the outer list is the vector number
// that FromReply works with. An empty inner list still adds a vector, which matters because the
// number of vectors decides whether a reply is read: five are refused, six with most of them empty
// are accepted.
pbdson::ListCommonVector Reply(const Vectors& vectors) {
    pbdson::ListCommonVector reply;
    for (const auto& numbers : vectors) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        reply.aVector().push_back(v);
    }
    return reply;
}

// Compared element by element, so the order counts. It differs from what the server codes 1 to 5
// convert to (2, 5, 4, 3, 1), which lets a row tell the defaults from a converted list.
const std::vector<int32_t> kDefaultClasses = {1, 2, 4, 3, 5};
const std::vector<int32_t> kDefaultFactions = {6, 1, 5, 4, 2, 3};
// Equals 34359738377, which needs more than 32 bits. An id cut to 32 bits on the way would come
// out as 9 and fail the comparison.
constexpr int64_t kWideId = (int64_t{1} << 35) + 9;

// One reply with the rule it must give. The defaults describe a reply whose vectors after the
// first carry no list, so a row names just what differs. A readable row has to give at least
// countTeam sizes, because the test indexes that list by team. Designated initializers must follow
// the order of these fields.
struct RuleCase {
    const char* name;
    Vectors reply;
    // Handed on as the second argument of FromReply. With it, factions {0, 1, 2, 7} stay 1, 2, 7
    // after the leading permission; without it, 1, 2 and 7 become 3, 6 and 999.
    bool keepServerFactionIds = false;
    // When false, the row expects an empty optional and the error log, and the fields below are
    // not looked at.
    bool readable = true;
    int countTeam = 1;
    // Sizes start at index 3 of vector 0, one for each team. From {3, 8, 9, 4, 5, 6, 77} the count
    // is 3 and the sizes are 4, 5, 6; the 77 is left over and ignored. With a count of 2, {2, 0,
    // 0, 6} is one number short and is refused.
    std::vector<int32_t> sizes = {};
    // The first number of vector 1; the class codes follow it. A vector with that number alone, or
    // none, gives permission 1 and the default list.
    int classPermission = 1;
    std::vector<int32_t> classes = kDefaultClasses;
    int factionPermission = 1;
    std::vector<int32_t> factions = kDefaultFactions;
    // Comes from the first number of vector 4. Unlike classes and factions, an absent hero list
    // means permission 0 with no heroes, which bans nobody.
    int heroPermission = 0;
    std::vector<int32_t> heroes = {};
    // Ids from the last vector, read in groups of five. Its thirteen numbers in the support row
    // make two groups, starting at kWideId and 7; the remaining 8, 101, 5 is incomplete, so id 8
    // must not appear.
    std::vector<int64_t> supportIds = {};
};

// Used by the parameterized table and by a plain TEST_F as well. The plain test has no parameter,
// so neither SetUp nor that test may call GetParam.
class HeroesFormationRuleReplyTest : public DbFixture, public ::testing::WithParamInterface<RuleCase> {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // The support groups name their hero by these two keys, 101 and 102. The name Ash is
        // looked for later in the log line of a support hero.
        dbfixture::AddHero(101, 5, HeroFaction::DARK, "Ash");
        dbfixture::AddHero(102, 4, HeroFaction::LIGHT, "Bay");
    }
};

TEST_P(HeroesFormationRuleReplyTest, BuildsTheRuleOrRefusesTheReply) {
    const RuleCase& c = GetParam();
    const auto rule = HeroesFormationRule::FromReply(Reply(c.reply), c.keepServerFactionIds);
    // An assertion, not an expectation: the lines below dereference the optional, which would be
    // undefined if a row expected to be readable were refused.
    ASSERT_EQ(rule.has_value(), c.readable);
    if (!c.readable) {
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Rule reply not read"));
        return;
    }
    EXPECT_EQ(rule->countTeam, c.countTeam);
    // A default-built rule leaves this optional empty, so a value here shows that the reply filled
    // it. The assertion also guards the dereference on the next line.
    ASSERT_TRUE(rule->arrCountMaxHeroPerTeam.has_value());
    EXPECT_EQ(*rule->arrCountMaxHeroPerTeam, c.sizes);
    // Asks for the limit the way a caller does, by zero-based team index, and expects the same
    // numbers as in the stored list.
    for (int t = 0; t < c.countTeam; ++t) EXPECT_EQ(rule->MaxHeroInTeam(t), c.sizes[t]);
    // Stays 6 even in the rows whose teams hold 4 or 5, so the limit of a given team has to be
    // asked from MaxHeroInTeam.
    EXPECT_EQ(rule->countMaxHeroInTeam, 6);
    EXPECT_EQ(rule->mRuleClass.info.permisstion, c.classPermission);
    EXPECT_EQ(rule->mRuleClass.data, c.classes);
    EXPECT_EQ(rule->mRuleFaction.info.permisstion, c.factionPermission);
    EXPECT_EQ(rule->mRuleFaction.data, c.factions);
    EXPECT_EQ(rule->mRuleHeroes.info.permisstion, c.heroPermission);
    EXPECT_EQ(rule->mRuleHeroes.data, c.heroes);
    std::vector<int64_t> ids;
    // Collects the ids in list order, so the comparison after the loop catches a missing, extra or
    // reordered support hero at once.
    for (const auto& sp : rule->lstHeroSp) {
        EXPECT_TRUE(sp->IsSP());
        ids.push_back(sp->m_HeroModel->m_HeroId);
    }
    EXPECT_EQ(ids, c.supportIds);
}

// Server classes 1-5 are MAGE 2, WARRIOR 5, SUPPORT 4, RANGER 3, ASSASSIN 1; server factions 1-6 are
// SHADOW 3, ABYSS 6, FORTRESS 4, FOREST 5, DARK 1, LIGHT 2; anything else UNKNOWN 999.
INSTANTIATE_TEST_SUITE_P(
    Replies, HeroesFormationRuleReplyTest,
    ::testing::Values(
        RuleCase{.name = "OneValueVectorsGiveTheDefaults",
                 .reply = {{1, 0, 0, 6}, {1}, {1}, {}, {0}, {}},
                 .sizes = {6}},
        RuleCase{.name = "ServerClassFourBannedIsRanger",
                 .reply = {{1, 0, 0, 5}, {0, 4}, {}, {}, {}, {}},
                 .sizes = {5},
                 .classPermission = 0,
                 .classes = {3}},
        RuleCase{.name = "ServerClassThreeIsSupport",
                 .reply = {{1, 0, 0, 5}, {0, 3}, {}, {}, {}, {}},
                 .sizes = {5},
                 .classPermission = 0,
                 .classes = {4}},
        RuleCase{.name = "EveryClassCodeConverted",
                 .reply = {{1, 0, 0, 6}, {1, 1, 2, 3, 4, 5, 9}, {}, {}, {}, {}},
                 .sizes = {6},
                 .classes = {2, 5, 4, 3, 1, 999}},
        RuleCase{.name = "FactionsConverted",
                 .reply = {{1, 0, 0, 6}, {}, {1, 1, 2, 3, 4, 5, 6, 7}, {}, {}, {}},
                 .sizes = {6},
                 .factions = {3, 6, 4, 5, 1, 2, 999}},
        RuleCase{.name = "FactionsKeptAsSent",
                 .reply = {{1, 0, 0, 6}, {}, {0, 1, 2, 7}, {}, {}, {}},
                 .keepServerFactionIds = true,
                 .sizes = {6},
                 .factionPermission = 0,
                 .factions = {1, 2, 7}},
        RuleCase{.name = "TeamSizesFromValueThreeOn",
                 .reply = {{3, 8, 9, 4, 5, 6, 77}, {}, {}, {5, 5}, {1, 1001, 1002}, {}},
                 .countTeam = 3,
                 .sizes = {4, 5, 6},
                 .heroPermission = 1,
                 .heroes = {1001, 1002}},
        RuleCase{
            .name = "SupportGroupsOfFiveLastIncompleteDropped",
            .reply =
                {{2, 0, 0, 6, 6}, {}, {}, {}, {}, {kWideId, 101, 5, 60, 80, 7, 102, 4, 30, 100, 8, 101, 5}},
            .countTeam = 2,
            .sizes = {6, 6},
            .supportIds = {kWideId, 7}},
        RuleCase{.name = "FiveVectorsRefused", .reply = {{1, 0, 0, 6}, {}, {}, {}, {}}, .readable = false},
        RuleCase{.name = "NoVectorsRefused", .reply = {}, .readable = false},
        RuleCase{
            .name = "VectorZeroShortRefused", .reply = {{2, 0, 0, 6}, {}, {}, {}, {}, {}}, .readable = false},
        RuleCase{.name = "VectorZeroEmptyRefused", .reply = {{}, {}, {}, {}, {}, {}}, .readable = false},
        RuleCase{.name = "TeamCountZeroRefused", .reply = {{0, 0, 0}, {}, {}, {}, {}, {}}, .readable = false},
        RuleCase{.name = "NegativeTeamCountRefused",
                 .reply = {{-1, 0, 0, 6}, {}, {}, {}, {}, {}},
                 .readable = false}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one group of five through to the hero model: id, hero key, star, level and current
// health, in that order.
TEST_F(HeroesFormationRuleReplyTest, SupportHeroesCarryStarLevelAndHealth) {
    const auto rule = HeroesFormationRule::FromReply(
        Reply({{1, 0, 0, 6}, {}, {}, {}, {}, {kWideId, 101, 5, 60, 80}}), false);
    // The left operand is tested first, so an empty optional is never dereferenced, and the size
    // check makes index 0 valid for the next line.
    ASSERT_TRUE(rule && rule->lstHeroSp.size() == 1);
    const auto& hero = *rule->lstHeroSp[0]->m_HeroModel;
    EXPECT_EQ(hero.m_HeroKey, 101);
    EXPECT_EQ(hero.m_Star, 5);
    EXPECT_EQ(hero.m_Level, 60);
    // The group has no number for the maximum. It is 100, and the fifth number, 80, is the current
    // health on that scale.
    EXPECT_EQ(hero.mp_HpMax, 100);
    EXPECT_EQ(hero.mp_Hp, 80);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Ash 5 60"));
}

// Covers the rule as constructed, with no reply read. The size list is absent, yet
// MaxHeroInTeam(0) still answers 6, so callers need not check the optional before asking.
TEST(HeroesFormationRuleTest, TheDefaultRuleAllowsOneTeamOfSix) {
    const HeroesFormationRule rule;
    EXPECT_EQ(rule.countTeam, 1);
    EXPECT_FALSE(rule.arrCountMaxHeroPerTeam.has_value());
    EXPECT_EQ(rule.MaxHeroInTeam(0), 6);
    EXPECT_EQ(rule.mRuleClass.data, kDefaultClasses);
    EXPECT_EQ(rule.mRuleFaction.data, kDefaultFactions);
    EXPECT_TRUE(rule.mRuleHeroes.data.empty());
    // Permission 0 bans what is listed, so together with the empty list above it no hero is
    // banned.
    EXPECT_EQ(rule.mRuleHeroes.info.permisstion, 0);
    EXPECT_FALSE(rule.showHp);
    EXPECT_EQ(rule.limitPower, 0);
    EXPECT_EQ(rule.ToString(), "");
}

// Permission 0 makes the list a ban list, 1 makes it an allow list, and other values (2 and 7
// here) leave the hero unconcerned. The verdicts are 0 for banned, 1 for allowed and 2 for not
// concerned.
struct VerdictCase {
    int permission;
    bool listed;
    int verdict;
};

class HeroRuleVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(HeroRuleVerdictTest, PermissionAndListingGiveTheVerdictAndStage) {
    const VerdictCase& c = GetParam();
    auto hero = std::make_shared<HeroModel>();
    hero->m_Class = HeroClass::MAGE;
    HeroesRule rule(HeroRuleModel::RULE_CLASS);
    rule.info.permisstion = c.permission;
    // MAGE has the value 2, so {2} lists the hero and {3} does not. Both lists hold one entry,
    // which keeps the empty list out of this table.
    rule.data = c.listed ? std::vector<int32_t>{2} : std::vector<int32_t>{3};
    HeroRuleModel model(hero);
    model.AddRule(rule);
    EXPECT_EQ(model.infoRule.at(HeroRuleModel::RULE_CLASS), c.verdict);
    // AddRule records the verdict under the rule's type and sets the stage as well. Verdicts 1 and
    // 2 both end in ALLOWED; just 0 gives UNAUTHORIZED.
    EXPECT_EQ(model.stage, c.verdict == 0 ? HeroRuleModel::UNAUTHORIZED : HeroRuleModel::ALLOWED);
    EXPECT_EQ(model.IsBan(), c.verdict == 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HeroRuleVerdictTest,
                         ::testing::Values(VerdictCase{0, true, 0}, VerdictCase{0, false, 1},
                                           VerdictCase{1, true, 1}, VerdictCase{1, false, 0},
                                           VerdictCase{2, true, 2}, VerdictCase{2, false, 2},
                                           VerdictCase{7, true, 2}));

TEST(HeroRuleModelTest, OtherRuleTypesAndTheJudgingOrder) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_SpineKey = 40;
    hero->m_Faction = HeroFaction::DARK;
    hero->m_Class = HeroClass::MAGE;
    HeroRuleModel model(hero);
    HeroesRule village(HeroRuleModel::RULE_VILLAGE);
    // The rule's list stays empty, and with permission 1 that gives verdict 0 and bans the hero.
    village.info.permisstion = 1;
    model.AddRule(village);
    EXPECT_EQ(model.infoRule.at(HeroRuleModel::RULE_VILLAGE), 0);
    EXPECT_TRUE(model.IsBan());

    // A hero rule allowing one other kind bans the hero; every rule "not concerned" leaves stage 1.
    HeroesFormationRule rule;
    rule.mRuleHeroes.info.permisstion = 1;
    // The hero's spine key is 40, so an allow list with 41 alone leaves it out.
    rule.mRuleHeroes.data = {41};
    // A new model is needed because the first one is already banned by the village rule, which
    // would hide the result of Judge.
    HeroRuleModel judged(hero);
    rule.Judge(judged);
    // The rule's faction and class lists are the defaults, which contain DARK (1) and MAGE (2),
    // hence verdict 1 for both. One verdict of 0 among the three is enough to ban the hero.
    EXPECT_EQ(judged.infoRule.at(HeroRuleModel::RULE_FACTION), 1);
    EXPECT_EQ(judged.infoRule.at(HeroRuleModel::RULE_CLASS), 1);
    EXPECT_EQ(judged.infoRule.at(HeroRuleModel::RULE_HEROES), 0);
    EXPECT_TRUE(judged.IsBan());

    HeroRuleModel free(hero);
    for (int type : {1, 2, 3}) {
        HeroesRule none(type);
        free.AddRule(none);
    }
    EXPECT_EQ(free.stage, HeroRuleModel::ALLOWED);
}

TEST(RuleManegerTest, StoresReplacesWithAWarningAndAnswersNullForANewMode) {
    // There is no fixture here to capture the log, so the test makes its own capture before the
    // manager can write anything.
    engine::testing::LogCapture capture;
    RuleManeger manager;
    EXPECT_EQ(manager.GetRule(ModePlay::MODE_CRYSTALCROWN), nullptr);
    auto first = std::make_shared<HeroesFormationRule>();
    auto second = std::make_shared<HeroesFormationRule>();
    second->countTeam = 3;
    manager.AddRule(ModePlay::MODE_CRYSTALCROWN, first);
    // Has to be checked before the second AddRule, since the capture keeps what was logged and
    // could not tell the two calls apart afterwards.
    EXPECT_FALSE(capture.Contains(engine::LogType::Warning, "override"));
    manager.AddRule(ModePlay::MODE_CRYSTALCROWN, second);
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "Mode Play MODE_CRYSTALCROWN override!"));
    // Shared pointers compare by address, so this proves that the very object handed in last comes
    // back, not an equal copy.
    EXPECT_EQ(manager.GetRule(ModePlay::MODE_CRYSTALCROWN), second);
    EXPECT_EQ(manager.GetRule(ModePlay::MODE_TRIALOFCHAMPION), nullptr);
}

}  // namespace
