// The artifact view: frame by type (blue and none share the pale frame), the red animated border, stars
// and the unused count.
#include "state/cells/ItemArtifactUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/ItemCellFixture.h"
#include "state/items/ItemArtifact.h"

namespace {

// Wires an artifact view by hand, with five star objects, so tests can read frame names,
// visibility and the count directly from its fields.
class ItemArtifactUITest : public ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        view = m_root->Add<ItemArtifactUI>();
        view->m_ImgBgr = NewImage("Bgr");
        view->m_ImgItem = NewImage("Item");
        view->m_ImgBorder = NewImage("Border");
        view->m_GoCheck = NewObject("Check");
        view->m_TextNumber = NewText("Number");
        view->m_SpineBorder = NewObject("SpineBorder");
        view->m_ListGoStar = NewStars("Star", 5);
        view->m_ImgHeroFaction = NewImage("Faction");
    }
    // The defaults leave 3 - 1 = 2 unused pieces. Tests that check the count pass their own
    // numbers.
    static std::shared_ptr<ItemArtifact> Artifact(ArtifactType type, int star = 2, int number = 3, int used = 1) {
        auto item = std::make_shared<ItemArtifact>();
        item->m_Type = type;
        item->m_Star = star;
        item->m_Number = number;
        item->m_NumberUsed = used;
        return item;
    }

    ItemArtifactUI* view = nullptr;
};

// Background and border take the same suffix, so RED gives "bgr_equipment_6" and
// "border_equipment_6". Red comes before NONE in the rows, which also proves that the animated
// border is switched off again on a reused view.
TEST_F(ItemArtifactUITest, TypePicksTheFrameAndRedAnimates) {
    struct Case {
        ArtifactType type;
        const char* suffix;
        bool animated;
    };
    for (const Case& c : {Case{ArtifactType::BLUE, "11", false}, Case{ArtifactType::YELLOW, "2", false},
                          Case{ArtifactType::ORANGE, "5", false}, Case{ArtifactType::RED, "6", true},
                          Case{ArtifactType::NONE, "11", false}}) {
        view->SetItemArtifact(Artifact(c.type), true);
        EXPECT_EQ(SpriteName(view->m_ImgBgr.get()), std::string("bgr_equipment_") + c.suffix);
        EXPECT_EQ(SpriteName(view->m_ImgBorder.get()), std::string("border_equipment_") + c.suffix);
        EXPECT_EQ(view->m_SpineBorder->activeSelf(), c.animated) << c.suffix;
    }
}

TEST_F(ItemArtifactUITest, CountStarsAndFaction) {
    // The text shows number minus used, here 1200 - 200 = 1000, written without a thousands
    // separator. Three of the five stars are active.
    view->SetItemArtifact(Artifact(ArtifactType::GREEN, 3, 1200, 200), true);
    EXPECT_EQ(view->m_TextNumber->text(), "1000");
    EXPECT_EQ(ActiveCount(view->m_ListGoStar), 3);
    // No stat line names a faction: the faction image hides.
    EXPECT_FALSE(view->m_ImgHeroFaction->sceneObject()->activeSelf());
    // The second argument turns the count off. There are 3 unused pieces here, so the empty text
    // comes from the flag, and it also shows that the old "1000" was cleared.
    view->SetItemArtifact(Artifact(ArtifactType::GREEN, 1, 3, 0), false);
    EXPECT_EQ(view->m_TextNumber->text(), "");
    // A number of -1 with none used gives -1, and a negative count is left blank even though the
    // count is asked for.
    view->SetItemArtifact(Artifact(ArtifactType::GREEN, 1, -1, 0), true);
    EXPECT_EQ(view->m_TextNumber->text(), "");
}

// The callback is set after the artifact, so the view has to keep the artifact until the tap and
// hand back that same object.
TEST_F(ItemArtifactUITest, TapGivesTheArtifactShown) {
    auto artifact = Artifact(ArtifactType::RED);
    view->SetItemArtifact(artifact, false);
    std::shared_ptr<ItemArtifact> tapped;
    view->SetClickCallback([&](std::shared_ptr<ItemArtifact> a) { tapped = std::move(a); });
    view->OnItemClick();
    EXPECT_EQ(tapped, artifact);
}

}  // namespace
