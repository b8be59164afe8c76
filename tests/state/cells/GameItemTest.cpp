// The universal cell: which view shows for each class in both forms, none, unknown classes, the count
// text per class, the action button, the done overlay and clearing the tap actions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "frame/FeedbackFixture.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "state/ItemCellFixture.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemAvatarFrameUI.h"
#include "state/cells/ItemAvatarUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/cells/ItemGemUI.h"
#include "state/cells/ItemShardUI.h"
#include "state/cells/ItemVipExpUI.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/ItemVipExp.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// An item kind no view knows.
class ItemOther : public ItemModel {
public:
    std::shared_ptr<ItemModel> Clone() const override { return std::make_shared<ItemOther>(*this); }
    std::string GetFullDesc() const override { return {}; }
};

// Builds a GameItem by hand on m_root with one named child per view, so a test can feed it items
// and read back which child is active. Number texts are given to five views: consumable,
// equipment, shard, artifact and VIP experience.
class GameItemTest : public ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        // Wired before the cell wakes, as a template does.
        m_root->SetActive(false);
        // Kept in the fixture as well as in the cell. Nothing in SetUp hides it, yet
        // ActionButtonDoneOverlayAndDescription expects it to be inactive before any action is
        // set.
        m_ActionButton = NewObject("ActionButton");
        cell = m_root->Add<GameItem>();
        cell->m_ActionButton = m_ActionButton;
        auto consumable = View<ItemConsumableUI>("Consumable");
        consumable->m_TextNumber = NewText("ConsumableNumber");
        cell->m_ItemConsumableUI = consumable;
        auto equipment = View<ItemEquipmentUI>("Equipment");
        equipment->m_TextNumber = NewText("EquipmentNumber");
        cell->m_ItemEquipmentUI = equipment;
        cell->m_ItemGemUI = View<ItemGemUI>("Gem");
        auto shard = View<ItemShardUI>("Shard");
        // The shard count is read from m_TextNumber2, where the other counting views use
        // m_TextNumber. The shard row of CountTextPerClass looks this text up as "ShardNumber".
        shard->m_TextNumber2 = NewText("ShardNumber");
        cell->m_ItemShardUI = shard;
        auto artifact = View<ItemArtifactUI>("Artifact");
        artifact->m_TextNumber = NewText("ArtifactNumber");
        cell->m_ItemArtifactUI = artifact;
        cell->m_AvatarUI = View<ItemAvatarUI>("Avatar");
        cell->m_AvatarFrameUI = View<ItemAvatarFrameUI>("AvatarFrame");
        auto vip = View<ItemVipExpUI>("VipExp");
        vip->m_TextNumber = NewText("VipNumber");
        cell->m_VipExpUI = vip;
        cell->m_GroupDoneEvent = NewObject("GroupDone");
        cell->m_TextDesc = NewText("Desc");
        m_root->SetActive(true);
    }
    // The name must be one of those listed in Shown, because Shown finds the children by name and
    // uses the result directly.
    template <class T>
    T* View(const std::string& name) {
        return NewObject(name)->Add<T>();
    }
    // The names of the active views, in field order.
    std::string Shown() const {
        // Active names are joined with commas, so Gem and Shard together would give "Gem,Shard".
        // Comparing with a single name therefore proves that the view is on and that the other
        // seven are off.
        std::string shown;
        for (const char* name :
             {"Consumable", "Equipment", "Gem", "Shard", "Artifact", "Avatar", "AvatarFrame", "VipExp"}) {
            // activeSelf reads the child's own flag, so the answer does not depend on whether
            // m_root is active.
            if (m_root->FindChild(name)->activeSelf()) shown += std::string(shown.empty() ? "" : ",") + name;
        }
        return shown;
    }

    GameItem* cell = nullptr;
    engine::SceneObject* m_ActionButton = nullptr;
};

// One row per item class. make is a plain function pointer, which works because the lambdas
// capture nothing, and each call builds a fresh item. view is the child name Shown must return.
struct ClassCase {
    const char* name;
    ModelObject (*make)();
    const char* view;
};
// The order is part of the contract: CountTextPerClass picks rows by index, for example 3 for the
// shard and 7 for VIP. Add new rows at the end, or adjust those indexes as well.
const ClassCase kClasses[] = {
    {"consumable", [] { return ModelObject(std::make_shared<ItemConsumable>()); }, "Consumable"},
    {"equipment", [] { return ModelObject(std::make_shared<ItemEquipment>()); }, "Equipment"},
    {"gem", [] { return ModelObject(std::make_shared<ItemGem>()); }, "Gem"},
    {"shard", [] { return ModelObject(std::make_shared<ItemShard>()); }, "Shard"},
    {"artifact", [] { return ModelObject(std::make_shared<ItemArtifact>()); }, "Artifact"},
    {"avatar", [] { return ModelObject(std::make_shared<ItemAvatar>()); }, "Avatar"},
    {"avatar frame", [] { return ModelObject(std::make_shared<ItemAvatarFrame>()); }, "AvatarFrame"},
    {"vip", [] { return ModelObject(std::make_shared<ItemVipExp>()); }, "VipExp"},
};

// Runs 16 steps, two forms times eight classes, on one cell that is never reset. Each step thus
// also proves that the previous view was hidden: after the consumable, the equipment step must
// give "Equipment" and not "Consumable,Equipment".
TEST_F(GameItemTest, EachClassShowsItsOwnViewInBothForms) {
    for (bool scroll : {false, true}) {
        for (const ClassCase& c : kClasses) {
            // Held in a variable so that the object the cell records can be compared with the one
            // passed in.
            ModelObject item = c.make();
            if (scroll) {
                cell->SetItemInScrollview(item, false);
            } else {
                cell->SetItem(item, false);
            }
            EXPECT_EQ(Shown(), c.view) << c.name << (scroll ? " in scroll view" : "");
            EXPECT_TRUE(cell->m_GameItem == item);
        }
    }
    // Checked once at the end, because the fixture's log gathers lines from all 16 calls.
    EXPECT_FALSE(log.Contains(engine::LogType::Error, GameItem::kInvalidObject));
}

// The two forms treat none differently. SetItem hides the views, keeps the recorded object and
// logs nothing, while SetItemInScrollview also clears the record and logs the error. An unknown
// class passed to SetItem hides the views and logs the error too.
TEST_F(GameItemTest, NoneAndUnknownClasses) {
    // A gem goes in first, so the call with none has a view to hide and a recorded object to keep.
    ModelObject shown(std::make_shared<ItemGem>());
    cell->SetItem(shown, false);
    cell->SetItem(nullptr, false);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(cell->m_GameItem == shown);  // the previous object stays recorded
    // Has to come before the scroll view call below, which writes this very line into the same
    // log.
    EXPECT_FALSE(log.Contains(engine::LogType::Error, GameItem::kInvalidObject));

    cell->SetItemInScrollview(nullptr, false);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(cell->m_GameItem);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, GameItem::kInvalidObject));

    // A new capture is needed here: the fixture's log already holds the error from the scroll view
    // call and would satisfy the last check whatever SetItem does.
    engine::testing::LogCapture other;
    cell->SetItem(ModelObject(std::make_shared<ItemOther>()), false);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(other.Contains(engine::LogType::Error, GameItem::kInvalidObject));
}

// A known class whose view field is null is not treated as an unknown class: nothing shows, and no
// error is logged in either form.
TEST_F(GameItemTest, MissingOptionalViewShowsNothingAndLogsNothing) {
    // Hidden by hand before the field is cleared. Afterwards the cell has no pointer to this
    // object, and an active one would make Shown return "Avatar".
    m_root->FindChild("Avatar")->SetActive(false);
    cell->m_AvatarUI = nullptr;
    cell->SetItem(ModelObject(std::make_shared<ItemAvatar>()), false);
    cell->SetItemInScrollview(ModelObject(std::make_shared<ItemAvatar>()), false);
    EXPECT_EQ(Shown(), "");
    // Counts errors of any text, which is stricter than looking for kInvalidObject alone.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

// SetTextNumber takes no item: it chooses the text from the class recorded by the last SetItem.
// Each row therefore sets an item first, then checks either the text and its colour or, for gem
// and avatar, the error line.
TEST_F(GameItemTest, CountTextPerClass) {
    struct Case {
        const char* name;
        ModelObject (*make)();
        const char* text;  // null: the error line, nothing changes
        KvColor color;
    };
    // The makers are taken from kClasses by index, so each index must still match the name beside
    // it: 0 consumable, 1 equipment, 2 gem, 3 shard, 4 artifact, 5 avatar, 7 VIP.
    const Case cases[] = {
        {"consumable", kClasses[0].make, "ConsumableNumber", KvColor::RED},
        {"equipment", kClasses[1].make, "EquipmentNumber", KvColor::WHITE},
        {"shard", kClasses[3].make, "ShardNumber", KvColor::RED},
        {"artifact", kClasses[4].make, "ArtifactNumber", KvColor::NONE},
        {"vip", kClasses[7].make, "VipNumber", KvColor::RED},
        {"gem", kClasses[2].make, nullptr, KvColor::RED},
        {"avatar", kClasses[5].make, nullptr, KvColor::RED},
    };
    for (const Case& c : cases) {
        // One capture per row, so an error logged for one class cannot decide the check of
        // another.
        engine::testing::LogCapture capture;
        cell->SetItem(c.make(), false);
        if (c.text) {
            auto* text = m_root->FindChild(c.text)->Get<engine::Text>();
            // Blue serves as a marker. A RED row must replace it with {1, 0, 0, 1}, while the NONE
            // row must leave it as it is.
            text->SetColor({0, 0, 1, 1});
            cell->SetTextNumber("x7", c.color);
            EXPECT_EQ(text->text(), "x7") << c.name;
            // NONE needs its own branch because GetColor(NONE) returns white, whereas
            // SetTextNumber with NONE does not touch the colour. The artifact text must therefore
            // still be blue here.
            const engine::Color expected =
                c.color == KvColor::NONE ? engine::Color{0, 0, 1, 1} : GameItem::GetColor(c.color);
            EXPECT_EQ(text->color(), expected) << c.name;
            EXPECT_FALSE(capture.Contains(engine::LogType::Error, GameItem::kInvalidObject)) << c.name;
        } else {
            cell->SetTextNumber("x7", c.color);
            EXPECT_TRUE(capture.Contains(engine::LogType::Error, GameItem::kInvalidObject)) << c.name;
        }
    }
    EXPECT_EQ(GameItem::GetColor(KvColor::RED), (engine::Color{1, 0, 0, 1}));
    // White is only what GetColor answers for NONE. That the text keeps its colour is decided in
    // SetTextNumber.
    EXPECT_EQ(GameItem::GetColor(KvColor::NONE), engine::Color::white());
}

// No SetItem call comes first, so there is no recorded class to choose a text by, and the call
// ends in the same error line as an unsupported class.
TEST_F(GameItemTest, CountTextWithNothingRecordedIsAnError) {
    cell->SetTextNumber("1", KvColor::RED);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, GameItem::kInvalidObject));
}

TEST_F(GameItemTest, ActionButtonDoneOverlayAndDescription) {
    EXPECT_FALSE(m_ActionButton->activeSelf());
    cell->ActionClick();  // nothing stored: nothing happens
    int actions = 0;
    // SetActionClick does two things, storing the action and showing the button, and both are
    // checked below. The lambda refers to a local counter, so it must not be called after this
    // test ends.
    cell->SetActionClick([&] { ++actions; });
    EXPECT_TRUE(m_ActionButton->activeSelf());
    cell->ActionClick();
    EXPECT_EQ(actions, 1);

    cell->SetActiveGroupDoneEvent(true);
    EXPECT_TRUE(cell->m_GroupDoneEvent->activeSelf());
    cell->SetActiveGroupDoneEvent(false);
    EXPECT_FALSE(cell->m_GroupDoneEvent->activeSelf());

    // Hidden first, so the checks below prove that SetDesc activates the text's object as well as
    // writing the string.
    cell->m_TextDesc->sceneObject()->SetActive(false);
    cell->SetDesc("Day 3");
    EXPECT_TRUE(cell->m_TextDesc->sceneObject()->activeSelf());
    EXPECT_EQ(cell->m_TextDesc->text(), "Day 3");
}

// Seven views share one counter, so a single callback that survives the clearing is enough to fail
// the test: one survivor gives 1 instead of 0.
TEST_F(GameItemTest, ClearedTapActionsDoNothing) {
    int taps = 0;
    cell->m_ItemConsumableUI->SetClickCallback([&](auto) { ++taps; });
    cell->m_ItemEquipmentUI->SetClickCallback([&](auto) { ++taps; });
    cell->m_ItemGemUI->SetClickCallback([&](auto) { ++taps; });
    cell->m_ItemShardUI->SetClickCallback([&](auto) { ++taps; });
    cell->m_ItemArtifactUI->SetClickCallback([&](auto) { ++taps; });
    cell->m_AvatarFrameUI->SetClickCallback([&](auto) { ++taps; });
    cell->m_VipExpUI->SetClickCallback([&](auto) { ++taps; });
    // Must run after the callbacks are set and before the taps, since it is the step that empties
    // them.
    cell->ClearItemClickCallback();
    cell->m_ItemConsumableUI->OnItemClick();
    cell->m_ItemEquipmentUI->OnItemClick();
    cell->m_ItemGemUI->OnItemClick();
    cell->m_ItemShardUI->OnItemClick();
    cell->m_ItemArtifactUI->OnItemClick();
    cell->m_AvatarFrameUI->OnItemClick();
    cell->m_VipExpUI->OnItemClick();
    EXPECT_EQ(taps, 0);
}

// The built cell as screens get it: each view's tap opens the item's detail, the hero head the brief
// sheet of the inventory's hero of that id.
class GameItemDefaultTapTest : public FeedbackFixture {
protected:
    // Order matters: the inventory is reset so that no hero from another test is found by id, and
    // the templates are registered before the cell is instantiated from its path.
    void SetUp() override {
        FeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        ItemCellTemplates::RegisterAll();
        ItemTemplates::RegisterAll();
        PopupHeroBriefInfo::RegisterTemplate();
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(GameItem::kTemplatePath), canvas);
        // A failed instantiation leaves cell null, and the assertion then fails in SetUp.
        // GoogleTest skips the test body in that case, so the tests may use cell without checking
        // it again.
        cell = go ? go->Get<GameItem>() : nullptr;
        ASSERT_NE(cell, nullptr);
    }
    // Drops the inventory before the base fixture is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        PlayerInventory::ResetInstance();
        FeedbackFixture::TearDown();
    }
    int Open(const char* name) const {
        int count = 0;
        for (int i = 0; i < canvas->childCount(); ++i)
            if (canvas->GetChild(i)->name() == name && !canvas->GetChild(i)->IsDestroying()) ++count;
        return count;
    }
    GameItem* cell = nullptr;
};

std::shared_ptr<ItemAvatar> PictureAvatar() {
    auto avatar = std::make_shared<ItemAvatar>();
    avatar->m_TypeAvatar = 1;
    return avatar;
}

// Follows the whole path for seven item classes: the item is set, its view is tapped, a frame
// runs, and exactly one detail popup must exist. The VIP view then goes through the same steps and
// must open none.
TEST_F(GameItemDefaultTapTest, EveryItemViewOpensTheDetailPopupForItsItem) {
    struct Case {
        const char* name;
        ModelObject item;
        std::function<void(GameItem&)> tap;
    };
    const Case cases[] = {
        {"consumable", ModelObject(std::make_shared<ItemConsumable>()),
         [](GameItem& c) { c.m_ItemConsumableUI->OnItemClick(); }},
        {"equipment", ModelObject(std::make_shared<ItemEquipment>()),
         [](GameItem& c) { c.m_ItemEquipmentUI->OnItemClick(); }},
        {"gem", ModelObject(std::make_shared<ItemGem>()), [](GameItem& c) { c.m_ItemGemUI->OnItemClick(); }},
        {"shard", ModelObject(std::make_shared<ItemShard>()),
         [](GameItem& c) { c.m_ItemShardUI->OnItemClick(); }},
        {"artifact", ModelObject(std::make_shared<ItemArtifact>()),
         [](GameItem& c) { c.m_ItemArtifactUI->OnItemClick(); }},
        // Picture avatars (type 1) take taps.
        {"avatar", ModelObject(PictureAvatar()), [](GameItem& c) { c.m_AvatarUI->OnItemClick(); }},
        {"avatar frame", ModelObject(std::make_shared<ItemAvatarFrame>()),
         [](GameItem& c) { c.m_AvatarFrameUI->OnItemClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell->SetItem(c.item, false);
        c.tap(*cell);
        RunFrames(1);
        auto popups = engine::SceneObject::FindAll<PopupItemInfo>();
        ASSERT_EQ(popups.size(), 1u);
        // The item was tapped in a bare cell, not on a hero that wears it, so the popup is
        // expected to carry no faction and no class.
        EXPECT_EQ(popups[0]->m_HeroFactionEquipItem, HeroFaction::UNKNOWN);
        EXPECT_EQ(popups[0]->m_HeroClassEquipItem, HeroClass::UNKNOWN);
        // Removed at once, because the next row again expects exactly one popup. Left alive, the
        // second row would find two. The last removal also prepares the empty check for VIP after
        // the loop.
        engine::DestroyImmediate(popups[0]->sceneObject());
    }
    // The VIP experience view has no default tap.
    cell->SetItem(ModelObject(std::make_shared<ItemVipExp>()), false);
    cell->m_VipExpUI->OnItemClick();
    RunFrames(1);
    EXPECT_TRUE(engine::SceneObject::FindAll<PopupItemInfo>().empty());
}

// The tap finds the hero by m_HeroId in the inventory. A known id opens the brief sheet with the
// inventory's own object, and an id it does not hold opens nothing.
TEST_F(GameItemDefaultTapTest, TheHeroHeadOpensTheInventorysHeroOrNothing) {
    auto owned = std::make_shared<HeroModel>();
    owned->m_HeroKey = 12;
    owned->m_HeroId = 9001;
    owned->m_HeroName = "Owned";
    PlayerInventory::GetInstance().AddHeroModel(owned);
    // The cell gets a copy with the same id 9001, while the sheet is later compared with owned.
    // Passing the shown object straight through to the sheet would fail that check.
    auto shown = owned->Clone();
    cell->SetItem(ModelObject(shown), false);
    cell->m_HeroHead->OnHeroClick();
    RunFrames(1);
    auto sheets = engine::SceneObject::FindAll<PopupHeroBriefInfo>();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0]->m_HeroModel, owned);
    // Must be gone before the second tap, because the final check expects no sheet at all.
    engine::DestroyImmediate(sheets[0]->sceneObject());

    auto stranger = owned->Clone();
    // Only the id changes; m_HeroKey stays 12 as on the owned hero. A lookup by key would still
    // find that hero and open a sheet.
    stranger->m_HeroId = 9002;
    cell->SetItem(ModelObject(stranger), false);
    cell->m_HeroHead->OnHeroClick();
    RunFrames(1);
    EXPECT_TRUE(engine::SceneObject::FindAll<PopupHeroBriefInfo>().empty());
}

}  // namespace
