// The gem view: frame by quality (its own table), the NFT form, the empty slot and scale.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Transform.h"
#include "frame/widgets/SpineObject.h"
#include "state/ItemCellFixture.h"
#include "state/cells/ItemGemUI.h"
#include "state/items/ItemGem.h"

namespace {

// Also the base of the spine tests below. m_SpineObject is not assigned here, so the tests that
// use this class directly cover a view whose animation part was not wired.
class ItemGemUITest : public ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        view = m_root->Add<ItemGemUI>();
        view->m_ImageBgr = NewImage("Bgr");
        view->m_ImageItem = NewImage("Item");
        view->m_ImageBorder = NewImage("Border");
        view->m_ImageNFT = NewImage("Nft");
        view->m_GoCheck = NewObject("Check");
    }

    ItemGemUI* view = nullptr;
};

TEST_F(ItemGemUITest, QualityPicksTheFrame) {
    struct Case {
        int quality;
        const char* suffix;
    };
    // The table differs from the equipment one at quality 1, which maps to frame 11 instead of 1.
    // Qualities 2 and 6 keep their own number, and the out-of-range 0 and 9999 fall back to frame
    // 1.
    for (const Case& c : {Case{1, "11"}, Case{2, "2"}, Case{6, "6"}, Case{0, "1"}, Case{9999, "1"}}) {
        view->LoadBorderAndBackground(c.quality);
        EXPECT_EQ(SpriteName(view->m_ImageBgr.get()), std::string("bgr_equipment_") + c.suffix) << c.quality;
        EXPECT_EQ(SpriteName(view->m_ImageBorder.get()), std::string("border_equipment_") + c.suffix);
    }
}

// Quality 1 would give frame 11, so frame 1 here shows that a newly made gem takes the fallback
// until its quality is set.
TEST_F(ItemGemUITest, DefaultQualityGemUsesTheFirstFrame) {
    view->SetItemGem(std::make_shared<ItemGem>());
    EXPECT_EQ(SpriteName(view->m_ImageBgr.get()), "bgr_equipment_1");
    EXPECT_EQ(SpriteName(view->m_ImageBorder.get()), "border_equipment_1");
}

TEST_F(ItemGemUITest, NftIdDecidesMarkAndPicture) {
    struct Case {
        int64_t nftId;
        bool nft;
    };
    // Only an id above zero counts as NFT: both -1 and 0 give a plain gem. The mark and the item
    // picture are opposites, so exactly one of them is active after SetItemGem.
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{7, true}}) {
        auto gem = std::make_shared<ItemGem>();
        gem->m_NftId = c.nftId;
        view->SetItemGem(gem);
        EXPECT_EQ(view->m_ImageNFT->sceneObject()->activeSelf(), c.nft) << c.nftId;
        EXPECT_EQ(view->m_ImageItem->sceneObject()->activeSelf(), !c.nft) << c.nftId;
    }
}

TEST_F(ItemGemUITest, EmptySlotAndMissingImages) {
    view->SetEmpty();
    // The empty gem slot uses frame 2, not the frame 1 that an empty equipment cell gets.
    EXPECT_EQ(SpriteName(view->m_ImageBgr.get()), "bgr_equipment_2");
    EXPECT_EQ(SpriteName(view->m_ImageItem.get()), "slot_gem");
    EXPECT_EQ(SpriteName(view->m_ImageBorder.get()), "border_equipment_2");
    view->m_ImageBgr = nullptr;
    view->m_ImageBorder = nullptr;
    view->LoadBorderAndBackground(3);  // nothing to set, nothing fails
    // Three different factors, so reading 3 from y proves that the axes are not mixed up.
    view->SetScale(2, 3, 1);
    EXPECT_FLOAT_EQ(view->transform()->localScale().y, 3);
}

TEST_F(ItemGemUITest, TapGivesTheGemShown) {
    auto gem = std::make_shared<ItemGem>();
    view->SetItemGem(gem);
    std::shared_ptr<ItemGem> tapped;
    view->SetClickCallback([&](std::shared_ptr<ItemGem> g) { tapped = std::move(g); });
    view->OnItemClick();
    EXPECT_EQ(tapped, gem);
}

class ItemGemSpineTest : public ItemGemUITest {
protected:
    void SetUp() override {
        // The base must run first, because it creates the view that receives the spine object at
        // the end.
        ItemGemUITest::SetUp();
        // Two animations are enough: Blue15 is the one expected for set type 2, and Blue3, the
        // name for set type 1, is there as a wrong choice that could also play.
        auto data = engine::SkeletonJson::Read(R"({"bones": [{"name": "root"}],
            "animations": [{"name": "Blue3", "duration": 1}, {"name": "Blue15", "duration": 1}]})",
                                               "Gem");
        engine::Resources::Register<engine::SkeletonData>("Spine/Gem_SkeletonData", data);
        engine::SceneObject* mesh = NewObject("Spine");
        spine = mesh->Add<SpineObject>();
        spine->m_GoMesh = mesh;
        spine->m_SkeletonGraphic = mesh->Add<engine::CanvasSkeleton>();
        // Mesh and graphic are wired before loading. The path is given without the _SkeletonData
        // ending under which the data was registered.
        spine->LoadSpine("Spine/Gem");
        view->m_SpineObject = spine;
    }
    std::string Playing() const {
        auto* entry = spine->m_SkeletonGraphic->state()->GetCurrent(0);
        // With nothing on track 0 this gives an empty name, so a comparison fails cleanly instead
        // of dereferencing null.
        return entry ? entry->animationName() : "";
    }

    SpineObject* spine = nullptr;
};

TEST_F(ItemGemSpineTest, NftGemLoopsTheAnimationOfItsSetTypeAndAPlainGemHidesIt) {
    auto gem = std::make_shared<ItemGem>();
    gem->m_NftId = 7;
    gem->m_SetType = 2;
    view->SetItemGem(gem);
    EXPECT_TRUE(spine->sceneObject()->activeSelf());
    EXPECT_EQ(Playing(), "Blue15");
    EXPECT_TRUE(spine->m_SkeletonGraphic->state()->GetCurrent(0)->loop());
    // The same gem object is changed and passed again, so SetItemGem must read the id anew and not
    // skip a pointer it already holds.
    gem->m_NftId = -1;
    view->SetItemGem(gem);
    EXPECT_FALSE(spine->sceneObject()->activeSelf());
    EXPECT_TRUE(view->m_ImageItem->sceneObject()->activeSelf());
}

// A plain TEST is enough, since GemSpineAnimation is static and needs no view.
TEST(ItemGemSpineNames, SetTypesOneToFifteenHaveAnAnimation) {
    struct Case {
        int setType;
        const char* name;
    };
    // The number in the name does not follow the set type: 1 gives Blue3, 15 gives Blue12 and 6
    // gives Blue with no number, so the name must come from the table and cannot be computed.
    // Outside 1 to 15 the result is an empty string, not null, which EXPECT_STREQ tells apart.
    for (const Case& c : {Case{1, "Blue3"}, Case{6, "Blue"}, Case{13, "Blue5"}, Case{15, "Blue12"},
                          Case{0, ""}, Case{16, ""}, Case{-1, ""}}) {
        EXPECT_STREQ(ItemGemUI::GemSpineAnimation(c.setType), c.name) << c.setType;
    }
}

}  // namespace
