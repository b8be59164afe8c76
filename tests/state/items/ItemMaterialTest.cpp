// The required-material cell: "owned/need" capped at the need, its colour, and whether it is enough.
#include <gtest/gtest.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "state/DbFixture.h"
#include "state/ItemCellFixture.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/items/ItemMaterial.h"
#include "state/items/PlayerInventory.h"

namespace {

// SetUp registers this key in the static tables. The 9999 used further down is not registered
// there, which is what makes it an unknown item.
constexpr int kKey = 777;
// The hex channels 236, 57, 57 are divided by 255.f because engine::Color is compared here in the
// 0 to 1 range, so red is about 0.925.
constexpr engine::Color kRed{0xEC / 255.f, 0x39 / 255.f, 0x39 / 255.f, 1};

class ItemMaterialTest : public ItemCellFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first because m_root, used a few lines below, is inherited from
        // that fixture.
        ItemCellFixture::SetUp();
        dbfixture::UseKeyTexts();
        dbfixture::AddConsumable(kKey);
        material = m_root->Add<ItemMaterial>();
        // The inner cell sits on an object of its own and its fields are wired by hand. The outer
        // cell then gets its pointer, so the tests can inspect both views separately.
        inner = NewObject("Item")->Add<ItemConsumableUI>();
        inner->m_TextNumber = NewText("InnerNumber");
        inner->m_ImgItem = NewImage("InnerIcon");
        material->m_ItemConsumableUI = inner;
        material->m_TextNumber = NewText("Number");
    }

    ItemMaterial* material = nullptr;
    ItemConsumableUI* inner = nullptr;
};

TEST_F(ItemMaterialTest, OwnedAgainstNeed) {
    struct Case {
        int64_t owned;
        int64_t need;
        const char* text;
        bool enough;
    };
    const Case cases[] = {
        {5, 3, "3/3", true},  // counted at most the need
        {3, 3, "3/3", true},  {2, 3, "2/3", false},
        {0, 3, "0/3", false}, {5, 0, "0/0", false},  // no need is never "enough" and reads red
    };
    // One cell serves all rows, so a row also proves that the result of the row before is
    // replaced: going from 3/3 to 2/3 has to turn the text from white back to red.
    for (const Case& c : cases) {
        PlayerInventory::GetInstance().SetItemConsumable(kKey, c.owned);
        material->SetItemRequirement(kKey, c.need);
        EXPECT_EQ(material->m_TextNumber->text(), c.text) << c.owned << "/" << c.need;
        EXPECT_EQ(material->HasEnoughMaterial(), c.enough) << c.owned << "/" << c.need;
        EXPECT_EQ(material->m_TextNumber->color(), c.enough ? engine::Color::white() : kRed);
        // The inner cell shows the picture only, not a count of its own.
        ASSERT_NE(inner->m_ItemConsumable, nullptr);
        EXPECT_EQ(inner->m_ItemConsumable->m_Number, -1);
        EXPECT_EQ(inner->m_TextNumber->text(), "");
    }
}

// A key missing from the tables still replaces the stored key and need, but the counted amount and
// the text stay. Owned 4 against need 2 was stored as 2, hence "2/2" remains while 2 < 10 makes
// the check fail.
TEST_F(ItemMaterialTest, UnknownItemKeepsTheCount) {
    PlayerInventory::GetInstance().SetItemConsumable(kKey, 4);
    material->SetItemRequirement(kKey, 2);
    material->SetItemRequirement(9999, 10);
    EXPECT_EQ(material->m_ItemConsumeKey, 9999);
    EXPECT_EQ(material->m_TextNumber->text(), "2/2");
    EXPECT_FALSE(material->HasEnoughMaterial());  // 2 counted against the new need of 10
    EXPECT_EQ(material->m_TextNumber->color(), kRed);
}

TEST_F(ItemMaterialTest, InnerViewShowsTheIconWithoutACount) {
    // The sprite path ends in the item key, and the sprite has to be registered before
    // SetItemRequirement, after which the icon is expected to be in place.
    engine::Resources::Register<engine::Sprite>("_Pack/ItemConsumable/" + std::to_string(kKey),
                                                Named("material icon"));
    material->SetItemRequirement(kKey, 3);
    EXPECT_EQ(SpriteName(inner->m_ImgItem.get()), "material icon");
    EXPECT_EQ(inner->m_TextNumber->text(), "");
}

}  // namespace

namespace {

TEST_F(ItemMaterialTest, ATapOnTheCellOpensTheConsumablesDetail) {
    // The cell and popup templates and a canvas are set up before the tap, since the popup is
    // built from them.
    ItemCellTemplates::RegisterAll();
    ItemTemplates::RegisterAll();
    engine::SceneObject::CreateUi("Canvas")->Add<engine::Canvas>();
    PlayerInventory::GetInstance().SetItemConsumable(kKey, 2);
    material->SetItemRequirement(kKey, 3);
    inner->OnItemClick();
    RunFrames(1);
    auto popups = engine::SceneObject::FindAll<PopupItemInfo>();
    // ASSERT stops the test here, because the next line indexes the first popup. That popup must
    // hold the very item object of the inner cell, not an equal copy.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->m_ItemData, inner->m_ItemConsumable);
}

}  // namespace
