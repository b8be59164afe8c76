// The home island on its widgets against scripted replies: the status drawn (houses by the tower,
// pits by type), the daffodil regeneration on a driven clock, the mine poll and what re-arms it, the
// collect bubbles, the visit time kept for the world map's red dot, and the raid-zone return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IslandTestSupport.h"
#include "campaign/CelestialModel.h"
#include "campaign/CelestialScene.h"
#include "campaign/MineController.h"
#include "campaign/TechBuildingController.h"
#include "campaign/island/PopupBuyDaffodil.h"
#include "campaign/island/PopupMakeBuilding.h"
#include "campaign/island/PopupUpgradeMine.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "events/Popup7Days.h"
#include "frame/FrameTestScene.h"
#include "frame/ScreenBoxes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/SettingManager.h"
#include "items/DropPositionType.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"

namespace {

using islandtest::Longs;

// Each test enters the scene, delivers a status reply and then reads the widgets. What a test
// wants the scene to find on waking, such as the static flags or a changed table, has to be set
// before Enter.
class CelestialSceneTest : public islandtest::IslandSceneFixture {
protected:
    void SetUp() override {
        IslandSceneFixture::SetUp();
        UseWords({{"LBL_MINE_GOLD", "Gold Mine"}, {"LBL_BUILDING_AGI", "Research"}});
        // The visit time is stored under a key that begins with the user name, so the name has to
        // be known before the scene wakes.
        GameContext::GetIntance().m_Username = "ann";
    }
    void TearDown() override {
        // Both are statics that tests set before Enter and the scene normally resets. If a test
        // stops early they would carry over and change how the next test's scene opens.
        StaticData::m_CelesOldPos = false;
        Popup7Days::m_PositonTarget = DropPositionType::NONE;
        IslandSceneFixture::TearDown();
    }
};

TEST_F(CelestialSceneTest, StartingAsksForTheIslandAndTheReplyDrawsIt) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Count(DataSender::CELESTIAL_STATUS), 1);
    // The scene owns a fixed number of pit widgets from the start. They stay hidden until the
    // reply says which pits exist.
    ASSERT_EQ(scene->m_ListMine.size(), static_cast<size_t>(CelestialScene::kPits));
    for (auto& mine : scene->m_ListMine) EXPECT_FALSE(mine->sceneObject()->activeSelf());

    Deliver(DataSender::CELESTIAL_STATUS, islandtest::Status(islandtest::SampleStatus()));
    ASSERT_NE(GameContext::GetIntance().m_CelestialIsland, nullptr);
    // Tower 2: the research house needs 1 and shows, the military house needs 2 and shows too.
    EXPECT_TRUE(scene->m_AGIBuil->sceneObject()->activeSelf());
    EXPECT_TRUE(scene->m_MiliBuild->sceneObject()->activeSelf());
    // The label comes from the words set in SetUp, under LBL_BUILDING_AGI.
    EXPECT_EQ(scene->m_AGIBuil->m_TextName->text(), "Research");
    // The military house is not built: its empty lot shows.
    EXPECT_TRUE(Shown(scene->m_MiliBuild->m_Local));
    // The empty lot and the building are two objects of the same house, and just one of them shows
    // at a time.
    EXPECT_FALSE(Shown(scene->m_MiliBuild->m_GoBuilding));
    // The farm has 3 waiting: its bubble shows.
    EXPECT_TRUE(Shown(scene->m_DaffodilBuild->m_Progress));

    // Nothing has been collected in the gold mine yet, so its worker is shown and the collect
    // bubble is not. The gem mine below has 7 waiting and shows the reverse.
    const MineController& gold = *scene->m_ListMine[0];
    EXPECT_TRUE(gold.sceneObject()->activeSelf());
    EXPECT_EQ(gold.m_TextName->text(), "Gold Mine");
    EXPECT_TRUE(Shown(gold.m_AnimCollect));
    EXPECT_FALSE(Shown(gold.m_Progress));
    EXPECT_EQ(gold.m_AnimCollectData, "Spine/Mine/Worker_SkeletonData");
    EXPECT_TRUE(Shown(gold.m_Decor_1));
    // A pit of type -1 is visible but shows just its lot, unlike the fourth pit below, which the
    // reply does not list and which stays hidden altogether.
    const MineController& empty = *scene->m_ListMine[1];
    EXPECT_TRUE(Shown(empty.m_Local));
    EXPECT_FALSE(Shown(empty.m_GoBuilding));
    const MineController& gem = *scene->m_ListMine[2];
    EXPECT_TRUE(Shown(gem.m_Progress));
    EXPECT_FALSE(Shown(gem.m_AnimCollect));
    EXPECT_TRUE(Shown(gem.m_Decor_2));
    // The sample status has three pits, so the fourth widget stays off although the tower's limit
    // is 4.
    EXPECT_FALSE(scene->m_ListMine[3]->sceneObject()->activeSelf());
}

// The island's own buttons and its daffodil counter lie whole on the 1136 x 640 screen, apart; the
// raid zone is part of the map, at its left end: out of the map's view while the home shows, on the
// screen once the map is scrolled there.
TEST_F(CelestialSceneTest, TheIslandsButtonsLieOnTheScreenApart) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    std::vector<std::pair<std::string, const engine::SceneObject*>> controls;
    for (const char* path : {"Canvas/ButtonBack", "Canvas/ButtonHelp", "Canvas/ButtonSmash",
                             "Canvas/ButtonMoveToEnemy", "Canvas/GroupDaffodil/ButtonAddDaffodil"})
        controls.emplace_back(path, Find(path));
    // Comparing with an empty list makes a failing run print the faults themselves and not just
    // how many there were.
    EXPECT_EQ(screenboxes::Faults(controls), std::vector<std::string>{});

    engine::SceneObject* zone = scene->m_RaidZone->sceneObject();
    // As a child of the map's content the zone scrolls along with it, which is what the two
    // on-screen checks below rely on.
    EXPECT_EQ(zone->parent(), scene->contentMap->sceneObject());
    engine::SceneObject* island = zone->FindChild("Island0/ButtonIsland");
    ASSERT_NE(island, nullptr);
    EXPECT_FALSE(screenboxes::OnScreen(screenboxes::BoxOf(*island))) << "the home shows first";
    // Position 0 is the left end of the map; the home view lies at a negative x.
    scene->contentMap->SetAnchoredPosition({0, 0});
    RunFrames(1);
    EXPECT_TRUE(screenboxes::OnScreen(screenboxes::BoxOf(*island))) << screenboxes::BoxOf(*island);
}

TEST_F(CelestialSceneTest, AHouseBelowItsTowerRequirementIsHiddenAndTheFarmAlwaysShows) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    auto status = islandtest::SampleStatus();
    // The first number of the first vector is the tower level, lowered here from 2 to 1. That is
    // enough for the research house, which needs 1, but not for the military house, which needs 2.
    status[0][0] = 1;
    Deliver(DataSender::CELESTIAL_STATUS, islandtest::Status(status));
    EXPECT_TRUE(scene->m_AGIBuil->sceneObject()->activeSelf());
    EXPECT_FALSE(scene->m_MiliBuild->sceneObject()->activeSelf());
    EXPECT_TRUE(scene->m_DaffodilBuild->sceneObject()->activeSelf());
}

TEST_F(CelestialSceneTest, DaffodilsRegenerateOneAtATimeUpToTheStorage) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::CELESTIAL_STATUS, islandtest::Status(islandtest::SampleStatus()));
    CelestialModel& island = *GameContext::GetIntance().m_CelestialIsland;
    // With no daffodils left the label shows the time to the next one, 65 seconds as 00:01:05.
    // Further down, at 1 and at 20, it shows the count over the storage instead.
    EXPECT_EQ(scene->m_NumberDaffodil->text(), "00:01:05");
    // Leaves 35 of the 65 seconds to go, so nothing may have been added yet.
    RunFor(30);
    EXPECT_EQ(island.m_NumberDaffodil, 0);
    // 30 + 36 = 66 seconds, just past the countdown of 65.
    RunFor(36);
    EXPECT_EQ(island.m_NumberDaffodil, 1);
    EXPECT_EQ(scene->m_NumberDaffodil->text(), "1/20");
    // The next countdown starts from the full interval.
    EXPECT_GT(island.m_TimeCountdown.time, 590);

    // One below the storage: the last daffodil comes and no countdown follows.
    auto status = islandtest::SampleStatus();
    // Index 1 is the daffodil count and index 7 the seconds to the next one: 19 of 20 held, and
    // the last due in 2 seconds.
    status[0][1] = 19;
    status[0][7] = 2;
    // The checks below still read through the reference taken after the first reply, so they
    // depend on a second status filling the same model object and not putting a new one in its
    // place.
    Deliver(DataSender::CELESTIAL_STATUS, islandtest::Status(status));
    RunFor(3);
    EXPECT_EQ(island.m_NumberDaffodil, 20);
    EXPECT_LE(island.m_TimeCountdown.time, 0);
    // Longer than a full interval of 600 seconds, so a countdown that had wrongly started again
    // would have added a 21st by now.
    RunFor(700);
    EXPECT_EQ(island.m_NumberDaffodil, 20);
    EXPECT_EQ(scene->m_NumberDaffodil->text(), "20/20");
}

TEST_F(CelestialSceneTest, ALongPauseAddsExactlyOneDaffodil) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    auto status = islandtest::SampleStatus();
    // The first daffodil is due in 5 seconds, well inside the pause that follows.
    status[0][7] = 5;
    Deliver(DataSender::CELESTIAL_STATUS, islandtest::Status(status));
    // The clock jumps in one step, unlike RunFor, which plays the time through. The 10,000 seconds
    // cover the 5 that were left and 16 whole intervals of 600, which would make 17 daffodils.
    // That is below the storage of 20, so the single one expected cannot be the work of the cap.
    engine::Time::AdvanceRealtime(10'000);
    RunFrames(2);
    EXPECT_EQ(GameContext::GetIntance().m_CelestialIsland->m_NumberDaffodil, 1);
}

TEST_F(CelestialSceneTest, TheMinePollIsSentOnceAndOnlyItsRepliesRearmIt) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::CELESTIAL_STATUS, islandtest::Status(islandtest::SampleStatus()));
    // The poll falls due between 19 and 21 seconds after the status, and the two runs stop on
    // either side of that moment.
    RunFor(19);
    EXPECT_EQ(Count(DataSender::CELESTIAL_MINE_UPDATE), 0);
    RunFor(2);
    EXPECT_EQ(Count(DataSender::CELESTIAL_MINE_UPDATE), 1);
    // Nearly three more periods without a reply: an unanswered poll is not sent again.
    RunFor(60);
    EXPECT_EQ(Count(DataSender::CELESTIAL_MINE_UPDATE), 1);

    // Pit 1 now has 4 of 1000 collected, so the gold mine, which started with nothing, gets its
    // bubble.
    Deliver(DataSender::CELESTIAL_MINE_UPDATE, islandtest::Vector({1, 4, 1000}));
    EXPECT_TRUE(Shown(scene->m_ListMine[0]->m_Progress));
    // Count keeps adding up over the test, so 2 here means one new poll since the reply.
    RunFor(21);
    EXPECT_EQ(Count(DataSender::CELESTIAL_MINE_UPDATE), 2);

    // A dismantle re-arms it too, and empties its pit.
    Deliver(DataSender::CELESTIAL_DISMANTLE_MINE_FIELD, islandtest::Vector({3}));
    // Pit ids start at 1 and the widget list at 0, so pit 3 is the widget at index 2.
    EXPECT_EQ(GameContext::GetIntance().m_CelestialIsland->GetMineById(3)->m_TypeMine, -1);
    EXPECT_TRUE(Shown(scene->m_ListMine[2]->m_Local));
    RunFor(21);
    EXPECT_EQ(Count(DataSender::CELESTIAL_MINE_UPDATE), 3);
}

TEST_F(CelestialSceneTest, CollectingHidesTheBubbleBeforeTheReply) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::CELESTIAL_STATUS, islandtest::Status(islandtest::SampleStatus()));
    // Pit2 is the third pit, the gem mine with id 3 and 7 waiting.
    ASSERT_TRUE(Click("Canvas/Map/Viewport/Content/Pits/Pit2/Progress"));
    auto sent = SentPayloads(DataSender::CELESTIAL_GET_MINE_FIELD);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (Longs{3, 3}));
    // No reply has been delivered at this point, so hiding the bubble and setting the count to 0
    // are the work of the tap alone. A second tap would find nothing to collect.
    EXPECT_FALSE(Shown(scene->m_ListMine[2]->m_Progress));
    EXPECT_EQ(GameContext::GetIntance().m_CelestialIsland->GetMineById(3)->m_NumberCollected, 0);

    // The reward flies up as labels, one after another, each fading once the next shows.
    for (int key : {ItemConsumable::ITEM_KEY_GEM, ItemConsumable::ITEM_KEY_GOLD}) {
        // Gem and gold get their rows before the reply that grants both of them arrives.
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        DbManager::GetInstance().m_ListItemConsumable.push_back(item);
    }
    // Two groups of three numbers, one for each reward and so one for each label. The middle
    // number is the new total, which is why the gems end up at 1007; the last, 7, is what the pit
    // had waiting.
    Deliver(DataSender::CELESTIAL_GET_MINE_FIELD, islandtest::Vector({2, 1007, 7, 1, 5100, 100}));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 1007);
    // The first label appears with the reply; the second joins it within 1.3 seconds while the
    // first is still there. Four seconds later both have removed themselves.
    EXPECT_EQ(scene->m_TrfBonus->sceneObject()->childCount(), 1);
    RunFor(1.3f);
    EXPECT_EQ(scene->m_TrfBonus->sceneObject()->childCount(), 2);
    RunFor(4);
    EXPECT_EQ(scene->m_TrfBonus->sceneObject()->childCount(), 0);

    // The farm works like the pits: the request goes out and the bubble is hidden before an answer
    // is there.
    ASSERT_TRUE(Click("Canvas/Map/Viewport/Content/BuildDaffodil/Progress"));
    EXPECT_EQ(Count(DataSender::GET_DAFFODIL), 1);
    EXPECT_FALSE(Shown(scene->m_DaffodilBuild->m_Progress));
    Deliver(DataSender::GET_DAFFODIL, islandtest::Vector({4}));
    // The count follows the reply, 4, and not the 3 that were waiting at the farm.
    EXPECT_EQ(GameContext::GetIntance().m_CelestialIsland->m_NumberDaffodil, 4);
}

TEST_F(CelestialSceneTest, PitTapsOpenTheBuildOrTheMinePopup) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::CELESTIAL_STATUS, islandtest::Status(islandtest::SampleStatus()));
    // Pit1 is the empty lot, so the tap must lead to the build popup and not to the one for an
    // existing mine.
    ASSERT_TRUE(Click("Canvas/Map/Viewport/Content/Pits/Pit1"));
    RunFrames(1);
    auto* build = engine::SceneObject::FindFirst<PopupMakeBuilding>();
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupUpgradeMine>(), nullptr);
    ASSERT_TRUE(Click(std::string(build->sceneObject()->name()) + "/Content/ButtonClose"));
    // Gives the popup time to close. The check that it has gone comes before the next tap, so that
    // tap goes to the map and not to a popup still open.
    RunFor(1);
    ASSERT_EQ(engine::SceneObject::FindFirst<PopupMakeBuilding>(), nullptr);
    ASSERT_TRUE(Click("Canvas/Map/Viewport/Content/Pits/Pit0"));
    RunFrames(1);
    ASSERT_NE(engine::SceneObject::FindFirst<PopupUpgradeMine>(), nullptr);
    // Pit0 carries the mine with id 1; the popup has to be opened for the pit that was tapped.
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupUpgradeMine>()->GetMineId(), 1);
}

TEST_F(CelestialSceneTest, WakingKeepsTheVisitTimeUnderTheUserNameAndClearsTheRedDot) {
    NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_CELESTIAL_ISLAND);
    // The key has to be absent at first, or finding it after Enter would prove nothing.
    EXPECT_FALSE(engine::SettingsStore::Current().HasKey(std::string("ann") +
                                                         SettingManager::KEY_LAST_VISIT_CELES_ISLAND));
    // No status reply is delivered in this test, so the visit time and the cleared red dot come
    // from waking the scene alone.
    ASSERT_NE(Enter(), nullptr);
    EXPECT_TRUE(engine::SettingsStore::Current().HasKey(std::string("ann") +
                                                        SettingManager::KEY_LAST_VISIT_CELES_ISLAND));
    EXPECT_LT(SettingManager::GetTimeElapsedFromLastTimeVisitCelesIsland().count(), 240 * 60);
    EXPECT_FALSE(
        NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_CELESTIAL_ISLAND));
}

TEST_F(CelestialSceneTest, ReturningFromARaidOpensTheMapAtTheRaidZone) {
    StaticData::m_CelesOldPos = true;
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The scene uses the flag up as it opens, so a later ordinary visit starts at the home view
    // again.
    EXPECT_FALSE(StaticData::m_CelesOldPos);
    // Exactly the left end of the map, where the raid zone lies.
    EXPECT_EQ(scene->contentMap->anchoredPosition().x, 0.f);
}

}  // namespace

namespace {

TEST_F(CelestialSceneTest, TheScrollStepMovesTheMapToTheRaidZone) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    const float home = scene->contentMap->anchoredPosition().x;
    // Makes sure the map starts well away from 0; otherwise the scroll below would have no
    // distance to cover.
    ASSERT_LT(home, -100.f);
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_ISLAND_SCROLL_ENEMY));
    // Stops early in the scroll to see that the map has begun to move to the right; the run of 5
    // seconds then lets it finish at exactly 0.
    RunFor(0.5f);
    const float halfway = scene->contentMap->anchoredPosition().x;
    EXPECT_GT(halfway, home);
    RunFor(5);
    EXPECT_EQ(scene->contentMap->anchoredPosition().x, 0.f);
}

TEST_F(CelestialSceneTest, TheBuyGuideShowsAHandUntilTheBuyButtonIsTapped) {
    // The guide is requested through a static that the scene reads while it opens, so it must be
    // set before Enter.
    Popup7Days::m_PositonTarget = DropPositionType::BUY_FOOD_ARMY;
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The request is taken once and cleared, so the next visit does not show the hand again.
    EXPECT_EQ(Popup7Days::m_PositonTarget, DropPositionType::NONE);
    ASSERT_TRUE(scene->m_GoHandSelect);
    // The map cannot be scrolled while the hand is up; scrolling comes back together with the tap
    // that removes the hand.
    EXPECT_FALSE(scene->m_Map->enabled());
    // Calls the button's handler directly. Afterwards the reference to the hand tests false, since
    // the hand object is gone, and the buy popup is open.
    scene->AddDaffodil();
    RunFrames(2);
    EXPECT_FALSE(scene->m_GoHandSelect);
    EXPECT_TRUE(scene->m_Map->enabled());
    EXPECT_NE(engine::SceneObject::FindFirst<PopupBuyDaffodil>(), nullptr);
}

}  // namespace

namespace {

// The enemy popup is another screen's: a stand-in with the button the step names.
TEST_F(CelestialSceneTest, TheRaidStepsPointAHandAtTheIslandAndTheBattleButtons) {
    CelestialScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The real button on the map, looked up from the scene's own object, because the first step
    // points at it.
    engine::SceneObject* island =
        scene->sceneObject()->FindChild("Map/Viewport/Content/IslandScene/Island0/ButtonIsland");
    ASSERT_NE(island, nullptr);
    // The object names matter here: the attack step has to find the battle button by them.
    engine::SceneObject* enemy = engine::SceneObject::CreateUi("PopupEnemyInfo", scene->sceneObject());
    engine::SceneObject* battle = engine::SceneObject::CreateUi("ButtonBattle", enemy);
    // The step switches the button off, and the check below reads that state from this component.
    battle->Add<engine::Button>();
    struct Case {
        int step;
        engine::SceneObject* button;
    };
    for (const Case& c : {Case{TutorialAction::ACT_ISLAND_CLICK_ISLAND, island},
                          Case{TutorialAction::ACT_ISLAND_CLICK_ATTACK, battle}}) {
        // Counted beforehand because a button may already have children, such as its label; only
        // the one added by the step matters.
        const int before = c.button->childCount();
        scene->ReciveTutorial(std::make_shared<TutorialAction>(c.step));
        RunFrames(1);
        // The hand is placed as a child of the button it points at, and the button itself stops
        // reacting while the hand is there.
        EXPECT_EQ(c.button->childCount(), before + 1) << c.step;
        EXPECT_FALSE(c.button->Get<engine::Button>()->interactable()) << c.step;
    }
}

}  // namespace
