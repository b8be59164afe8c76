/*
 * Checks the helper that sorts, searches and filters hero lists, and the fusion recipes that pick
 * heroes out of such lists. Small specs with default values become hero models, and results are
 * compared by hero id, which shows both membership and order. The sorts change the list in place,
 * while the filters return a new list. Look-ups and several filters take a flag that decides
 * whether the caller shares the heroes with the source list or gets copies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "formation/lineup/HeroRuleModel.h"
#include "state/DbFixture.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"

namespace {

using C = CollectionHeroHelper;

class CollectionHeroHelperTest : public DbFixture {};

// A test names the fields it cares about and leaves the rest at these defaults. Designated
// initializers must follow the declaration order, so moving a field here breaks the lists below.
struct HeroSpec {
    int64_t id;
    int key = 1;
    int star = 1;
    int level = 1;
    int quality = 1;
    HeroFaction faction = HeroFaction::DARK;
    HeroClass heroClass = HeroClass::MAGE;
};

std::shared_ptr<HeroModel> Hero(const HeroSpec& s) {
    auto h = std::make_shared<HeroModel>();
    h->m_HeroId = s.id;
    h->m_HeroKey = s.key;
    h->m_Star = s.star;
    h->m_Level = s.level;
    h->m_Quality = s.quality;
    h->m_Faction = s.faction;
    h->m_Class = s.heroClass;
    return h;
}

// Reduces a list to its ids in list order, so one comparison covers content and order.
std::vector<int64_t> Ids(const C::List& list) {
    std::vector<int64_t> ids;
    for (const auto& h : list) ids.push_back(h->m_HeroId);
    return ids;
}

// ---- Sorts

TEST_F(CollectionHeroHelperTest, ByLevelOrdersLevelStarQualityFactionKeyIdDescending) {
    C::List list = {
        Hero({.id = 1, .star = 5, .level = 10}),
        Hero({.id = 2, .star = 3, .level = 20}),
        Hero({.id = 3, .star = 6, .level = 10}),
        Hero({.id = 4, .star = 5, .level = 10, .quality = 3}),
        Hero({.id = 5, .star = 5, .level = 10, .quality = 3, .faction = HeroFaction::ABYSS}),
        Hero({.id = 6, .key = 9, .star = 5, .level = 10}),
        Hero({.id = 7, .star = 5, .level = 10}),
    };
    C::SortListHeroesByLevel(list);
    // Hero 2 leads by level 20. Of the level 10 heroes, 3 has six stars; 5 and 4 have quality 3,
    // with ABYSS ranked above DARK; then 6 wins by key 9. Heroes 7 and 1 differ in nothing but the
    // id, and the higher id comes first, which makes the order independent of the input order.
    EXPECT_EQ(Ids(list), (std::vector<int64_t>{2, 3, 5, 4, 6, 7, 1}));
}

TEST_F(CollectionHeroHelperTest, DefaultOrderPutsStarBeforeLevel) {
    C::List list = {Hero({.id = 1, .star = 5, .level = 90}), Hero({.id = 2, .star = 6, .level = 1}),
                    Hero({.id = 3, .star = 5, .level = 91})};
    C::SortListHeroes(list);
    // Hero 2 leads with six stars although its level is 1. The level decides between the two
    // heroes of five stars: 91 before 90.
    EXPECT_EQ(Ids(list), (std::vector<int64_t>{2, 3, 1}));
}

TEST_F(CollectionHeroHelperTest, ByPowerOrdersServerOrComputedPowerDescending) {
    auto computed = Hero({.id = 1});
    // The computed power is attack + armor + HP / 6, here 10 + 5 + 100. The second hero's server
    // value of 200 is used as it stands, so both kinds of power are compared on one scale.
    computed->mp_Attack = 10;
    computed->mp_Armor = 5;
    computed->mp_HpMax = 600;  // 115
    auto server = Hero({.id = 2});
    server->mp_PowerFromServer = 200;
    auto weak = Hero({.id = 3});
    weak->mp_Attack = weak->mp_Armor = 0;
    weak->mp_HpMax = 6;  // 1
    C::List list = {computed, weak, server};
    C::SortListHeroesByPower(list);
    EXPECT_EQ(Ids(list), (std::vector<int64_t>{2, 1, 3}));
}

// ---- Look-ups and changes

TEST_F(CollectionHeroHelperTest, LookUpsByIdAndKey) {
    C::List list = {Hero({.id = 10, .key = 0}), Hero({.id = 11, .key = 5}), Hero({.id = 12, .key = 5})};
    // Without cloning the caller gets the listed object itself, so a change to it shows in the
    // list.
    EXPECT_EQ(C::GetHeroModelById(list, 11, false), list[1]);
    auto clone = C::GetHeroModelById(list, 11, true);
    EXPECT_NE(clone, list[1]);
    EXPECT_EQ(clone->m_HeroId, 11);
    EXPECT_EQ(C::GetHeroModelById(list, 99, false), nullptr);

    // Heroes 11 and 12 share key 5, and the first in list order is returned.
    EXPECT_EQ(C::GetHeroModelByKey(list, 5, false), list[1]);
    EXPECT_EQ(C::GetHeroModelByKey(list, 6, false), nullptr);
    auto zero = C::GetHeroModelByKey(list, 0, false);  // a fresh default, never the listed key-0 hero
    ASSERT_NE(zero, nullptr);
    EXPECT_NE(zero, list[0]);
    EXPECT_EQ(zero->m_HeroId, -1);
}

TEST_F(CollectionHeroHelperTest, RuleModelLookUpAndFactionFilterWrapOrCloneTheHeroes) {
    C::RuleList rules;
    // The id 2^40 has only zeros in its low 32 bits, so a look-up that narrowed ids to 32 bits
    // would not find it.
    for (auto [id, faction] :
         {std::pair{int64_t{1} << 40, HeroFaction::DARK}, std::pair{int64_t{2}, HeroFaction::FOREST},
          std::pair{int64_t{3}, HeroFaction::DARK}}) {
        rules.push_back(std::make_shared<HeroRuleModel>(Hero({.id = id, .faction = faction})));
        rules.back()->stage = HeroRuleModel::SP;
    }
    auto found = C::GetHeroModelById(rules, int64_t{1} << 40, false);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, rules[0]);  // a new wrapper
    // The wrapper is new but the hero inside is shared, so changes to the hero reach the list
    // while changes to the wrapper do not.
    EXPECT_EQ(found->m_HeroModel, rules[0]->m_HeroModel);
    auto cloned = C::GetHeroModelById(rules, 3, true);
    EXPECT_NE(cloned->m_HeroModel, rules[2]->m_HeroModel);
    EXPECT_EQ(cloned->m_HeroModel->m_HeroId, 3);
    EXPECT_EQ(C::GetHeroModelById(rules, 4, false), nullptr);

    const auto dark = C::FilterByFaction(rules, HeroFaction::DARK, false);
    ASSERT_EQ(dark.size(), 2u);
    // Unlike the look-up by id, the filter without cloning hands back the list's own wrappers.
    EXPECT_EQ(dark[0], rules[0]);
    EXPECT_EQ(dark[1], rules[2]);
    const auto copies = C::FilterByFaction(rules, HeroFaction::DARK, true);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0]->m_HeroModel, rules[0]->m_HeroModel);
    // Cloning replaces the wrapped hero but carries the stage over to the new wrapper.
    EXPECT_EQ(copies[0]->stage, HeroRuleModel::SP);
    EXPECT_TRUE(C::FilterByFaction(rules, HeroFaction::LIGHT, false).empty());
}

// ---- Filters

TEST_F(CollectionHeroHelperTest, FiltersKeepTheMatchingHeroesInOrder) {
    auto nft = Hero({.id = 4,
                     .key = 3,
                     .star = 10,
                     .quality = 4,
                     .faction = HeroFaction::LIGHT,
                     .heroClass = HeroClass::RANGER});
    // Set after creation because the spec has no such fields. This hero is the one in the list
    // marked as NFT and as released.
    nft->m_IsHeroNFT = true;
    nft->m_Release = 1;
    C::List list = {
        Hero({.id = 1, .key = 1, .star = 5, .level = 30, .quality = 3}),
        Hero({.id = 2, .key = 2, .star = 6, .level = 10, .quality = 2, .faction = HeroFaction::ABYSS}),
        Hero({.id = 3,
              .key = 2,
              .star = 4,
              .level = 50,
              .faction = HeroFaction::FOREST,
              .heroClass = HeroClass::WARRIOR}),
        nft};
    using Ids_ = std::vector<int64_t>;
    EXPECT_EQ(Ids(C::RemoveByFaction(list, HeroFaction::DARK)), (Ids_{2, 3, 4}));
    EXPECT_EQ(Ids(C::RemoveByFaction(list, {HeroFaction::DARK, HeroFaction::LIGHT})), (Ids_{2, 3}));
    EXPECT_EQ(Ids(C::FilterByFaction(list, HeroFaction::ABYSS, false)), (Ids_{2}));
    // These are the client's faction numbers, where 5 and 6 cover ABYSS and FOREST. In the class
    // filter below, 2 and 3 cover MAGE and RANGER.
    EXPECT_EQ(Ids(C::FilterByFaction(list, std::vector<int>{5, 6}, false)), (Ids_{2, 3}));
    // The quality is an upper bound: 3, 2 and 1 pass and hero 4 with quality 4 does not. The level
    // filter works the other way round: 30 is a lower bound, which heroes with 30 and 50 reach.
    EXPECT_EQ(Ids(C::FilterByQuality(list, 3, false)), (Ids_{1, 2, 3}));
    EXPECT_EQ(Ids(C::FilterByClass(list, HeroClass::WARRIOR, false)), (Ids_{3}));
    EXPECT_EQ(Ids(C::FilterByClass(list, std::vector<int>{2, 3}, false)), (Ids_{1, 2, 4}));
    EXPECT_EQ(Ids(C::FilterByNFT(list, false)), (Ids_{4}));
    EXPECT_EQ(Ids(C::FilterByNonNFT(list, false)), (Ids_{1, 2, 3}));
    EXPECT_EQ(Ids(C::FilterByLevel(list, 30)), (Ids_{1, 3}));
    EXPECT_EQ(Ids(C::FilterByStar(list, 6)), (Ids_{2}));
    // Both ends of the star range belong to it, so 5 and 6 match. A reversed range matches nothing
    // and is not swapped.
    EXPECT_EQ(Ids(C::FilterFromStarToStar(list, 5, 6)), (Ids_{1, 2}));
    EXPECT_TRUE(C::FilterFromStarToStar(list, 6, 5).empty());
    EXPECT_EQ(Ids(C::RemoveHero10Star(list)), (Ids_{1, 2, 3}));
    EXPECT_EQ(Ids(C::RemoveUnReleasedHero(list)), (Ids_{4}));
    EXPECT_EQ(Ids(C::FilterByKey(list, 2)), (Ids_{2, 3}));
    // The source list keeps its four heroes after all these calls: filters and removals build a
    // new list.
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(CollectionHeroHelperTest, FiltersReturnTheHeroesThemselvesUnlessCloningIsAsked) {
    C::List list = {Hero({.id = 1, .quality = 2})};
    auto same = C::FilterByQuality(list, 3, false);
    // The filtered list holds the same hero objects, so this write shows in the source list. The
    // later write to a clone leaves 77 in place.
    same[0]->m_Level = 77;
    EXPECT_EQ(list[0]->m_Level, 77);
    auto cloned = C::FilterByQuality(list, 3, true);
    cloned[0]->m_Level = 5;
    EXPECT_EQ(list[0]->m_Level, 77);
}

// ---- Fusion

TEST_F(CollectionHeroHelperTest, FusionHintIsNeverRaised) {
    C::List list = {Hero({.id = 1, .star = 4}), Hero({.id = 2, .star = 4}), Hero({.id = 3, .star = 5})};
    // Two heroes of equal stars and key still give no hint. Setting one faction flag by hand then
    // shows that the summary does read the flags.
    EXPECT_FALSE(C::CheckCanFuseAnyHeroInList(list));
    HeroFactionFusableStatus status = C::GetStatusFusable(list, true);
    EXPECT_FALSE(status.IsAbleToFuseAnyHero());
    status.m_Shadow = true;
    EXPECT_TRUE(status.IsAbleToFuseAnyHero());
}

TEST_F(CollectionHeroHelperTest, HeroStoneFactionNumbers) {
    const HeroFaction factions[] = {HeroFaction::FORTRESS, HeroFaction::ABYSS, HeroFaction::FOREST,
                                    HeroFaction::SHADOW,   HeroFaction::DARK,  HeroFaction::LIGHT};
    // This numbering is not the server's: here 1 is FORTRESS, while the hero model's server
    // converter maps 1 to SHADOW. Numbers outside 1 to 6 also differ, giving UNKNOWN here and
    // LIGHT there.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(C::ConvertIntToHeroFaction(n), factions[n - 1]);
    EXPECT_EQ(C::ConvertIntToHeroFaction(0), HeroFaction::UNKNOWN);
    EXPECT_EQ(C::ConvertIntToHeroFaction(7), HeroFaction::UNKNOWN);
}

TEST_F(CollectionHeroHelperTest, SlotTakesTheFirstFittingHeroesOutsideTheExclusions) {
    C::List owned = {
        Hero({.id = 1, .key = 7, .star = 4}), Hero({.id = 2, .key = 8, .star = 4}),
        Hero({.id = 3, .key = 7, .star = 4}), Hero({.id = 4, .key = 7, .star = 3}),
        Hero({.id = 5, .key = 7, .star = 4}),
    };
    // The two constructors order their arguments differently: key, star, number here, but star,
    // faction, number for a slot that asks for a faction.
    FusingHeroSlotData byKey(int64_t{7}, 4, 2);
    // Heroes 1, 3 and 5 fit key 7 with four stars, and the search stops at the two it needs. With
    // 1 excluded the next fitting hero, 5, moves up.
    EXPECT_EQ(byKey.FindHeroIdMeetRequirementInList(owned, {}), (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(byKey.FindHeroIdMeetRequirementInList(owned, {1}), (std::vector<int64_t>{3, 5}));
    // A slot that cannot be filled completely gives no value, not a partial list, so a caller
    // cannot start a fusion with too few heroes by mistake.
    EXPECT_EQ(byKey.FindHeroIdMeetRequirementInList(owned, {1, 3}), std::nullopt);  // only one left

    // A star of -1 accepts heroes of any star, so hero 4 with three stars now fits as well. Hero 2
    // stays out because of its key.
    FusingHeroSlotData anyStar(int64_t{7}, -1, 4);
    EXPECT_EQ(anyStar.FindHeroIdMeetRequirementInList(owned, {}), (std::vector<int64_t>{1, 3, 4, 5}));

    C::List factionHeroes = {Hero({.id = 1, .star = 4, .faction = HeroFaction::DARK}),
                             Hero({.id = 2, .star = 4, .faction = HeroFaction::LIGHT}),
                             Hero({.id = 3, .star = 3, .faction = HeroFaction::DARK}),
                             Hero({.id = 4, .star = 4, .faction = HeroFaction::DARK})};
    FusingHeroSlotData byFaction(4, HeroFaction::DARK, 2);
    // A key of -1 means that the key does not matter. The faction and the star still do: hero 2
    // fails on the faction, hero 3 on the star.
    EXPECT_EQ(byFaction.m_HeroKey, -1);
    EXPECT_EQ(byFaction.FindHeroIdMeetRequirementInList(factionHeroes, {}), (std::vector<int64_t>{1, 4}));
}

TEST_F(CollectionHeroHelperTest, RecipeDebugLines) {
    FusingHeroSet set(30);
    set.m_LstFusingSlotData.emplace_back(int64_t{12}, 4, 2);
    set.m_LstFusingSlotData.emplace_back(3, HeroFaction::FOREST, 4);
    set.PrintDebug();
    EXPECT_TRUE(log.Contains("-------- FUSING REQUIREMENT:"));
    EXPECT_TRUE(log.Contains("------- HerokKey: 12 star:4 faction: UNKNOWN number: 2"));
    EXPECT_TRUE(log.Contains("------- HerokKey: -1 star:3 faction: FOREST number: 4"));
}

}  // namespace
