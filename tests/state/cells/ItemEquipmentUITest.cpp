// The equipment view: frame by quality, the animated border of the best pieces, stars, the unworn count,
// the empty form and the tap callback.
#include "state/cells/ItemEquipmentUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/ItemCellFixture.h"
#include "state/items/ItemEquipment.h"

namespace {

// Builds a view with all its parts wired by hand; a test that needs a missing part sets that field
// to null afterwards.
class ItemEquipmentUITest : public ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        view = m_root->Add<ItemEquipmentUI>();
        view->m_ImgBgr = NewImage("Bgr");
        view->m_ImgItem = NewImage("Item");
        view->m_ImgBorder = NewImage("Border");
        view->m_GoCheck = NewObject("Check");
        view->m_SpineBoder = NewObject("SpineBorder");
        view->m_TextNumber = NewText("Number");
        // Six star objects, enough for the highest star used below, so ActiveCount can equal
        // m_Star in the tests.
        view->m_ListGoStar = NewStars("Star", 6);
    }
    // The defaults describe one piece that nobody wears, so tests about frames or stars can leave
    // the counts out.
    static std::shared_ptr<ItemEquipment> Equipment(EquipmentQuality quality, int star, int64_t number = 1,
                                                    int used = 0) {
        auto item = std::make_shared<ItemEquipment>();
        item->m_Quality = quality;
        item->m_Star = star;
        item->m_Number = number;
        item->m_NumberUsed = used;
        return item;
    }

    ItemEquipmentUI* view = nullptr;
};

TEST_F(ItemEquipmentUITest, QualityPicksTheFrame) {
    struct Case {
        int quality;
        const char* suffix;
    };
    // Qualities 1 to 6 have their own frame; anything outside that range, such as 0, 7 or 9999,
    // falls back to frame 1 instead of asking for a picture by that number.
    for (const Case& c : {Case{1, "1"}, Case{2, "2"}, Case{4, "4"}, Case{6, "6"}, Case{0, "1"}, Case{7, "1"},
                          Case{9999, "1"}}) {
        view->LoadBorderAndBackground(c.quality);
        EXPECT_EQ(SpriteName(view->m_ImgBgr.get()), std::string("bgr_equipment_") + c.suffix) << c.quality;
        EXPECT_EQ(SpriteName(view->m_ImgBorder.get()), std::string("border_equipment_") + c.suffix) << c.quality;
    }
}

TEST_F(ItemEquipmentUITest, AnimatedBorderOnlyForRedAboveFiveStars) {
    struct Case {
        EquipmentQuality quality;
        int star;
        bool animated;
    };
    // Both conditions are needed: red with 5 stars and orange with 6 stars fail one each. The red
    // 6-star case comes first and leaves the border on, so the next case also proves that the view
    // switches it off again.
    for (const Case& c : {Case{EquipmentQuality::RED, 6, true}, Case{EquipmentQuality::RED, 5, false},
                          Case{EquipmentQuality::ORANGE, 6, false}}) {
        view->SetItemEquipment(Equipment(c.quality, c.star), true);
        EXPECT_EQ(view->m_SpineBoder->activeSelf(), c.animated) << static_cast<int>(c.quality) << " " << c.star;
        EXPECT_EQ(ActiveCount(view->m_ListGoStar), c.star);
    }
}

TEST_F(ItemEquipmentUITest, CountIsTheUnwornPiecesWhenAsked) {
    struct Case {
        int64_t number;
        int used;
        bool show;
        const char* text;
    };
    // The text is number minus used, so 3 owned with 1 worn gives 2. Zero owned still prints 0,
    // while a count of -1 or show set to false leaves the text empty.
    for (const Case& c : {Case{3, 1, true, "2"}, Case{3, 1, false, ""}, Case{0, 0, true, "0"},
                          Case{-1, 0, true, ""}}) {
        view->SetItemEquipment(Equipment(EquipmentQuality::BLUE, 2, c.number, c.used), c.show);
        EXPECT_EQ(view->m_TextNumber->text(), c.text) << c.number << " " << c.used << " " << c.show;
    }
}

// A null item clears stars, count and the stored item, but the frame code is not run: frame 6 and
// the animated border remain from the red 6-star piece shown before. A caller that wants a neutral
// frame has to use SetEmpty.
TEST_F(ItemEquipmentUITest, NoneShowsNoStarsNoCountAndKeepsTheFrame) {
    view->SetItemEquipment(Equipment(EquipmentQuality::RED, 6, 4), true);
    view->SetItemEquipment(nullptr, true);
    EXPECT_EQ(view->m_ItemEquipment, nullptr);
    EXPECT_EQ(ActiveCount(view->m_ListGoStar), 0);
    EXPECT_EQ(view->m_TextNumber->text(), "");
    EXPECT_EQ(SpriteName(view->m_ImgBgr.get()), "bgr_equipment_6");
    EXPECT_TRUE(view->m_SpineBoder->activeSelf());
}

// Unlike passing null, SetEmpty also resets the frame, to the same number 1 that unknown qualities
// get. An item is shown first so that each cleared value has something to lose.
TEST_F(ItemEquipmentUITest, EmptyForgetsTheItemAndShowsTheGreyFrame) {
    view->SetItemEquipment(Equipment(EquipmentQuality::PURPLE, 3, 5), true);
    view->SetEmpty();
    EXPECT_EQ(view->m_ItemEquipment, nullptr);
    EXPECT_EQ(view->m_TextNumber->text(), "");
    EXPECT_EQ(ActiveCount(view->m_ListGoStar), 0);
    EXPECT_EQ(SpriteName(view->m_ImgBgr.get()), "bgr_equipment_1");
    EXPECT_EQ(SpriteName(view->m_ImgBorder.get()), "border_equipment_1");
}

// The two border parts are optional, and their absence must not stop the background from being
// set; green gives frame 2.
TEST_F(ItemEquipmentUITest, MissingBorderImageIsSkipped) {
    view->m_ImgBorder = nullptr;
    view->m_SpineBoder = nullptr;
    view->SetItemEquipment(Equipment(EquipmentQuality::GREEN, 1), true);
    EXPECT_EQ(SpriteName(view->m_ImgBgr.get()), "bgr_equipment_2");
}

TEST_F(ItemEquipmentUITest, TapGivesTheItemShownAndCheckToggles) {
    view->OnItemClick();  // no callback: nothing happens
    auto item = Equipment(EquipmentQuality::BLUE, 1);
    view->SetItemEquipment(item, false);
    std::shared_ptr<ItemEquipment> tapped;
    view->SetClickCallback([&](std::shared_ptr<ItemEquipment> e) { tapped = std::move(e); });
    view->OnItemClick();
    // Pointer equality: the view hands back the very object it was given.
    EXPECT_EQ(tapped, item);
    // Off first and then on, so both directions are checked whatever state the object started in.
    view->SetCheck(false);
    EXPECT_FALSE(view->m_GoCheck->activeSelf());
    view->SetCheck(true);
    EXPECT_TRUE(view->m_GoCheck->activeSelf());
    // The string reaches the label unchanged, markup included, and replaces the count text.
    view->SetTextNumberCorlor("<color=#FF0000>1</color>");
    EXPECT_EQ(view->m_TextNumber->text(), "<color=#FF0000>1</color>");
}

}  // namespace
