// The forge on its widgets against scripted replies: which pieces are listed and marked (in the
// forge's own table, not on the shared records), the box's maximum and held display, the count rules,
// the gold colour, the refusals, and reply 252 with its block, reward and button timings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "items/ItemKeys.h"
#include "items/ItemTemplates.h"
#include "items/forge/BoxForge.h"
#include "items/forge/ForgeScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"

namespace {

using itemtest::Keys;

using Longs = std::vector<int64_t>;

// Builds a table record. A material key names another equipment record, with -1 for a piece that
// has no recipe. The defaults of 3 material pieces and 300 gold per output are the numbers most
// expectations below are worked from, so changing either shifts counts, texts and colours
// together.
std::shared_ptr<ItemEquipment> Piece(int key, EquipmentType type, int material, int perPiece = 3,
                                     int cost = 300) {
    auto e = std::make_shared<ItemEquipment>();
    e->m_ItemKey = key;
    e->m_Type = type;
    e->m_MaterialItemKey = material;
    e->m_MaterialNumber = perPiece;
    e->m_CostForge = cost;
    return e;
}

// Builds an inventory record. The number includes the pieces in use, and the forge counts only the
// rest: Held(kIron, 11, 1) leaves 10 free. Gem and leather get the WEAPON type too, because the
// tests find held records by key.
std::shared_ptr<ItemEquipment> Held(int key, int64_t number, int used = 0) {
    auto e = Piece(key, EquipmentType::WEAPON, -1);
    e->m_Number = number;
    e->m_NumberUsed = used;
    return e;
}

constexpr int kSword = 10, kNoRecipe = 11, kInert = 12, kRing = 30, kBoots = 40, kCape = 50;
constexpr int kIron = 20, kGem = 21, kLeather = 22;

class ForgeSceneTest : public ServerFeedbackFixture {
protected:
    // The order matters: the singletons are emptied before they are filled, and templates and
    // scenes are registered before Enter loads the forge, which reads the table and inventory set
    // here.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemTemplates::RegisterAll();
        PopupBlockTouch::RegisterTemplate();
        ForgeScene::RegisterScene();
        // Back needs a scene to load. A bare canvas is enough, since only the active scene's name
        // is checked.
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        // The refusal test compares toasts with these exact words, so both places change together.
        UseWords({{"MSG_NUMBER_ERROR", "Not a number"}, {"MSG_NOT_ENOUGHT_RESOURCE", "Not enough"}});
        DbManager& db = DbManager::GetInstance();
        // The order counts: the weapon list is expected as sword then inert piece, and the cell
        // checks rely on item_0 and item_1 following it. The boots ask for key 99, which has no
        // record, to stand for an unknown material.
        db.m_ListItemEquipment = {Piece(kSword, EquipmentType::WEAPON, kIron),
                                  Piece(kNoRecipe, EquipmentType::WEAPON, -1),
                                  Piece(kInert, EquipmentType::WEAPON, 0),
                                  Piece(kIron, EquipmentType::WEAPON, -1),
                                  Piece(kRing, EquipmentType::ACCESSORY, kGem, 1, 50),
                                  Piece(kGem, EquipmentType::ACCESSORY, -1),
                                  Piece(kBoots, EquipmentType::SHOES, 99),
                                  Piece(kCape, EquipmentType::ARMOR, kLeather),
                                  Piece(kLeather, EquipmentType::ARMOR, -1)};
        for (int key : {ItemConsumable::ITEM_KEY_GOLD}) {
            auto gold = std::make_shared<ItemConsumable>();
            gold->m_ItemKey = key;
            db.m_ListItemConsumable.push_back(gold);
        }
        // At the recipes above, 10 free iron make 10 / 3 = 3 swords, 500 gems at one each go past
        // the cap of 100 rings, and 2 leather fall short of the 3 a cape needs.
        PlayerInventory::GetInstance().m_LstItemEquipment = {Held(kIron, 11, 1), Held(kGem, 500),
                                                             Held(kLeather, 2)};
        // Enough for one sword at 300 but not for two at 600, which the gold colour test depends
        // on.
        GameContext::GetIntance().m_Gold = 500;
    }
    // The singletons outlive a test, so they are emptied here too, or these records would reach
    // the next suite.
    void TearDown() override {
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }

    // Runs three frames after the load before looking for the scene, and returns null if it did
    // not appear.
    ForgeScene* Enter() {
        engine::SceneManager::LoadScene(ForgeScene::kSceneName);
        RunFrames(3);
        auto scenes = engine::SceneObject::FindAll<ForgeScene>();
        return scenes.empty() ? nullptr : scenes[0];
    }
    // Null until the forge scene is loaded. Field and Type use the result directly, so call Enter
    // first.
    BoxForge* Box() {
        auto boxes = engine::SceneObject::FindAll<BoxForge>();
        return boxes.empty() ? nullptr : boxes[0];
    }
    std::string Field() { return Box()->m_FieldNumItemOutput->text(); }
    // Sets the text silently and then calls the change handler itself, so the count rule runs from
    // this one call.
    void Type(const std::string& text) {
        Box()->m_FieldNumItemOutput->SetTextWithoutNotify(text);
        Box()->FieldNumItemOutChanged();
    }
    engine::Color ColorOf(const std::string& path) { return Find(path)->Get<engine::Text>()->color(); }
};

constexpr engine::Color kRed{255 / 255.f, 80 / 255.f, 80 / 255.f};
constexpr engine::Color kGreen{126 / 255.f, 255 / 255.f, 80 / 255.f};
constexpr engine::Color kGrey{177 / 255.f, 177 / 255.f, 177 / 255.f};

TEST_F(ForgeSceneTest, TabsListForgeablePiecesAndTheMarksLiveInTheForgesOwnTable) {
    ForgeScene* forge = Enter();
    ASSERT_NE(forge, nullptr);
    // A material key of -1 is never listed; 0 is.
    EXPECT_EQ(Keys(forge->m_LstWeapon), (std::vector<int>{kSword, kInert}));
    // The gem is an accessory as well, but its own material key is -1, so only the ring is left.
    EXPECT_EQ(Keys(forge->m_LstAccessory), (std::vector<int>{kRing}));
    EXPECT_EQ(forge->m_CurrentButtonTab, ForgeScene::TAB_BUTTON_ACCESSORY) << "accessories first";
    // 10 unworn iron make a sword; 2 leather do not make a cape.
    EXPECT_EQ(forge->CanForgeMark(kSword), 1);
    EXPECT_EQ(forge->CanForgeMark(kCape), 0);
    // The mark has three values: 1 when the free material covers one piece, 0 when it falls short,
    // and -1 for a piece without a recipe.
    EXPECT_EQ(forge->CanForgeMark(kNoRecipe), -1);
    // Piece never sets m_ExtraTag, so -1 is its starting value. A mark written to the shared
    // record would show here as 0 or 1.
    for (const auto& piece : DbManager::GetInstance().m_ListItemEquipment)
        EXPECT_EQ(piece->m_ExtraTag, -1) << "the shared record " << piece->m_ItemKey << " is left alone";
    EXPECT_TRUE(Shows("Canvas/NotifyWeapon"));
    EXPECT_FALSE(Shows("Canvas/NotifyArmor"));
    // The boots' material 99 is neither in the table nor held, so nothing lights this dot.
    EXPECT_FALSE(Shows("Canvas/NotifyShoes"));
    EXPECT_TRUE(Shows("Canvas/NotifyAccessory"));
    // The cells show the same marks as the tab dots.
    ASSERT_TRUE(Click("Canvas/TabItems/TabArmor"));
    RunFrames(2);
    // The leather has no recipe, so the cape is item_0 of this tab, with 2 of its 3 leather held.
    EXPECT_FALSE(Shows("Canvas/GroupEquipment/ScrollView/Viewport/Content/item_0/Notify"));
    ASSERT_TRUE(Click("Canvas/TabItems/TabWeapon"));
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/GroupEquipment/ScrollView/Viewport/Content/item_0/Notify"));
    // item_1 is the inert piece: material 0 gets it listed but gives it no dot.
    EXPECT_FALSE(Shows("Canvas/GroupEquipment/ScrollView/Viewport/Content/item_1/Notify"));
}

// The count starts at held / perPiece rounded down, capped at 100. The text shows held against
// count times perPiece, so 10 iron at 3 each give a count of 3 and "10/9".
TEST_F(ForgeSceneTest, TheBoxAllowsWhatTheHeldMaterialMakesAtMostAHundred) {
    ForgeScene* forge = Enter();
    struct Case {
        int64_t held;
        int perPiece;
        std::string count;
        std::string heldText;
        engine::Color heldColor;
    };
    const Case cases[] = {
        {10, 3, "3", "10/9", kGreen},
        {2, 3, "0", "2/3", kGrey},  // the load's display stays: a need of 0 changes nothing
        {500, 1, "100", "500/100", kGreen},
        {0, 3, "0", "0/3", kGrey},
    };
    auto sword = DbManager::GetInstance().GetItemEquipment(kSword);
    auto iron = PlayerInventory::GetInstance().GetItemEquipment(kIron);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // The same iron and sword records serve each case, so all three values are set again.
        // Clearing the used count makes the free number equal c.held; the fixture starts with one
        // in use.
        iron->m_Number = c.held;
        iron->m_NumberUsed = 0;
        sword->m_MaterialNumber = c.perPiece;
        forge->OnItemEquipmentClick(sword);
        EXPECT_EQ(Field(), c.count);
        EXPECT_EQ(TextOf("Canvas/BoxForge/TextNumberItemInput"), c.heldText);
        EXPECT_EQ(ColorOf("Canvas/BoxForge/TextNumberItemInput"), c.heldColor);
    }
}

TEST_F(ForgeSceneTest, InertAndUnknownMaterialsLeaveOrEmptyTheBox) {
    ForgeScene* forge = Enter();
    forge->OnItemEquipmentClick(DbManager::GetInstance().GetItemEquipment(kSword));
    forge->OnItemEquipmentClick(DbManager::GetInstance().GetItemEquipment(kInert));
    // Material 0 returns with the earlier choice and its count intact, unlike an unknown material,
    // which clears the output and logs an error.
    EXPECT_EQ(Box()->m_Output->m_ItemKey, kSword) << "material 0 changes nothing";
    EXPECT_EQ(Field(), "3");
    forge->OnItemEquipmentClick(DbManager::GetInstance().GetItemEquipment(kBoots));
    EXPECT_EQ(Box()->m_Output, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "--- Error forging item"));
}

TEST_F(ForgeSceneTest, CountRules) {
    ForgeScene* forge = Enter();
    forge->OnItemEquipmentClick(DbManager::GetInstance().GetItemEquipment(kSword));  // maximum 3
    enum class Do { Type, Plus, Minus };
    struct Case {
        Do what;
        std::string before;
        std::string after;
    };
    // With a maximum of 3, text that is not a number, is above 3 or is negative becomes 3, while
    // an empty field and a 0 stay as typed. Minus stops at 1 and leaves 0 alone, and either button
    // turns a non-number into 3.
    const Case cases[] = {
        {Do::Type, "", ""},    {Do::Type, "abc", "3"}, {Do::Type, "7", "3"},  {Do::Type, "-2", "3"},
        {Do::Type, "0", "0"},  {Do::Type, "2", "2"},   {Do::Plus, "1", "2"},  {Do::Plus, "3", "3"},
        {Do::Plus, "x", "3"},  {Do::Minus, "3", "2"},  {Do::Minus, "1", "1"}, {Do::Minus, "0", "0"},
        {Do::Minus, "x", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Set silently so that a button meets the raw text; a notification could let the field
        // rule correct it first.
        Box()->m_FieldNumItemOutput->SetTextWithoutNotify(c.before);
        if (c.what == Do::Type) Box()->FieldNumItemOutChanged();
        if (c.what != Do::Type) {
            ASSERT_TRUE(
                Click(c.what == Do::Plus ? "Canvas/BoxForge/ButtonPlus" : "Canvas/BoxForge/ButtonMinus"));
        }
        EXPECT_EQ(Field(), c.after);
    }
}

TEST_F(ForgeSceneTest, TheGoldTurnsRedAboveTheGoldHeldOrBelowOneButForgeStillAsks) {
    ForgeScene* forge = Enter();
    forge->OnItemEquipmentClick(DbManager::GetInstance().GetItemEquipment(kSword));
    // One sword costs 300 of the 500 gold held, two cost 600. A count of 0 costs nothing and is
    // still red, because the colour also needs a count of at least one.
    const struct {
        const char* count;
        const char* gold;
        engine::Color color;
    } cases[] = {{"1", "300", kGreen}, {"2", "600", kRed}, {"0", "0", kRed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Type(c.count);
        EXPECT_EQ(TextOf("Canvas/BoxForge/TextGoldCost"), c.gold);
        EXPECT_EQ(ColorOf("Canvas/BoxForge/TextGoldCost"), c.color);
    }
    Type("2");
    ASSERT_TRUE(Click("Canvas/BoxForge/ButtonForge"));
    RunFrames(2);
    auto sent = SentPayloads(ForgeScene::ITEM_FORGE);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the output key and the count. It goes out although 600 is more than the
    // 500 held, so the red colour is only a hint and does not stop Forge.
    EXPECT_EQ(sent[0].aLong(), (Longs{kSword, 2}));
}

TEST_F(ForgeSceneTest, ANonNumberOrAZeroCountIsRefusedWithItsToast) {
    ForgeScene* forge = Enter();
    ASSERT_TRUE(Click("Canvas/BoxForge/ButtonForge"));
    EXPECT_EQ(Toast::ShownCount(), 0) << "nothing chosen: nothing happens";
    // With no iron in stock, no count can be met.
    PlayerInventory::GetInstance().GetItemEquipment(kIron)->m_Number = 0;
    forge->OnItemEquipmentClick(DbManager::GetInstance().GetItemEquipment(kSword));
    const struct {
        const char* text;
        const char* toast;
    } cases[] = {{"", "Not a number"}, {"0", "Not enough"}, {"-1", "Not enough"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Set silently so that "-1" reaches Forge as typed; the field's own rule would replace a
        // negative count with the maximum.
        Box()->m_FieldNumItemOutput->SetTextWithoutNotify(c.text);
        ASSERT_TRUE(Click("Canvas/BoxForge/ButtonForge"));
        EXPECT_EQ(Toast::LastText(), c.toast);
    }
    RunFrames(2);
    // Checked after two more frames, so a request sent late would be caught as well.
    EXPECT_TRUE(SentPayloads(ForgeScene::ITEM_FORGE).empty());
}

TEST_F(ForgeSceneTest, Reply252AppliesTheRewardBlocksThenShowsItAndReloadsTheBoxAndMarks) {
    ForgeScene* forge = Enter();
    // The scene opens on accessories. The weapon tab must be showing for item_0 below to be the
    // sword's cell.
    ASSERT_TRUE(Click("Canvas/TabItems/TabWeapon"));
    forge->OnItemEquipmentClick(DbManager::GetInstance().GetItemEquipment(kSword));
    ASSERT_EQ(Field(), "3");
    // Nine iron spent (two left), one sword made.
    Deliver(ForgeScene::ITEM_FORGE,
            NetworkController::Selialize(nettest::Longs(
                {BonusModel::BONUS_EQUIPMENT, kIron, 2, -9, BonusModel::BONUS_EQUIPMENT, kSword, 1, 1})));
    // The reply holds groups of four: kind, key, new total, change. Iron goes 11 - 9 = 2. No frame
    // has run since the delivery, so the block and the hidden button come from the handler itself.
    EXPECT_EQ(engine::SceneObject::FindAll<PopupBlockTouch>().size(), 1u);
    EXPECT_FALSE(Shows("Canvas/BoxForge/ButtonForge"));
    EXPECT_EQ(Field(), "0") << "the box reads the held material again";
    // Two iron cannot cover the 3 a sword needs, so the mark drops from 1 to 0, and the tab dot
    // and the cell dot follow it.
    EXPECT_EQ(forge->CanForgeMark(kSword), 0);
    EXPECT_FALSE(Shows("Canvas/NotifyWeapon"));
    EXPECT_FALSE(Shows("Canvas/GroupEquipment/ScrollView/Viewport/Content/item_0/Notify"));
    EXPECT_TRUE(Shows("Canvas/NotifyAccessory")) << "other tabs keep their dots";
    // The waits add up from the reply: no reward at 0.4 s, reward at 0.6 s, button still hidden at
    // 1.2 s, button back at 1.4 s with the block still up, block gone at 1.8 s. Changing one wait
    // moves the later checks.
    RunFor(0.4f);
    EXPECT_EQ(engine::SceneObject::FindAll<PopupShowBonusEffect>().size(), 0u);
    RunFor(0.2f);
    EXPECT_EQ(engine::SceneObject::FindAll<PopupShowBonusEffect>().size(), 1u);
    RunFor(0.6f);
    EXPECT_FALSE(Shows("Canvas/BoxForge/ButtonForge"));
    RunFor(0.2f);
    EXPECT_TRUE(Shows("Canvas/BoxForge/ButtonForge"));
    EXPECT_EQ(engine::SceneObject::FindAll<PopupBlockTouch>().size(), 1u);
    RunFor(0.4f);
    EXPECT_EQ(engine::SceneObject::FindAll<PopupBlockTouch>().size(), 0u);
}

TEST_F(ForgeSceneTest, BackGoesHome) {
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    RunFrames(2);
    // The name of the stub scene registered in SetUp.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
}

}  // namespace
