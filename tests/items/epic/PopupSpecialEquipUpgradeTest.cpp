// The epic equipment upgrade popup on its widgets against scripted replies: the summary of both pieces,
// the two tab rows, the fee colours and the at-maximum look, the tier-15 guard, replies 265 and 266
// changing only their piece and the flags, and malformed replies that change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "heroes/EpicEquipment.h"
#include "items/CurvedItem.h"
#include "items/epic/FiledResourceItem.h"
#include "items/epic/GameItemFeeEquip.h"
#include "items/epic/PanelEpicEquipmentCoordination.h"
#include "items/epic/PanelEpicEquipmentStrengthen.h"
#include "items/epic/PopupSpecialEquipUpgrade.h"
#include "net/proto/Envelope.h"
#include "state/DbFixture.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;
using Vectors = std::vector<Longs>;

const std::string kPopup = "Canvas/PopupSpecialEquipUpgrade(Clone)/Content/";
constexpr int kOre = 2028;

// Builds a reply of several vectors, whose order matters. A 265 carries the fee, the next value,
// the reward and the flags; a 266 has the item fee and the asset fee in front and so counts five.
// The four flags are enhance attack, tier attack, enhance armor, tier armor.
engine::Bytes Reply(const Vectors& vectors) {
    pbdson::ListCommonVector list;
    for (const auto& numbers : vectors) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        list.aVector().push_back(std::move(v));
    }
    return NetworkController::Selialize(list);
}

// Gives each test one hero, id 77, whose two epic pieces differ in level, value, tier and percent,
// so that a number shown or changed on the wrong piece stands out.
class PopupSpecialEquipUpgradeTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        FrameTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        GameItem::RegisterTemplate();
        RevealTemplates::RegisterAll();
        PopupBlockTouch::RegisterTemplate();
        PopupSpecialEquipUpgrade::RegisterTemplate();
        UseWords({{"LBL_MAX", "MAX"},
                  {"MSG_REACHED_MAXIMUM_LEVEL", "Highest tier"},
                  {"MSG_UPGRADE_SUCCESS", "Upgraded"}});
        dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_GOLD);
        dbfixture::AddConsumable(kOre);
        auto ore = std::make_shared<ItemConsumable>();
        ore->m_ItemKey = kOre;
        ore->m_Number = 10;
        PlayerInventory::GetInstance().m_LstItemConsumable = {ore};
        // Exactly the attack enhance fee of 500 and one below the armor fee of 501, so a single
        // amount brings out both colours. The ten ore do the same for the item fees of 10 and 11.
        GameContext::GetIntance().m_Gold = 500;
        // The session counts the epic ore beside the bag.
        if (int64_t* counter = GameContext::GetIntance().CounterOfItemKey(kOre)) *counter = 10;
        hero = std::make_shared<HeroModel>();
        hero->m_HeroId = 77;
        hero->m_Class = HeroClass::MAGE;
        hero->m_Faction = HeroFaction::LIGHT;
        hero->epicEquipment = MakeEpic();
    }
    // Returns a new object each time, because replies change it. A test that runs several upgrades
    // calls it again to start from the same numbers.
    static std::shared_ptr<EpicEquipment> MakeEpic() {
        auto e = std::make_shared<EpicEquipment>();
        // Attack first, then armor, each as level, value, tier and percent: attack is level 3 with
        // 1200 at tier 2 with 10%, armor level 1 with 300 at tier 6 with 5%.
        e->SetCurrentData(3, 1200, 2, 10, 1, 300, 6, 5);
        // The values after one upgrade, again attack before armor: 1300 and 15%, then 400 and 10%.
        // A good reply turns the upgraded piece's number into its current one.
        e->SetNextData(1300, 15, 400, 10);
        e->SetMaxLevel(100, 10);
        e->listFeeEnhanceAttack = {1, 500};
        e->listFeeEnhanceArmor = {1, 501};
        e->listFeeUpgradeAssetAttack = {1, 2000};
        // The key and the amount are the last two numbers of an item list, here ten of kOre.
        e->listFeeUpgradeItemAttack = {3, 1, kOre, 10};
        e->listFeeUpGradeAssetArmor = {1, 100};
        e->listFeeUpgradeItemArmor = {3, 1, kOre, 11};
        // The one flag set at the start. It gives the attack summary its mark, and a reply that
        // clears it can be told from one that was ignored.
        e->haveNotifyEnhanceATK = true;
        return e;
    }
    void TearDown() override {
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }
    PopupSpecialEquipUpgrade* Open(int piece) {
        auto* popup = PopupSpecialEquipUpgrade::ShowUp(hero, piece, [this] { ++closed; });
        RunFrames(2);
        return popup;
    }
    engine::Color ColorOf(const std::string& path) { return Find(path)->Get<engine::Text>()->color(); }
    // Adds up the lit stars of the three arcs, skipping empty slots. The count starts again on
    // each arc: tier 3 gives 3, tier 6 gives 1, tier 7 gives 2 and tier 10 gives 5.
    int StarsOn(const std::string& path) {
        auto* curved = Find(path)->Get<CurvedItem>();
        int on = 0;
        for (auto* arc : {&curved->listStar1, &curved->listStar2, &curved->listStar3})
            for (auto& star : *arc) on += star && star->activeSelf() ? 1 : 0;
        return on;
    }
    EpicEquipment& Epic() { return *hero->epicEquipment; }
    // The upgrade button of the panel of action (265 enhance, 266 tier) pressed on the piece shown, as
    // a player asks before a reply comes; the touch block lifts after.
    void Ask(int action) {
        // The tab comes first because each upgrade button sits on its own panel. A failed
        // assertion leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(Click(kPopup + (action == 265 ? "TabInfo/TabStrengthen" : "TabInfo/TabCoodirnation")));
        ASSERT_TRUE(Click(
            kPopup + (action == 265 ? "PanelStrengthen/ButtonUpgrade" : "PanelCoordination/ButtonUpgrade")));
        RunFor(0.3f);
    }

    std::shared_ptr<HeroModel> hero;
    int closed = 0;
};

// The piece passed to Open decides the panel, while the summary shows both pieces. The summary
// writes 1200 with a separator as " +1.200"; the panel uses none, as the "+1300" after a 265
// shows.
TEST_F(PopupSpecialEquipUpgradeTest, OpensOnThePiecesEnhancePanelWithBothSummaries) {
    auto* popup = Open(PopupSpecialEquipUpgrade::TAB_ARMOR);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(kPopup + "TextTitle"), "Enhance");
    EXPECT_EQ(TextOf(kPopup + "Attack/TextLevel"), "3");
    EXPECT_EQ(TextOf(kPopup + "Attack/TextNormal"), " +1.200");
    EXPECT_EQ(TextOf(kPopup + "Attack/TextPercent"), " +10%");
    EXPECT_EQ(TextOf(kPopup + "Armor/TextName"), "Yin-Yang");
    EXPECT_TRUE(Shows(kPopup + "Attack/Notify"));
    EXPECT_FALSE(Shows(kPopup + "Armor/Notify"));
    // The armor piece's panel.
    EXPECT_EQ(TextOf(kPopup + "PanelStrengthen/TextCurrent"), "+300");
    EXPECT_EQ(TextOf(kPopup + "PanelStrengthen/TextNext"), "+400");
    EXPECT_TRUE(Shows(kPopup + "FieldNguyenLieu"));
    EXPECT_EQ(TextOf(kPopup + "FieldNguyenLieu/Text"), "10");
    EXPECT_FALSE(Shows(kPopup + "NotifyStrengthen")) << "the armor piece's flags";
}

// Holding exactly the fee counts as enough here: 500 against 500 is dark. On the breeding scene
// the same balance is red.
TEST_F(PopupSpecialEquipUpgradeTest, FeeNumbersAreDarkWhenHeldAndRedWhenShort) {
    Open(PopupSpecialEquipUpgrade::TAB_ATTACK);
    // 500 gold held: the attack fee of 500 is met, the armor fee of 501 is not.
    EXPECT_EQ(TextOf(kPopup + "PanelStrengthen/Fee0/TextNumber"), "500");
    EXPECT_EQ(ColorOf(kPopup + "PanelStrengthen/Fee0/TextNumber"), FiledResourceItem::kEnough);
    EXPECT_FALSE(Shows(kPopup + "PanelStrengthen/Fee1")) << "slots beyond the list are hidden";
    ASSERT_TRUE(Click(kPopup + "TabRankRole/TabArmor"));
    EXPECT_EQ(TextOf(kPopup + "PanelStrengthen/Fee0/TextNumber"), "501");
    EXPECT_EQ(ColorOf(kPopup + "PanelStrengthen/Fee0/TextNumber"), FiledResourceItem::kShort);
    // The star panel's item cells: 10 ore held against 10 and against 11.
    ASSERT_TRUE(Click(kPopup + "TabInfo/TabCoodirnation"));
    auto cells = engine::SceneObject::FindAll<GameItemFeeEquip>();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->txtRemain->text(), "10/11");
    EXPECT_EQ(cells[0]->txtRemain->color(), FiledResourceItem::kShort);
    RunFor(0.5f);  // the new cell settles
    ASSERT_TRUE(Click(kPopup + "TabRankRole/TabAttack"));
    // cells still holds the cell found earlier, so the checks that follow rely on the popup
    // filling it again and not making a new one.
    EXPECT_EQ(engine::SceneObject::FindAll<GameItemFeeEquip>().size(), 1u) << "the cell is reused";
    EXPECT_EQ(cells[0]->txtRemain->text(), "10/10");
    EXPECT_EQ(cells[0]->txtRemain->color(), FiledResourceItem::kEnough);
}

// Piece and panel are chosen by separate tab rows. Changing the piece must refill the star panel
// and not jump back to enhancing, and the ore line stays with the enhance panel.
TEST_F(PopupSpecialEquipUpgradeTest, SwitchingThePieceKeepsThePanelAndTheMaterialLineFollowsIt) {
    Open(PopupSpecialEquipUpgrade::TAB_ATTACK);
    ASSERT_TRUE(Click(kPopup + "TabInfo/TabCoodirnation"));
    EXPECT_EQ(TextOf(kPopup + "TextTitle"), "Star");
    EXPECT_FALSE(Shows(kPopup + "FieldNguyenLieu"));
    EXPECT_EQ(TextOf(kPopup + "PanelCoordination/TextCurrent"), "+10%");
    EXPECT_EQ(StarsOn(kPopup + "PanelCoordination/StarsNext"), 3);
    ASSERT_TRUE(Click(kPopup + "TabRankRole/TabArmor"));
    EXPECT_TRUE(Shows(kPopup + "PanelCoordination"));
    EXPECT_FALSE(Shows(kPopup + "PanelStrengthen"));
    EXPECT_EQ(TextOf(kPopup + "PanelCoordination/TextCurrent"), "+5%");
    EXPECT_EQ(TextOf(kPopup + "PanelCoordination/TextNext"), "+10%");
    // Tier 6: one star on the second arc.
    EXPECT_EQ(StarsOn(kPopup + "PanelCoordination/StarsCurrent"), 1);
}

// At the maximum a fee list holds bare keys without amounts, so there is nothing to compare with
// what is held. The popup then writes dashes in the colour of a met fee.
TEST_F(PopupSpecialEquipUpgradeTest, AtTheMaximumTheNextTextIsMaxAndTheFeesAreKeysWithDashes) {
    Epic().attackTier = 10;
    Epic().listFeeUpgradeAssetAttack = {ItemConsumable::ITEM_KEY_GOLD};
    Epic().listFeeUpgradeItemAttack = {kOre};
    Epic().attackLevel = 100;
    Epic().listFeeEnhanceAttack = {ItemConsumable::ITEM_KEY_GOLD};
    Open(PopupSpecialEquipUpgrade::TAB_ATTACK);
    EXPECT_TRUE(Shows(kPopup + "PanelStrengthen/GroupMax"));
    EXPECT_FALSE(Shows(kPopup + "PanelStrengthen/GroupNotMax"));
    EXPECT_EQ(TextOf(kPopup + "PanelStrengthen/Fee0/TextNumber"), "----");
    ASSERT_TRUE(Click(kPopup + "TabInfo/TabCoodirnation"));
    EXPECT_EQ(TextOf(kPopup + "PanelCoordination/TextNext"), "    MAX");
    // There is no next tier after 10, so the next side repeats the five stars of the current one.
    EXPECT_EQ(StarsOn(kPopup + "PanelCoordination/StarsNext"), 5) << "the same tier";
    EXPECT_EQ(TextOf(kPopup + "PanelCoordination/FeeAsset0/TextNumber"), "----");
    EXPECT_EQ(ColorOf(kPopup + "PanelCoordination/FeeAsset0/TextNumber"), FiledResourceItem::kEnough);
    auto cells = engine::SceneObject::FindAll<GameItemFeeEquip>();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->txtRemain->text(), "----");
}

// Each button sends the hero id and the piece shown, {77, 1} for the armor. A press also puts up a
// touch block, which has to be gone before the next click, hence the waits of 0.3 seconds.
TEST_F(PopupSpecialEquipUpgradeTest, TheUpgradeButtonsSendTheirActionAndTierFifteenIsRefused) {
    Open(PopupSpecialEquipUpgrade::TAB_ARMOR);
    ASSERT_TRUE(Click(kPopup + "PanelStrengthen/ButtonUpgrade"));
    EXPECT_EQ(engine::SceneObject::FindAll<PopupBlockTouch>().size(), 1u);
    RunFor(0.3f);
    ASSERT_TRUE(Click(kPopup + "TabInfo/TabCoodirnation"));
    ASSERT_TRUE(Click(kPopup + "PanelCoordination/ButtonUpgrade"));
    RunFor(0.3f);
    // Written to the model without a reply: the handler looks at the tier when pressed, toasts and
    // sends nothing.
    Epic().armorTier = 15;
    ASSERT_TRUE(Click(kPopup + "PanelCoordination/ButtonUpgrade"));
    EXPECT_EQ(Toast::LastText(), "Highest tier");
    RunFrames(2);
    const auto enhance = SentPayloads(265), tier = SentPayloads(266);
    ASSERT_EQ(enhance.size(), 1u);
    EXPECT_EQ(enhance[0].aLong(), (Longs{77, 1}));
    ASSERT_EQ(tier.size(), 1u) << "none at tier 15";
    EXPECT_EQ(tier[0].aLong(), (Longs{77, 1}));
}

// The reply does not name the new tier or percent. The tier goes up by one, 6 to 7, the stored
// next percent 10 becomes the current one, and the 15 from the reply becomes the new next.
TEST_F(PopupSpecialEquipUpgradeTest, Reply266RaisesOnlyItsPiecesTierAndSetsEveryFlag) {
    Open(PopupSpecialEquipUpgrade::TAB_ARMOR);
    Ask(266);
    // The reward {1, 400, -100} carries the new total and then the change: 500 held less 100 makes
    // 400.
    Deliver(266, Reply({{3, 1, kOre, 12}, {1, 150}, {15}, {1, 400, -100}, {0, 1, 1, 0}}));
    RunFrames(1);
    const EpicEquipment& e = Epic();
    EXPECT_EQ(e.armorTier, 7);
    EXPECT_EQ(e.armorPercent, 10);
    EXPECT_EQ(e.nextArmorPercent, 15);
    EXPECT_EQ(e.listFeeUpgradeItemArmor, (Longs{3, 1, kOre, 12}));
    EXPECT_EQ(e.listFeeUpGradeAssetArmor, (Longs{1, 150}));
    // The attack piece and the levels are untouched.
    EXPECT_EQ(e.attackTier, 2);
    EXPECT_EQ(e.attackPercent, 10);
    EXPECT_EQ(e.armorLevel, 1);
    EXPECT_EQ(e.listFeeUpgradeItemAttack, (Longs{3, 1, kOre, 10}));
    // Unlike tier and fees, the flags are replaced for both pieces: 0, 1, 1, 0 also clears the
    // attack flag that was set at the start.
    EXPECT_FALSE(e.haveNotifyEnhanceATK);
    EXPECT_TRUE(e.haveNotifyUpgradeATK);
    EXPECT_TRUE(e.haveNotifyEnhanceArmor);
    EXPECT_FALSE(e.haveNotifyUpgradeArmor);
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 400) << "the received reward is applied";
    EXPECT_EQ(Toast::LastText(), "Upgraded");
    // The summary and the panel follow.
    EXPECT_EQ(StarsOn(kPopup + "Armor/Stars"), 2);
    EXPECT_EQ(TextOf(kPopup + "Armor/TextPercent"), " +10%");
    EXPECT_EQ(TextOf(kPopup + "PanelCoordination/TextCurrent"), "+10%");
    // The panel's marks follow the armor flags, enhance on and tier off. The attack summary keeps
    // its mark through its tier flag.
    EXPECT_TRUE(Shows(kPopup + "NotifyStrengthen"));
    EXPECT_FALSE(Shows(kPopup + "NotifyCoordination"));
    EXPECT_TRUE(Shows(kPopup + "Attack/Notify"));
}

// Level 3 becomes 4, the stored next value 1300 becomes the current one, and the reply's 1400 is
// the new next. The armor's level, value and fee stay as they were.
TEST_F(PopupSpecialEquipUpgradeTest, Reply265RaisesOnlyItsPiecesLevel) {
    Open(PopupSpecialEquipUpgrade::TAB_ATTACK);
    Ask(265);
    Deliver(265, Reply({{1, 700}, {1400}, {1, 200, -300}, {0, 0, 0, 0}}));
    RunFrames(1);
    const EpicEquipment& e = Epic();
    EXPECT_EQ(e.attackLevel, 4);
    EXPECT_EQ(e.attackNormal, 1300);
    EXPECT_EQ(e.nextAttackNormal, 1400);
    EXPECT_EQ(e.listFeeEnhanceAttack, (Longs{1, 700}));
    EXPECT_EQ(e.armorLevel, 1);
    EXPECT_EQ(e.armorNormal, 300);
    EXPECT_EQ(e.listFeeEnhanceArmor, (Longs{1, 501}));
    EXPECT_FALSE(e.haveNotifyEnhanceATK);
    EXPECT_EQ(TextOf(kPopup + "PanelStrengthen/TextCurrent"), "+1300");
    EXPECT_EQ(TextOf(kPopup + "Attack/TextLevel"), "4");
}

// A reply is taken whole or not at all. The case with three flags has a usable fee, next value and
// reward, and still neither the level nor the gold may change.
TEST_F(PopupSpecialEquipUpgradeTest, MalformedRepliesAreLoggedAndChangeNothing) {
    Open(PopupSpecialEquipUpgrade::TAB_ATTACK);
    const struct {
        const char* name;
        int action;
        Vectors vectors;
    } cases[] = {
        {"265 of three vectors", 265, {{1, 700}, {1400}, {1, 200, -300}}},
        {"265 without a next value", 265, {{1, 700}, {}, {1, 200, -300}, {1, 1, 1, 1}}},
        {"265 with three flags", 265, {{1, 700}, {1400}, {1, 200, -300}, {1, 1, 1}}},
        {"266 of four vectors", 266, {{3, 1, kOre, 12}, {1, 150}, {15}, {1, 400, -100}}},
        {"266 without a next value", 266, {{3, 1, kOre, 12}, {1, 150}, {}, {1, 400, -100}, {1, 1, 1, 1}}},
        {"266 with two flags", 266, {{3, 1, kOre, 12}, {1, 150}, {15}, {1, 400, -100}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own request: a reply nobody waits for is dropped under another
        // warning, and then its shape would not be what stops it.
        Ask(c.action);
        const int toasts = Toast::ShownCount();
        Deliver(c.action, Reply(c.vectors));
        RunFrames(1);
        const EpicEquipment& e = Epic();
        EXPECT_EQ(e.attackLevel, 3);
        EXPECT_EQ(e.attackTier, 2);
        EXPECT_EQ(e.attackNormal, 1200);
        EXPECT_EQ(e.listFeeEnhanceAttack, (Longs{1, 500}));
        EXPECT_EQ(e.listFeeUpgradeItemAttack, (Longs{3, 1, kOre, 10}));
        EXPECT_TRUE(e.haveNotifyEnhanceATK);
        EXPECT_FALSE(e.haveNotifyUpgradeArmor);
        // Applying the reward would set the gold to 200 or 400, so 500 shows that it was left out
        // too.
        EXPECT_EQ(GameContext::GetIntance().m_Gold, 500);
        EXPECT_EQ(Toast::ShownCount(), toasts) << "no success toast";
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "reply malformed, ignored"));
    }
}

// A reply does not say which piece it is for, so the piece has to be remembered from the press.
// Each case switches the tab between request and reply; going by the tab shown would upgrade the
// wrong piece.
TEST_F(PopupSpecialEquipUpgradeTest, EachReplyGoesToThePieceItsRequestWasForWhateverIsShownWhenItComes) {
    const struct {
        const char* name;
        int action;
        int askedOn, shownAtReply;
        Vectors reply;
    } cases[] = {
        {"enhance asked on the attack, armor shown",
         265,
         PopupSpecialEquipUpgrade::TAB_ATTACK,
         PopupSpecialEquipUpgrade::TAB_ARMOR,
         {{1, 700}, {1400}, {1, 200, -300}, {0, 0, 0, 0}}},
        {"enhance asked on the armor, attack shown",
         265,
         PopupSpecialEquipUpgrade::TAB_ARMOR,
         PopupSpecialEquipUpgrade::TAB_ATTACK,
         {{1, 701}, {450}, {1, 200, -300}, {0, 0, 0, 0}}},
        {"tier asked on the armor, attack shown",
         266,
         PopupSpecialEquipUpgrade::TAB_ARMOR,
         PopupSpecialEquipUpgrade::TAB_ATTACK,
         {{3, 1, kOre, 12}, {1, 150}, {15}, {1, 400, -100}, {0, 1, 1, 0}}},
        {"tier asked on the attack, armor shown",
         266,
         PopupSpecialEquipUpgrade::TAB_ATTACK,
         PopupSpecialEquipUpgrade::TAB_ARMOR,
         {{3, 1, kOre, 13}, {1, 150}, {20}, {1, 400, -100}, {0, 1, 1, 0}}},
    };
    // Indexed by the TAB_ constants, so the order attack, armor must match their values.
    const char* kPieceTab[] = {"TabRankRole/TabAttack", "TabRankRole/TabArmor"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has upgraded its set, so a new one is put in place before Open.
        hero->epicEquipment = MakeEpic();
        Open(c.askedOn);
        Ask(c.action);
        ASSERT_TRUE(Click(kPopup + kPieceTab[c.shownAtReply]));
        Deliver(c.action, Reply(c.reply));
        RunFrames(1);
        const EpicEquipment& e = Epic();
        const bool attack = c.askedOn == PopupSpecialEquipUpgrade::TAB_ATTACK;
        // The piece asked on moves up by one and takes the reply's fee; the other keeps its
        // starting numbers. An enhance asked on the armor gives attack 3 and armor 2, with fees
        // {1, 500} and {1, 701}.
        if (c.action == 265) {
            EXPECT_EQ(e.attackLevel, attack ? 4 : 3);
            EXPECT_EQ(e.armorLevel, attack ? 1 : 2);
            EXPECT_EQ(e.listFeeEnhanceAttack, attack ? (Longs{1, 700}) : (Longs{1, 500}));
            EXPECT_EQ(e.listFeeEnhanceArmor, attack ? (Longs{1, 501}) : (Longs{1, 701}));
        } else {
            EXPECT_EQ(e.attackTier, attack ? 3 : 2);
            EXPECT_EQ(e.armorTier, attack ? 6 : 7);
            EXPECT_EQ(e.listFeeUpgradeItemAttack, attack ? (Longs{3, 1, kOre, 13}) : (Longs{3, 1, kOre, 10}));
            EXPECT_EQ(e.listFeeUpgradeItemArmor, attack ? (Longs{3, 1, kOre, 11}) : (Longs{3, 1, kOre, 12}));
        }
        EXPECT_EQ(Toast::LastText(), "Upgraded");
        // The cases share the same widget paths, so the old popup has to go, with a frame to pass,
        // before the next one opens under the same name.
        engine::Destroy(engine::SceneObject::FindFirst<PopupSpecialEquipUpgrade>()->sceneObject());
        RunFrames(1);
    }
}

// The reply is well formed and would raise the level after a request, so the missing request alone
// stops it. Its reward is dropped as well: the gold stays 500 and does not become 200.
TEST_F(PopupSpecialEquipUpgradeTest, AReplyNoRequestWaitsForChangesNothing) {
    Open(PopupSpecialEquipUpgrade::TAB_ATTACK);
    Deliver(265, Reply({{1, 700}, {1400}, {1, 200, -300}, {0, 0, 0, 0}}));
    RunFrames(1);
    EXPECT_EQ(Epic().attackLevel, 3);
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 500);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Epic upgrade reply 265 without a request"));
}

// Closing sends one 207 with the hero's id and runs the callback given to ShowUp exactly once.
TEST_F(PopupSpecialEquipUpgradeTest, CloseAsksForTheHeroAndRunsTheCallback) {
    auto* popup = Open(PopupSpecialEquipUpgrade::TAB_ATTACK);
    ASSERT_TRUE(Click(kPopup + "ButtonClose"));
    RunFrames(2);
    EXPECT_EQ(closed, 1);
    const auto asked = SentPayloads(207);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].aLong(), (Longs{77}));
    (void)popup;
}

}  // namespace
