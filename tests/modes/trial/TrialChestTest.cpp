// The trial's chests: counts and the grey look, buying an offer (24 -> 662, removal and re-indexing
// when the reveal closes, 23 to the chest popup and the scene), an empty reply keeping the offer,
// item cells reused by the offer cells, and the reward list popup.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "modes/trial/CellShopChest.h"
#include "modes/trial/DataChest.h"
#include "modes/trial/PopupShopChest.h"
#include "modes/trial/PopupShowListReward.h"
#include "modes/trial/PopupTrialChest.h"
#include "modes/trial/TrialSceneFixture.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace {

// Level 1: three offers; level 2: one; level 3: none.
const std::vector<std::vector<int64_t>> kMarket = {
    {1, 3, 1, 57, 3, -1, 3, 1, 12, 1},
    {1, 3, 1, 57, 4, -1, 3, 1, 12, 2, 3, 1, 13, 1},
    {1, 3, 1, 57, 5, -1, 3, 1, 13, 3},
    {2, 3, 1, 57, 9, -1, 3, 1, 12, 5},
};

// Opens the scene with the market above. Each row starts with the level of its chest; the fifth
// number is the price in badges, item 57, and the goods follow. The second row of level 1, for
// example, costs 4 badges and gives items 12 and 13.
class TrialChestTest : public TrialSceneFixture {
protected:
    BraveTrialSceneNew* Open() {
        BraveTrialSceneNew* scene =
            EnterWith(trialtest::Status(2, 15, {}, {20, 10, 5, 3, 6, 0, 0, 0}, kMarket));
        if (!scene) return nullptr;
        scene->ButtonChestClick();
        RunFrames(1);
        return scene;
    }
    static PopupTrialChest* Chests() { return engine::SceneObject::FindFirst<PopupTrialChest>(); }
    // The indexCell values in list order. After a removal they must again run from 0 without a
    // gap; Buy finds a cell by the same number.
    static std::vector<int64_t> Indexes(const ChestOffers& offers) {
        std::vector<int64_t> out;
        for (const auto& offer : offers) out.push_back(offer->indexCell);
        return out;
    }
    // Buys the offer at 1-based position of the open chest shop and closes the reveal.
    void Buy(PopupShopChest& shop, int position, std::vector<int64_t> reply) {
        auto cells = engine::SceneObject::FindAll<CellShopChest>();
        // Positions count from 1, as in the request to the server, while indexCell counts from 0,
        // so position 2 is the cell with index 1. If no cell has that index, nothing is opened.
        for (CellShopChest* cell : cells)
            if (cell->indexCell == position - 1) cell->OpenChestOfCell();
        RunFrames(1);
        // The reveal that a reply with goods opens is still on screen when this returns; the tests
        // that need it gone close it themselves.
        Deliver(DataSender::BRAVE_NEW_OPEN_CHEST, trialtest::Bytes(trialtest::Longs(std::move(reply))));
        RunFrames(1);
        (void)shop;
    }
};

TEST_F(TrialChestTest, ChestsShowTheirOfferCountsAndAnEmptyOneIsGreyAndInert) {
    ASSERT_NE(Open(), nullptr);
    PopupTrialChest* chests = Chests();
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(chests->turnNumberChest1->text(), "x3");
    EXPECT_EQ(chests->turnNumberChest2->text(), "x1");
    EXPECT_EQ(chests->turnNumberChest3->text(), "x0");
    // Compared with a chest that has offers, as the exact shade does not matter.
    EXPECT_NE(chests->txtGoChest3->color(), chests->txtGoChest1->color());
    // An empty chest ignores the click. Chest 1 below opens its shop the same way, which shows
    // that the click itself works.
    chests->Chest3ClickOpen();
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShopChest>(), nullptr);
    chests->Chest1ClickOpen();
    RunFrames(1);
    auto* shop = engine::SceneObject::FindFirst<PopupShopChest>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_TxtTitle->text(), "Chest level 1");
    EXPECT_EQ(shop->m_TxtTotalTurn->text(), "Left: 3");
}

TEST_F(TrialChestTest, BuyingTheSecondOfThreeReindexesTheRestForEveryone) {
    BraveTrialSceneNew* scene = Open();
    ASSERT_NE(scene, nullptr);
    Chests()->Chest1ClickOpen();
    RunFrames(1);
    auto* shop = engine::SceneObject::FindFirst<PopupShopChest>();
    ASSERT_NE(shop, nullptr);
    // Copies the pointer, not the offer, so the comparison after the removal shows that the same
    // object moved up.
    const auto third = (*shop->lstData)[2];
    Buy(*shop, 2, {3, 1, 1, 57, 16, -4});
    ASSERT_EQ(SentPayloads(DataSender::BRAVE_NEW_OPEN_CHEST).size(), 1u);
    // Chest level 1, then the position of the offer counted from 1.
    EXPECT_EQ(SentPayloads(DataSender::BRAVE_NEW_OPEN_CHEST)[0].aLong(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(shop->numberCost, 4);
    auto* reveal = engine::SceneObject::FindFirst<PopupShowBonusEffect>();
    ASSERT_NE(reveal, nullptr);
    // The offer stays until the reveal is closed.
    EXPECT_EQ(shop->lstData->size(), 3u);
    // The removal waits for the reveal to close, so the test ends the animation first and then
    // presses close.
    reveal->SkipAnim();
    reveal->ButtonCloseClick();
    RunFrames(1);
    ASSERT_EQ(shop->lstData->size(), 2u);
    // The third offer had index 2 and now has 1. With a stale index the cell would no longer match
    // its place in the list.
    EXPECT_EQ(Indexes(*shop->lstData), (std::vector<int64_t>{0, 1}));
    EXPECT_EQ((*shop->lstData)[1], third);
    EXPECT_EQ(shop->m_TxtTotalTurn->text(), "Left: 2");
    EXPECT_EQ(Chests()->turnNumberChest1->text(), "x2");
    // The scene's own data for level 1 shrinks too, so the scene, the chest popup and the shop
    // agree on two offers.
    EXPECT_EQ(scene->lstDataChest[0].lstDataOfOneChest->size(), 2u);
}

TEST_F(TrialChestTest, TheLastOfferTurnsItsChestGrey) {
    ASSERT_NE(Open(), nullptr);
    // Kept by value while the chest still has its one offer, to compare with once that is sold.
    const engine::Color before = Chests()->txtGoChest2->color();
    Chests()->Chest2ClickOpen();
    RunFrames(1);
    auto* shop = engine::SceneObject::FindFirst<PopupShopChest>();
    ASSERT_NE(shop, nullptr);
    Buy(*shop, 1, {3, 1, 12, 5, 5});
    auto* reveal = engine::SceneObject::FindFirst<PopupShowBonusEffect>();
    ASSERT_NE(reveal, nullptr);
    reveal->SkipAnim();
    reveal->ButtonCloseClick();
    RunFrames(1);
    EXPECT_TRUE(shop->lstData->empty());
    EXPECT_EQ(Chests()->turnNumberChest2->text(), "x0");
    EXPECT_NE(Chests()->txtGoChest2->color(), before);
}

TEST_F(TrialChestTest, AnEmptyReplyKeepsTheOffer) {
    ASSERT_NE(Open(), nullptr);
    Chests()->Chest1ClickOpen();
    RunFrames(1);
    auto* shop = engine::SceneObject::FindFirst<PopupShopChest>();
    ASSERT_NE(shop, nullptr);
    // An answer with no numbers gives no goods, so there is no reveal to close and nothing that
    // would remove the offer.
    Buy(*shop, 1, {});
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    EXPECT_EQ(shop->lstData->size(), 3u);
}

TEST_F(TrialChestTest, AnOfferCellReusesItsItemCells) {
    ASSERT_NE(Open(), nullptr);
    auto* cell = engine::SceneObject::FindFirst<CellShopChest>();
    // Before a shop is open there is no offer cell, so the one found next belongs to the shop.
    ASSERT_EQ(cell, nullptr);
    Chests()->Chest1ClickOpen();
    RunFrames(1);
    cell = engine::SceneObject::FindFirst<CellShopChest>();
    ASSERT_NE(cell, nullptr);
    // Makes an offer at a price of 7 with the given number of goods, each a copy of item 12.
    auto offer = [](int goods) {
        DataCellShopChest data;
        data.itemCost = DbManager::GetInstance().GetItemConsumableCopy(57);
        data.itemCost->m_Number = 7;
        for (int i = 0; i < goods; ++i)
            data.lstReward.emplace_back(DbManager::GetInstance().GetItemConsumableCopy(12));
        return data;
    };
    // Counts the active cells and passes over empty slots; the size of the list alone would also
    // count hidden spare cells.
    auto shown = [cell] {
        int n = 0;
        for (const auto& item : cell->m_ListGoGameItem) n += item && item->sceneObject()->activeSelf();
        return n;
    };
    cell->SetData(offer(5), 3);
    EXPECT_EQ(cell->m_ListGoGameItem.size(), 5u);
    EXPECT_EQ(shown(), 5);
    // Three goods after five: no cell is removed or added, and the two spare ones are only
    // switched off, ready for a larger offer.
    cell->SetData(offer(3), 3);
    EXPECT_EQ(cell->m_ListGoGameItem.size(), 5u);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(cell->m_TxtCoin->text(), "7");
    EXPECT_EQ(cell->numberCost, 7);
}

TEST_F(TrialChestTest, TheRewardListShowsEveryBonusAndReusesItsCells) {
    BonusModel two, one;
    two.m_LstBonusConsumable = {BonusItemConsumable(12, 1, -1), BonusItemConsumable(13, 2, -1)};
    two.m_LstBonusConsumable[1].m_IndexReward = 1;
    one.m_LstBonusConsumable = {BonusItemConsumable(57, 3, -1)};
    // Both bonuses go into one list: two items and one item make three cells.
    auto* popup = PopupShowListReward::ShowUp("Rewards", {two, one}, true);
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    EXPECT_EQ(popup->m_Tiltle->text(), "Rewards");
    EXPECT_EQ(popup->m_ListGoGameItem.size(), 3u);
    // One item needs one cell; the other two stay in the list but are hidden. No frame is run, so
    // the change is done inside ShowBonus.
    popup->ShowBonus("Again", {one}, false);
    EXPECT_EQ(popup->m_ListGoGameItem.size(), 3u);
    int shown = 0;
    for (const auto& cell : popup->m_ListGoGameItem) shown += cell->sceneObject()->activeSelf();
    EXPECT_EQ(shown, 1);
}

}  // namespace
