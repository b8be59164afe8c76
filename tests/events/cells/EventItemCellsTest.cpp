// The event rows without reward lists of their own: stock marks and taps, set names and the four-piece
// rule, mission looks, and the hit effect's short life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "events/EventPanelTestSupport.h"
#include "events/cells/EventItemCells.h"
#include "events/cells/EventSlots.h"
#include "frame/popups/Toast.h"
#include "state/DbFixture.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemConsumable.h"

namespace {

// Each test here builds one row from its template path, fills it by hand with plain data, then
// reads back the labels, the active flags and what a tap hands to the row's callback. No event
// panel is opened, so what a row shows comes from the fill alone.
class EventItemCellsTest : public eventtest::PanelFixture {
protected:
    // The base set-up comes first, then the items and words are laid on top of it. Key 77 is the
    // item the exchange row asks for as its cost, and the three words are what the set names are
    // put together from.
    void SetUp() override {
        PanelFixture::SetUp();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, 77});
        UseWords({{"LBL_EVENT_SCENE_SET_EQUIP", "Set"}, {"LBL_MAGE", "Mage"}, {"LBL_WARRIOR", "Warrior"}});
    }
};

TEST_F(EventItemCellsTest, AnItemExchangeMarksItsStockAndTapsOnlyWhileInStock) {
    auto* cell = Make<CellExchangeItemEvent>(CellExchangeItemEvent::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    std::vector<std::pair<int64_t, int>> taps;
    cell->itemCb = [&](int64_t cost, int remain) { taps.emplace_back(cost, remain); };
    // A remaining count of 0 is sold out but still limited, -1 is neither, and 4 is limited and in
    // stock. The two marks are therefore independent and need a column each.
    const struct {
        int remain;
        bool out, limited;
    } cases[] = {{0, true, true}, {-1, false, false}, {4, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remain);
        ExchangeGemItem item;
        item.m_Remain = c.remain;
        // The last number, 25, is what the cost label shows and what the tap passes on as the
        // cost.
        item.m_ListItemFrom = {3, 1, 77, 25};
        item.m_ListToItem = {1, 500};
        cell->ShowData(item);
        EXPECT_EQ(cell->m_OutOfStock->activeSelf(), c.out);
        EXPECT_EQ(cell->m_Limited->activeSelf(), c.limited);
        EXPECT_EQ(cell->m_TextCost->text(), "25");
        // The tap is made in every case, the sold-out one too, so that case has to prove itself by
        // leaving no entry.
        cell->ItemClick();
    }
    // Three taps gave two entries: the one at 0 was held back, and -1 reaches the callback
    // unchanged.
    EXPECT_EQ(taps, (std::vector<std::pair<int64_t, int>>{{25, -1}, {25, 4}}));
    // This toast comes from the first case; the two taps that went through put no other in its
    // place.
    EXPECT_EQ(Toast::LastText(), "Out of stock");
}

TEST_F(EventItemCellsTest, ASetRowNamesItsClassAndNeedsPiecesInFours) {
    // Key 305 exists as well, so the five-piece list below is refused for its length and not for
    // an unknown key.
    for (int key : {301, 302, 303, 304, 305}) dbfixture::AddEquipment(key);
    auto* row = Make<ItemSetEquip>(ItemSetEquip::kTemplatePath);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->m_Slots.size(), 4u);
    // Three numbers make a piece, with the key in the middle, so twelve numbers are four pieces
    // and fill the slots in order: the last triple puts 304 in slot 3.
    const std::vector<int64_t> four{6, 301, 1, 6, 302, 1, 6, 303, 1, 6, 304, 1};
    row->FillData(1, four, true);
    EXPECT_EQ(row->m_TextName->text(), "Set Mage");
    EXPECT_TRUE(row->m_Toggle->isOn());
    EXPECT_EQ(row->m_Slots[3]->m_ItemEquipment->m_ItemEquipment->m_ItemKey, 304);
    // Class 7 has no word to show, so the name is "Set" alone, with no space left at its end.
    row->FillData(7, four, false);
    EXPECT_EQ(row->m_TextName->text(), "Set");
    EXPECT_FALSE(row->m_Toggle->isOn());
    std::vector<int64_t> five = four;
    five.insert(five.end(), {6, 305, 1});
    // The name is set before the pieces are counted, so it changes to Warrior although the fill is
    // refused. The toggle was asked to go on and still shows the off state of the fill before.
    row->FillData(4, five, true);
    EXPECT_EQ(row->m_TextName->text(), "Set Warrior");
    EXPECT_TRUE(log.Contains("Data not invalid!"));
    EXPECT_FALSE(row->m_Toggle->isOn());  // the fill stopped before the toggle
    std::vector<int64_t> picked;
    row->itemClickCB = [&](const std::vector<int64_t>& set) { picked = set; };
    row->ItemClick();
    // The row keeps the list it was given even when it could not show it, so the tap hands on all
    // fifteen numbers.
    EXPECT_EQ(picked, five);
}

TEST_F(EventItemCellsTest, AMissionRowLooksOpenOnlyWithAnAction) {
    auto* row = Make<ItemMission7Day>(ItemMission7Day::kTemplatePath);
    ASSERT_NE(row, nullptr);
    MissionItem mission;
    mission.m_Name = "Win";
    mission.m_Desc = "3 battles";
    mission.m_LabelAction = "Go";
    mission.m_ListReward = {1, 100, 2, 5};
    row->InitData(mission);
    EXPECT_EQ(row->m_TextTitle->text(), "Win (3 battles)");
    EXPECT_EQ(row->m_TextLabel->text(), R"(<color="#393939">Go</color>)");
    EXPECT_FALSE(row->m_Button->Get<engine::Button>()->interactable());
    // Only the action URL changes between the two fills, so it alone decides the label's colour
    // and whether the button reacts.
    mission.m_UrlAction = "goto:3";
    row->InitData(mission);
    EXPECT_EQ(row->m_TextLabel->text(), R"(<color="#4B2616">Go</color>)");
    EXPECT_TRUE(row->m_Button->Get<engine::Button>()->interactable());
    int tapped = 0;
    // The comparison adds 1 only when the mission handed over carries the new URL, so a total of 1
    // proves the call and its argument together.
    row->actionCb = [&](const MissionItem& m) { tapped += m.m_UrlAction == "goto:3"; };
    row->ActionClick();
    EXPECT_EQ(tapped, 1);
}

TEST_F(EventItemCellsTest, TheHitEffectShowsAndHidesAfterItsDuration) {
    auto* effect = Make<EffectHitBoss>(EffectHitBoss::kTemplatePath);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
    effect->PlayEffect();
    EXPECT_TRUE(effect->sceneObject()->activeSelf());
    RunFor(0.1f);
    EXPECT_TRUE(effect->sceneObject()->activeSelf());
    // The two runs add up to 0.3 seconds, so the effect must end somewhere between 0.1 and 0.3.
    RunFor(0.2f);
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
}

TEST_F(EventItemCellsTest, ARankRowCountsFromOne) {
    auto* row = Make<CellBxhEvent>(CellBxhEvent::kTemplatePath);
    ASSERT_NE(row, nullptr);
    EventRankEntity entity;
    // The index counts from zero and the label shows one more, so index 0 reads "1".
    entity.m_Index = 0;
    entity.m_Name = "Kit";
    entity.m_FeatDesc = "1200";
    row->ShowData(entity);
    EXPECT_EQ(row->m_TextRank->text(), "1");
    EXPECT_EQ(row->m_TextName->text(), "Kit");
    EXPECT_EQ(row->m_TextFeat->text(), "1200");
}

}  // namespace
