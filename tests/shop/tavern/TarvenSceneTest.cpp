// The tavern board on its widgets against scripted replies: the status (empty board, one quest, its
// countdown, scroll counts and refresh price), the cells of each state and their buttons, the refresh
// price after a lock and its confirmation, the red dot, the replies 223 to 228, the tutorial's quest,
// and the board's handle cleared once the scene is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/FrameTestScene.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/timers/TextCountdown.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "shop/ShopTestSupport.h"
#include "shop/tavern/CellTarvenQuest.h"
#include "shop/tavern/PopupTarvenQuest.h"
#include "shop/tavern/TarvenQuestStar.h"
#include "shop/tavern/TarvenScene.h"
#include "startup/HandTutorial.h"
#include "startup/PanelTutorialKeyHole.h"
#include "startup/TutorialAction.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;
using shoptest::ListBytes;
using shoptest::NumbersBytes;

constexpr int kStatus = DataSender::TARVEN_STATUS;

// A quest vector (30 gems of reward) and its requirement vector of one any-hero slot.
std::vector<Longs> QuestPair(int id, int star, int state, int locked = 0, int total = 600,
                             int remaining = 600, Longs requirement = {1, 0, 0, 4, 0}) {
    // The time left defaults to the total, so a quest starts with nothing elapsed unless a test
    // says otherwise. The default requirement {1, 0, 0, 4, 0} is one slot with no hero in it, of
    // kind 4.
    return {{id, star, state, locked, total, remaining, 40, 2, 30}, std::move(requirement)};
}

engine::Bytes Board(std::vector<std::vector<Longs>> quests, Longs head = {3, 1, 7200, 5}) {
    // The board's own numbers go first and each quest's two vectors follow, next to each other. By
    // default the head stands for 3 and 1 scrolls, 7200 seconds to the refresh and 5 gems per
    // quest.
    std::vector<Longs> vectors{std::move(head)};
    for (auto& q : quests)
        for (auto& v : q) vectors.push_back(std::move(v));
    return ListBytes(vectors);
}

// Each test drives the real scene: it enters, delivers a reply as the server would, then reads the
// widgets and the requests sent. Inventory and notifications are singletons, so setup clears both
// before anything is registered.
class TarvenSceneTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        PlayerInventory::ResetInstance();
        // A red dot lit by an earlier test would otherwise still be on and could satisfy a check
        // by itself.
        NotificationManager::Instance().Reset();
        HandTutorial::RegisterTemplates();
        PopupBuyConfirm::RegisterTemplate();
        PopupShowBonusEffect::RegisterTemplate();
        HeroPickerTemplates::RegisterAll();
        TarvenScene::RegisterScene();
        dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_BASIC_QUEST_SCROLL, "Quest scroll");
        frametest::RegisterScene("WorldScene");
        UseWords({{"LBL_HAVE", "Yes"},
                  {"LBL_FINISH", "Finish"},
                  {"MSG_TARVEN_SCENE_DESC", "Refresh anyway?"},
                  {"MSG_DELETE_QUEST", "Cancel it?"},
                  {"MSG_CELL_TARVEN_QUEST_UNLOCK_CLICK", "Lock it?"},
                  {"MSG_CELL_TARVEN_QUEST_SPEED_CLICK", "Finish for {0}?"}});
    }
    void TearDown() override {
        PlayerInventory::ResetInstance();
        ShopFixture::TearDown();
    }

    TarvenScene* Enter() {
        engine::SceneManager::LoadScene(TarvenScene::kSceneName);
        // Entering already sends a status request, so tests that count requests empty the queue
        // before they act.
        RunFrames(3);
        return engine::SceneObject::FindFirst<TarvenScene>();
    }
    static CellTarvenQuest* CellAt(TarvenScene& scene, int index) {
        // The index is a place on the board, in the order of m_LstQuestInfo. Null is returned when
        // the pool has no object there.
        engine::SceneObject* go = scene.m_PoolGroup->getGameObject(index);
        return go ? go->Get<CellTarvenQuest>() : nullptr;
    }
    static std::vector<int> Ids(const TarvenScene& scene) {
        std::vector<int> ids;
        // The ids are in board order, so a comparison checks the sorting as well as the content.
        for (const auto& q : scene.m_LstQuestInfo) ids.push_back(q->m_QuestId);
        return ids;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& go) { return go && go->activeSelf(); }
    static void Tap(const engine::Ref<engine::SceneObject>& go) {
        // The click event is fired directly, without a pointer. Neither the object nor its button
        // is checked, so both must exist.
        go->Get<engine::Button>()->onClick.Invoke();
    }
    std::vector<int> SentIds() {
        std::vector<int> ids;
        // TakeSent empties the queue, so a second call reports just what was sent after the first.
        for (auto& [id, numbers] : TakeSent()) ids.push_back(id);
        return ids;
    }
};

TEST_F(TarvenSceneTest, TheStatusShowsTheBoardTheCountsTheCountdownAndThePrice) {
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Loading the scene asks for the status exactly once, before any reply has come.
    EXPECT_EQ(SentIds(), std::vector<int>{kStatus});
    EXPECT_EQ(TarvenScene::Instance.get(), scene);
    EXPECT_FALSE(scene->m_GoCellPrefab->activeSelf());

    // An empty board still shows the head's numbers: 3 and 1 scrolls, and 7200 seconds as
    // "02:00:00". The refresh price is 0 since there is no quest to count.
    Deliver(kStatus, Board({}));
    EXPECT_TRUE(scene->m_LstQuestInfo.empty());
    EXPECT_EQ(scene->m_PoolGroup->adapter.size(), 0u);
    EXPECT_EQ(scene->m_TextCostQuestBasic->text(), "3");
    EXPECT_EQ(scene->m_TextCostQuestSenior->text(), "1");
    EXPECT_EQ(scene->m_TextTimeCountDown->text(), "02:00:00");
    EXPECT_EQ(scene->m_TextGemRefresh->text(), "0");

    Deliver(kStatus, Board({QuestPair(7, 3, 0)}));
    EXPECT_EQ(Ids(*scene), std::vector<int>{7});
    // One unlocked waiting quest at 5 gems each makes the price 5.
    EXPECT_EQ(scene->m_TextGemRefresh->text(), "5");
    ASSERT_NE(CellAt(*scene, 0), nullptr);
    EXPECT_EQ(CellAt(*scene, 0)->GetQuestId(), 7);
    // The extra tenth takes the clock past the second tick: 7200 - 2 = 7198 seconds, which reads
    // "01:59:58".
    RunFor(2.1f);
    EXPECT_EQ(scene->m_TextTimeCountDown->text(), "01:59:58");
}

TEST_F(TarvenSceneTest, EachStateShowsItsButtonsTimeAndSlider) {
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(kStatus, Board({QuestPair(1, 5, 0), QuestPair(2, 5, 0, 1), QuestPair(3, 5, 1, 0, 600, 150),
                            QuestPair(4, 5, 2, 0, 600, 0)}));
    // The quests have equal stars and one state each, so the board's grouping puts them in this
    // order and cell i can be compared with row i.
    ASSERT_EQ(Ids(*scene), (std::vector<int>{1, 2, 3, 4}));
    struct Want {
        bool unlock, lock, cancel, complete, clock, slider;
        float sliderValue;
        std::string countdown;
    };
    // A waiting quest shows its clock, and a running or complete one its slider. Quest 3 has 150
    // of 600 seconds left, so the slider is at 450 / 600 = 0.75 and the countdown reads
    // "00:02:30". Quest 4 has none left: the slider is full and the text is the finish label. The
    // unlock button belongs to the quest that is not locked, and the lock button to the one that
    // is.
    const Want want[] = {
        {true, false, false, false, true, false, 0, ""},
        {false, true, false, false, true, false, 0, ""},
        {false, false, true, false, false, true, 0.75f, "00:02:30"},
        {false, false, false, true, false, true, 1.f, "Finish"},
    };
    for (int i = 0; i < 4; ++i) {
        CellTarvenQuest* cell = CellAt(*scene, i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(Shown(cell->m_GoButtonUnlock), want[i].unlock) << i;
        EXPECT_EQ(Shown(cell->m_GoButtonLock), want[i].lock) << i;
        EXPECT_EQ(Shown(cell->m_GoButtonCancel), want[i].cancel) << i;
        EXPECT_EQ(Shown(cell->m_GoButtonComplete), want[i].complete) << i;
        // No state shows the speed-up button, not even the running one, although its price text is
        // filled in, as the last check shows.
        EXPECT_FALSE(Shown(cell->m_GoButtonSpeedUp)) << i;
        EXPECT_EQ(Shown(cell->m_GoClock), want[i].clock) << i;
        EXPECT_EQ(Shown(cell->m_GoSlider), want[i].slider) << i;
        if (want[i].slider) {
            // The value is read just where the slider is shown; for the waiting quests the 0 in
            // the table is not compared.
            EXPECT_FLOAT_EQ(cell->m_GoSlider->Get<engine::Slider>()->value(), want[i].sliderValue);
        }
        EXPECT_EQ(cell->m_TextCountdown->m_TextTime->text(), want[i].countdown) << i;
        EXPECT_EQ(cell->m_QuestStar->m_Level, 5);
    }
    EXPECT_EQ(CellAt(*scene, 0)->m_TextTimeClock->text(), "00:10:00");
    EXPECT_EQ(CellAt(*scene, 2)->m_TextGemSpeedUp->text(), "40");
}

TEST_F(TarvenSceneTest, CellButtonsSendTheirRequestsSomeAfterAQuestion) {
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(kStatus, Board({QuestPair(1, 3, 0), QuestPair(2, 3, 0, 1), QuestPair(3, 3, 1, 0, 600, 100),
                            QuestPair(4, 3, 2, 0, 600, 0)}));
    // Drops the status request made on entering, which would otherwise head the list below.
    TakeSent();
    // Unlocking a locked quest and completing a finished one go out without a question, each with
    // the quest's id alone.
    Tap(CellAt(*scene, 1)->m_GoButtonLock);
    Tap(CellAt(*scene, 3)->m_GoButtonComplete);
    RunFrames(2);
    EXPECT_EQ(TakeSent(), (std::vector<std::pair<int, Longs>>{{DataSender::TARVEN_SWITCH_LOCK_QUEST, {2}},
                                                              {DataSender::TARVEN_COMPLETED_QUEST, {4}}}));
    // The button is a pointer to member, so the loop can tap a different button of a different
    // cell with the same steps.
    struct Asked {
        CellTarvenQuest* cell;
        engine::Ref<engine::SceneObject> CellTarvenQuest::*button;
        int action;
        int id;
    };
    // Locking an open quest and cancelling a running one have to be confirmed first. No reply is
    // delivered inside the loop, so the quests keep their cells while it runs.
    const Asked asked[] = {
        {CellAt(*scene, 0), &CellTarvenQuest::m_GoButtonUnlock, DataSender::TARVEN_SWITCH_LOCK_QUEST, 1},
        {CellAt(*scene, 2), &CellTarvenQuest::m_GoButtonCancel, DataSender::TARVEN_CANCEL_QUEST, 3}};
    for (const Asked& a : asked) {
        Tap(a.cell->*a.button);
        RunFrames(2);
        // Nothing may leave before the answer; the request follows once the question's first
        // action is clicked.
        EXPECT_TRUE(TakeSent().empty()) << a.action;
        auto* question = engine::SceneObject::FindFirst<PopupMessage>();
        ASSERT_NE(question, nullptr);
        question->ButtonAction1Click();
        RunFrames(2);
        EXPECT_EQ(TakeSent(), (std::vector<std::pair<int, Longs>>{{a.action, {a.id}}}));
        // Gives the answered question time to close, so the next round's FindFirst finds its own.
        RunFor(1);
    }
    // The speed-up asks through the purchase confirmation at the quest's price.
    CellAt(*scene, 2)->ButtonSpeedUpClick();
    auto* confirm = engine::SceneObject::FindFirst<PopupBuyConfirm>();
    ASSERT_NE(confirm, nullptr);
    // The 40 is the price from the quest's own vector, put in place of {0} in the text.
    EXPECT_EQ(confirm->m_TextMessage->text(), "Finish for 40?");
    EXPECT_TRUE(TakeSent().empty());
    confirm->ButtonOkClick();
    RunFrames(2);
    EXPECT_EQ(TakeSent(), (std::vector<std::pair<int, Longs>>{{DataSender::TARVEN_SPEED_UP_QUEST, {3}}}));
}

TEST_F(TarvenSceneTest, ARefreshAsksFirstOnlyWithAnUnlockedWaitingQuestOfFourStarsOrMore) {
    struct Case {
        const char* name;
        std::vector<std::vector<Longs>> board;
        bool asks;
    };
    // All three conditions must hold for the same quest. In the first case quest 1 waits but has 3
    // stars, and quest 2 has 5 stars but is already running, so nothing is asked.
    const Case cases[] = {
        {"three stars", {QuestPair(1, 3, 0), QuestPair(2, 5, 1)}, false},
        {"four stars waiting", {QuestPair(1, 3, 0), QuestPair(2, 4, 0)}, true},
        {"five stars locked", {QuestPair(1, 5, 0, 1)}, false},
        {"five stars complete", {QuestPair(1, 5, 2)}, false},
        {"empty", {}, false},
    };
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    for (const Case& c : cases) {
        // Each status replaces the board of the case before. If the four-star quest stayed on, the
        // later cases would ask as well.
        Deliver(kStatus, Board(c.board));
        TakeSent();
        scene->ButtonRefreshClick();
        RunFrames(2);
        auto* question = engine::SceneObject::FindFirst<PopupMessage>();
        EXPECT_EQ(question != nullptr, c.asks) << c.name;
        // When asked, the refresh has to wait for the answer, and the question must be closed
        // before the next case looks for one.
        if (question) {
            EXPECT_TRUE(TakeSent().empty()) << c.name;
            question->ButtonAction1Click();
            RunFrames(2);
            RunFor(1);
        }
        // With or without a question, one refresh request is sent in the end, and no other.
        EXPECT_EQ(SentIds(), std::vector<int>{DataSender::TARVEN_REFRESH}) << c.name;
    }
}

TEST_F(TarvenSceneTest, LockingAQuestLowersTheRefreshPriceAndUnlockingRaisesIt) {
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(kStatus, Board({QuestPair(1, 3, 0), QuestPair(2, 2, 0), QuestPair(3, 1, 0), QuestPair(4, 5, 1)}));
    // Three unlocked waiting quests at 5 gems each make 15. The running quest 4 is not counted.
    EXPECT_EQ(scene->m_TextGemRefresh->text(), "15");
    // The reply holds the quest id and the new lock flag. With quest 2 locked, two quests count
    // and the price is 10.
    Deliver(DataSender::TARVEN_SWITCH_LOCK_QUEST, NumbersBytes({2, 1}));
    EXPECT_EQ(scene->m_TextGemRefresh->text(), "10");
    EXPECT_TRUE(scene->FindQuest(2)->m_IsLocked);
    // Quest 2 is still in the second cell: the reply updates it in place without sorting again,
    // which would have moved it behind quest 3.
    EXPECT_TRUE(Shown(CellAt(*scene, 1)->m_GoButtonLock));
    Deliver(DataSender::TARVEN_SWITCH_LOCK_QUEST, NumbersBytes({2, 0}));
    EXPECT_EQ(scene->m_TextGemRefresh->text(), "15");
}

TEST_F(TarvenSceneTest, TheRedDotIsOnWhileAQuestIsComplete) {
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    NotificationManager& dots = NotificationManager::Instance();
    Deliver(kStatus, Board({QuestPair(1, 3, 2, 0, 60, 0), QuestPair(2, 3, 1)}));
    // The dot follows the count of complete quests on a frame, so one runs after each reply before
    // it is read.
    RunFrames(1);
    EXPECT_EQ(scene->numberQuestComplete, 1);
    EXPECT_TRUE(dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_TAVERN));
    // The reply is the quest id followed by a reward of three numbers. For {2, 130, 30} the gems
    // become 130, the new total, and not 30 more than before.
    Deliver(DataSender::TARVEN_COMPLETED_QUEST, NumbersBytes({1, 2, 130, 30}));
    RunFrames(1);
    EXPECT_EQ(scene->numberQuestComplete, 0);
    EXPECT_FALSE(dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_TAVERN));
    // A completed quest leaves the board at once, without a new status.
    EXPECT_EQ(Ids(*scene), std::vector<int>{2});
    EXPECT_NE(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 130);
    // A status with none complete keeps it off.
    Deliver(kStatus, Board({QuestPair(2, 3, 1)}));
    RunFrames(1);
    EXPECT_FALSE(dots.ContainsNotifyId(NotificationManager::ID_NOTIFY_TAVERN));
}

TEST_F(TarvenSceneTest, SpeedUpStartAndNewQuestRepliesChangeTheBoardAsTheySay) {
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(kStatus,
            Board({QuestPair(1, 3, 1, 0, 600, 300), QuestPair(2, 4, 0, 0, 600, 600, {1, 0, 0, 1, 3})}));
    // The waiting quest comes before the running one, so quest 2 is in the first cell and quest 1
    // in the second, where the checks below expect them.
    ASSERT_EQ(Ids(*scene), (std::vector<int>{2, 1}));
    TakeSent();
    // 225: the new state and the gems spent, no popup.
    Deliver(DataSender::TARVEN_SPEED_UP_QUEST, NumbersBytes({1, 2, 2, 60, -40}));
    // The reply {1, 2, 2, 60, -40} gives quest 1 the new state 2, and the gems become 60, the
    // total after the 40 spent.
    EXPECT_EQ(scene->FindQuest(1)->m_QuestState, TarvenQuestInfo::STATE_COMPLETED);
    EXPECT_TRUE(Shown(CellAt(*scene, 1)->m_GoButtonComplete));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 60);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    // 227: running, the board asked again, whose reply only brings the heroes back.
    Deliver(DataSender::TARVEN_START_QUEST, NumbersBytes({2}));
    EXPECT_EQ(scene->FindQuest(2)->m_QuestState, TarvenQuestInfo::STATE_ON_PROCESS);
    EXPECT_TRUE(Shown(CellAt(*scene, 0)->m_GoButtonCancel));
    RunFrames(1);
    // The start reply carries no heroes, so the board asks for a status to learn who is on the
    // quest.
    EXPECT_EQ(SentIds(), std::vector<int>{kStatus});
    Deliver(kStatus, Board({QuestPair(2, 4, 1, 0, 600, 600, {1, 5, 501, 1, 3}), QuestPair(9, 5, 0)}));
    // This status has a new quest 9 and lacks quest 1, yet the board keeps both its quests and
    // their order. Just the hero for quest 2 is taken over: key 5 with id 501.
    EXPECT_EQ(Ids(*scene), (std::vector<int>{2, 1}));
    EXPECT_EQ(scene->GetListHeroIdDoingQuest(), std::vector<int64_t>{501});
    // 223 and 224 apply their price; the board waits for the server's next status.
    Deliver(DataSender::TARVEN_GEN_QUEST, NumbersBytes({3, 1, 17, 4, -1}));
    // The count becomes 4, the total given in the reply, and the -1 beside it is not subtracted
    // from that.
    EXPECT_EQ(PlayerInventory::GetInstance().CountItemConsumable(17), 4);
    Deliver(DataSender::TARVEN_REFRESH, NumbersBytes({2, 50, -10}));
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 50);
    EXPECT_EQ(Ids(*scene), (std::vector<int>{2, 1}));
    EXPECT_TRUE(TakeSent().empty());
    // Short replies change nothing.
    Deliver(DataSender::TARVEN_SPEED_UP_QUEST, NumbersBytes({2}));
    Deliver(DataSender::TARVEN_COMPLETED_QUEST, NumbersBytes({}));
    EXPECT_EQ(Ids(*scene), (std::vector<int>{2, 1}));
    EXPECT_EQ(scene->FindQuest(2)->m_QuestState, TarvenQuestInfo::STATE_ON_PROCESS);
}

TEST_F(TarvenSceneTest, TheTutorialKeepsThreeQuestsBesideItsOwnAndCompletesItOnTheClient) {
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The tutorial step arrives before the board does, so the scene just remembers it. The flag is
    // cleared when the next status is used to build the tutorial's board.
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_TARVEN_FAKE_QUEST));
    EXPECT_TRUE(scene->m_IsLoadTutorial);
    Deliver(kStatus, Board({QuestPair(1, 3, 0), QuestPair(2, 3, 0), QuestPair(3, 3, 0), QuestPair(4, 3, 0),
                            QuestPair(5, 3, 0)}));
    EXPECT_FALSE(scene->m_IsLoadTutorial);
    // Five waiting quests of equal stars sort as 5, 4, 3, 2, 1. The first three are kept and the
    // tutorial's own, with id -1, stands last.
    EXPECT_EQ(Ids(*scene), (std::vector<int>{5, 4, 3, -1}));
    // The tutorial quest's popup starts it locally: nothing sent, the quest complete.
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = 900;
    hero->m_HeroKey = 3;
    // The tutorial quest asks for four stars, so the inventory needs a hero that meets it. Without
    // one the auto-fill would leave the slot empty and the start would be refused.
    hero->m_Star = 5;
    PlayerInventory::GetInstance().AddHeroModel(hero);
    TakeSent();
    PopupTarvenQuest* popup = PopupTarvenQuest::ShowUp(0, scene->FindQuest(-1));
    ASSERT_NE(popup, nullptr);
    popup->ButtonAutoFillClick();
    popup->ButtonStartQuestClick();
    RunFrames(2);
    // The server does not know the quest with id -1, so its start must stay on the client; the
    // quest goes straight to complete without running.
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(scene->FindQuest(-1)->m_QuestState, TarvenQuestInfo::STATE_COMPLETED);
    EXPECT_TRUE(Shown(CellAt(*scene, 3)->m_GoButtonComplete));
    // Its complete button is not the server's.
    CellAt(*scene, 3)->ButtonCompletedClick();
    RunFrames(2);
    EXPECT_TRUE(TakeSent().empty());
}

// The key hole a tutorial step put on the object, or null.
PanelTutorialKeyHole* KeyHoleOn(engine::SceneObject* go) {
    if (!go) return nullptr;
    // Looks at direct children only and returns the first key hole found, so one placed deeper
    // would not be seen.
    for (int i = 0; i < go->childCount(); ++i)
        if (auto* hole = go->GetChild(i)->Get<PanelTutorialKeyHole>()) return hole;
    return nullptr;
}

TEST_F(TarvenSceneTest, TheTutorialHandGoesOnTheQuestThePopupsButtonsAndTheCompleteButton) {
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = 900;
    hero->m_HeroKey = 3;
    // Five stars are enough for the tutorial quest's four-star slot, which the auto-fill step
    // below has to fill before the start step can succeed.
    hero->m_Star = 5;
    PlayerInventory::GetInstance().AddHeroModel(hero);
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_TARVEN_FAKE_QUEST));
    // The quest step waits for the board.
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_TARVEN_CLICK_QUEST));
    Deliver(kStatus, Board({QuestPair(1, 3, 0), QuestPair(2, 2, 0)}));
    RunFrames(1);
    ASSERT_EQ(Ids(*scene), (std::vector<int>{1, 2, -1}));
    // The tutorial quest is third on this board, behind the two from the status, so its cell has
    // index 2.
    CellTarvenQuest* cell = CellAt(*scene, 2);
    ASSERT_NE(cell, nullptr);
    PanelTutorialKeyHole* hole = KeyHoleOn(cell->m_BtnCell->sceneObject());
    ASSERT_NE(hole, nullptr);
    // Clicking the key hole has to do what a click on the cell under it does: open the popup for
    // that quest.
    hole->m_Button->onClick.Invoke();
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupTarvenQuest>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_QuestInfo->m_QuestId, -1);
    struct Step {
        int action;
        engine::Button* target;
    };
    // The order matters, since the start needs the slot that the auto-fill has filled. Both button
    // pointers are read when the list is built, before the first step runs.
    for (const Step& step : {Step{TutorialAction::ACT_TARVEN_CLICK_AUTO, popup->m_BtnAuto.get()},
                             Step{TutorialAction::ACT_TARVEN_CLICK_START, popup->m_BtnStart.get()}}) {
        scene->ReciveTutorial(std::make_shared<TutorialAction>(step.action));
        RunFrames(1);
        PanelTutorialKeyHole* button = KeyHoleOn(step.target->sceneObject());
        ASSERT_NE(button, nullptr) << step.action;
        button->m_Button->onClick.Invoke();
        RunFrames(1);
    }
    EXPECT_EQ(scene->FindQuest(-1)->m_QuestState, TarvenQuestInfo::STATE_COMPLETED);
    TakeSent();
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_TARVEN_CLICK_COMPLETE));
    RunFrames(1);
    // While the hand points at the complete button, the cell around it takes no clicks, so a tap
    // cannot open the quest's popup instead. The cell is released once the step is done.
    EXPECT_FALSE(cell->m_BtnCell->interactable());
    // This key hole sits on the complete button itself, a different object from the cell's button
    // that carried the first one.
    PanelTutorialKeyHole* complete = KeyHoleOn(cell->m_GoButtonComplete.get());
    ASSERT_NE(complete, nullptr);
    complete->m_Button->onClick.Invoke();
    RunFrames(2);
    EXPECT_TRUE(cell->m_BtnCell->interactable());
    // Finishing the tutorial quest sends no completion for id -1. The one request is for a status,
    // from which the board gets the server's quests again.
    EXPECT_EQ(SentIds(), std::vector<int>{kStatus});
}

TEST_F(TarvenSceneTest, TheBoardsHandleIsClearedWhenTheSceneIsLeft) {
    TarvenScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(TarvenScene::Instance);
    // The scene goes away over the next frames, so both checks wait for three of them. A handle
    // that stayed set would let the quest popup take its busy heroes from a board that is gone.
    scene->ButtonBackClick();
    RunFrames(3);
    EXPECT_FALSE(TarvenScene::Instance);
    EXPECT_EQ(engine::SceneObject::FindFirst<TarvenScene>(), nullptr);
}

}  // namespace

namespace {

// Reading a reply needs no scene, server or inventory: ReadQuestReply is static and works on the
// event id and the numbers alone, so this is a plain test.
TEST(TarvenQuestReplyTest, EachQuestReplyIsReadWithinItsLength) {
    struct Case {
        int eventId;
        std::vector<int64_t> numbers;
        bool read;
        int id, value;
        std::vector<int64_t> reward;
    };
    // Speed-up needs two numbers, the other three quest replies one. A lock reply without its flag
    // reads as 0, unlocked. The reward starts after the state in a speed-up, so {4, 2, 2, 60, -40}
    // gives {2, 60, -40}. In a completion it starts right after the id, so {4, 1, 900, 100} gives
    // {1, 900, 100}, and its first number is also the value. A status is not a quest reply and
    // yields nothing.
    const Case cases[] = {
        {DataSender::TARVEN_SPEED_UP_QUEST, {4, 2, 2, 60, -40}, true, 4, 2, {2, 60, -40}},
        {DataSender::TARVEN_SPEED_UP_QUEST, {4, 2}, true, 4, 2, {}},
        {DataSender::TARVEN_SPEED_UP_QUEST, {4}, false, 0, 0, {}},
        {DataSender::TARVEN_SWITCH_LOCK_QUEST, {4, 1}, true, 4, 1, {}},
        {DataSender::TARVEN_SWITCH_LOCK_QUEST, {4}, true, 4, 0, {}},
        {DataSender::TARVEN_START_QUEST, {4, 9}, true, 4, 9, {}},
        {DataSender::TARVEN_START_QUEST, {}, false, 0, 0, {}},
        {DataSender::TARVEN_COMPLETED_QUEST, {4, 1, 900, 100}, true, 4, 1, {1, 900, 100}},
        {DataSender::TARVEN_COMPLETED_QUEST, {}, false, 0, 0, {}},
        {DataSender::TARVEN_STATUS, {4, 1}, false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const auto reply = TarvenScene::ReadQuestReply(c.eventId, c.numbers);
        ASSERT_EQ(reply.has_value(), c.read) << c.eventId << " " << c.numbers.size();
        // Whether a reply was expected has been asserted already, so an empty result here is the
        // right one and has no fields to compare.
        if (!reply) continue;
        EXPECT_EQ(reply->m_QuestId, c.id) << c.eventId;
        EXPECT_EQ(reply->m_Value, c.value) << c.eventId;
        EXPECT_EQ(reply->m_Reward, c.reward) << c.eventId;
    }
}

}  // namespace
