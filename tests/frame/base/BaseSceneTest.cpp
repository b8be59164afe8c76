/*
 * Checks what a BaseScene does when it is created, when it starts, when a server event comes in
 * and when a tutorial step is routed to it. Most tests leave something in static state
 * (StaticData, the guild-war flag, the TutorialManager), load a scene and then read what the scene
 * opened and whether it cleared the request. That state outlives scenes, so it has to be set
 * before the load that should meet it. Delayed effects are checked just before and just after they
 * are due by running game time in between.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/FrameTestScene.h"
#include "frame/popups/PanelLoading.h"
#include "frame/popups/PanelWarningTime.h"
#include "frame/popups/Toast.h"
#include "frame/utils/UtilsScene.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaEnv.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "tools/DevTools.h"
#include "tools/PopupToolBattleTestRecordV2.h"

namespace {

using engine::SceneObject;

// Adds nothing to the frame fixture; it names the suite and serves as the base of the tutorial
// tests below.
class BaseSceneTest : public frametest::FrameFixture {};

// ---- creation

TEST_F(BaseSceneTest, CreatedSceneBecomesCurrentKeepsTheScreenOnAndHasAHiddenLoadingPanel) {
    Load("Home2Scene");
    BaseScene* scene = Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(GameContext::GetIntance().m_CurrentScene.get(), scene);
    EXPECT_TRUE(engine::Screen::keepAwake());
    ASSERT_TRUE(scene->m_PanelLoading);
    EXPECT_EQ(scene->m_PanelLoading->sceneObject()->path(), "Canvas/PanelLoading");
    EXPECT_FALSE(IsActive("Canvas/PanelLoading/PanelBlock"));
}

TEST_F(BaseSceneTest, WithoutACanvasThereIsNoLoadingPanelAndShowingDoesNothing) {
    frametest::RegisterScene("BareScene", "");
    Load("BareScene");
    BaseScene* scene = Scene();
    EXPECT_FALSE(scene->m_PanelLoading);
    // Whether loading is shown is kept by the scene and not read from the panel, so the answer
    // follows both calls even with no panel to show.
    scene->ShowLoading();
    EXPECT_TRUE(scene->IsLoadingShown());
    scene->HideLoading();
    EXPECT_FALSE(scene->IsLoadingShown());
}

TEST_F(BaseSceneTest, TheLoadingPanelSwallowsTouchesAtOnceAndShowsTheSpinnerAfterOneSecond) {
    Load("Home2Scene");
    RunFrames(1);
    // A button of the scene, under the panel.
    SceneObject* button = SceneObject::CreateUi("Button", SceneObject::Find("Canvas"));
    button->transform()->SetSizeDelta({200, 80});
    button->Add<engine::Image>();
    int clicks = 0;
    button->Add<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // Proves that the button can be reached, so that the refusal below can only come from the
    // panel.
    EXPECT_TRUE(Click("Canvas/Button"));

    BaseScene* scene = Scene();
    scene->ShowLoading();
    EXPECT_TRUE(IsActive("Canvas/PanelLoading/PanelBlock"));
    EXPECT_FALSE(Click("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
    // The spinner is due after 1 s: not there at 0.9 s, there at 1.1 s. The block itself has been
    // active since the call.
    RunFor(0.9f);
    EXPECT_FALSE(IsActive("Canvas/PanelLoading/PanelBlock/Loading"));
    RunFor(0.2f);
    EXPECT_TRUE(IsActive("Canvas/PanelLoading/PanelBlock/Loading"));

    scene->HideLoading();
    EXPECT_TRUE(Click("Canvas/Button"));
    EXPECT_EQ(clicks, 2);

    // Hidden before the second passes: the spinner never comes.
    scene->ShowLoading();
    RunFor(0.5f);
    scene->HideLoading();
    // Showing again starts the second anew. The panel has been up for 0.5 + 0.5 s in all, but only
    // 0.5 s since this call, so no spinner is due.
    scene->ShowLoading();
    RunFor(0.5f);
    EXPECT_FALSE(IsActive("Canvas/PanelLoading/PanelBlock/Loading"));
}

TEST_F(BaseSceneTest, TheLanguageGroupIsMadeOnceAndKeptAcrossScenes) {
    // An empty template will do, as the test only follows the object made from it.
    engine::Templates::Register("Prefabs/Misc/GroupI2Langs", [](engine::TreeBuilder&) {});
    Load("Home2Scene");
    engine::Ref<SceneObject> group = BaseScene::goLoadLanguage;
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->isPersistent());
    Load("WorldScene");
    // The static Ref still points to the same persistent object, which is how the second scene
    // knows that it need not make another.
    EXPECT_EQ(BaseScene::goLoadLanguage.get(), group.get());
    // Counts the roots by name as well, since a second copy could exist without the static Ref
    // pointing to it.
    int groups = 0;
    for (SceneObject* root : SceneObject::AllRoots()) groups += root->name() == "GroupI2Langs(Clone)";
    EXPECT_EQ(groups, 1);
}

TEST_F(BaseSceneTest, AMissingLanguageGroupIsLoggedAndTriedAgainByTheNextScene) {
    Load("Home2Scene");
    // The Ref stays empty when the template is missing, and that is what makes the next scene try
    // again once the template is registered.
    EXPECT_FALSE(BaseScene::goLoadLanguage);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------- No prefab :Prefabs/Misc/GroupI2Langs"));
    engine::Templates::Register("Prefabs/Misc/GroupI2Langs", [](engine::TreeBuilder&) {});
    Load("WorldScene");
    EXPECT_TRUE(BaseScene::goLoadLanguage);
}

TEST_F(BaseSceneTest, TheLoginSceneRenewsTheLuaEnvironmentAfterATenthOfASecond) {
    // Holding the old environment keeps it alive, so a new one cannot be given the same address
    // and the pointer comparison below stays meaningful.
    std::shared_ptr<LuaEnv> before = LuaBehaviour::luaEnv();
    Load("LoginScene");
    // Stands for the hot-fix object, which the renewal removes together with the old environment.
    SceneObject::Create("LuaHotFix");
    RunFor(0.05f);
    EXPECT_EQ(LuaBehaviour::luaEnv(), before);
    RunFor(0.1f);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "--- Clear lua env"));
    EXPECT_NE(LuaBehaviour::luaEnv(), before);
    EXPECT_EQ(Find("LuaHotFix"), nullptr);

    // Other scenes leave it alone.
    log.Clear();
    Load("Home2Scene");
    RunFor(0.2f);
    EXPECT_FALSE(log.Contains("--- Clear lua env"));
}

// ---- the popup asked for by the previous screen

struct PopupCase {
    // The request that is put into StaticData before the load.
    PopupId id;
    int tab;  // m_CurrentTabLogBattleAllTest
    std::string scene;
    // Asked after the load: whether the popup, or for the guild war the flag, came up.
    std::function<bool()> opened;
};

TEST_F(BaseSceneTest, TheRequestedPopupOpensInTheNextSceneAndTheRequestIsConsumed) {
    // The battle tool's records open through the developer tools' hook.
    DevTools::Register();
    const PopupCase cases[] = {
        // Popups whose screens are not built yet answer that they are not available.
        {PopupId::PopupEvenRaid, 0, "Home2Scene", [] { return CountOf<PopupEventRaid>() == 1; }},
        {PopupId::PopupFriend, 0, "Home2Scene", [] { return CountOf<PopupFriendController>() == 1; }},
        {PopupId::PopupShopHome, 0, "Home2Scene", [] { return CountOf<PopupShop>() == 1; }},
        {PopupId::PopupBossGuild, 0, "Home2Scene", [] { return CountOf<PopupBossGuild>() == 1; }},
        {PopupId::PopupHistoryBattleTest, 4, "Home2Scene",
         [] { return CountOf<PopupToolBattleTestRecordV2>() == 1; }},
        {PopupId::PopupGuildWarLog, 0, "GuildWarScene",
         [] { return GuildWarScene::m_ShowWarLogAfterLoadData; }},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // The flag is static, so it is cleared for each case; otherwise the guild-war case could
        // pass on a value left from earlier.
        GuildWarScene::m_ShowWarLogAfterLoadData = false;
        StaticData::m_CurrentTabLogBattleAllTest = c.tab;
        // Tab and request must both be in place before Load, as the new scene reads them while it
        // is created.
        StaticData::m_PopupIdOpenWhenLoadSceneFix = c.id;
        Load(c.scene);
        EXPECT_TRUE(c.opened());
        // The scene resets the request, or the same popup would open again in the scene after it.
        EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupNone);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "-- Tag to show guild war log"));
}

TEST_F(BaseSceneTest, RequestsThatOpenNothingAreConsumedAllTheSame) {
    // The guild-war log only in the guild-war scene; battle-tool tab 5 and the raid popup open nothing,
    // and neither do the battle tool's records of a valid tab without the developer tools' registration.
    const std::pair<PopupId, int> cases[] = {{PopupId::PopupGuildWarLog, 0},
                                             {PopupId::PopupHistoryBattleTest, 5},
                                             {PopupId::PopupGuildRaid, 0},
                                             {PopupId::PopupHistoryBattleTest, 4}};
    for (auto [id, tab] : cases) {
        SCOPED_TRACE(static_cast<int>(id));
        StaticData::m_CurrentTabLogBattleAllTest = tab;
        StaticData::m_PopupIdOpenWhenLoadSceneFix = id;
        Load("Home2Scene");
        EXPECT_EQ(CountOf<BasePopup>(), 0);
        EXPECT_FALSE(GuildWarScene::m_ShowWarLogAfterLoadData);
        // A request that opens nothing is dropped as well. Were it kept, a later scene could still
        // act on it, as GuildWarScene would on the war log.
        EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupNone);
    }
}

TEST_F(BaseSceneTest, ARequestSurvivesTheBattleAndLoginScenes) {
    Load("Home2Scene");
    // The last argument is stored as the request for a later scene. The battle and login scenes
    // neither open it nor clear it, so it waits until the home scene is loaded again.
    Utils::LoadBattleScene(nullptr, "Home2Scene", PopupId::PopupShopHome);
    RunFrames(1);
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupShopHome);
    EXPECT_EQ(CountOf<PopupShop>(), 0);
    Load("LoginScene");
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupShopHome);
    EXPECT_EQ(CountOf<PopupShop>(), 0);
    Load("Home2Scene");
    EXPECT_EQ(CountOf<PopupShop>(), 1);
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupNone);
}

// ---- notices

TEST_F(BaseSceneTest, ALevelUpOpensItsPopupUnlessATutorialStepIsCurrentAndIsClearedEitherWay) {
    // An empty bonus is enough: the popup depends on the pointer being set.
    StaticData::m_BonusLevelUp = std::make_shared<BonusModel>();
    Load("Home2Scene");
    EXPECT_EQ(CountOf<PopupLevelUp>(), 1);
    EXPECT_FALSE(StaticData::m_BonusLevelUp);

    TutorialManager& tutorials = TutorialManager::GetInstance();
    // One pending step makes the tutorial count as current. The step list is stored first, because
    // SetCurrentTutorial looks it up by its id.
    tutorials.m_DicTutData[3] = {std::make_shared<TutorialAction>(104)};
    tutorials.SetCurrentTutorial(3);
    StaticData::m_BonusLevelUp = std::make_shared<BonusModel>();
    Load("WorldScene");
    EXPECT_EQ(CountOf<PopupLevelUp>(), 0);
    // The notice is dropped and not put off, so it does not turn up after the tutorial either.
    EXPECT_FALSE(StaticData::m_BonusLevelUp);
}

// Serializes the texts as the payload of a quest event. An empty list gives a payload with no
// string at all, which is a different case from one empty string.
engine::Bytes QuestNotice(std::vector<std::string> texts) {
    pbdson::CommonVector vector;
    vector.aString() = std::move(texts);
    return NetworkController::Selialize(vector);
}

TEST_F(BaseSceneTest, TheQuestNoticeIsToastedOneSecondLater) {
    Load("Home2Scene");
    BaseScene* scene = Scene();
    // ShownCount is a running total, so the test compares it with the value from before the event.
    int before = Toast::ShownCount();
    engine::Bytes notice = QuestNotice({"Quest done"});
    scene->ProcessKEvent(263, &notice);
    // The text is stored within the call; the toast reads it a second later and then clears it.
    EXPECT_EQ(StaticData::m_MessageHomeQuestCompleted, "Quest done");
    RunFor(0.9f);
    EXPECT_EQ(Toast::ShownCount(), before);
    RunFor(0.2f);
    EXPECT_EQ(Toast::ShownCount(), before + 1);
    EXPECT_EQ(Toast::LastText(), "Quest done");
    EXPECT_EQ(StaticData::m_MessageHomeQuestCompleted, "");

    // Other ids are ignored.
    scene->ProcessKEvent(264, &notice);
    RunFor(1.5f);
    EXPECT_EQ(Toast::ShownCount(), before + 1);
}

TEST_F(BaseSceneTest, AnEmptyQuestTextKeepsTheStoredOne) {
    Load("Home2Scene");
    BaseScene* scene = Scene();
    int before = Toast::ShownCount();
    // Stored after the load, since a text that is already there when the scene is created would be
    // toasted at once.
    StaticData::m_MessageHomeQuestCompleted = "Earlier";
    engine::Bytes empty = QuestNotice({""});
    scene->ProcessKEvent(263, &empty);
    // No string at all: the handler must not reach for a first element that does not exist.
    engine::Bytes none = QuestNotice({});
    scene->ProcessKEvent(263, &none);
    EXPECT_EQ(StaticData::m_MessageHomeQuestCompleted, "Earlier");
    RunFor(1.1f);
    // Two events came in, but the stored text is toasted once.
    EXPECT_EQ(Toast::ShownCount(), before + 1);
    EXPECT_EQ(Toast::LastText(), "Earlier");
}

TEST_F(BaseSceneTest, APendingQuestTextIsToastedWhenTheNextSceneIsCreated) {
    StaticData::m_MessageHomeQuestCompleted = "From before";
    Load("Home2Scene");
    // No time is run after the load, so a text left over from an earlier scene does not wait out
    // the second that a fresh notice does.
    EXPECT_EQ(Toast::LastText(), "From before");
    EXPECT_EQ(StaticData::m_MessageHomeQuestCompleted, "");
}

TEST_F(BaseSceneTest, ThePlayTimeWarningComesBackEveryThirtySecondsWhileTheSceneLives) {
    PanelWarningTime::RegisterTemplate();
    Load("Home2Scene");
    // The test starts the cycle itself, on the scene, so that it ends with that scene.
    Scene()->StartCoroutine(Scene()->DelayShowWarning());
    auto strips = [] { return CountOf<PanelWarningTime>(); };
    // Over the whole test, strips are due at 30 s and 60 s. The checks fall at 29.9 s (none), 30.1
    // s (one), 35.1 s (gone again) and 60.1 s (one).
    RunFor(29.9f, 0.1f);
    EXPECT_EQ(strips(), 0);
    RunFor(0.2f, 0.1f);
    EXPECT_EQ(strips(), 1);
    RunFor(5, 0.1f);
    EXPECT_EQ(strips(), 0) << "each strip goes by itself";
    RunFor(25, 0.1f);
    EXPECT_EQ(strips(), 1);
    // A new scene ends the cycle.
    Load("WorldScene");
    // Longer than two full periods, so a cycle that had survived the change of scene would have
    // shown itself. Coarser steps keep the long run short.
    RunFor(65, 0.25f);
    EXPECT_EQ(strips(), 0);
}

TEST_F(BaseSceneTest, TheAgeIconGoesUnderTheTopCanvas) {
    Load("Home2Scene");
    Scene()->Add18PlusIcon();
    EXPECT_NE(Find("Canvas/Rate18(Clone)"), nullptr);
}

// ---- start

TEST_F(BaseSceneTest, GameSpeedByScene) {
    // The campaign comes before each of the normal scenes, so that 1.0 proves a reset from 1.5 and
    // not just the default value.
    const std::pair<const char*, float> cases[] = {
        {"CampaignScene", 1.5f}, {"Home2Scene", 1.0f}, {"CampaignScene", 1.5f}, {"LoginScene", 1.0f}};
    for (auto [scene, scale] : cases) {
        Load(scene);
        // The speed is set when the scene starts, which takes a frame after the load.
        RunFrames(1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale) << scene;
    }
    // The battle scene keeps the speed it finds (or sets itself).
    Load("CampaignScene");
    RunFrames(1);
    Load("BattleScene");
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    // A second value, so that keeping the speed cannot be mistaken for the battle scene setting
    // 1.5 itself.
    engine::Time::SetTimeScale(3);
    Load("BattleScene");
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3);
}

// ---- tutorial routing

class TutorialRoutingTest : public BaseSceneTest {
protected:
    void SetUp() override {
        BaseSceneTest::SetUp();
        Load("Home2Scene");
        // Lets the scene start before a test gives it a tutorial.
        RunFrames(1);
    }
    // Starts tutorial id with these steps.
    static void Run(int id, TutorialManager::StepList steps) {
        // Stores the steps before making them current, since the id is looked up in the stored
        // data. The last call decides which tutorial is current; those of earlier calls stay
        // stored and can be switched to.
        TutorialManager& tutorials = TutorialManager::GetInstance();
        tutorials.m_DicTutData[id] = std::move(steps);
        tutorials.SetCurrentTutorial(id);
    }
    static std::shared_ptr<TutorialAction> Current() {
        return TutorialManager::GetInstance().GetCurrentTutorialAction();
    }
    // 0 both for no tutorial and for an empty list, so a test that has to tell them apart looks at
    // m_CurrentTutorial itself.
    static size_t Left() {
        auto& list = TutorialManager::GetInstance().m_CurrentTutorial;
        return list ? list->size() : 0;
    }
};

// A finished step leaves the front of the list: two steps become one, and the plain step 104 is
// now current.
TEST_F(TutorialRoutingTest, ALoadSceneStepForTheActiveSceneIsDoneAtOnce) {
    Run(1, {std::make_shared<TutorialLoadScene>("Home2Scene"), std::make_shared<TutorialAction>(104)});
    Scene()->LoadCurrentTutorial();
    EXPECT_EQ(Left(), 1u);
    EXPECT_EQ(Current()->m_ActionID, 104);
}

TEST_F(TutorialRoutingTest, ALoadSceneStepForAnotherSceneLoadsItAndStaysPending) {
    Run(1, {std::make_shared<TutorialLoadScene>("CampaignScene"), std::make_shared<TutorialAction>(104)});
    // Asks for the other scene but does not complete the step. Removing it here would count it as
    // done before the scene is up.
    Scene()->LoadCurrentTutorial();
    RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "CampaignScene");
    EXPECT_EQ(Left(), 2u);
    // The new scene meets the step again and completes it.
    Scene()->LoadCurrentTutorial();
    EXPECT_EQ(Left(), 1u);
}

// Unlike a load step, this one does not bring its scene about. The list keeps both steps until the
// test itself loads the battle scene and routes again.
TEST_F(TutorialRoutingTest, ARunIfSceneStepWaitsForItsScene) {
    Run(1, {std::make_shared<TutorialRunTutIfScene>("BattleScene"), std::make_shared<TutorialAction>(8)});
    Scene()->LoadCurrentTutorial();
    EXPECT_EQ(Left(), 2u);
    Load("BattleScene");
    Scene()->LoadCurrentTutorial();
    EXPECT_EQ(Left(), 1u);
    EXPECT_EQ(Current()->m_ActionID, 8);
}

TEST_F(TutorialRoutingTest, ANextStepSwitchesTutorialAndRoutesItsFirstStep) {
    Run(5, {std::make_shared<TutorialRunTutIfScene>("Home2Scene"), std::make_shared<TutorialAction>(7)});
    // Run second, so that tutorial 1 is current while tutorial 5 is merely stored.
    Run(1, {std::make_shared<TutorialNext>(5)});
    // One call goes through both lists: the step of tutorial 1 switches to 5, whose first step
    // matches the active scene and is removed, which leaves action 7.
    Scene()->LoadCurrentTutorial();
    // Tutorial 5's first step belongs to this scene and is done at once.
    EXPECT_EQ(Left(), 1u);
    EXPECT_EQ(Current()->m_ActionID, 7);
}

TEST_F(TutorialRoutingTest, ASpeechStepIsDoneWhenThePlayerHasReadItsLastText) {
    Run(1, {std::make_shared<TutorialActionNPCSay>(std::vector<std::string>{"Hello", "Tap the map"}),
            std::make_shared<TutorialAction>(104)});
    Scene()->LoadCurrentTutorial();
    // The box slides in first.
    RunFor(0.5f);
    EXPECT_EQ(TextOf("PanelTutorial(Clone)/Box/TextTutorial"), "Hello");
    // Two texts belong to one step. This tap only turns to the second text and the list still
    // holds two steps; the next tap, on the last text, completes the step.
    EXPECT_TRUE(Click("PanelTutorial(Clone)/Box/ButtonNext"));
    EXPECT_EQ(TextOf("PanelTutorial(Clone)/Box/TextTutorial"), "Tap the map");
    EXPECT_EQ(Left(), 2u);
    EXPECT_TRUE(Click("PanelTutorial(Clone)/Box/ButtonNext"));
    EXPECT_EQ(Left(), 1u);
    EXPECT_EQ(Current()->m_ActionID, 104);
    // The panel goes with the next frame and not within the click.
    RunFrames(1);
    EXPECT_EQ(Find("PanelTutorial(Clone)"), nullptr);
}

TEST_F(TutorialRoutingTest, WithoutAStepTheSceneGetsAnEmptyOneAndTheTutorialIsReset) {
    struct Watcher : BaseScene {
        // Records the id of each step it is given, with -1 for null, and passes the step on so
        // that the base class still handles it.
        void ReciveTutorial(std::shared_ptr<TutorialAction> step) override {
            received.push_back(step ? step->m_ActionID : -1);
            BaseScene::ReciveTutorial(step);
        }
        std::vector<int> received;
    };
    auto* watcher = SceneObject::Create("Watcher")->Add<Watcher>();
    // A current tutorial whose list is empty, which is not the same as having none.
    Run(1, {});
    watcher->LoadCurrentTutorial();
    // The scene is handed a step with ACT_NONE in place of a null pointer, and the used-up
    // tutorial is let go.
    EXPECT_EQ(watcher->received, (std::vector<int>{TutorialAction::ACT_NONE}));
    EXPECT_FALSE(TutorialManager::GetInstance().m_CurrentTutorial);
    // Done with nothing current does nothing; a null step does nothing.
    watcher->DoneTutorialAction();
    watcher->ReciveTutorial(nullptr);
    // The first entry is the empty step and the second the direct call with null;
    // DoneTutorialAction added none.
    EXPECT_EQ(watcher->received.size(), 2u);
}

TEST_F(TutorialRoutingTest, PlainStepsAreLeftToTheScene) {
    Run(1, {std::make_shared<TutorialAction>(104)});
    Scene()->LoadCurrentTutorial();
    // The base class does not know how to perform a plain step, so it stays until the scene
    // reports it done.
    EXPECT_EQ(Left(), 1u);
    Scene()->DoneTutorialAction();
    EXPECT_FALSE(TutorialManager::GetInstance().m_CurrentTutorial) << "the empty list was reset";
}

}  // namespace
