// Reading the trial's status: heroes filed by health (percent of a maximum of 333, truncated; no info
// dead), the line-up order, the badge appended to every stage preview, and the market split at -1 with
// its bad entries skipped.
#include <gtest/gtest.h>

#include <optional>

#include "content/DbManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LogCapture.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/BraveTrialReader.h"
#include "modes/trial/BraveTrialStageInfoNew.h"
#include "modes/trial/TrialFixtures.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace {

using trialtest::Hero;

// DbManager is a singleton that outlives a single test, so it is cleared on both sides of each
// test. Without that, heroes installed here could show up in tests that expect other static data.
class BraveTrialReaderTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the static data is installed and
        // cleared while the engine fixture is in place.
        EngineFixture::SetUp();
        DbManager::ClearInstance();
        trialtest::InstallHeroes();
    }
    void TearDown() override {
        DbManager::ClearInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(BraveTrialReaderTest, HeroesAreFiledByTheirHealthPercent) {
    enum Group { Full, Healing, Revival };
    struct Case {
        std::optional<int> percent;
        Group group;
        int64_t hp;
    };
    // With a maximum of 333, 57 percent is 189.81 and gives 189, and 99 percent is 329.67 and
    // gives 329. Health above the maximum is not capped: 120 percent is 399.6 and stays 399. One
    // percent still leaves 3 points, so that hero is healing and not dead.
    const Case cases[] = {
        {100, Full, 333},
        {120, Full, 399},
        {0, Revival, 0},
        {57, Healing, 189},
        {1, Healing, 3},
        {99, Healing, 329},
        // A hero without info has no health left and can be revived.
        {std::nullopt, Revival, 0},
    };
    for (const Case& c : cases) {
        auto heroes = BraveTrialReader::ReadTrialHeroes({Hero(7, 3, c.percent)});
        // The order must match the Group enum, because both the loop index and c.group select a
        // list from this array.
        const BraveTrialReader::HeroList* lists[] = {heroes.fullHp.get(), heroes.healing.get(),
                                                     heroes.revival.get()};
        for (int g = 0; g < 3; ++g) {
            // Checks all three lists, so a hero filed twice fails too. It has to be an ASSERT,
            // since front() below is undefined on an empty list.
            ASSERT_EQ(lists[g]->size(), g == c.group ? 1u : 0u) << c.percent.value_or(-1) << " group " << g;
        }
        EXPECT_EQ(lists[c.group]->front()->mp_Hp, c.hp) << c.percent.value_or(-1);
        EXPECT_EQ(lists[c.group]->front()->m_HeroId, 7);
    }
}

TEST_F(BraveTrialReaderTest, AnUnknownHeroKeyIsLeftOut) {
    // No hero is installed under key 99, so hero 1 is dropped without taking the rest of the
    // message with it.
    auto heroes = BraveTrialReader::ReadTrialHeroes({Hero(1, 99, 100), Hero(2, 1, 100)});
    ASSERT_EQ(heroes.fullHp->size(), 1u);
    EXPECT_EQ(heroes.fullHp->front()->m_HeroId, 2);
}

TEST_F(BraveTrialReaderTest, TheLineUpListsTheLivingSortedThenTheDeadSorted) {
    // Higher star first: static key k has k stars.
    auto heroes = BraveTrialReader::ReadTrialHeroes(
        {Hero(1, 1, 100), Hero(2, 5, 0), Hero(3, 4, 50), Hero(4, 6, 100), Hero(5, 2, 0), Hero(6, 3, 20)});
    // The living are heroes 1, 3, 4 and 6 with 1, 4, 6 and 3 stars, which sorts to 4, 3, 6, 1. The
    // dead, 2 and 5 with 5 and 2 stars, follow as 2, 5. Stars outrank health among the living:
    // hero 3 at 50 percent comes before hero 1 at 100, and dead hero 2 comes last but one despite
    // its five stars.
    const auto lineUp = BraveTrialReader::ComposeLineUp(*heroes.fullHp, *heroes.healing, *heroes.revival);
    std::vector<int64_t> ids;
    for (const auto& hero : lineUp) ids.push_back(hero->m_HeroId);
    EXPECT_EQ(ids, (std::vector<int64_t>{4, 3, 6, 1, 2, 5}));
    // The dead list is sorted in place; the others keep message order.
    EXPECT_EQ(heroes.revival->front()->m_HeroId, 2);
    EXPECT_EQ(heroes.healing->front()->m_HeroId, 3);
}

TEST_F(BraveTrialReaderTest, EveryStagePreviewCarriesOneBadgeAndOnlyTheCurrentStageIsEnabled) {
    auto status = trialtest::Status(2, 4);
    // The current stage is passed as an index from 0 while m_StageId counts from 1, so index 2
    // enables the stage with id 3.
    const auto stages = BraveTrialReader::ReadStages(status.aStage(), 2);
    ASSERT_EQ(stages.size(), 4u);
    for (size_t i = 0; i < stages.size(); ++i) {
        const BraveTrialStageInfoNew& s = *stages[i];
        EXPECT_EQ(s.m_StageId, static_cast<int>(i) + 1);
        EXPECT_EQ(s.m_Enable, i == 2);
        // The server's gold, then the badge.
        const auto& items = s.m_BonusModel.m_LstBonusConsumable;
        // The award list {1, 100} gives one consumable. The badge, item 57 with a count of 1, has
        // to come after it, which is why back() is examined.
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items.back().m_ItemKey, 57);
        EXPECT_EQ(items.back().m_NumberAdd, 1);
        EXPECT_EQ(s.m_Power, 12345);
        ASSERT_EQ(s.m_LstHeroModel.size(), 2u);
        EXPECT_EQ(s.m_LstHeroModel[0]->mp_Hp, 80);
        EXPECT_EQ(s.m_LstHeroModel[0]->mp_HpMax, 100);
    }
    // The server's list itself is not changed.
    EXPECT_EQ(status.aStage()[0].awards(), (std::vector<int32_t>{1, 100}));
}

TEST_F(BraveTrialReaderTest, TheMarketSplitsAtMinusOneAndSkipsBadEntries) {
    // Must exist before ReadMarket runs, so that the warnings checked at the end are captured.
    engine::testing::LogCapture log;
    // The first number is the chest level, the part up to the first -1 is the price, and each
    // later part is one good. In the first vector the price is 5 of item 57 and the goods are
    // items 12 and 13; the doubled -1 encloses an empty part, which is skipped and does not count
    // as a third good.
    const auto chests = BraveTrialReader::ReadMarket({
        trialtest::Longs({2, 3, 1, 57, 5, -1, -1, 3, 1, 12, 4, -1, 3, 1, 13, 2}),
        trialtest::Longs({4, 3, 1, 57, 5, -1, 3, 1, 12, 1}),
        // Priced in an item the static data has no consumable for.
        trialtest::Longs({1, 3, 1, 999, 5, -1, 3, 1, 12, 1}),
        trialtest::Longs({2, 3, 1, 57, 8, -1, 3, 1, 12, 9}),
        trialtest::Longs({}),
        trialtest::Longs({1, 3, 1, 12, 2}),
    });
    // The result has one chest for each level from 1 to 3, with level n at index n - 1, whether or
    // not the market sent entries for it. Level 4 has no place there and is left out with a
    // warning.
    ASSERT_EQ(chests.size(), 3u);
    for (int64_t level = 1; level <= 3; ++level)
        EXPECT_EQ(chests[static_cast<size_t>(level - 1)].levelChest, level);
    ASSERT_EQ(chests[1].lstDataOfOneChest->size(), 2u);
    const DataCellShopChest& first = *(*chests[1].lstDataOfOneChest)[0];
    EXPECT_EQ(first.itemCost->m_ItemKey, 57);
    EXPECT_EQ(first.itemCost->m_Number, 5);
    EXPECT_EQ(first.lstReward.size(), 2u);
    EXPECT_EQ(first.indexCell, 0);
    // indexCell counts the entries kept within one chest. This one was fourth in the message but
    // is the second of level 2, so its index is 1.
    EXPECT_EQ((*chests[1].lstDataOfOneChest)[1]->indexCell, 1);
    // Level 1 keeps only the entry priced in a consumable with no goods.
    ASSERT_EQ(chests[0].lstDataOfOneChest->size(), 1u);
    EXPECT_EQ((*chests[0].lstDataOfOneChest)[0]->itemCost->m_ItemKey, 12);
    EXPECT_TRUE((*chests[0].lstDataOfOneChest)[0]->lstReward.empty());
    EXPECT_TRUE(chests[2].lstDataOfOneChest->empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "its price is not a consumable"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "chest level 4"));
}

TEST_F(BraveTrialReaderTest, AnEmptyMarketGivesThreeEmptyChests) {
    const auto chests = BraveTrialReader::ReadMarket({});
    ASSERT_EQ(chests.size(), 3u);
    for (const DataChest& chest : chests) EXPECT_TRUE(chest.lstDataOfOneChest->empty());
}

TEST_F(BraveTrialReaderTest, BadgeInfoNeedsItsEightValues) {
    EXPECT_FALSE(BadgeInfo::FromValues({1, 2, 3, 4, 5, 6, 7}).has_value());
    // Eight is a minimum, not an exact length: the ninth value, 99, is ignored. The values go by
    // position, so the fifth becomes feeRevive and the eighth bless3.
    auto info = BadgeInfo::FromValues({20, 10, 5, 3, 6, 1, 2, 3, 99});
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->number, 20);
    EXPECT_EQ(info->feeRevive, 6);
    EXPECT_EQ(info->bless3, 3);
}

}  // namespace
