// The home hub: the hero stage, the header, the red-dot refresh, level-up detection, its replies, the
// shop gate, the home-quest tutorial hooks, its tutorial steps and the hot-fix object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "content/ScriptBundles.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/BoxGameEventInfo.h"
#include "events/EventUtils.h"
#include "events/KvTextBannerUI.h"
#include "events/PopupNotifyNewEvent.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/panels/PanelCheckinEvent.h"
#include "events/quiz/PopupCrossWordPuzzes.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/host/KvEventScene.h"
#include "frame/FrameTestScene.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/settings/PopupSettings.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/TabManager.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHome2.h"
#include "home/PanelHome2Quest.h"
#include "home/PopupMailBox.h"
#include "home/PopupRename.h"
#include "lua/LuaTestSupport.h"
#include "shop/PopupShop.h"
#include "shop/ShopItem.h"
#include "startup/PopupMasteringHero.h"
#include "startup/TutorialAction.h"
#include "state/DbFixture.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"

namespace {

using hubtest::Hero;
using hubtest::Quest;
using hubtest::Vector;

// Runs the home hub as a scene and drives it from both sides: clicks stand for the player,
// delivered replies for the server. A test prepares the shared singletons, calls Enter to build
// the hub from them, lets frames pass, and then reads scene objects by path, sent requests, log
// lines or SDK calls. The singletons are not rebuilt by Enter, so what the hub reads at its start
// must be set before it, and loops that enter repeatedly have to clear what an earlier pass left.
// Smaller fixtures further down cover the event bus, the shop's tutorial steps and the avatar
// frames.
class Home2SceneTest : public hubtest::HubFixture {
protected:
    std::string Stand(int i) const { return "Canvas/Stage/Hero" + std::to_string(i); }
    // The part of a stand that shows or hides with its hero.
    std::string Group(int i) const { return Stand(i) + "/GroupHero"; }
    HeroHome2* StandAt(int i) const { return Find(Stand(i))->Get<HeroHome2>(); }
    // A one-step tutorial of the action under the id.
    static void Tutorial(int id, int actionId) {
        // Replaces whatever steps the id had, but does not start the tutorial. That takes
        // SetCurrentTutorial or a quest reply that triggers it.
        TutorialManager::GetInstance().m_DicTutData[id] = {std::make_shared<TutorialAction>(actionId)};
    }
    // Returns 0 when no step is current, which is why the tables below use 0 for no tutorial.
    static int CurrentAction() {
        auto act = TutorialManager::GetInstance().GetCurrentTutorialAction();
        return act ? act->m_ActionID : 0;
    }
    // The pointing hand is created as a child of the button it points at, so its path shows both
    // that it exists and where it is.
    bool KeyHoleOn(const std::string& button) const {
        return Find(button + "/PanelTutorialKeyHoleNew(Clone)") != nullptr;
    }
};

// ---- hero stage

TEST_F(Home2SceneTest, TheStrongestStandInTheMiddleAndEmptyStandsHide) {
    // Heroes i = 0..n-1 by power, strongest first; stand of hero i by the stage order.
    const int order[6] = {2, 3, 1, 4, 0, 5};
    // With n = 3, heroes 100, 101 and 102 have powers 1000, 999 and 998 and take stands 2, 3 and
    // 1, while stands 4, 0 and 5 hide.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // Without the reset the heroes of the previous pass would still be in the inventory and
        // the stage would show more than n.
        PlayerInventory::ResetInstance();
        std::vector<std::shared_ptr<HeroModel>> heroes;
        for (int i = 0; i < n; ++i) heroes.push_back(Hero(100 + i, 1000 - i));
        AddHeroes(heroes);
        Enter();
        for (int i = 0; i < 6; ++i) {
            const int stand = order[i];
            if (i < n) {
                EXPECT_TRUE(Find(Group(stand))->activeSelf()) << "stand " << stand;
                // The name proves which hero took the stand, not merely that somebody did.
                EXPECT_EQ(TextOf(Group(stand) + "/TextName"), "H" + std::to_string(100 + i));
            } else {
                EXPECT_FALSE(Find(Group(stand))->activeSelf()) << "stand " << stand;
            }
        }
        EXPECT_EQ(Hub()->m_ListHeroModelHome.size(), static_cast<size_t>(n));
    }
}

TEST_F(Home2SceneTest, SixStandsSpreadOverTheCanvasWidthAndShrinkTowardsTheEdges) {
    Enter();
    // 1136 units wide, no safe-area insets: from 190 - 568 in steps of (1136 - 190 - 230) / 5.
    const float scales[6] = {0.9f, 0.95f, 1, 1, 0.95f, 0.9f};
    for (int i = 0; i < 6; ++i) {
        engine::Transform* t = Find(Stand(i))->transform();
        // The first stand is at -378 and the last at -378 + 5 * 143.2 = 338, which leaves the 230
        // margin to the right edge at 568.
        EXPECT_FLOAT_EQ(t->anchoredPosition().x, -378.0f + 143.2f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(t->anchoredPosition().y, -40.0f) << i;
        // The figure takes the scale; the stand keeps its own.
        EXPECT_FLOAT_EQ(StandAt(i)->m_CanvasHero->m_GoMesh->transform()->localScale().y, scales[i]) << i;
    }
}

TEST_F(Home2SceneTest, ANarrowCanvasKeepsTheLayoutPositions) {
    Enter();
    // Both widths are smaller than the two margins together, 190 + 230 = 420. The usual step would
    // turn negative, (100 - 420) / 5 = -64, and put the stands in reverse order.
    for (float width : {100.0f, 60.0f}) {
        SCOPED_TRACE(width);
        // A canvas scaled to that many units across.
        Find("Canvas")->Get<engine::Canvas>()->SetReferenceResolution({width, 640});
        // Each stand gets a position the spread formula would not give, so a stand that was moved
        // after all shows up in the check.
        for (int i = 0; i < 6; ++i)
            Find(Stand(i))->transform()->SetAnchoredPosition({7.0f * static_cast<float>(i), -40});
        // The layout is run again by hand, because another Enter would build a new scene and lose
        // the canvas size and positions set above.
        Hub()->LoadHeroHome();
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(Find(Stand(i))->transform()->anchoredPosition().x, 7.0f * static_cast<float>(i));
    }
}

TEST_F(Home2SceneTest, WithoutRealHeroesInTheHomeListTheSortedListFillsTheStageWithoutPuppets) {
    // Empty entries only: the home list gives nothing, the sorted list gives its non-puppet heroes.
    auto empty1 = Hero(1, 10, 0);
    auto empty2 = Hero(2, 20, 0);
    AddHeroes({empty1, empty2});
    Enter();
    // Both entries come through the fallback, and two heroes fill stands 2 and 3, the first two of
    // the stage order, so stand 1 stays empty.
    ASSERT_EQ(Hub()->m_ListHeroModelHome.size(), 2u);
    EXPECT_TRUE(Find(Group(2))->activeSelf());
    EXPECT_TRUE(Find(Group(3))->activeSelf());
    EXPECT_FALSE(Find(Group(1))->activeSelf());
}

TEST_F(Home2SceneTest, NoHeroesHideEveryStandAndATappedStandOpensTheHeroScreenOverTheStage) {
    Enter();
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Find(Group(i))->activeSelf());
    // The inventory changes under a running hub; the stage takes the new heroes with the
    // LoadHeroHome call below.
    PlayerInventory::ResetInstance();
    AddHeroes({Hero(7, 50), Hero(8, 40)});
    Hub()->LoadHeroHome();
    RunFrames(1);
    // Stand 2 is the first in the stage order, so it holds hero 7, the stronger one with 50
    // against 40.
    ASSERT_TRUE(Click(Group(2) + "/Figure/ClickArea"));
    RunFrames(1);
    EXPECT_FALSE(NotAvailableLogged("PanelHeroInfo"));
    ASSERT_NE(PanelHeroInfo::Instance, nullptr);
    EXPECT_EQ(PanelHeroInfo::Instance->currentHeroModel->m_HeroId, 7);
    // Browsing runs over the stage's heroes.
    ASSERT_TRUE(PanelHeroInfo::Instance->m_LstHeroModel);
    EXPECT_EQ(PanelHeroInfo::Instance->m_LstHeroModel->size(), 2u);
    EXPECT_EQ(TextOf("Canvas/PanelHeroInfo(Clone)/Content/HeroSpineInfo/TextName"), "H7");

    // Back closes it and lays the stage out again.
    Hub()->m_ListHeroModelHome.clear();
    // The home list was emptied just before, so the two heroes found after the click can only come
    // from a fresh layout.
    ASSERT_TRUE(Click("Canvas/PanelHeroInfo(Clone)/Content/ButtonBack"));
    RunFrames(1);
    EXPECT_EQ(PanelHeroInfo::Instance, nullptr);
    EXPECT_EQ(Hub()->m_ListHeroModelHome.size(), 2u);
}

// ---- header, switches

TEST_F(Home2SceneTest, TheHeaderFollowsThePlayerAndSwitchesHideTheirButtons) {
    GameContext& context = GameContext::GetIntance();
    // Both addresses hold the word null rather than being empty, and the hint to link an account
    // must show for that.
    context.m_UserEmail = "null";
    context.m_UserEmailInGame = "null";
    // The switch is inverted: 0 means open and 1 closed, so this hides the summon button.
    DbManager::GetInstance().m_ListConfigFunction[0]->isOpen = 1;  // row 3: summon
    Enter();
    EXPECT_EQ(TextOf("Canvas/Header/TextPlayerName"), "Alba");
    EXPECT_EQ(TextOf("Canvas/Header/TextLv"), "Level 12");
    EXPECT_EQ(TextOf("Canvas/Header/ButtonVip/TextVip"), "V3");
    EXPECT_TRUE(Find("Canvas/Header/NotifyLinkAccount")->activeSelf());
    EXPECT_FALSE(Find("Canvas/ButtonSummon")->activeSelf());
    // Row 6 is open, but without the tools' scene the tool button stays hidden.
    EXPECT_FALSE(Find("Canvas/ButtonToolBattle")->activeSelf());
    EXPECT_TRUE(Find("Canvas/ButtonShopIAP")->activeSelf());

    context.m_ScreenName = "Brenn";
    // The name changes without a new Enter; one frame must be enough for the header to pick it up.
    RunFrames(1);
    EXPECT_EQ(TextOf("Canvas/Header/TextPlayerName"), "Brenn");
    // The player's own name as the server sent it: plain, on one line.
    context.m_ScreenName = "<color=red>Br\nenn</color>";
    RunFrames(1);
    // The tags have to appear as typed instead of colouring the name, and only the line break is
    // dropped. That is why the displayed text is compared here and not the raw one.
    EXPECT_EQ(Find("Canvas/Header/TextPlayerName")->Get<engine::Text>()->displayedText(),
              "<color=red>Brenn</color>");
}

TEST_F(Home2SceneTest, AMissingSwitchRowHidesItsButton) {
    // A switch that cannot be found counts as closed, although a row that exists with isOpen 0
    // counts as open.
    DbManager::GetInstance().m_ListConfigFunction.clear();
    Enter();
    EXPECT_FALSE(Find("Canvas/ButtonSummon")->activeSelf());
    EXPECT_FALSE(Find("Canvas/ButtonToolBattle")->activeSelf());
    EXPECT_FALSE(Find("Canvas/PanelBottomRight/ButtonLand")->activeSelf());
}

// ---- red dots and level-up

TEST_F(Home2SceneTest, TheRedDotRequestGoesOutOnceInTheFrameAfterTheFlag) {
    Enter();
    // Requests that the hub sends on entry go out first, so that the count taken next is a clean
    // base.
    RunFrames(2);
    const size_t before = SentCount(114);
    GameContext::GetIntance().m_NeedUpdateNotify = true;
    // One frame consumes the flag; the request itself may follow a frame later, so it is looked
    // for after two more.
    RunFrames(1);
    EXPECT_FALSE(GameContext::GetIntance().m_NeedUpdateNotify);
    RunFrames(2);
    auto payloads = SentPayloads(114);
    ASSERT_EQ(payloads.size(), before + 1);
    EXPECT_EQ(payloads.back().aLong(), (std::vector<int64_t>{1}));
    // Three idle frames show that the request does not repeat once the flag is down.
    RunFrames(3);
    EXPECT_EQ(SentCount(114), before + 1);
}

TEST_F(Home2SceneTest, SeveralLevelsAtOnceGiveOneLevelUpPopupAndEntryGivesNone) {
    // The cache is behind on purpose, 3 against the player's level 12. Entering must bring it up
    // to 12 without a popup, since that gap did not arise while the hub was running.
    StaticData::m_PlayerLevelCache = 3;
    Enter();
    EXPECT_EQ(CountOf<PopupLevelUp>(), 0);
    EXPECT_EQ(StaticData::m_PlayerLevelCache, 12);

    // From 12 to 15 is three levels, but the popup covers the whole jump and the cache goes
    // straight to 15.
    GameContext::GetIntance().m_PlayerLevel = 15;
    RunFrames(3);
    EXPECT_EQ(CountOf<PopupLevelUp>(), 1);
    EXPECT_EQ(StaticData::m_PlayerLevelCache, 15);

    // While that popup is open a further level waits for it.
    GameContext::GetIntance().m_PlayerLevel = 16;
    RunFrames(2);
    EXPECT_EQ(CountOf<PopupLevelUp>(), 1);
    EXPECT_EQ(StaticData::m_PlayerLevelCache, 15);
    // The count is 1 again while the cache has moved from 15 to 16, so the level that had to wait
    // has been taken up by now.
    RunFor(3.5f);
    EXPECT_EQ(CountOf<PopupLevelUp>(), 1);
    EXPECT_EQ(StaticData::m_PlayerLevelCache, 16);
}

// ---- replies

TEST_F(Home2SceneTest, CrosswordGroupsOfFiveMakeQuestionsAndAFinishedQuizOpensNothing) {
    PopupCrossWordPuzzes::RegisterTemplate();
    std::vector<std::string> texts;
    // Twelve texts make 12 / 5 = 2 whole groups, t0 to t4 and t5 to t9, each a question followed
    // by four answers. The leftover t10 and t11 are dropped.
    for (int i = 0; i < 12; ++i) texts.push_back("t" + std::to_string(i));
    pbdson::CommonVector questions;
    questions.aString() = texts;
    questions.aLong() = {1};
    // The reply is a list in fixed order: the texts with the current question's index, the reward
    // for a right answer, then the one for a wrong answer. Both questions share the same two
    // rewards.
    const engine::Bytes reply = hubtest::List({questions, hubtest::Longs({1, 500}), hubtest::Longs({1, 50})});
    bool ok = false;
    CrossWordPulzzesData quiz = Home2Scene::ReadCrossWord(&reply, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(quiz.lstQuestionData.size(), 2u);
    EXPECT_EQ(quiz.currentQues, 1);
    const CellCrossWordPulzzesData& second = quiz.lstQuestionData[1];
    EXPECT_EQ(second.indexQuestion, 1);
    EXPECT_EQ(second.question, "t5");
    EXPECT_EQ((std::vector<std::string>{second.answer1, second.answer2, second.answer3, second.answer4}),
              (std::vector<std::string>{"t6", "t7", "t8", "t9"}));
    EXPECT_EQ(second.lstBonusTrue, (std::vector<int64_t>{1, 500}));
    EXPECT_EQ(second.lstBonusFail, (std::vector<int64_t>{1, 50}));

    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonCrossPuzzes"));
    RunFrames(2);
    EXPECT_EQ(SentCount(275), 1u);
    struct Case {
        int64_t index;
        bool opens;
    };
    // With two questions the valid indexes are 0 and 1. Index 2 is just past the end, as after the
    // last answer, and 7 and -1 are further out on either side; none of these may open a quiz.
    for (Case c : {Case{1, true}, Case{2, false}, Case{7, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.index);
        questions.aLong() = {c.index};
        // This reply carries no reward vectors, and the quiz has to open without them.
        Deliver(275, hubtest::List({questions}));
        auto* popup = engine::SceneObject::FindFirst<PopupCrossWordPuzzes>();
        EXPECT_EQ(popup != nullptr, c.opens);
        if (!popup) continue;
        EXPECT_EQ(popup->currentQuesId, 1);
        // The hub's bonus sound is turned down while the quiz is open.
        EXPECT_EQ(popup->bonusSoundHome2Scene.get(), Find("Canvas/AudioWave")->Get<engine::AudioSource>());
        // The popup must be gone before the next pass, or FindFirst would return it and a case
        // that opens nothing would seem to open one.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(Home2SceneTest, LinkReply200AsksForANewLoginAndOtherCodesOnlyClose) {
    // The login scene has to be registered before the code 200 case, which really switches to it.
    frametest::RegisterScene("LoginScene");
    Enter();
    const std::string box = "Canvas/PopupMessage(Clone)/Content/";
    Deliver(7794, hubtest::Text(R"({"code": 400, "message": "Wrong code"})"));
    EXPECT_EQ(TextOf(box + "TextMessage"), "Wrong code");
    ASSERT_TRUE(Click(box + "ButtonAction1"));
    RunFrames(2);
    // After an error code the button merely closes the box and the player stays in the hub.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");

    // Not JSON: logged, nothing opens.
    Deliver(7794, hubtest::Text("<html>"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- Link account reply is not JSON"));
    // The first box was closed by its button, so finding none here means that the unreadable reply
    // did not open another.
    EXPECT_EQ(Find("Canvas/PopupMessage(Clone)"), nullptr);

    Deliver(7794, hubtest::Text(R"({"code": 200, "message": "Mail sent"})"));
    EXPECT_EQ(TextOf(box + "TextMessage"), "Mail sent\n After verify successfull, please login again!");
    EXPECT_EQ(TextOf(box + "ButtonAction1"), "OK");
    ASSERT_TRUE(Click(box + "ButtonAction1"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LoginScene");
    // The session has to go along with the scene, otherwise the old login would still be held when
    // the login scene starts.
    EXPECT_TRUE(GameContext::GetIntance().m_Session.empty());
}

TEST_F(Home2SceneTest, HomeQuestEightCompleteStartsTutorialNine) {
    AddQuests({Quest(8, HomeQuestTemplate::QUEST_TOWER)});
    Tutorial(9, TutorialAction::ACT_SCENE_HOME_TO_CAMP);
    Enter();
    // The vector starts with the status, followed by the quest id. Status 1 on quest 8 starts
    // nothing, status 2 starts tutorial 9.
    Deliver(261, Vector({1, 8}));
    EXPECT_EQ(CurrentAction(), 0);
    Deliver(261, Vector({2, 8}));
    EXPECT_EQ(CurrentAction(), TutorialAction::ACT_SCENE_HOME_TO_CAMP);
    EXPECT_TRUE(KeyHoleOn("Canvas/PanelBottom/GroupButton/ButtonCampaign"));
}

// ---- shop gate

TEST_F(Home2SceneTest, TheShopOpensFromQuestTenAndNamesQuestNineBefore) {
    AddQuests({Quest(9, HomeQuestTemplate::QUEST_TOWER), Quest(10, HomeQuestTemplate::QUEST_TOWER)});
    Enter();
    // Quest 9 is still running, so the click must give a toast naming it instead of the shop.
    Deliver(261, Vector({1, 9}));
    ASSERT_TRUE(Click("Canvas/ButtonShop"));
    const std::string& said = Toast::LastText();
    EXPECT_NE(said.find(" \n9. Quest title 9"), std::string::npos) << said;
    // The remaining length equals that of the quest line, so the line closes the toast and nothing
    // follows the title.
    EXPECT_EQ(said.size() - said.find(" \n9. "), std::string(" \n9. Quest title 9").size());
    EXPECT_FALSE(NotAvailableLogged("PopupShop"));

    // Past quest 9 the shop opens with the tutorial's callbacks.
    Deliver(261, Vector({1, 10}));
    ASSERT_TRUE(Click("Canvas/ButtonShop"));
    EXPECT_FALSE(NotAvailableLogged("PopupShop"));
    ASSERT_EQ(CountOf<PopupShop>(), 1);
    auto* shop = engine::SceneObject::FindFirst<PopupShop>();
    EXPECT_TRUE(shop->m_LoadCompleteCb);
    EXPECT_TRUE(shop->m_BuyCompleteCb);
}

// No quest reply is delivered here, so there is no current quest to gate on, and the shop opens on
// its default page.
TEST_F(Home2SceneTest, WithoutAQuestTheShopOpensAtOnce) {
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonShop"));
    ASSERT_EQ(CountOf<PopupShop>(), 1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShop>()->m_ShopId, PopupShop::SHOP_PELK);
}

// ---- home-quest tutorial hooks

TEST_F(Home2SceneTest, QuestHooksStartTheirTutorialOrPlaceTheSuggestionHand) {
    struct Case {
        int quest;
        int status;
        int tutorial;  // the tutorial made current, 0 for none
        bool hand;     // the suggestion hand on the quest button
    };
    // The same quest can lead to different things by status: quest 1 starts tutorial 3 at status 1
    // and tutorial 6 at status 2. Quest 20 at status 1 still gets the hand, quest 21 no longer
    // does.
    const Case cases[] = {
        {1, 1, 3, false}, {2, 1, 4, false},  {3, 1, 5, false},  {1, 2, 6, false},
        {3, 3, 0, false}, {5, 1, 0, true},   {5, 2, 0, false},  {4, 2, 0, true},
        {20, 1, 0, true}, {21, 1, 0, false}, {22, 1, 0, false}, {30, 2, 0, false},
    };
    // Each tutorial's single step puts the hand on a button of its own.
    const std::pair<int, int> steps[] = {{3, 104}, {4, 108}, {5, 117}, {6, 132}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quest) + "/" + std::to_string(c.status));
        // Tutorials and quest rows are shared between passes, so they are cleared and built anew
        // before Enter. A tutorial left running would keep the hooks quiet, and leftover rows
        // would pile up.
        TutorialManager::GetInstance().Reset();
        for (auto [id, act] : steps) Tutorial(id, act);
        DbManager::GetInstance().m_ListHomeQuest.clear();
        AddQuests({Quest(c.quest, HomeQuestTemplate::QUEST_TOWER)});
        Enter();
        Deliver(261, Vector({c.status, c.quest, 0, 1}));
        // Turns the expected tutorial into the action of its single step: quest 2 at status 1
        // starts tutorial 4, so 108 is expected. With no tutorial the value stays 0, as
        // CurrentAction returns it.
        int expected = 0;
        for (auto [id, act] : steps)
            if (id == c.tutorial) expected = act;
        EXPECT_EQ(CurrentAction(), expected);
        EXPECT_EQ(static_cast<bool>(Hub()->mHandQuest), c.hand);
        EXPECT_EQ(Hub()->currentQuest->m_QuestId, c.quest);
    }
}

TEST_F(Home2SceneTest, ARunningTutorialKeepsTheQuestHooksQuietAndClosesTheFirstPurchaseOffer) {
    AddQuests({Quest(1, HomeQuestTemplate::QUEST_TOWER)});
    Tutorial(3, TutorialAction::ACT_SCENE_HOME_TO_CAMP);
    Tutorial(40, TutorialAction::ACT_SCENE_HOME_TO_BAG);
    // Tutorial 40 is current before the quest reply arrives. Quest 1 at status 1 would otherwise
    // start tutorial 3, as the table above shows.
    TutorialManager::GetInstance().SetCurrentTutorial(40);
    Enter();
    // A bare object under the offer's name is enough, because the hub is expected to find and
    // remove it by that name.
    engine::SceneObject::CreateUi(Home2Scene::kFirstPurchaseName, Find("Canvas"));
    Deliver(261, Vector({1, 1}));
    EXPECT_EQ(CurrentAction(), TutorialAction::ACT_SCENE_HOME_TO_BAG);
    // The removal takes effect with the frame, so the lookup has to come after it.
    RunFrames(1);
    EXPECT_EQ(Find(std::string("Canvas/") + Home2Scene::kFirstPurchaseName), nullptr);
}

TEST_F(Home2SceneTest, TheQuestFeedsTheLockIconsAndTheGatewayQuest) {
    AddQuests({Quest(12, HomeQuestTemplate::QUEST_TOWER)});
    // The values sit on both sides of the two limits. At 20 the world is unlocked while the pet
    // lock stays, at 150 the pet is still locked, and at 151 both icons are gone.
    for (int c : {19, 20, 150, 151}) {
        SCOPED_TRACE(c);
        StaticData::m_LastCampaignLevelId = c;
        Enter();
        Deliver(261, Vector({1, 12}));
        EXPECT_EQ(Find("Canvas/PanelBottomRight/ButtonWorld/IconBlockWorld")->activeSelf(), c < 20);
        EXPECT_EQ(Find("Canvas/ButtonBreed/IconBlockPet")->activeSelf(), c < 151);
        EXPECT_EQ(StaticData::m_CurrentQuestId, 12);
    }
}

// ---- tutorial steps

TEST_F(Home2SceneTest, HandStepsPointAtTheirButtonAndATapMovesOn) {
    struct Case {
        int action;
        const char* button;
    };
    const Case cases[] = {
        {104, "Canvas/PanelBottom/GroupButton/ButtonCampaign"},
        {108, "Canvas/PanelBottom/GroupButton/ButtonHeroes"},
        {132, "Canvas/PanelBottomRight/ButtonWorld"},
        {148, "Canvas/ButtonMenu"},
        {153, "Canvas/PanelLeft/GroupButton/ButtonMail"},
        {413, "Canvas/PanelBottomRight/ButtonLand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The second step, 9999, makes the move visible. With one step a tap would end the
        // tutorial and could not be told from a reset.
        TutorialManager::GetInstance().m_DicTutData[50] = {std::make_shared<TutorialAction>(c.action),
                                                           std::make_shared<TutorialAction>(9999)};
        // The tutorial is made current before Enter, so the hub has to pick it up by itself while
        // starting.
        TutorialManager::GetInstance().SetCurrentTutorial(50);
        Enter();
        ASSERT_TRUE(KeyHoleOn(c.button));
        ASSERT_TRUE(Click(std::string(c.button) + "/PanelTutorialKeyHoleNew(Clone)"));
        EXPECT_EQ(CurrentAction(), 9999);
        TutorialManager::GetInstance().Reset();
    }
}

TEST_F(Home2SceneTest, StepsWhoseTargetIsNotOpenResetTheTutorial) {
    // What these steps point at is not in the scene, so entering the hub must end the tutorial
    // rather than leave a step that nobody can tap.
    for (int action : {123, 150, 152, 154}) {
        SCOPED_TRACE(action);
        Tutorial(60, action);
        TutorialManager::GetInstance().SetCurrentTutorial(60);
        Enter();
        EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());
    }
}

TEST_F(Home2SceneTest, TheClaimAllStepPointsAtTheOpenMailBoxsButton) {
    PopupMailBox::RegisterTemplate();
    Enter();
    ASSERT_NE(PopupMailBox::ShowUp(), nullptr);
    // The box gets time to open before the hand is placed on its button.
    RunFor(0.5f);
    Tutorial(62, TutorialAction::ACT_CHECK_IN_CLICK_RECIEVE_ALL);
    TutorialManager::GetInstance().SetCurrentTutorial(62);
    // The tutorial was set after the hub had started, so the hub has to be told to load the step.
    Hub()->LoadCurrentTutorial();
    RunFrames(3);
    const std::string hole =
        "Canvas/PopupMailBox(Clone)/Content/ButtonClaimAll/PanelTutorialKeyHoleNew(Clone)";
    ASSERT_NE(Find(hole), nullptr);
    // The hub keeps the object it points at, and it must be the box's own claim button, not a
    // copy.
    EXPECT_EQ(Hub()->m_GoCheckIn.get(), engine::SceneObject::FindFirst<PopupMailBox>()->m_BtnClaimAll.get());
    EXPECT_FALSE(TutorialManager::GetInstance().IsTutorialCompleted());
    Settle();  // the mail list's request answered, so no loading panel covers the box
    ASSERT_TRUE(Click(hole));
    // The tutorial has a single step, so this tap ends it.
    EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());
}

TEST_F(Home2SceneTest, TheCheckinStepsPointAtTheOpenCheckinPopupsButtons) {
    EventPanelTemplates::RegisterAll();
    const struct {
        int action;
        std::string hole;
    } cases[] = {
        {TutorialAction::ACT_CHECK_IN_CLICK_CHECKIN, "Content/BoxGameEventInfo/ButtonAction"},
        {TutorialAction::ACT_CHECK_IN_CLOSE_POPUP, "Content/ButtonClose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // A new hub for each case drops the popup of the previous one, so the hand found below
        // belongs to this case's step.
        Enter();
        PanelCheckinEvent* popup = PanelCheckinEvent::ShowUp();
        ASSERT_NE(popup, nullptr);
        popup->m_BoxEventInfo->m_GoButtonAction->SetActive(true);  // a day to claim
        RunFor(0.5f);
        Tutorial(63, c.action);
        TutorialManager::GetInstance().SetCurrentTutorial(63);
        Hub()->LoadCurrentTutorial();
        RunFrames(3);
        EXPECT_NE(Find("Canvas/PopupCheckin(Clone)/" + c.hole + "/PanelTutorialKeyHoleNew(Clone)"), nullptr);
        // The hand waits for a tap; placing it must not complete the step.
        EXPECT_FALSE(TutorialManager::GetInstance().IsTutorialCompleted());
        // The step was never tapped, so the tutorial would still be current when the next pass
        // enters the hub.
        TutorialManager::GetInstance().Reset();
    }
}

TEST_F(Home2SceneTest, TheMessageStepWaitsAndPointsAtTheMessageButton) {
    Tutorial(61, TutorialAction::ACT_CHECK_IN_CLOSE_MESSAGE);
    // The step is current before there is any message. Unlike the steps that reset when their
    // target is absent, this one has to stay alive until the message box appears.
    TutorialManager::GetInstance().SetCurrentTutorial(61);
    PopupMessage::RegisterTemplate();
    Enter();
    PopupMessage::ShowUp("Checked in");
    // The hub is not asked to load the step again, so within this time it must notice the box by
    // itself.
    RunFor(0.3f);
    EXPECT_TRUE(KeyHoleOn("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
    EXPECT_TRUE(Hub()->m_GoCheckIn);
}

TEST_F(Home2SceneTest, TheStoryStepOpensTheStory) {
    Tutorial(62, TutorialAction::ACT_STORY);
    TutorialManager::GetInstance().SetCurrentTutorial(62);
    Enter();
    EXPECT_NE(Find("Canvas/TutorialStory(Clone)"), nullptr);
}

TEST_F(Home2SceneTest, TheNewUserEventCarriesTheUserAndSkipsAShortUserName) {
    GameContext& context = GameContext::GetIntance();
    context.m_UserId = 4711;
    // Step 103 wants the rename popup, whose template this test does not register. The hub passes
    // over it, and the second step shows that it moved on by exactly one.
    TutorialManager::GetInstance().m_DicTutData[63] = {
        std::make_shared<TutorialAction>(103),
        std::make_shared<TutorialAction>(TutorialAction::ACT_SCENE_HOME_TO_CAMP)};
    TutorialManager::GetInstance().SetCurrentTutorial(63);
    Enter();
    // The rename popup is not here: the step passes.
    EXPECT_TRUE(NotAvailableLogged("PopupRename"));
    EXPECT_EQ(CurrentAction(), TutorialAction::ACT_SCENE_HOME_TO_CAMP);

    // Three steps are needed because the rename is reported twice below and each report moves the
    // tutorial on by one.
    TutorialManager::GetInstance().m_DicTutData[64] = {std::make_shared<TutorialAction>(103),
                                                       std::make_shared<TutorialAction>(9999),
                                                       std::make_shared<TutorialAction>(9998)};
    TutorialManager::GetInstance().SetCurrentTutorial(64);
    context.m_Username = "guestKira";
    // The rename result is passed in directly, in place of a popup that would report it.
    Hub()->OnTutorialRenamed("Kira");
    EXPECT_EQ(context.m_ScreenName, "Kira");
    auto calls = SdkCalls("AFTrackingEventCustom");
    // One call in all, so the rename step that was passed over on entry sent no event.
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 1u);
    const auto json = nlohmann::json::parse(calls[0].args[0].text);
    EXPECT_EQ(json["event"], "done_nru");
    // The numeric user id 4711 travels as text.
    EXPECT_EQ(json["params"]["af_content"], "4711");
    EXPECT_EQ(json["params"]["af_customer_user_id"], "Kira");
    EXPECT_TRUE(json["params"]["af_description"].is_string());
    EXPECT_EQ(CurrentAction(), 9999);

    // Four characters are too few for the event: an error is logged and the call count stays at 1,
    // but the tutorial still moves on to 9998.
    context.m_Username = "abcd";
    Hub()->OnTutorialRenamed("Lo");
    EXPECT_EQ(SdkCalls("AFTrackingEventCustom").size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- done_nru not sent"));
    EXPECT_EQ(CurrentAction(), 9998);
}

TEST_F(Home2SceneTest, TutorialTextElevenOpensTheUnclosableRenameThatStoresTheName) {
    PopupRename::RegisterTemplate();
    Enter();
    // Argument 1 must not open the popup, argument 2 does. Nobody could take away a popup opened
    // too early, since it has no close button.
    Hub()->TutorialTextCompleted11(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupRename>(), nullptr);
    Hub()->TutorialTextCompleted11(2);
    RunFrames(2);
    auto* rename = engine::SceneObject::FindFirst<PopupRename>();
    ASSERT_NE(rename, nullptr);
    EXPECT_FALSE(NotAvailableLogged("PopupRename"));
    EXPECT_FALSE(rename->m_ButtonClose->activeSelf());
    ASSERT_TRUE(rename->m_RenameSuccessCb);
    // Calls the popup's success callback by hand, so the test needs no server reply to show that
    // the name is stored.
    rename->m_RenameSuccessCb("Mirelle");
    EXPECT_EQ(GameContext::GetIntance().m_ScreenName, "Mirelle");
}

// ---- hot fix

TEST_F(Home2SceneTest, TheHotFixObjectComesFromTheBuiltInTemplateOnceAndOutlivesTheHub) {
    LuaTemplates::RegisterAll();
    Enter();
    ASSERT_NE(Find("LuaHotFix"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------------ Load hotfix build-in!"));
    // The hot-fix object outlives the first hub, so the second one must find it and not load
    // another.
    Enter();
    int loads = 0;
    // The log is not cleared between the two entries, so a second load would raise the sum to 2.
    for (const auto& line : log.Lines())
        loads += line.text.find("------- Load Hot fix:") != std::string::npos;
    EXPECT_EQ(loads, 1);
    EXPECT_NE(Find("LuaHotFix"), nullptr);
}

TEST_F(Home2SceneTest, TheHotFixComesFromBundle124OnlyWhenItIsVerified) {
    LuaTemplates::RegisterAll();
    for (bool verified : {true, false}) {
        SCOPED_TRACE(verified);
        auto bundles = std::make_shared<luatest::FakeBundles>();
        // The bundle holds the template in both passes and differs only in this flag, so the
        // fallback to the built-in copy can only be due to the failed verification.
        bundles->bundles[124].verified = verified;
        bundles->bundles[124].templates["LuaHotFix2"] = luatest::ScriptTemplate(
            "LuaHotFix2", "LuaHotFix2", "function start() print('bundle hot-fix') end");
        ScriptBundles::SetSource(bundles);
        // The object from an earlier pass survives Enter and would stop the hub from loading
        // again. It is removed at once, not at the end of the frame, so that it is gone before the
        // hub looks.
        if (engine::SceneObject* old = Find("LuaHotFix")) engine::DestroyImmediate(old);
        // Lines from the verified pass would otherwise satisfy or break the checks of the second
        // one.
        log.Clear();
        Enter();
        EXPECT_EQ(
            log.Contains(engine::LogType::Info, "------------ Load hotfix in pack bundle successfully!"),
            verified);
        EXPECT_EQ(log.Contains(engine::LogType::Info, "------------ Load hotfix build-in!"), !verified);
        EXPECT_EQ(log.Contains("bundle hot-fix"), verified);
        EXPECT_EQ(log.Contains("LuaHotFix: built-in copy running"), !verified);
    }
    // The source is shared by the whole program, so it is taken back before other tests run.
    ScriptBundles::SetSource(nullptr);
}

TEST_F(Home2SceneTest, WithoutAnyHotFixTemplateTheHubLogsAndWorks) {
    // No templates are registered in this test, neither in a bundle nor built in. The hub must log
    // that and still fill its header.
    Enter();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- ERRROR: No LuaHotFix found!"));
    EXPECT_EQ(Find("LuaHotFix"), nullptr);
    EXPECT_EQ(TextOf("Canvas/Header/TextLv"), "Level 12");
}

// ---- buttons

TEST_F(Home2SceneTest, HubButtonsReachTheirFeaturesOrSayTheyAreNotHereYet) {
    Enter();
    ASSERT_TRUE(Click("Canvas/Header/ImageAvt"));
    EXPECT_NE(engine::SceneObject::FindFirst<PopupSettings>(), nullptr);
    // Entering again gives a hub without the popup just opened, which could cover the next button.
    Enter();
    ASSERT_TRUE(Click("Canvas/Header/ButtonAddGold"));
    EXPECT_EQ(CountOf<PopupHandOfMidas>(), 1);
    // Both gem buttons open the token swap.
    for (const char* button : {"Canvas/Header/ButtonAddGem", "Canvas/ButtonSpendPelk"}) {
        Enter();
        ASSERT_TRUE(Click(button)) << button;
        EXPECT_EQ(CountOf<PopupSpendPelk>(), 1) << button;
    }
    // The check-in button opens the check-in popup.
    EventPanelTemplates::RegisterAll();
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonCheckIn"));
    EXPECT_EQ(CountOf<PanelCheckinEvent>(), 1);
    // The header's other screens are not built yet: each button says so.
    const std::pair<const char*, const char*> cases[] = {
        {"Canvas/ButtonEvent", "KvEventSCene"},
        {"Canvas/ButtonRank", "RankScene"},
    };
    for (const auto& [button, screen] : cases) {
        Enter();
        // Cleared after Enter, so that the notice checked below comes from this click and not from
        // the start of the hub.
        log.Clear();
        ASSERT_TRUE(Click(button)) << button;
        EXPECT_TRUE(NotAvailableShown(screen)) << button;
    }
}

// The first pending new-event notice opens over the hub at its start, unless a tutorial step runs.
TEST_F(Home2SceneTest, TheHubShowsTheFirstPendingNoticeOutsideATutorial) {
    KvEvent::KvTextBannerUI::RegisterTemplate();
    PopupNotifyNewEvent::RegisterTemplate();
    struct Case {
        int pending;
        bool tutorial;
        bool shown;
    };
    // The tutorial case has to stay last: the loop never resets the tutorial manager, so tutorial
    // 40 would go on running and hide the notice in a case placed after it.
    const Case cases[] = {{0, false, false}, {2, false, true}, {2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pending) + (c.tutorial ? " in a tutorial" : ""));
        StaticData::m_ShopNotification.clear();
        // Two notices with ids 7 and 8 must give one popup, not two.
        for (int i = 0; i < c.pending; ++i)
            StaticData::m_ShopNotification.push_back(
                std::make_shared<ShopNotification>(R"({"eventId":)" + std::to_string(7 + i) + "}"));
        if (c.tutorial) {
            Tutorial(40, TutorialAction::ACT_SCENE_HOME_TO_BAG);
            TutorialManager::GetInstance().SetCurrentTutorial(40);
        }
        Enter();
        EXPECT_EQ(CountOf<PopupNotifyNewEvent>(), c.shown ? 1 : 0);
        // Showing a notice does not take it off the list; with two pending, two remain.
        EXPECT_EQ(StaticData::m_ShopNotification.size(), static_cast<size_t>(c.pending));
    }
}

// The tool button follows row 6 only where the tools' scene is in the build, and opens its gateway 33.
TEST_F(Home2SceneTest, TheToolButtonNeedsTheToolSceneAndRowSixAndOpensTheToolBattle) {
    auto& row6 = DbManager::GetInstance().m_ListConfigFunction;
    // Searches by row id, since the position in the list is not the id, and skips null entries.
    // The iterator is used again after several entries, so the list must not grow or shrink in
    // between.
    auto it = std::find_if(row6.begin(), row6.end(), [](const auto& r) { return r && r->id == 6; });
    ASSERT_NE(it, row6.end());
    Enter();
    // Row 6 is open at this point, so the button is hidden purely because the scene is not
    // registered.
    EXPECT_FALSE(Find("Canvas/ButtonToolBattle")->activeSelf());
    // Without the scene the click answers as for any screen the build lacks.
    Hub()->ButtonToolBattleClick();
    EXPECT_TRUE(NotAvailableShown("ToolBattleV2"));

    // Registered only now, because the checks above depend on the scene being absent.
    frametest::RegisterScene("ToolBattleV2");
    // Closed comes first, so that the loop ends with an open row and a visible button for the
    // click below.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        (*it)->isOpen = open ? 0 : 1;  // 0 is open
        Enter();
        EXPECT_EQ(Find("Canvas/ButtonToolBattle")->activeSelf(), open);
    }
    ASSERT_TRUE(Click("Canvas/ButtonToolBattle"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ToolBattleV2");
}

// With the event host in the client, the event button (where the event tutorial step points) opens it
// on its week tab.
TEST_F(Home2SceneTest, TheEventButtonOpensTheEventHost) {
    KvEventTemplates::RegisterHost();
    // The tab id is static and may still hold a tab from an earlier visit; with -1 the host has to
    // choose its default, the week tab.
    KvEventScene::ResumeTabId = -1;
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonEvent"));
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), EventUtils::GetNameSceneEvent());
    auto hosts = engine::SceneObject::FindAll<KvEventScene>();
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts[0]->m_TabMng->m_CurrentTabIdActive, KvEventScene::TAB_EVENT_WEEK);
}

TEST_F(Home2SceneTest, TheAchievementButtonOpensTheQuestsPopupWithItsBoxesInTheTabs) {
    PopupMasteringHero::RegisterTemplate();
    Enter();
    ASSERT_TRUE(Click("Canvas/PanelBottomLeft/ButtonAchievement"));
    RunFrames(2);
    auto* popup = engine::SceneObject::FindFirst<PopupMasteringHero>();
    ASSERT_NE(popup, nullptr);
    // The boxes of the other tabs are created along with the popup even though they are not shown
    // yet.
    EXPECT_NE(popup->m_GoBoxInviteFriend->FindChild("BoxInviteFriend(Clone)"), nullptr);
    EXPECT_NE(popup->m_GoBoxChallenges->FindChild("BoxGameChallenge(Clone)"), nullptr);
    // Only the daily-quest tab is shown, and its box.
    EXPECT_TRUE(popup->m_GoBoxDailyQuest->activeSelf());
    EXPECT_FALSE(popup->m_GoBoxInviteFriend->activeSelf());
    EXPECT_FALSE(popup->m_GoBoxChallenges->activeSelf());
    // Pending requests are answered first, so that no loading panel covers the close button.
    Settle();
    RunFor(0.5f);
    ASSERT_TRUE(Click("Canvas/PopupMasteringHero(Clone)/Content/ButtonClose"));
    RunFor(0.5f);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMasteringHero>(), nullptr);
}

TEST_F(Home2SceneTest, TheBreedButtonIsGatedAt250) {
    StaticData::m_LastCampaignLevelId = 249;
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonBreed"));
    EXPECT_TRUE(ToastSaid(Utils::GetTextRequireClearCampagin(250)));
    // The level changes without a new Enter, so the gate must be read at the moment of the click.
    // 249 is the last closed value and 250 the first open one.
    StaticData::m_LastCampaignLevelId = 250;
    ASSERT_TRUE(Click("Canvas/ButtonBreed"));
    EXPECT_TRUE(NotAvailableShown("BreedScene"));
}

TEST_F(Home2SceneTest, TheMenuButtonFoldsTheHomeMenuOutAndBack) {
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonMenu"));
    ASSERT_NE(Find("Canvas/PanelHomeMenu(Clone)"), nullptr);
    RunFor(0.2f);
    // The menu folds by its vertical scale: 1 is fully out and 0 folded away. The wait before this
    // has to cover the whole movement.
    EXPECT_FLOAT_EQ(Find("Canvas/PanelHomeMenu(Clone)/GroupMenu")->transform()->localScale().y, 1);
    // Its settings button reaches the settings window.
    ASSERT_TRUE(Click("Canvas/PanelHomeMenu(Clone)/GroupMenu/ButtonSetting"));
    EXPECT_NE(engine::SceneObject::FindFirst<PopupSettings>(), nullptr);
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonMenu"));
    RunFor(0.2f);
    ASSERT_TRUE(Click("Canvas/ButtonMenu"));
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Find("Canvas/PanelHomeMenu(Clone)/GroupMenu")->transform()->localScale().y, 0);
    // Folding back hides the panel but keeps it, so a second tap on the menu button must not
    // create another.
    EXPECT_EQ(engine::SceneObject::FindAll<PanelHomeMenu>().size(), 1u);
}

}  // namespace

namespace {

class Home2SceneBusTest : public hubtest::HubFixture {};

TEST_F(Home2SceneBusTest, TheWaveFollowsTheMusicSwitchAndLeavesTheBusWithTheHub) {
    GameContext::GetIntance().m_MusicOn = true;
    Enter();
    auto* wave = Find("Canvas/AudioWave")->Get<engine::AudioSource>();
    EXPECT_FALSE(wave->mute());
    // Counted after Enter, so the hub's own handler is included; the check at the end expects
    // exactly one less.
    const size_t handlers = R7UIEventController::Instance().handlerCount();
    GameContext::GetIntance().m_MusicOn = false;
    R7UIEventController::Instance().SendR7Event(R7EventId::SETTING_SOUND);
    // No frame runs between the event and this check, so the handler must act during the send
    // itself.
    EXPECT_TRUE(wave->mute());
    frametest::RegisterScene("LoginScene");
    engine::SceneManager::LoadScene("LoginScene");
    // Gives the scene change time to happen and the old hub time to be destroyed and leave the
    // bus.
    RunFrames(2);
    EXPECT_EQ(R7UIEventController::Instance().handlerCount(), handlers - 1);
}

}  // namespace

namespace {

// Repeats the small step helper, because this fixture does not derive from the one above.
class Home2SceneShopStepTest : public hubtest::HubFixture {
protected:
    static int CurrentAction() {
        auto act = TutorialManager::GetInstance().GetCurrentTutorialAction();
        return act ? act->m_ActionID : 0;
    }
};

TEST_F(Home2SceneShopStepTest, TheShopStepCompletesWhenTheShopHasOpened) {
    AddQuests({hubtest::Quest(11, HomeQuestTemplate::QUEST_TOWER)});
    TutorialManager::GetInstance().m_DicTutData[70] = {
        std::make_shared<TutorialAction>(TutorialAction::ACT_SHOP_OPEN),
        std::make_shared<TutorialAction>(9999)};
    TutorialManager::GetInstance().SetCurrentTutorial(70);
    Enter();
    // Quest 11 lies past quest 9, so the shop's gate is open and the tap can reach the shop.
    Deliver(261, hubtest::Vector({1, 11}));
    const std::string hole = "Canvas/ButtonShop/PanelTutorialKeyHoleNew(Clone)";
    ASSERT_NE(Find(hole), nullptr);
    // The hand has no step of its own: the tap goes to the shop button, and the step ends once the
    // shop has shown its list.
    ASSERT_TRUE(Click(hole));
    ASSERT_EQ(CountOf<PopupShop>(), 1);
    // The shop window alone does not finish the step; it ends when the goods list arrives with the
    // reply below.
    EXPECT_EQ(CurrentAction(), TutorialAction::ACT_SHOP_OPEN);
    RunFor(0.3f);
    Deliver(128, hubtest::List({hubtest::Longs({1, 0}), hubtest::Longs({4, 1, 2, 50, -1, 3, 1, 11, 10})}));
    EXPECT_EQ(CurrentAction(), 9999);
}

TEST_F(Home2SceneShopStepTest, TheBuyStepPointsAtTheFirstPriceAndEndsWithThePurchase) {
    dbfixture::AddConsumable(11, "Soul");
    AddQuests({hubtest::Quest(11, HomeQuestTemplate::QUEST_TOWER)});
    TutorialManager::GetInstance().m_DicTutData[72] = {
        std::make_shared<TutorialAction>(TutorialAction::ACT_SHOP_BUY_SUMMON),
        std::make_shared<TutorialAction>(TutorialAction::ACT_SHOP_CLOSE),
        std::make_shared<TutorialAction>(9999)};
    Enter();
    Deliver(261, hubtest::Vector({1, 11}));
    // The shop is opened by its button, then the buy step runs in it.
    ASSERT_TRUE(Click("Canvas/ButtonShop"));
    RunFor(0.3f);
    Deliver(128, hubtest::List({hubtest::Longs({1, 0}), hubtest::Longs({4, 1, 2, 50, -1, 3, 1, 11, 10})}));
    // Started after the goods have arrived, because the hand needs a first item to point at.
    TutorialManager::GetInstance().SetCurrentTutorial(72);
    engine::SceneObject::FindFirst<Home2Scene>()->LoadCurrentTutorial();
    RunFrames(2);
    auto* shop = engine::SceneObject::FindFirst<PopupShop>();
    ASSERT_NE(shop, nullptr);
    ShopItem* first = shop->GetFirstShopItem();
    ASSERT_NE(first, nullptr);
    // During this step the first item must not ask for confirmation, so that the tap on its price
    // buys at once.
    EXPECT_FALSE(first->needConfirm);
    ASSERT_NE(first->m_GoPrice->FindChild("PanelTutorialKeyHoleNew(Clone)"), nullptr);

    // The purchase's reward closed: the step ends and the next points at the back button.
    Deliver(121, hubtest::Vector({3, 1, 11, 10, 10}));
    // The purchase reply opens the reward popup, and the step lasts until that popup is closed.
    auto* reveal = engine::SceneObject::FindFirst<PopupShowBonusEffect>();
    ASSERT_NE(reveal, nullptr);
    // The animation is skipped before closing, so the test does not depend on how long it plays.
    reveal->SkipAnim();
    reveal->ButtonCloseClick();
    RunFrames(2);
    EXPECT_EQ(CurrentAction(), TutorialAction::ACT_SHOP_CLOSE);
    // The next hand must appear inside the shop that is still open, on its back button.
    ASSERT_NE(shop->m_BtnBack->FindChild("PanelTutorialKeyHoleNew(Clone)"), nullptr);
}

TEST_F(Home2SceneShopStepTest, TheSummonStepMovesOnAndLeavesForTheSummonScene) {
    TutorialManager::GetInstance().m_DicTutData[71] = {
        std::make_shared<TutorialAction>(TutorialAction::ACT_SCENE_HOME_TO_SUMMON),
        std::make_shared<TutorialAction>(9999)};
    TutorialManager::GetInstance().SetCurrentTutorial(71);
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonSummon/PanelTutorialKeyHoleNew(Clone)"));
    // The step moves on although the summon scene cannot be loaded here, so the progress does not
    // depend on the scene change.
    EXPECT_EQ(CurrentAction(), 9999);
    EXPECT_TRUE(NotAvailableLogged("SummonScrollScene"));
}

}  // namespace

// The hub at the design size with its fold-out menu open: no piece of one area (header, columns,
// stage, bottom bar, menu, ...) covers a piece of another, and every piece lies on the canvas.
TEST_F(Home2SceneTest, TheAreasOfTheHubDoNotOverlapAtTheDesignSize) {
    Enter();
    // The fold-out menu has to be open, otherwise its buttons would have no height and could not
    // cover anything.
    ASSERT_TRUE(Click("Canvas/ButtonMenu"));
    RunFor(0.5f);
    struct Box {
        float left, bottom, right, top;
    };
    // Takes corner 0 as bottom left and corner 2 as top right, which holds for pieces that are not
    // rotated. A missing piece is reported as a failure and gives an empty box, so the loop can go
    // on with the others.
    auto boxOf = [&](const std::string& path) {
        engine::SceneObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return Box{0, 0, 0, 0};
        const auto c = o->transform()->WorldCorners();
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    const std::string bottom = "Canvas/PanelBottom/GroupButton/";
    const std::string left = "Canvas/PanelLeft/GroupButton/";
    const std::string menu = "Canvas/PanelHomeMenu(Clone)/GroupMenu/";
    // Pieces within one area may touch or overlap, as they are never compared with each other. A
    // new hub button has to be listed here to be checked, in the area it belongs to.
    const std::vector<std::pair<std::string, std::vector<std::string>>> areas = {
        {"header",
         {"Canvas/Header/ImageAvtFrame", "Canvas/Header/TextPlayerName", "Canvas/Header/ButtonVip",
          "Canvas/Header/ButtonAddGem", "Canvas/Header/ButtonAddGold", "Canvas/Header/ButtonAddPelk"}},
        {"menu",
         {"Canvas/ButtonMenu", "Canvas/ButtonToolBattle", "Canvas/ButtonCheckIn", "Canvas/ButtonEvent",
          "Canvas/ButtonRank"}},
        {"top right",
         {"Canvas/PanelTopRight/ButtonMail", "Canvas/PanelTopRight/ButtonBoss",
          "Canvas/PanelTopRight/BtnTest", "Canvas/ButtonSpendPelk", "Canvas/ButtonCrossPuzzes",
          "Canvas/ButtonShopIAP"}},
        {"left column",
         {left + "ButtonMail", left + "ButtonFriend", left + "ButtonChat", left + "ButtonFeedback"}},
        {"right column", {"Canvas/ButtonShop", "Canvas/ButtonSummon", "Canvas/ButtonBreed"}},
        {"quest", {"Canvas/PanelQuest"}},
        {"centre", {"Canvas/PanelCenter/ButtonLuckySpin"}},
        {"stage",
         {"Canvas/Stage/Hero0", "Canvas/Stage/Hero1", "Canvas/Stage/Hero2", "Canvas/Stage/Hero3",
          "Canvas/Stage/Hero4", "Canvas/Stage/Hero5"}},
        {"bottom left", {"Canvas/PanelBottomLeft/ButtonAchievement", "Canvas/PanelBottomLeft/ButtonChat"}},
        {"bottom right", {"Canvas/PanelBottomRight/ButtonWorld", "Canvas/PanelBottomRight/ButtonForge"}},
        {"bottom bar", {bottom + "ButtonCampaign", bottom + "ButtonGuild", bottom + "ButtonForge"}},
        {"fold-out menu",
         {menu + "ButtonAchievement", menu + "ButtonQuest", menu + "ButtonEventRaid", menu + "ButtonSetting",
          menu + "ButtonGroupFb"}},
    };
    const Box canvas = boxOf("Canvas");
    for (size_t a = 0; a < areas.size(); ++a) {
        for (const std::string& piece : areas[a].second) {
            const Box p = boxOf(piece);
            EXPECT_TRUE(p.left >= canvas.left && p.right <= canvas.right && p.bottom >= canvas.bottom &&
                        p.top <= canvas.top)
                << piece << " leaves the canvas";
            // Starting at a + 1 compares each pair of areas once and leaves out an area against
            // itself.
            for (size_t b = a + 1; b < areas.size(); ++b) {
                for (const std::string& other : areas[b].second) {
                    const Box q = boxOf(other);
                    // Two boxes are apart if one ends where the other begins on either axis.
                    // Shared edges are allowed: a piece ending at x = 100 and one starting at x =
                    // 100 do not overlap.
                    const bool apart =
                        p.right <= q.left || q.right <= p.left || p.top <= q.bottom || q.top <= p.bottom;
                    EXPECT_TRUE(apart)
                        << areas[a].first << " " << piece << " covers " << areas[b].first << " " << other;
                }
            }
        }
    }
}

namespace {

class Home2SceneFramesTest : public hubtest::HubFixture {};

TEST_F(Home2SceneFramesTest, TheHeaderFrameAsksForTheFramesOnceASession) {
    Enter();
    // The first hub of the session has no frame list yet, so it asks once.
    EXPECT_EQ(SentCount(134), 1u);
    // This answer has to come before the second Enter, since it is what makes another request
    // unnecessary.
    Deliver(134, hubtest::Vector({0}));
    Enter();
    EXPECT_EQ(SentCount(134), 1u) << "the answer is kept for the session";
    EXPECT_EQ(GameContext::GetIntance().m_LstAvatarFrame, (std::vector<int>{0}));
}

}  // namespace
