// The home island's popups on their widgets over the island scene, against scripted replies: the
// build popup's tabs and mine limit, 413 asking the island again, the tower upgrade then the raid
// zone (412 then 417), 415 only for its own record, the technology upgrade refreshing its panel but
// not the island, the menu closing on a press outside, the daffodil price and the mine popup's
// checked upgrade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../IslandTestSupport.h"
#include "campaign/CelestialModel.h"
#include "campaign/CelestialScene.h"
#include "campaign/TechBuildingController.h"
#include "campaign/island/PopupAgi.h"
#include "campaign/island/PopupBuyDaffodil.h"
#include "campaign/island/PopupInfoBuilding.h"
#include "campaign/island/PopupMakeBuilding.h"
#include "campaign/island/PopupMenu.h"
#include "campaign/island/PopupMili.h"
#include "campaign/island/PopupUpgradeBuilding.h"
#include "campaign/island/PopupUpgradeDaffodil.h"
#include "campaign/island/PopupUpgradeMine.h"
#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/Animator.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Text.h"
#include "engine/testing/LogCapture.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "startup/HandTutorial.h"
#include "state/context/GameContext.h"

namespace {

using islandtest::Longs;

class IslandPopupsTest : public islandtest::IslandSceneFixture {
protected:
    // The order matters: words and balances are set first, then the scene is entered, and the
    // scripted status reply then fills the island model that the tests use. A failed ASSERT here
    // makes the test body be skipped, so the tests can use scene and island without checking them.
    void SetUp() override {
        IslandSceneFixture::SetUp();
        UseWords({{"LBL_MINE_GOLD", "Gold Mine"},
                  {"LBL_MINE_GEM", "Gem Mine"},
                  {"LBL_BUILDING_MILI", "Barracks"},
                  {"MSG_CELESTIAL_CAN_LIMIT_MINE", "At most {0} of {1}"},
                  {"MSG_CELESTIAL_CHOOSE_CONSTRUCTION", "Choose first"},
                  {"MSG_POPUP_UPGRADE_BUILDING_MAX_LEVEL", "Max"},
                  {"MSG_NOT_ENOUGHT_COIN", "No gold"},
                  {"MSG_NOT_ENOUGH_STONE", "No stone"},
                  {"LBL_LIMIT_BUY", "Left"},
                  {"LBL_OUT_OF_STOCK", "Sold out"},
                  {"MSG_BUY_SUCCESS", "Bought"},
                  {"MSG_UPGRADE_ATK", "ATK"},
                  {"LBL_NOT_UPGRADED_YET", "Not yet"},
                  {"LBL_OUT_PUT", "Out "},
                  {"LBL_DAY", "day"},
                  {"MSG_CAPACITY", "Cap "}});
        GameContext& context = GameContext::GetIntance();
        // Later replies and prices are read against these balances: 100000 gold, 100 stones and
        // 1000 gems.
        context.m_Gold = 100000;
        context.m_StoneOfVoid = 100;
        context.m_Gem = 1000;
        scene = Enter();
        ASSERT_NE(scene, nullptr);
        Deliver(DataSender::CELESTIAL_STATUS, islandtest::Status(islandtest::SampleStatus()));
        island = GameContext::GetIntance().m_CelestialIsland.get();
        ASSERT_NE(island, nullptr);
    }
    // Builds the click path from the popup's actual object name, so a test writes just the part
    // below it. A null popup gives false, which fails the surrounding ASSERT instead of crashing.
    template <class P>
    bool ClickIn(P* popup, const std::string& path) {
        return popup && Click(std::string(popup->sceneObject()->name()) + "/" + path);
    }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

    CelestialScene* scene = nullptr;
    // A plain pointer into the model that the game context holds; it stays valid as long as the
    // context keeps that same model.
    CelestialModel* island = nullptr;
};

TEST_F(IslandPopupsTest, TheBuildPopupWantsAKindAndAllowsTwoMinesOfEach) {
    // Place 2 is still free, so the popup opens on its mine side with no kind chosen.
    PopupMakeBuilding* popup = PopupMakeBuilding::ShowUp(island->GetMineById(2));
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonBuild"));
    EXPECT_EQ(Toast::LastText(), "Choose first");
    // The press without a kind must stop before a request is made, not just show the toast.
    EXPECT_EQ(Count(DataSender::CELESTIAL_MAKE_CONSTRUCTION), 0);
    RunFor(2);

    // One gem mine stands: a second is allowed.
    ASSERT_TRUE(ClickIn(popup, "Content/GroupMine/LayoutMine/TabGem"));
    EXPECT_EQ(popup->typeMine, CelestialModel::TYPE_MINE_GEM);
    EXPECT_EQ(Text(popup->m_ReqGold), "1400");
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonBuild"));
    auto sent = SentPayloads(DataSender::CELESTIAL_MAKE_CONSTRUCTION);
    ASSERT_EQ(sent.size(), 1u);
    // The request names the place first and then the kind to build there.
    EXPECT_EQ(sent[0].aLong(), (Longs{2, CelestialModel::TYPE_MINE_GEM}));

    // With two gem mines a third is refused with the limit and the kind's name.
    island->m_ListMineModel.push_back(
        std::make_shared<MineModel>(4, CelestialModel::TYPE_MINE_GEM, 1, 10, 0));
    // The extra mine goes straight into the model, with no reply, so the popup has to count the
    // mines at the moment of the press and not when it opened. The chosen kind is still the gem
    // mine from before.
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonBuild"));
    EXPECT_EQ(Toast::LastText(), "At most 2 of Gem Mine");
    // The count covers the whole test, so it stays at the one request sent before.
    EXPECT_EQ(Count(DataSender::CELESTIAL_MAKE_CONSTRUCTION), 1);
}

TEST_F(IslandPopupsTest, AConstructionAsksForTheIslandOnceAndCloses) {
    // Opened on a house instead of a mine, the popup shows the panel of that house and hides the
    // mine choice, so no kind has to be picked before building.
    PopupMakeBuilding* popup =
        PopupMakeBuilding::ShowUp(island->GetBuildingByType(CelestialModel::TYPE_BUILDING_MILI));
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    EXPECT_TRUE(Shown(popup->m_PanelMili));
    EXPECT_FALSE(Shown(popup->m_GroupMine));
    EXPECT_EQ(Text(popup->m_ReqGold), "1100");
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonBuild"));
    auto sent = SentPayloads(DataSender::CELESTIAL_MAKE_CONSTRUCTION);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (Longs{102, CelestialModel::TYPE_BUILDING_MILI}));
    // The island may have been asked for already, so the test looks at the increase.
    const int before = Count(DataSender::CELESTIAL_STATUS);
    Deliver(DataSender::CELESTIAL_MAKE_CONSTRUCTION, islandtest::Vector({1, 98600, -1400}));
    RunFor(1);
    EXPECT_EQ(Count(DataSender::CELESTIAL_STATUS), before + 1);
    // The reply carries the new balance and the change: 100000 - 1400 = 98600. The popup showed a
    // price of 1100, so the gold must come from the reply's balance and not from the shown price.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 98600);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMakeBuilding>(), nullptr);
}

TEST_F(IslandPopupsTest, TheTowerUpgradeAsksForTheRaidZoneAndRedrawsTheIsland) {
    // Opens the popup by pressing the main building on the map, so the path from the scene to the
    // popup is tested too.
    ASSERT_TRUE(Click("Canvas/Map/Viewport/Content/MainBuilding"));
    RunFrames(2);
    auto* popup = engine::SceneObject::FindFirst<PopupUpgradeBuilding>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->m_TexrCurrLvl), "Lv.2");
    EXPECT_EQ(Text(popup->m_TextNextLvl), "Lv.3");
    EXPECT_EQ(Text(popup->m_ReqGold), "3000");
    // With 100000 gold the 3000 can be paid, so the grey cover is off.
    EXPECT_FALSE(Shown(popup->m_ButtonGray));
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonUpgrade"));
    EXPECT_EQ(Count(DataSender::CELESTIAL_TOWER_UPGRADE), 1);

    // A text that the island itself would not write. If it is gone afterwards, the island has been
    // redrawn; if it is still there, it has not.
    scene->m_AGIBuil->m_TextName->SetText("marker");
    const int zoneAsked = Count(DataSender::CELESTIAL_ISLAND_STATUS);
    // The new tower level comes first and the gold part ends the reply: 100000 - 3000 = 97000.
    Deliver(DataSender::CELESTIAL_TOWER_UPGRADE, islandtest::Vector({3, 1, 97000, -3000}));
    RunFrames(1);
    EXPECT_EQ(island->m_TowerLevel, 3);
    EXPECT_EQ(Count(DataSender::CELESTIAL_ISLAND_STATUS), zoneAsked + 1);
    EXPECT_NE(Text(scene->m_AGIBuil->m_TextName), "marker");
    // Tower 3 is the top row: the maximum shows, and nothing more can be done.
    EXPECT_EQ(Text(popup->m_TexrCurrLvl), "Lv.3");
    EXPECT_TRUE(Shown(popup->m_Lock));
    EXPECT_EQ(Text(popup->m_TextLock), "Max");
    // The cover is checked a frame later than the texts; it need not be there as soon as the reply
    // is handled.
    RunFrames(1);
    EXPECT_TRUE(Shown(popup->m_ButtonGray));
}

TEST_F(IslandPopupsTest, PricesAboveWhatThePlayerOwnsTurnRedAndCoverTheButton) {
    // Set before the popup opens: 10 gold against a price of 3000, while the 100 stones still
    // cover the 15.
    GameContext::GetIntance().m_Gold = 10;
    PopupUpgradeBuilding* popup = PopupUpgradeBuilding::ShowUp();
    ASSERT_NE(popup, nullptr);
    popup->LoadInfoTower();
    RunFrames(2);
    EXPECT_EQ(Text(popup->m_ReqGold), "<color=\"#E4614B\">3000</color>");
    EXPECT_EQ(Text(popup->m_ReqStone), "15");
    // One price that cannot be paid is enough to cover the button, even though the stones would
    // do.
    EXPECT_TRUE(Shown(popup->m_ButtonGray));
}

TEST_F(IslandPopupsTest, ATowerAboveTheTableIsLoweredToItsTopRow) {
    // The table ends at level 3. Reading a row for level 7 would find nothing, so the popup
    // corrects the level in the island model itself and not just in its text.
    island->m_TowerLevel = 7;
    PopupUpgradeBuilding* popup = PopupUpgradeBuilding::ShowUp();
    ASSERT_NE(popup, nullptr);
    popup->LoadInfoTower();
    EXPECT_EQ(island->m_TowerLevel, 3);
    EXPECT_EQ(Text(popup->m_TexrCurrLvl), "Lv.3");
    // At the top row there is no next step, so the popup marks the upgrade as not possible.
    EXPECT_FALSE(popup->isCheckUpgrade);
}

TEST_F(IslandPopupsTest, AHouseUpgradeReplyActsOnlyOnItsOwnRecord) {
    auto mili = island->GetBuildingByType(CelestialModel::TYPE_BUILDING_MILI);
    PopupUpgradeBuilding* popup = PopupUpgradeBuilding::ShowUp();
    ASSERT_NE(popup, nullptr);
    popup->LoadInfoBuilding(mili);
    int calls = 0;
    // Counts how often the popup reports success; replies meant for other records must leave it at
    // 0.
    popup->callbackUpgradeSuccess = [&calls](std::shared_ptr<BuildingModel>) { ++calls; };
    RunFrames(2);
    // Tower 2 meets the military house's first step (2).
    EXPECT_FALSE(Shown(popup->m_Lock));
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonUpgrade"));
    auto sent = SentPayloads(DataSender::CELESTIAL_BUILDING_UPGRADE);
    ASSERT_EQ(sent.size(), 1u);
    // The request holds the id and the type. The type is needed because a pit and a house are told
    // apart by both numbers together.
    EXPECT_EQ(sent[0].aLong(), (Longs{102, 1}));

    struct Case {
        Longs reply;
        int miliLevel;
        int agiLevel;
        int calls;
    };
    // A reply is {id, type, new level}. The cases run in order on one open popup, so the expected
    // levels and calls build up: after two foreign replies nothing has changed, and the third sets
    // the level to 1 and calls back once.
    const Case cases[] = {
        {{101, 0, 2}, 0, 1, 0},  // the research house: not this popup's
        {{102, 3, 5}, 0, 1, 0},  // a pit with the same id
        {{102, 1, 1}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        Deliver(DataSender::CELESTIAL_BUILDING_UPGRADE, islandtest::Vector(c.reply));
        EXPECT_EQ(mili->m_Level, c.miliLevel) << c.reply[0];
        // The first case names the research house with level 2, yet that house stays at 1: a popup
        // showing another house does not apply it.
        EXPECT_EQ(island->GetBuildingByType(0)->m_Level, c.agiLevel) << c.reply[0];
        EXPECT_EQ(calls, c.calls) << c.reply[0];
    }
    EXPECT_EQ(Text(popup->m_TexrCurrLvl), "Lv.1");
    // Level 1 needs tower 3 for the next step.
    EXPECT_TRUE(Shown(popup->m_Lock));
}

// The upgrade effect's skeleton with its one animation.
void RegisterUpgradeEffect() {
    // The smallest skeleton that can play: one bone and a Cast animation of 0.5 s. It has to be
    // registered before a popup opens that shows the effect, and its length is what the waits
    // between the cases below are chosen for.
    engine::Resources::Register<engine::SkeletonData>(
        "Spine/Misc2/Upgrade_item1_SkeletonData",
        engine::SkeletonJson::Read(
            R"({"bones": [{"name": "root"}], "animations": [{"name": "Cast", "duration": 0.5}]})",
            "Upgrade_item1"));
}

// What the upgrade effect of a popup plays on its first skeleton; "" when it shows nothing.
template <class P>
std::string EffectPlaying(const P* popup) {
    // Asks for the active state in the whole hierarchy, so an effect under a hidden parent also
    // counts as not shown.
    const engine::SceneObject* spine = popup->m_SpineBuildUp1.get();
    if (!spine || !spine->activeInHierarchy()) return "";
    const auto* skeleton = spine->template Get<engine::CanvasSkeleton>();
    // Track 0 is the one the effect plays on. No skeleton, no state or an idle track all lead to
    // the same empty result, so the callers compare one string.
    const engine::TrackEntry* entry =
        skeleton && skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : "";
}

TEST_F(IslandPopupsTest, AnUpgradeReplyIsRewardedOnceAndLevelsOnlyTheRecordItNames) {
    RegisterUpgradeEffect();
    auto mili = island->GetBuildingByType(CelestialModel::TYPE_BUILDING_MILI);
    auto gem = island->GetMineById(3);
    PopupUpgradeBuilding* house = PopupUpgradeBuilding::ShowUp();
    ASSERT_NE(house, nullptr);
    house->LoadInfoBuilding(mili);
    // Both popups are open at once and the house came first, which decides which of them plays the
    // effect for a reply that names neither.
    PopupUpgradeMine* pit = PopupUpgradeMine::ShowUp(gem);
    ASSERT_NE(pit, nullptr);
    RunFrames(2);
    EXPECT_EQ(EffectPlaying(house), "");
    struct Case {
        const char* name;
        Longs reply;
        int64_t gold;
        int miliLevel, gemLevel;
        bool houseCasts, pitCasts;
    };
    // A reply is {id, type, level}, followed by a gold part that ends in the new balance and the
    // change. The third row shows the difference between the popups: id 3 with type 3 raises the
    // mine from 1 to 2 and makes both play, while the reply for the house makes the house play
    // alone.
    const Case cases[] = {
        // No open popup shows it: the rewards all the same, no level; the first popup plays the effect.
        {"an id no popup shows", {999, 1, 4, 1, 95000, -5000}, 95000, 0, 1, true, false},
        {"the house's id with a pit's type", {102, 3, 5, 1, 94000, -1000}, 94000, 0, 1, true, false},
        {"the pit", {3, 3, 2, 1, 93000, -1000}, 93000, 0, 2, true, true},
        {"the house", {102, 1, 1, 1, 92000, -1000}, 92000, 1, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The animation lasts 0.5 s, so after a second it is over. Without this wait an effect
        // left from the previous case would look like one started by the new reply.
        RunFor(1);  // the last effect ends and hides
        ASSERT_EQ(EffectPlaying(house), "");
        Deliver(DataSender::CELESTIAL_BUILDING_UPGRADE, islandtest::Vector(c.reply));
        EXPECT_EQ(GameContext::GetIntance().m_Gold, c.gold);
        EXPECT_EQ(mili->m_Level, c.miliLevel);
        EXPECT_EQ(gem->m_Level, c.gemLevel);
        // Checked right after the delivery with no frame in between, so the effect has to start
        // while the reply is handled.
        EXPECT_EQ(EffectPlaying(house), c.houseCasts ? "Cast" : "");
        EXPECT_EQ(EffectPlaying(pit), c.pitCasts ? "Cast" : "");
    }
}

TEST_F(IslandPopupsTest, ATechnologyUpgradeRefreshesItsPanelButNotTheIsland) {
    auto mili = island->GetBuildingByType(CelestialModel::TYPE_BUILDING_MILI);
    // The house is raised to 1 before the panel opens; at that level the first technology step is
    // on offer.
    mili->m_Level = 1;
    PopupMili* panel = PopupMili::ShowUp(mili);
    ASSERT_NE(panel, nullptr);
    RunFrames(2);
    EXPECT_EQ(Text(panel->m_AtkLevel), "Lv.0");
    EXPECT_EQ(Text(panel->m_TextInfoAtk), "Not yet");
    EXPECT_TRUE(Shown(panel->m_BtnAtkUpgrade));
    ASSERT_TRUE(ClickIn(panel, "Content/BtnAtkUpgrade"));
    // The button opens the shared upgrade popup, here in its technology mode, on top of the panel
    // that stays open.
    RunFrames(2);
    auto* popup = engine::SceneObject::FindFirst<PopupUpgradeBuilding>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->typeMode, CelestialModel::MODE_TECH);
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonUpgrade"));
    auto sent = SentPayloads(DataSender::CELESTIAL_TECH_UPGRADE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (Longs{1, CelestialModel::TYPE_TECH_ATK}));

    // Planted for the opposite reason than in the tower test: here the name must survive, which
    // shows that the island was not redrawn.
    scene->m_AGIBuil->m_TextName->SetText("marker");
    Deliver(DataSender::CELESTIAL_TECH_UPGRADE, islandtest::Vector({1, 2, 1}));
    EXPECT_EQ(mili->GetTech(CelestialModel::TYPE_TECH_ATK)->m_LevelTech, 1);
    EXPECT_EQ(Text(panel->m_AtkLevel), "Lv.1");
    // The panel changes with the reply itself: level 1 now shows its 2 % where it said before that
    // nothing was upgraded.
    EXPECT_EQ(Text(panel->m_TextInfoAtk), "ATK+2%");
    // House level 1 is below the next step's 2: the button hides.
    EXPECT_FALSE(Shown(panel->m_BtnAtkUpgrade));
    EXPECT_EQ(Text(scene->m_AGIBuil->m_TextName), "marker");
}

TEST_F(IslandPopupsTest, TheMenuClosesOnAPressOutsideItsPanel) {
    ASSERT_TRUE(Click("Canvas/Map/Viewport/Content/BuildAgi"));
    RunFrames(2);
    auto* menu = engine::SceneObject::FindFirst<PopupMenu>();
    ASSERT_NE(menu, nullptr);
    // Compares the characters of the state name, not the pointers.
    EXPECT_STREQ(menu->m_State, PopupMenu::ANIMATION_UP);
    // A press held and released on the panel itself. The half second gives a wrong close time to
    // finish, so the menu still being there means something.
    PressAt(CenterOf(std::string(menu->sceneObject()->name()) + "/Panel"));
    RunFor(0.5f);
    Release();
    RunFrames(1);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupMenu>(), nullptr);
    // A point near the corner of the screen, outside the panel. The wait lets the menu play its
    // closing before the test looks for it.
    PressAt({20, 20});
    RunFor(0.5f);
    Release();
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMenu>(), nullptr);
}

TEST_F(IslandPopupsTest, TheMenuOpensTheUpgradeOrTheTechnologiesOfItsHouse) {
    struct Case {
        int type;
        const char* button;
        bool upgrade, agi, mili;
    };
    const Case cases[] = {{0, "ButtonUpgrade", true, false, false},
                          {0, "ButtonResearch", false, true, false},
                          {1, "ButtonResearch", false, false, true}};
    // Starts listening before the first menu opens, so a warning from playing an animation in any
    // of the three rounds is caught at the end.
    engine::testing::LogCapture log;
    for (const Case& c : cases) {
        PopupMenu* menu = PopupMenu::ShowUp(island->GetBuildingByType(c.type));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->ani && menu->ani->currentClip());
        EXPECT_EQ(menu->ani->currentClip()->name(), PopupMenu::ANIMATION_UP);
        // Lets the opening animation finish, so the clip read after the click is the closing one.
        RunFor(0.5f);
        ASSERT_TRUE(ClickIn(menu, std::string("Panel/") + c.button)) << c.button;
        // It slides away with its closing clip before it goes.
        ASSERT_TRUE(menu->ani->currentClip());
        EXPECT_EQ(menu->ani->currentClip()->name(), PopupMenu::ANIMATION_DOWN);
        RunFor(0.5f);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupMenu>(), nullptr) << c.button;
        // All three popup kinds are looked for in each round, so opening the right one together
        // with a wrong one fails too.
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupUpgradeBuilding>() != nullptr, c.upgrade) << c.button;
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupAgi>() != nullptr, c.agi) << c.button;
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupMili>() != nullptr, c.mili) << c.button;
        // Removes what this round opened; otherwise the next round would find the old popup and
        // take it for its own.
        for (auto* p : engine::SceneObject::FindAll<BasePopup>()) engine::Destroy(p->sceneObject());
        RunFrames(1);
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "Animator.Play"));
}

TEST_F(IslandPopupsTest, TheDaffodilPriceRisesWithEachPurchaseOfTheDay) {
    struct Case {
        int left;
        const char* price;
        bool gray;
        int sent;
    };
    // Five a day at 50: two left means the fourth purchase, 200.
    const Case cases[] = {{5, "50 / 1000", false, 1}, {2, "200 / 1000", false, 1}, {0, "0 / 1000", true, 0}};
    // The price is 50 times the number of the next purchase. With 5 left it is the first, 1 x 50 =
    // 50; with 2 left three are gone, so 4 x 50 = 200; with 0 left nothing can be bought and the
    // price reads 0. No reply is delivered here, so the gems shown stay at 1000.
    for (const Case& c : cases) {
        island->m_LimitBuyDaffodil = c.left;
        const int before = Count(DataSender::CELESTIAL_BUY_DAFFODIL);
        PopupBuyDaffodil* popup = PopupBuyDaffodil::ShowUp();
        ASSERT_NE(popup, nullptr);
        RunFrames(2);
        EXPECT_EQ(Text(popup->m_FeeBuy), c.price) << c.left;
        EXPECT_EQ(Text(popup->m_LimitBuy), "Left: " + std::to_string(c.left)) << c.left;
        EXPECT_EQ(Shown(popup->m_BuyGray), c.gray) << c.left;
        // Calls the handler itself and not the button, so the refusal with nothing left has to
        // come from the handler and does not rest on the grey cover.
        popup->BuyDaffodil();
        RunFrames(1);
        EXPECT_EQ(Count(DataSender::CELESTIAL_BUY_DAFFODIL) - before, c.sent) << c.left;
        // The message popup appears just when no request was sent: a purchase that goes out waits
        // for its reply without one.
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>() != nullptr, c.sent == 0) << c.left;
        for (auto* p : engine::SceneObject::FindAll<BasePopup>()) engine::Destroy(p->sceneObject());
        RunFrames(1);
    }
}

TEST_F(IslandPopupsTest, APurchaseReplyToastsAndCloses) {
    PopupBuyDaffodil* popup = PopupBuyDaffodil::ShowUp();
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    // The gem balance is in the middle: 1000 - 100 = 900.
    Deliver(DataSender::CELESTIAL_BUY_DAFFODIL, islandtest::Vector({2, 900, -100}));
    RunFor(1);
    EXPECT_EQ(Toast::LastText(), "Bought");
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 900);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupBuyDaffodil>(), nullptr);
}

TEST_F(IslandPopupsTest, TheMineUpgradeWithoutGoldAndStoneToastsBothAndSendsNothing) {
    GameContext::GetIntance().m_Gold = 0;
    GameContext::GetIntance().m_StoneOfVoid = 0;
    PopupUpgradeMine* popup = PopupUpgradeMine::ShowUp(island->GetMineById(1));
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    const int toasts = Toast::ShownCount();
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonUpgrade"));
    // Both shortages are reported: the check does not end at the missing gold but goes on to the
    // stone, whose toast is therefore the last one.
    EXPECT_EQ(Toast::ShownCount() - toasts, 2);
    EXPECT_EQ(Toast::LastText(), "No stone");
    EXPECT_EQ(Count(DataSender::CELESTIAL_BUILDING_UPGRADE), 0);
}

TEST_F(IslandPopupsTest, TheMinePopupShowsItsLevelsAndTakesItsOwnUpgrade) {
    auto gem = island->GetMineById(3);
    PopupUpgradeMine* popup = PopupUpgradeMine::ShowUp(gem);
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    EXPECT_EQ(Text(popup->m_CurrLvl), "Lv.1");
    EXPECT_EQ(Text(popup->m_NextLvl), "Lv.2");
    EXPECT_EQ(Text(popup->m_TextOutput), "7/10");
    // At level 1 the mine gives 1 a day and holds 10; at level 2 it gives 2 and holds 20. The two
    // texts set the present level beside the next.
    EXPECT_EQ(Text(popup->m_TextMine1), "Out 1/day\nCap 10");
    EXPECT_EQ(Text(popup->m_TextMine2), "Out 2/day\nCap 20");
    ASSERT_TRUE(ClickIn(popup, "Content/BtnInfoNextLvl"));
    RunFrames(1);
    auto* info = engine::SceneObject::FindFirst<PopupInfoBuilding>();
    ASSERT_NE(info, nullptr);
    // The info popup repeats the next level's text, so both places must be built from the same
    // row.
    EXPECT_EQ(Text(info->m_Content), "Out 2/day\nCap 20");
    engine::Destroy(info->sceneObject());
    RunFrames(1);

    // This reply names mine 1, so the gem mine in the open popup keeps its level.
    Deliver(DataSender::CELESTIAL_BUILDING_UPGRADE, islandtest::Vector({1, 2, 2}));
    EXPECT_EQ(gem->m_Level, 1);
    Deliver(DataSender::CELESTIAL_BUILDING_UPGRADE, islandtest::Vector({3, 3, 3}));
    // The reply moves the mine from 1 to 3 in one go: the level is taken from the reply and not
    // counted up by one. The capacity follows it to 30.
    EXPECT_EQ(gem->m_Level, 3);
    EXPECT_EQ(gem->m_NumbCapacity, 30);
    EXPECT_EQ(Text(popup->m_CurrLvl), "Lv.3");
    EXPECT_EQ(Text(popup->m_TextLock), "Max");

    // The island's mine poll fills the open popup again.
    Deliver(DataSender::CELESTIAL_MINE_UPDATE, islandtest::Vector({3, 12, 30}));
    // The poll is {mine id, amount stored, capacity}, and the open popup shows the last two.
    EXPECT_EQ(Text(popup->m_TextOutput), "12/30");
}

TEST_F(IslandPopupsTest, TheFarmPopupCollectsAndUpgradesItsFarm) {
    // A second set of words, added on top of those from the setup. It has to come before the farm
    // is pressed, because the popup's texts are read as soon as it has opened.
    UseWords({{"LBL_UPGRADE", "Upgrade"},
              {"LBL_DAFFODIL_BUILD_NAME", "Daffodil Farm"},
              {"MSG_POUP_UPGRADE_REQ_TOWER_LEVEL", "Requires main tower level"},
              {"MSG_CELESTIAL_UPGRADE_DAFFODIL", "Daffodils"},
              {"LBL_MINUTE_2", "minutes"}},
             "English", "farm_words");
    ASSERT_TRUE(Click("Canvas/Map/Viewport/Content/BuildDaffodil"));
    RunFrames(2);
    auto* popup = engine::SceneObject::FindFirst<PopupUpgradeDaffodil>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->m_TextOutput), "3/20");
    EXPECT_EQ(Text(popup->m_TexrCurrLvl), "Lv.1");
    // This level's yield and the next one's, both read as words.
    EXPECT_EQ(Text(popup->m_TextInfo1), "Daffodils +1/30 minutes");
    // A higher level shortens the time and leaves the amount alone: 1 every 30 minutes becomes 1
    // every 20.
    EXPECT_EQ(Text(popup->m_TextInfo2), "Daffodils +1/20 minutes");
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonCollect"));
    EXPECT_EQ(Count(DataSender::GET_DAFFODIL), 1);
    Deliver(DataSender::GET_DAFFODIL, islandtest::Vector({3}));
    // The farm's own store is emptied by the reply, while the 3 collected go to the island's
    // total.
    EXPECT_EQ(Text(popup->m_TextOutput), "0");
    EXPECT_EQ(island->m_NumberDaffodil, 3);
    ASSERT_TRUE(ClickIn(popup, "Content/ButtonUpgrade"));
    auto sent = SentPayloads(DataSender::CELESTIAL_BUILDING_UPGRADE);
    ASSERT_EQ(sent.size(), 1u);
    // As with the houses, the request is the id and then the type: farm 105 of type 5.
    EXPECT_EQ(sent[0].aLong(), (Longs{105, 5}));
    Deliver(DataSender::CELESTIAL_BUILDING_UPGRADE, islandtest::Vector({105, 5, 2}));
    EXPECT_EQ(island->GetBuildingByType(5)->m_Level, 2);
    EXPECT_EQ(Text(popup->m_TexrCurrLvl), "Lv.2");
    // The next step needs tower 3 and the tower is at 2: the lock reads as words.
    EXPECT_TRUE(Shown(popup->m_Lock));
    // The sentence is put together from three entries and the needed level. The farm's name and
    // the requirement are stored with capitals and have to be turned to lower case after the first
    // word.
    EXPECT_EQ(Text(popup->m_TextLock), "Upgrade daffodil farm requires main tower level 3");
}

}  // namespace
