// The item pickers and the artifact catalogue on their widgets: the list reaching the grid 0.1 s after
// start (overwriting a filter chosen earlier), the gem filters, the use action handing the item over,
// the choice picker's select and OK, and the catalogue's released artifacts at 1 star by type.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupShowTickItems.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "items/PopupSelectEquipment.h"
#include "items/PopupSelectGameItem.h"
#include "items/PopupSelectGem.h"
#include "items/PopupShowAllArtifact.h"
#include "state/cells/GameItemTick.h"
#include "state/cells/GameItemTickData.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/cells/ItemGemUI.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"

namespace {

// Opens each picker with small lists made in the test and reads back the keys its grid cells show,
// so order and filtering are checked on the widgets and not on the lists.
class ItemPickersTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        // The manager is a single shared instance, so it is emptied before the test fills it and
        // again in TearDown; otherwise rows would carry over from one test to the next.
        DbManager::ClearInstance();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemTemplates::RegisterAll();
        UseWords({{"LBL_USE", "Use"}, {"LBL_SELECT", "Select"}});
        // Gives set 2 its name, which the gem picker shows as its title when that set is chosen.
        DbManager::GetInstance().m_ListGemSetInfor.push_back(std::make_shared<GemSetInfor>(2, "Armor"));
    }
    void TearDown() override {
        DbManager::ClearInstance();
        FeedbackFixture::TearDown();
    }
    // The keys the grid's visible cells show, in order.
    template <class View>
    std::vector<int> Shown(GridPoolGroup* grid) const {
        // View names the cell component to read, and KeyOf is picked by its type. A cell without
        // that component is left out, while one that has it but holds no item gives -1, so an
        // unfilled cell shows up in the comparison.
        std::vector<int> keys;
        for (engine::SceneObject* go : grid->getListGoCellActive())
            if (auto* view = go->Get<View>()) keys.push_back(KeyOf(*view));
        return keys;
    }
    static int KeyOf(const ItemGemUI& v) { return v.m_ItemGem ? v.m_ItemGem->m_ItemKey : -1; }
    static int KeyOf(const ItemEquipmentUI& v) {
        return v.m_ItemEquipment ? v.m_ItemEquipment->m_ItemKey : -1;
    }
    // The artifact cell keeps its artifact in a member called m_ItemEquipment, which is why this
    // body matches the one for equipment.
    static int KeyOf(const ItemArtifactUI& v) {
        return v.m_ItemEquipment ? v.m_ItemEquipment->m_ItemKey : -1;
    }
};

std::shared_ptr<ItemGem> GemOf(int key, int set, EquipmentQuality quality) {
    auto gem = std::make_shared<ItemGem>();
    gem->m_ItemKey = key;
    gem->m_SetType = set;
    gem->m_Quality = quality;
    return gem;
}

// Both filters apply together, and pressing an active tab again turns that filter off without
// touching the other.
TEST_F(ItemPickersTest, TheGemPickerFiltersBySetThenQualityAndTheTitleFollowsTheSet) {
    auto gems = std::make_shared<PopupSelectGem::List>(
        PopupSelectGem::List{GemOf(1, 2, EquipmentQuality::BLUE), GemOf(2, 2, EquipmentQuality::PURPLE),
                             GemOf(3, 5, EquipmentQuality::BLUE), GemOf(4, 5, EquipmentQuality::GREEN)});
    PopupSelectGem* picker = PopupSelectGem::ShowUp(gems);
    // Longer than the 0.1 s after which the list reaches the grid; the tabs are pressed after that
    // listing.
    RunFor(0.5f);
    GridPoolGroup* grid = picker->m_PoolGem.get();
    EXPECT_EQ(Shown<ItemGemUI>(grid), (std::vector<int>{1, 2, 3, 4}));

    struct Step {
        const char* tab;
        std::vector<int> keys;
        std::string title;
    };
    const std::string bars = "Canvas/PopupSelectGem(Clone)/Content/";
    // The steps build on each other and must stay in this order. Set 2 leaves gems 1 and 2, and
    // adding blue leaves 1. With the set off, the blue gems 1 and 3 remain, and with the quality
    // off too, all four are back.
    const Step steps[] = {
        {"TabType/Type2", {1, 2}, "Armor"},
        {"TabQuality/Quality3", {1}, "Armor"},
        // The set filter turned off: the quality filter alone, and the empty name of set -1.
        {"TabType/Type2", {1, 3}, ""},
        {"TabQuality/Quality3", {1, 2, 3, 4}, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        ASSERT_TRUE(Click(bars + s.tab));
        EXPECT_EQ(Shown<ItemGemUI>(grid), s.keys);
        EXPECT_EQ(TextOf(bars + "TextTitle"), s.title);
    }
}

TEST_F(ItemPickersTest, TheDelayedListingOverwritesAFilterChosenBeforeIt) {
    auto gems = std::make_shared<PopupSelectGem::List>(
        PopupSelectGem::List{GemOf(1, 2, EquipmentQuality::BLUE), GemOf(3, 5, EquipmentQuality::BLUE)});
    PopupSelectGem* picker = PopupSelectGem::ShowUp(gems);
    // Two frames let the picker come up, but must stay shorter than the 0.1 s delay, or the filter
    // would be chosen after the listing and remain in force.
    RunFrames(2);
    // Calls the handler that takes the tab group and its value, here set 2, so gem 1 remains and
    // gem 3 of set 5 drops out.
    picker->OnTabActive(PopupSelectGem::TAB_GEM_TYPE_SORT, 2);
    EXPECT_EQ(Shown<ItemGemUI>(picker->m_PoolGem.get()), (std::vector<int>{1}));
    RunFor(0.2f);
    // Gem 3 is back although no tab was pressed: the delayed listing put the full list in the
    // grid.
    EXPECT_EQ(Shown<ItemGemUI>(picker->m_PoolGem.get()), (std::vector<int>{1, 3}));
}

TEST_F(ItemPickersTest, AnEmptyListShowsTheEmptyStateAndUseHandsThePieceOver) {
    // The list is empty but not null; the picker answers it with the group for no items in place
    // of the grid.
    PopupSelectEquipment::ShowUp(std::make_shared<PopupSelectEquipment::List>());
    RunFor(0.5f);
    EXPECT_TRUE(Shows("Canvas/PopupSelectEquipment(Clone)/Content/GroupNoItems"));
    EXPECT_FALSE(Shows("Canvas/PopupSelectEquipment(Clone)/Content/GroupItems"));
    // The second half opens the same popup and finds it by path, so the empty one has to be gone
    // first.
    engine::DestroyImmediate(Find("Canvas/PopupSelectEquipment(Clone)"));

    auto piece = std::make_shared<ItemEquipment>();
    piece->m_ItemKey = 44;
    PopupSelectEquipment* picker = PopupSelectEquipment::ShowUp(
        std::make_shared<PopupSelectEquipment::List>(PopupSelectEquipment::List{piece}));
    std::shared_ptr<ItemEquipment> chosen;
    // Set after ShowUp, which is early enough because it runs when the player presses the use
    // button.
    picker->m_ItemSelectedCb = [&](std::shared_ptr<ItemEquipment> item) { chosen = item; };
    RunFor(0.5f);
    auto cells = picker->m_PoolEquipment->getListGoCellActive();
    ASSERT_EQ(cells.size(), 1u);
    // A click on a cell does not choose yet. It opens the item detail with a "Use" button, and
    // that button hands the piece over.
    cells[0]->Get<ItemEquipmentUI>()->OnItemClick();
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Canvas/PopupItemInfo(Clone)/Content/PanelButton/ButtonAction1/Text"), "Use");
    ASSERT_TRUE(Click("Canvas/PopupItemInfo(Clone)/Content/PanelButton/ButtonAction1"));
    RunFrames(1);
    // Compares pointers, so the caller must receive the very object it put in the list and not an
    // equal copy.
    EXPECT_EQ(chosen, piece);
    EXPECT_FALSE(Shows("Canvas/PopupItemInfo(Clone)"));
    EXPECT_FALSE(Shows("Canvas/PopupSelectEquipment(Clone)"));
}

TEST_F(ItemPickersTest, TheChoicePickerNeedsAPickBeforeOk) {
    auto reward = [](int key) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        return ModelObject(item);
    };
    // The three entries are built with the same number 7, and the picker is expected to renumber
    // them 0, 1, 2. The second is closed and carries the text shown when it is clicked.
    PopupSelectGameItem::List entries = {std::make_shared<GameItemTickData>(7, reward(1)),
                                         std::make_shared<GameItemTickData>(7, reward(2), false, "Locked"),
                                         std::make_shared<GameItemTickData>(7, reward(3))};
    PopupSelectGameItem* picker = PopupSelectGameItem::ShowUp(entries, 4);
    int picked = -1;
    picker->m_ItemPickedCb = [&](int index) { picked = index; };
    RunFor(0.5f);
    // Fresh entries, indexed in order.
    ASSERT_EQ(picker->m_LstGameItemTick.size(), 3u);
    // 2 and not the 7 it was built with, so the index is the place in the list passed in.
    EXPECT_EQ(picker->m_LstGameItemTick[2]->m_ItemIndex, 2);
    EXPECT_FALSE(picker->m_LstGameItemTick[1]->m_isOpen);

    ASSERT_TRUE(Click("Canvas/PopupSelectGameItem(Clone)/Content/ButtonOk"));
    EXPECT_EQ(Toast::LastText(), "Item not selected yet!");
    EXPECT_TRUE(Shows("Canvas/PopupSelectGameItem(Clone)"));

    auto cells = picker->m_PoolGrid->getListGoCellActive();
    ASSERT_EQ(cells.size(), 3u);
    // A closed entry answers with its own text, and the OK button is not tried until an open entry
    // has been picked.
    cells[1]->Get<GameItemTick>()->OnClick();
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Locked");
    // An open entry goes through the item detail first; the pick is made by that popup's first
    // button, and the picker stays open until OK.
    cells[2]->Get<GameItemTick>()->OnClick();
    RunFor(0.5f);
    ASSERT_TRUE(Click("Canvas/PopupItemInfo(Clone)/Content/PanelButton/ButtonAction1"));
    RunFor(0.5f);
    EXPECT_EQ(picker->m_ItemIndexPicked, 2);
    EXPECT_TRUE(picker->m_LstGameItemTick[2]->m_Picked);
    EXPECT_FALSE(picker->m_LstGameItemTick[0]->m_Picked);
    ASSERT_TRUE(Click("Canvas/PopupSelectGameItem(Clone)/Content/ButtonOk"));
    // The callback receives the index of the entry, not its item, and has already run when the
    // click returns.
    EXPECT_EQ(picked, 2);
    EXPECT_FALSE(Shows("Canvas/PopupSelectGameItem(Clone)"));
}

// Each star from 1 to stars gets an entry with no points in it, so the map's highest key tells how
// far the artifact can rise.
std::shared_ptr<ItemArtifact> ArtifactOf(int key, ArtifactType type, int release, int stars) {
    auto a = std::make_shared<ItemArtifact>();
    a->m_ItemKey = key;
    a->m_Type = type;
    a->m_Release = release;
    a->lstPoint = std::make_shared<std::map<int, std::vector<PointModel>>>();
    for (int s = 1; s <= stars; ++s) (*a->lstPoint)[s] = {};
    return a;
}

TEST_F(ItemPickersTest, TheCatalogueListsReleasedArtifactsAtOneStarByTypeKeepingTableOrder) {
    // A reference into the manager, so the assignment below replaces the table the popup reads. It
    // must happen before ShowUp.
    auto& table = DbManager::GetInstance().m_ListItemArtifact;
    table = {ArtifactOf(1, ArtifactType::BLUE, 1, 4), ArtifactOf(2, ArtifactType::RED, 1, 6),
             ArtifactOf(3, ArtifactType::BLUE, 1, 4), ArtifactOf(4, ArtifactType::NONE, 1, 2),
             ArtifactOf(5, ArtifactType::RED, 0, 6),  ArtifactOf(6, ArtifactType::PURPLE, 1, 5),
             ArtifactOf(7, ArtifactType::RED, 1, 6)};
    PopupShowAllArtifact* popup = PopupShowAllArtifact::ShowUp();
    RunFor(0.5f);
    std::vector<int> keys;
    // The name of this list speaks of a maximum, but its artifacts are expected at 1 star,
    // although the table rows reach from 2 to 6.
    for (const auto& a : popup->m_LstArtifactMax) {
        keys.push_back(a->m_ItemKey);
        EXPECT_EQ(a->m_Star, 1);
    }
    // The types come in the order none, red, purple, blue. Within a type the table order holds, so
    // 2 stands before 7 and 1 before 3. Artifact 5 is missing because its release value is 0.
    EXPECT_EQ(keys, (std::vector<int>{4, 2, 7, 6, 1, 3}));
    for (engine::SceneObject* go : popup->m_PoolGroup->getListGoCellActive()) {
        auto* cell = go->Get<ItemArtifactUI>();
        ASSERT_NE(cell, nullptr);
        int starsShown = 0;
        // Adds one for each star object that exists and is active; empty slots count as zero.
        for (auto& star : cell->m_ListGoStar) starsShown += star && star->activeSelf();
        EXPECT_EQ(starsShown, 1);
        // Passes when the number text is absent, inactive or empty, so a cell may hide its count
        // in whichever of these ways it likes.
        EXPECT_FALSE(cell->m_TextNumber && cell->m_TextNumber->sceneObject()->activeSelf() &&
                     !cell->m_TextNumber->text().empty());
    }
    popup->m_PoolGroup->getListGoCellActive()[0]->Get<ItemArtifactUI>()->OnItemClick();
    RunFrames(1);
    EXPECT_TRUE(Shows("Canvas/PopupItemInfo(Clone)"));
}

}  // namespace
