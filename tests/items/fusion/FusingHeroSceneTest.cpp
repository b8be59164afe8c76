// The hero fusion screen on its widgets against scripted replies: the status asked at every visit (810),
// the opening cases by requested target, the faction and type tabs with their titles, the red dots and
// locks of the target heads, a fusion reply (230, 811) with its removal before the reward, 1.5 s of
// blocked input and the cleared stage, the SS count raised only by the 811 reply, and the way out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/gates/GateWayID.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "heroes/HeroHeadUI.h"
#include "home/HubEntries.h"
#include "items/fusion/FuseHeroSS.h"
#include "items/fusion/FusingHeroScene.h"
#include "items/fusion/FusingStage.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "items/fusion/PanelInfoFuseSS.h"
#include "items/fusion/PanelLegendFusing.h"
#include "net/NetTestSupport.h"
#include "net/proto/Messages.h"
#include "startup/HandTutorial.h"
#include "startup/PanelTutorialKeyHole.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/DbFixture.h"
#include "state/context/StaticData.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"

namespace {

using Ids = std::vector<int64_t>;
using Keys = std::vector<int>;

// [3600] then target 60 (0 of 2, two of key 40) and target 61 (1 of 1, used up).
engine::Bytes Status() {
    // Rows after the first read: target key, fusions done, fusions allowed, then a food key and
    // how many of it one fusion takes. In the row of 60 the two 2s are different things: the first
    // is the limit behind the "0/2" on the SS panel, the last is the number of key 40 heroes the
    // recipe asks for.
    pbdson::ListCommonVector list;
    for (std::vector<int64_t> v : {std::vector<int64_t>{3600}, {60, 0, 2, 40, 2}, {61, 1, 1, 41, 1}})
        list.aVector().push_back(nettest::Longs(v));
    return NetworkController::Selialize(list);
}

// The screen's data lives in process-wide state (StaticData, DbManager, PlayerInventory) that
// outlasts a test, so it is reset both before and after each one. A test that writes further
// StaticData fields has to restore them itself.
class FusingHeroSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        RevealTemplates::RegisterAll();
        PopupBlockTouch::RegisterTemplate();
        PopupHelp::RegisterTemplate();
        HandTutorial::RegisterTemplates();
        FusingHeroScene::RegisterScene();
        // The home scene is a bare canvas. Tests load it to leave the fusion screen or to start
        // from the hub, and look no further than its name as the active scene.
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        using dbfixture::AddHero;
        // Normal targets 50 (forest, from 40) and 51 (dark, from 41); 52 is not released, 53 has no
        // four-star form; 60 and 61 are the server's SS targets.
        AddHero(40, 4, HeroFaction::FOREST);
        AddHero(41, 4, HeroFaction::DARK);
        // Key 30 needs a record because OwnMaterialsOf50 makes the three-star materials from it.
        AddHero(30, 3, HeroFaction::FOREST);
        // All six targets start as released; the loop after this one takes 52 back. Keys 52 and 53
        // then each miss exactly one condition: 52 has its star link but is not released, 53 is
        // released but has no link. Both are light, which is why the light tab lists nothing.
        for (auto [key, faction] : {std::pair{50, HeroFaction::FOREST},
                                    {51, HeroFaction::DARK},
                                    {52, HeroFaction::LIGHT},
                                    {53, HeroFaction::LIGHT},
                                    {60, HeroFaction::ABYSS},
                                    {61, HeroFaction::SHADOW}})
            AddHero(key, 5, faction)->m_Release = 1;
        for (auto& hero : DbManager::GetInstance().m_ListHeroModel)
            if (hero->m_HeroKey == 52) hero->m_Release = 0;
        // A link runs from the four-star key to the five-star key it becomes. The screen's normal
        // targets and their recipes rest on these links, so without them 50 and 51 would not be
        // listed either.
        dbfixture::AddStarLink(40, 50, 0, 0);
        dbfixture::AddStarLink(41, 51, 0, 0);
        dbfixture::AddStarLink(42, 52, 0, 0);
        // The weapon that one consumed hero wears in the fusion reply test.
        dbfixture::AddEquipment(201);
        UseWords({{"LBL_ALL", "All"},
                  {"MSG_FUSE_SS", "Only {0} a period"},
                  {FusingStage::kNotFilledKey, "Fill every slot"},
                  {PanelInfoFuseSS::kRefreshKey, "Renews in "}});
        // The status and the requested target are what a visit starts from. A leftover request
        // would open another tab, and a leftover status would fill the list before the 810 reply.
        StaticData::m_FuseHeroSS = nullptr;
        StaticData::m_CurrFusingHero = 0;
    }
    void TearDown() override {
        StaticData::m_FuseHeroSS = nullptr;
        StaticData::m_CurrFusingHero = 0;
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }

    // The player's forest materials of 50: two of 40 (4 stars), six four-star and four three-star ones.
    static void OwnMaterialsOf50(bool oneShort = false) {
        // Appends to the inventory without clearing it, so a caller that wants exactly this set
        // empties the list first. Ids follow the order of creation: 1 and 2 for the first entry, 3
        // to 8 for the four-star entry, 9 to 12 for the three-star one. The position in the list
        // is the id less one.
        auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
        int64_t id = 1;
        auto own = [&](int key, int star, int count) {
            for (int i = 0; i < count; ++i) {
                auto hero = DbManager::GetInstance().GetHeroModelCopy(key);
                hero->m_HeroId = id++;
                hero->m_Star = star;
                hero->m_Faction = HeroFaction::FOREST;
                // The id has already moved on here, so hero 1 gets level 12 and hero 12 gets level
                // 23.
                hero->m_Level = 10 + static_cast<int>(id);
                heroes.push_back(hero);
            }
        };
        own(40, 4, 2);
        // These six have key 40 as well, so they would also fit the first entry of the recipe. The
        // check for enough material must not count one hero in both entries.
        own(40, 4, 6);
        own(30, 3, oneShort ? 3 : 4);
    }

    // Opens the screen as a player would reach it. The request is stored before the scene loads,
    // because the screen reads it while opening, and the frames let the scene start and send its
    // 810 before the reply arrives. With answer false the caller delivers the reply itself. The
    // result is null when no such scene came up, so callers assert on it first.
    FusingHeroScene* Enter(int64_t requested = 0, bool answer = true) {
        StaticData::m_CurrFusingHero = requested;
        engine::SceneManager::LoadScene(FusingHeroScene::kSceneName);
        RunFrames(3);
        auto scenes = engine::SceneObject::FindAll<FusingHeroScene>();
        if (scenes.empty()) return nullptr;
        if (answer) Deliver(810, Status());
        return scenes[0];
    }
    // Reads the cells in display order and stops at the first index for which the pool has no
    // object, so an empty list gives an empty vector. Comparisons against it therefore check the
    // order of the heads as well as their keys.
    static Keys GridKeys(FusingHeroScene& scene) {
        Keys keys;
        for (int i = 0;; ++i) {
            engine::SceneObject* go = scene.m_PoolGrid->getGameObject(i);
            if (!go) break;
            keys.push_back(go->Get<HeroHeadClickable>()->m_HeroModel->m_HeroKey);
        }
        return keys;
    }
    static std::vector<bool> TabsOn(TabManager& tabs) {
        std::vector<bool> on;
        for (auto& b : tabs.m_LstButtonTab) on.push_back(b->m_IsOn);
        return on;
    }
    // The mark of a selected head is a tag on its model, read here from the filtered list. A hero
    // that the current tabs leave out is not reported.
    static Keys Marked(FusingHeroScene& scene) {
        Keys keys;
        for (auto& h : scene.m_LstHeroModelFilter)
            if (h->m_ExtraTag == 1) keys.push_back(h->m_HeroKey);
        return keys;
    }
};

TEST_F(FusingHeroSceneTest, EveryVisitAsksForTheStatusAndListsNothingUntilItComes) {
    FusingHeroScene* scene = Enter(0, false);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SentActions().size(), 1u);
    EXPECT_EQ(SentActions()[0].id, 810);
    EXPECT_EQ(GridKeys(*scene), Keys{});
    Deliver(810, Status());
    EXPECT_EQ(GridKeys(*scene), (Keys{50, 51}));
    ASSERT_NE(StaticData::m_FuseHeroSS, nullptr);
    // Leaving drops the status, so the next visit asks again.
    engine::SceneManager::LoadScene("Home2Scene");
    RunFrames(2);
    EXPECT_EQ(StaticData::m_FuseHeroSS, nullptr);
    Enter(0, false);
    // The record of sent actions spans both visits and may hold other requests, so just the 810s
    // are counted: one for each visit.
    int asked = 0;
    for (const auto& action : SentActions()) asked += action.id == 810;
    EXPECT_EQ(asked, 2);
}

TEST_F(FusingHeroSceneTest, TheRequestedTargetDecidesHowTheScreenOpens) {
    struct Case {
        const char* name;
        int64_t requested;
        int type;
        Keys shown;
        Keys marked;
        std::string toast;  // empty: none
    };
    // A requested target selects itself only when it is an SS target with fusions left. Requesting
    // 51 merely opens the normal list, with nothing marked. Requesting 61 opens the SS list, but
    // its 1 of 1 is used up, so the lock answers with its toast and the stage stays empty.
    const Case cases[] = {
        {"no request", 0, FusingHeroScene::FUSE_NORMAL, {50, 51}, {}, ""},
        {"a normal target", 51, FusingHeroScene::FUSE_NORMAL, {50, 51}, {}, ""},
        {"an SS target", 60, FusingHeroScene::FUSE_SS, {60, 61}, {60}, ""},
        {"a hero that is neither", 40, FusingHeroScene::FUSE_NORMAL, {50, 51}, {}, ""},
        // Last: the lock's toast stays the last one shown.
        {"an SS target used up", 61, FusingHeroScene::FUSE_SS, {60, 61}, {}, "Only 1 a period"},
    };
    // Each round loads the scene anew, so no selection or tab carries over; the last toast does,
    // which is why the order of the cases matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FusingHeroScene* scene = Enter(c.requested);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->m_TypeFuse, c.type);
        EXPECT_EQ(scene->m_FusingStage->m_TypeFuse, c.type);
        EXPECT_EQ(GridKeys(*scene), c.shown);
        EXPECT_EQ(Marked(*scene), c.marked);
        // With no faction picked, all six faction tabs read as on. That is the state for "All",
        // not a sixfold filter.
        EXPECT_EQ(TabsOn(*scene->m_TabMngFaction), std::vector<bool>(6, true));
        EXPECT_EQ(scene->m_TabMngTypeFusing->m_CurrentTabIdActive, c.type);
        EXPECT_EQ(scene->m_TextTitle->sceneObject()->activeSelf(), c.type == FusingHeroScene::FUSE_NORMAL);
        EXPECT_EQ(scene->m_TextTitle->text(), "All");
        EXPECT_EQ(scene->m_PanelInfoFuseSS->sceneObject()->activeSelf(), c.type == FusingHeroScene::FUSE_SS);
        // (A figure without art may toast its own line.)
        if (c.toast.empty()) {
            EXPECT_NE(Toast::LastText(), "Only 1 a period");
        } else {
            EXPECT_EQ(Toast::LastText(), c.toast);
        }
        // The stage holds a target exactly when a head is marked; the two must change together.
        EXPECT_EQ(scene->m_FusingStage->m_HeroFusing != nullptr, !c.marked.empty());
    }
}

TEST_F(FusingHeroSceneTest, TabsNarrowTheListAndTitleIt) {
    FusingHeroScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    struct Case {
        const char* path;
        Keys shown;
        std::string title;
        bool titleShown;
        bool panelShown;
    };
    const std::string forest = ResourceHelper::GetHeroFactionName(HeroFaction::FOREST);
    // The rows are one run of clicks on a single scene, so each starts where the one before it
    // ended and they cannot be reordered. Clicking the SS tab while light is active shows both 60
    // and 61 under "All", because changing the type also drops the faction. On the SS side the
    // title still gets its text although it is hidden.
    const Case cases[] = {
        {"TabFaction/TabForest", {50}, forest, true, false},
        {"TabFaction/TabDark", {51}, ResourceHelper::GetHeroFactionName(HeroFaction::DARK), true, false},
        {"TabFaction/TabDark", {50, 51}, "All", true, false},  // the active tab again: all
        {"TabFaction/TabLight", {}, ResourceHelper::GetHeroFactionName(HeroFaction::LIGHT), true, false},
        {"TabTypeFusing/TabSS", {60, 61}, "All", false, true},
        {"TabFaction/TabAbyss", {60}, ResourceHelper::GetHeroFactionName(HeroFaction::ABYSS), false, true},
        {"TabTypeFusing/TabNormal", {50, 51}, "All", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(Click(std::string("Canvas/") + c.path));
        EXPECT_EQ(GridKeys(*scene), c.shown);
        EXPECT_EQ(scene->m_TextTitle->text(), c.title);
        EXPECT_EQ(scene->m_TextTitle->sceneObject()->activeSelf(), c.titleShown);
        EXPECT_EQ(scene->m_PanelInfoFuseSS->sceneObject()->activeSelf(), c.panelShown);
        // The count on the SS panel belongs to a selected target. No row selects one, so the
        // number stays hidden even while the panel itself shows.
        EXPECT_FALSE(scene->m_PanelInfoFuseSS->m_goNumber->activeSelf());
        EXPECT_EQ(Marked(*scene), Keys{});
        EXPECT_EQ(scene->m_FusingStage->m_HeroFusing, nullptr);
    }
}

TEST_F(FusingHeroSceneTest, HeadsShowRedDotsAndLocksByType) {
    OwnMaterialsOf50();
    // One of the two heroes of key 40 kept locked still counts for the SS red dot.
    PlayerInventory::GetInstance().m_LstHeroModel[0]->m_LockedInList = true;
    FusingHeroScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    struct Case {
        int type;
        int key;
        bool notify;
        bool locked;
    };
    // Rows are grouped by type so that the loop changes tab just once, between 51 and 60. Target
    // 60 gets its dot from four-star heroes of key 40 although its recipe entry names five stars,
    // so the SS dot goes by the key. Target 51 has no hero of key 41 to work with, and 61 is
    // locked by its used-up count.
    const Case cases[] = {
        {FusingHeroScene::FUSE_NORMAL, 50, true, false},
        {FusingHeroScene::FUSE_NORMAL, 51, false, false},
        {FusingHeroScene::FUSE_SS, 60, true, false},
        {FusingHeroScene::FUSE_SS, 61, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (scene->m_TypeFuse != c.type) scene->OnTabActive(0, c.type);
        HeroHeadClickable* head = scene->CellOfKey(c.key);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->IsNotify(), c.notify);
        EXPECT_EQ(head->IsLocked(), c.locked);
    }
    // The loop ended on the SS tab, so 61 has a cell here. The text is the MSG_FUSE_SS word with
    // the target's limit, 1, put in.
    EXPECT_EQ(scene->CellOfKey(61)->m_LockDesc, "Only 1 a period");
    EXPECT_TRUE(FusingHeroScene::CheckNotifyFuseSS(60));
    // One hero of key 40 is left where 60 needs two. The check reads the inventory when it is
    // called, so the result changes without reloading the screen. Key 99 is in no row of the
    // status and gives false rather than failing.
    PlayerInventory::GetInstance().m_LstHeroModel.resize(1);
    EXPECT_FALSE(FusingHeroScene::CheckNotifyFuseSS(60));
    EXPECT_FALSE(FusingHeroScene::CheckNotifyFuseSS(99));
}

TEST_F(FusingHeroSceneTest, SelectingATargetFillsTheStageWithItsRecipe) {
    FusingHeroScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    scene->CellOfKey(51)->OnHeroClick();
    EXPECT_EQ(Marked(*scene), (Keys{51}));
    EXPECT_TRUE(scene->CellOfKey(51)->IsChecked());
    ASSERT_NE(scene->m_FusingStage->m_FusingSet, nullptr);
    EXPECT_EQ(scene->m_FusingStage->m_FusingSet->m_LstFusingSlotData.size(), 3u);
    // An SS target's recipe: one five-star entry per food key; the panel shows its count.
    ASSERT_TRUE(Click("Canvas/TabTypeFusing/TabSS"));
    scene->CellOfKey(60)->OnHeroClick();
    // Taken after the click on 60, since selecting a target gives the stage another recipe and a
    // reference into the one of 51 would no longer be the right list.
    const auto& ss = scene->m_FusingStage->m_FusingSet->m_LstFusingSlotData;
    ASSERT_EQ(ss.size(), 1u);
    EXPECT_EQ(ss[0].m_HeroKey, 40);
    EXPECT_EQ(ss[0].m_HeroStar, 5);
    EXPECT_EQ(ss[0].m_NumberRequire, 2);
    EXPECT_TRUE(scene->m_PanelInfoFuseSS->m_goNumber->activeSelf());
    // This is fusions done over fusions allowed, not materials placed over materials needed,
    // though the latter would also read 0 of 2 here.
    EXPECT_EQ(scene->m_PanelInfoFuseSS->m_number->text(), "0/2");
}

TEST_F(FusingHeroSceneTest, AFusionReplyRemovesTheHeroesThenRevealsTheRewardAfterTheBlock) {
    OwnMaterialsOf50();
    auto& inventory = PlayerInventory::GetInstance();
    // Index 3 is hero 4, which goes into the second slot. The first consumed hero keeps its gear,
    // so a weapon on hero 1 would not take the path that gives gear back.
    inventory.m_LstHeroModel[3]->m_WeaponKey = 201;  // a consumed hero that is not the first
    FusingHeroScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    scene->CellOfKey(50)->OnHeroClick();
    FusingStage& stage = *scene->m_FusingStage;
    // The ids follow the order in which OwnMaterialsOf50 made the heroes, and each slot gets
    // exactly the number its entry asks for: 2, 6 and 4. One more or one less and the button would
    // send nothing.
    const std::vector<Ids> placed = {{1, 2}, {3, 4, 5, 6, 7, 8}, {9, 10, 11, 12}};
    for (size_t i = 0; i < placed.size(); ++i)
        stage.m_LstHeroMaterialSlot[i]->m_LstMaterialHeroId = placed[i];
    ASSERT_TRUE(Click("Canvas/Background/Stage/ButtonFuse"));
    RunFrames(1);
    ASSERT_EQ(SentPayloads(230).size(), 1u);
    // The made hero comes first as a push, then the reply with its reward.
    pbdson::PbListHero made;
    pbdson::PbHero hero;
    hero.set_id(500);
    hero.set_heroId(50);
    hero.set_star(5);
    made.aHero().push_back(hero);
    // Queued ahead of the 230 reply, so hero 500 is already in the inventory when the twelve
    // materials are removed and the reward is looked at.
    net->QueueReceivedAction(nettest::Action(1004, NetworkController::Selialize(made)));
    Deliver(230, NetworkController::Selialize(nettest::Longs({5, 500, 50})));
    // Removal happens as soon as the reply is handled, well before the reveal: the twelve
    // materials are gone and the pushed hero is what remains.
    Ids left;
    for (auto& h : inventory.m_LstHeroModel) left.push_back(h->m_HeroId);
    EXPECT_EQ(left, Ids{500});
    EXPECT_TRUE(Shows("Canvas/PopupBlockTouch(Clone)") ||
                !engine::SceneObject::FindAll<PopupBlockTouch>().empty());
    EXPECT_TRUE(engine::SceneObject::FindAll<PopupShowBonusEffect>().empty());
    // The selection is dropped at once, while the stage itself keeps its target until the block
    // ends.
    EXPECT_EQ(Marked(*scene), Keys{});
    EXPECT_EQ(scene->currentHeroClick, nullptr);
    // 1.4 s falls just short of the 1.5 s block and the next 0.2 s crosses it, which pins the
    // reveal to between 1.4 and 1.6 s after the reply.
    RunFor(1.4f);
    EXPECT_TRUE(engine::SceneObject::FindAll<PopupShowBonusEffect>().empty());
    EXPECT_FALSE(engine::SceneObject::FindAll<PopupBlockTouch>().empty());
    RunFor(0.2f);
    auto popups = engine::SceneObject::FindAll<PopupShowBonusEffect>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(stage.m_HeroFusing, nullptr);
    EXPECT_FALSE(stage.m_LstHeroMaterialSlot[0]->sceneObject()->activeSelf());
    // The red dot of 50 is gone with its materials.
    EXPECT_FALSE(scene->CellOfKey(50)->IsNotify());
    // The made hero's fresh data is asked.
    EXPECT_EQ(SentPayloads(207).back().aLong(), Ids{500});
}

TEST_F(FusingHeroSceneTest, TheSSCountRisesWithTheReplyNotWithTheRequest) {
    FusingHeroScene* scene = Enter(60);
    ASSERT_NE(scene, nullptr);
    FusingStage& stage = *scene->m_FusingStage;
    // Fills the single slot of the SS recipe and presses the button. The inventory is empty in
    // this test: ids 7 and 8 belong to no owned hero, and sending depends on the number of placed
    // ids alone. A failed ASSERT in here leaves just the lambda, so the checks after each call are
    // what stop or report.
    auto fuse = [&] {
        stage.m_LstHeroMaterialSlot[0]->m_LstMaterialHeroId = {7, 8};
        ASSERT_TRUE(Click("Canvas/Background/Stage/ButtonFuse"));
        RunFrames(1);
    };
    fuse();
    ASSERT_EQ(SentPayloads(811).size(), 1u);
    // The target's key leads and the consumed ids follow. The 811 request names its target, unlike
    // 230, which carries material ids alone.
    EXPECT_EQ(SentPayloads(811)[0].aLong(), (Ids{60, 7, 8}));
    EXPECT_EQ(StaticData::m_FuseHeroSS->GetInfoHeroFuse(60)->m_number, 0);
    // Refused: count and lock stay.
    pbdson::CommonVector refusal;
    refusal.aString() = {"Not now"};
    // Action 1 carries a refusal as a text. It must leave the count untouched, or a refused fusion
    // would use up one of the period's two.
    Deliver(1, NetworkController::Selialize(refusal));
    EXPECT_EQ(StaticData::m_FuseHeroSS->GetInfoHeroFuse(60)->m_number, 0);
    EXPECT_FALSE(scene->CellOfKey(60)->IsLocked());
    fuse();
    // An empty reply is enough: the count goes up because the 811 arrived, not because of anything
    // in it.
    Deliver(811, NetworkController::Selialize(nettest::Longs({})));
    EXPECT_EQ(StaticData::m_FuseHeroSS->GetInfoHeroFuse(60)->m_number, 1);
    EXPECT_EQ(scene->m_PanelInfoFuseSS->m_number->text(), "1/2");
    // Past the 1.5 s block the stage is cleared, and the count goes with the selection. Target 60
    // stays open because 1 of its 2 fusions is left.
    RunFor(1.6f);
    EXPECT_FALSE(scene->m_PanelInfoFuseSS->m_goNumber->activeSelf());
    EXPECT_FALSE(scene->CellOfKey(60)->IsLocked());
}

TEST_F(FusingHeroSceneTest, BackGoesHomeAndForgetsTheRequestedTarget) {
    FusingHeroScene* scene = Enter(51);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    // The request is forgotten on the click itself, before any frame runs, whereas the status goes
    // once the scene has been left. A request kept here would steer the next visit to the same
    // target.
    EXPECT_EQ(StaticData::m_CurrFusingHero, 0);
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
    EXPECT_EQ(StaticData::m_FuseHeroSS, nullptr);
}

}  // namespace

namespace {

TEST_F(FusingHeroSceneTest, TheHubsFusionEntriesReachTheScene) {
    struct Case {
        const char* name;
        std::function<bool()> go;
    };
    StaticData::m_CurrentQuestId = 12;  // past the fusion gate's quest
    const Case cases[] = {
        {"the bottom bar's button", [] { return HubEntries::Scene(FusingHeroScene::kSceneName); }},
        {"gateway 12", [] { return HubEntries::Go(TeleportEx::GateWayID::FusingHeroScene); }},
    };
    // Both ways in start from the home scene, so the second case cannot pass merely because the
    // first left the fusion screen open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneManager::LoadScene("Home2Scene");
        RunFrames(2);
        EXPECT_TRUE(c.go());
        RunFrames(2);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), FusingHeroScene::kSceneName);
        EXPECT_FALSE(log.Contains(engine::LogType::Warning, HubEntries::kNotAvailableLog));
    }
    // The fixture's TearDown does not touch the quest id, so it is put back here to keep the
    // gate's state out of other tests.
    StaticData::m_CurrentQuestId = 0;
}

TEST_F(FusingHeroSceneTest, EnoughMaterialTakesDistinctHeroesEntryByEntry) {
    struct Case {
        const char* name;
        std::function<void()> change;  // applied to the full set of materials of 50
        bool enough;
    };
    auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
    // Positions in the full set: 0 and 1 are for the first entry, 2 to 7 for the four-star entry,
    // 8 to 11 for the three-star one. Twelve heroes serve twelve places, so every change that
    // spoils one hero leaves the recipe one short. Erasing index 3 leaves seven of key 40: two for
    // the first entry and five where six are needed.
    const Case cases[] = {
        {"every entry served", [] {}, true},
        {"locked heroes count", [&] { heroes[4]->m_LockedInList = true; }, true},
        {"one three-star short", [&] { heroes.pop_back(); }, false},
        // The two of key 40 serve the first entry; the four-star entry then lacks one.
        {"a four-star of key 40 is not counted twice", [&] { heroes.erase(heroes.begin() + 3); }, false},
        {"the key at another star", [&] { heroes[0]->m_Star = 5; }, false},
        {"another faction", [&] { heroes[5]->m_Faction = HeroFaction::DARK; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes edit the list in place, so it is emptied and refilled in every round.
        // Without this the removals would add up and OwnMaterialsOf50 would append a second set.
        heroes.clear();
        OwnMaterialsOf50();
        c.change();
        EXPECT_EQ(FusingHeroScene::CheckIfEnoughMatterialHeroToFused(50), c.enough);
    }
    EXPECT_FALSE(FusingHeroScene::CheckIfEnoughMatterialHeroToFused(40));  // no recipe
}

TEST_F(FusingHeroSceneTest, TutorialStepsPointAtTheirButtons) {
    FusingHeroScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The pointing hand is attached as a direct child of its target. One that is already being
    // destroyed still sits in the child list for a while and is not counted, and a null target
    // simply gives false.
    auto hasHand = [](engine::SceneObject* target) {
        for (int i = 0; target && i < target->childCount(); ++i)
            if (target->GetChild(i)->Get<PanelTutorialKeyHole>() && !target->GetChild(i)->IsDestroying())
                return true;
        return false;
    };
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_FUSION_PICK_WIN_CLASS));
    EXPECT_TRUE(hasHand(scene->m_BtnTabWindClass->sceneObject()));
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_FUSION_CLICK_FUSE));
    EXPECT_TRUE(hasHand(scene->m_BtnFuse->sceneObject()));
    // Found by key in the grid, so the step works only while the tab shown lists that hero; here
    // the normal tab holds 51.
    scene->ReciveTutorial(std::make_shared<TutorialCombieShardHero>(51));
    EXPECT_TRUE(hasHand(scene->CellOfKey(51)->sceneObject()));
    // A key no cell shows drops the tutorial.
    TutorialManager::GetInstance().m_CurrentTutorial = std::make_shared<TutorialManager::StepList>(
        TutorialManager::StepList{std::make_shared<TutorialCombieShardHero>(99)});
    // The manager was given this one-step list just before, so being completed afterwards is the
    // work of the scene, which gives the tutorial up instead of leaving the player waiting for a
    // hand that has no place to point at.
    scene->ReciveTutorial(std::make_shared<TutorialCombieShardHero>(99));
    EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());
}

TEST_F(FusingHeroSceneTest, HelpByTypeAlsoTogglesTheLegendOfASelectedTarget) {
    FusingHeroScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Click("Canvas/ButtonHelp"));
    EXPECT_TRUE(log.Contains("----- Request help:help_fuse_hero"));
    // With no target selected, help opens its popup but leaves the legend hidden. Once 50 is
    // selected the same call shows both.
    EXPECT_FALSE(scene->m_FusingStage->m_PanelLegend->sceneObject()->activeSelf());
    scene->CellOfKey(50)->OnHeroClick();
    scene->HelpClick();  // the help popup covers the button now
    EXPECT_TRUE(scene->m_FusingStage->m_PanelLegend->sceneObject()->activeSelf());
    // SS fusion's help is a text of its own.
    scene->OnTabActive(0, FusingHeroScene::FUSE_SS);
    // Popups from the earlier help calls may still be open, so the check is for one more than
    // before rather than for a fixed number.
    const size_t helps = engine::SceneObject::FindAll<PopupHelp>().size();
    scene->HelpClick();
    EXPECT_EQ(engine::SceneObject::FindAll<PopupHelp>().size(), helps + 1);
}

}  // namespace
