// The arena hub on its widgets against scripted replies: what it asks on entry, the boxes, captions and
// times of the status, the one-second countdown, the level gates and not-open answers of the arena
// buttons, the help JSON into MiscData, the last-season lists and the tutorial hand on the boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaScene.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/FrameTestScene.h"
#include "frame/TestWords.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupTopPlayer.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "home/HomeFixture.h"
#include "home/WorldScene.h"
#include "net/NetTestSupport.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/context/MiscData.h"
#include "state/context/StaticData.h"

namespace {

using Longs = std::vector<int64_t>;

// Registered below as the word for MSG_ARENA_SCENE_NOT_OPEN, so a toast equal to it shows that the
// refusal came from that message and not from the level gate.
constexpr const char* kNotOpen = "Not open";
// The hub fills both placeholders, so a refused press reads for example "Clear 3-8" or "Clear
// 13-1".
constexpr const char* kRequirement = "Clear {0}-{1}";

// A status vector: trial state and countdown at 2 and 3, the newbie states and countdowns at 6..9.
Longs Status(int64_t crystal, int64_t trialState, int64_t trial, int64_t crystalNewbieState,
             int64_t crystalNewbie, int64_t trialNewbieState, int64_t trialNewbie) {
    // The crystal countdown sits at index 1. The leading 1 and the two zeros at 4 and 5 are the
    // same in every test, so no expectation here depends on changing them.
    return {1,          crystal, trialState, trial, 0, 0, crystalNewbieState, crystalNewbie, trialNewbieState,
            trialNewbie};
}

// Builds a help reply as two strings, the key first and the JSON text second. The JSON goes in
// unchecked, which lets a test send broken text through the same path as valid text.
engine::Bytes HelpReply(const std::string& json) {
    pbdson::CommonVector v;
    v.aString() = {ArenaScene::kHelpKey, json};
    return NetworkController::Selialize(v);
}

// Drives the hub through its own handlers and widgets. Tests either call Enter and stay in the
// state before any reply, or call EnterWith to have a status delivered as well.
class ArenaSceneTest : public hometest::HomeFixture {
protected:
    // The base set-up runs first. Templates and scenes have to be registered before a test loads
    // the hub, because loading, popups and the tutorial hand look them up by then.
    void SetUp() override {
        HomeFixture::SetUp();
        // Answered batches take the waiting cover away, so taps reach the hub.
        AcceptEveryBatch();
        HandTutorial::RegisterTemplates();
        PopupTopPlayer::RegisterTemplate();
        // The places the hub can lead to are registered by name, which is enough here because the
        // tests only compare the name of the active scene after a press.
        for (const char* name : {"WorldScene", "CrystalCrownScene", "CrystalCrownNewbieScene",
                                 "TrialOfChampionScene", "TrialOfNewbieScene"})
            frametest::RegisterScene(name);
        ArenaScene::RegisterScene();
        // The two countdown labels carry no colon, while the tests expect "Ends in:" and "Opens
        // in:", so the colon has to come from the hub.
        UseWords({{"LBL_END_AFTER", "Ends in"},
                  {"LBL_OPEN_AFTER", "Opens in"},
                  {"MSG_ARENA_SCENE_NOT_OPEN", kNotOpen},
                  {"MSG_REQUIRE_CAMPAIGN_LEVEL", kRequirement},
                  {"LBL_DAY", "Days"},
                  {"LBL_DAY_ONE", "Day"}});
        // Far above both gates, which open at 29 and 121, so only tests that lower this value meet
        // the level requirement.
        StaticData::m_LastCampaignLevelId = 300;
    }

    // Loads the hub and gives it three frames before looking it up. The result may be null, so
    // callers assert on it before touching any widget.
    ArenaScene* Enter() {
        engine::SceneManager::LoadScene(ArenaScene::kSceneName);
        RunFrames(3);
        return engine::SceneObject::FindFirst<ArenaScene>();
    }
    // The status is delivered only after entry, since the hub sends its request when it opens. A
    // null scene skips the delivery and is passed on, so the caller's assertion reports it.
    ArenaScene* EnterWith(const Longs& status) {
        ArenaScene* scene = Enter();
        if (scene) Deliver(DataSender::ARENA_STATUS, NetworkController::Selialize(nettest::Longs(status)));
        return scene;
    }
    // Asks for the state in the hierarchy, so a box under an inactive parent counts as hidden even
    // if its own flag is on.
    static bool BoxShown(ArenaScene* scene, ArenaScene::Box box) {
        return scene->m_GoBox[box] && scene->m_GoBox[box]->activeInHierarchy();
    }
    static std::string Caption(ArenaScene* scene, ArenaScene::Box box) {
        return scene->m_TextCaption[box]->text();
    }
    static std::string Time(ArenaScene* scene, ArenaScene::Box box) { return scene->m_TextTime[box]->text(); }
    static std::string Desc(ArenaScene* scene, ArenaScene::Box box) { return scene->m_TextDesc[box]->text(); }
    // Invokes the listeners directly, so it works on a button whose box is hidden, as the test
    // before the first reply needs.
    static void Press(ArenaScene* scene, ArenaScene::Box box) { scene->m_Button[box]->onClick.Invoke(); }
    // Runs the frames a scene change needs before reading the name. Tests also use it to prove
    // that a refused press changed nothing, by expecting the hub's own name.
    std::string SceneAfterFrames() {
        RunFrames(3);
        return engine::SceneManager::GetActiveScene().name();
    }
    // The hand is recognised by the name of the instance attached below the button. A box without
    // a button counts as having no hand.
    static bool HandOn(ArenaScene* scene, ArenaScene::Box box) {
        auto& button = scene->m_Button[box];
        return button && button->sceneObject()->FindChild("PanelTutorialKeyHoleNew(Clone)") != nullptr;
    }
};

// Covers the hub before any status has arrived, then a second visit with a description already
// kept.
TEST_F(ArenaSceneTest, EntryAsksTheStatusAndTheHelpTextOnceAndShowsNoBoxBeforeTheReply) {
    ArenaScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(CountSent(DataSender::ARENA_STATUS), 1);
    auto help = SentPayloads(DataSender::REQUEST_HELP_TEXT);
    ASSERT_EQ(help.size(), 1u);
    // The key is written out here instead of using ArenaScene::kHelpKey, so a change of the
    // constant makes this test fail.
    EXPECT_EQ(help[0].aString(), (std::vector<std::string>{"arena_inform"}));
    for (int box = 0; box < ArenaScene::BOX_COUNT; ++box) {
        EXPECT_FALSE(BoxShown(scene, static_cast<ArenaScene::Box>(box))) << box;
        EXPECT_EQ(scene->m_TextTime[box]->text(), "") << box;
    }
    // Without a reply every arena counts as not open.
    Press(scene, ArenaScene::CRYSTAL);
    EXPECT_EQ(Toast::LastText(), kNotOpen);
    Press(scene, ArenaScene::TRIAL);
    EXPECT_EQ(Toast::LastText(), kNotOpen);

    // Descriptions kept from an earlier visit show at once; nothing is asked again.
    MiscData::m_ThachDauDesc = "Climb the crown";
    // The hub is loaded a second time. MiscData is static, so the description set above outlives
    // the first scene object.
    ArenaScene* again = Enter();
    ASSERT_NE(again, nullptr);
    // The count covers the whole test, so 1 is the request of the first visit and the second one
    // added none.
    EXPECT_EQ(CountSent(DataSender::REQUEST_HELP_TEXT), 1);
    EXPECT_EQ(Desc(again, ArenaScene::CRYSTAL), "Climb the crown");
}

// Each row gives the states of one reply and the four boxes expected from it.
TEST_F(ArenaSceneTest, TheNewbieStatesChooseTheBoxes) {
    struct Case {
        int64_t crystalNewbie;
        int64_t trial;
        int64_t trialNewbie;
        bool crystalBox, crystalNewbieBox, trialBox, trialNewbieBox;
    };
    // Crystal newbie state 1 swaps the normal box for the newbie one, 0 keeps the normal box and 2
    // hides both. The trial pair is not exclusive: in the second row both of its boxes show.
    const Case cases[] = {
        {1, 1, 0, false, true, true, false},
        {0, 1, 1, true, false, true, true},
        {2, 0, 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        // All four countdowns are 100, so the rows differ in their states alone.
        ArenaScene* scene = EnterWith(Status(100, c.trial, 100, c.crystalNewbie, 100, c.trialNewbie, 100));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(BoxShown(scene, ArenaScene::CRYSTAL), c.crystalBox) << c.crystalNewbie;
        EXPECT_EQ(BoxShown(scene, ArenaScene::CRYSTAL_NEWBIE), c.crystalNewbieBox) << c.crystalNewbie;
        EXPECT_EQ(BoxShown(scene, ArenaScene::TRIAL), c.trialBox) << c.trial;
        EXPECT_EQ(BoxShown(scene, ArenaScene::TRIAL_NEWBIE), c.trialNewbieBox) << c.trialNewbie;
        // The description is a separate object that has to be switched together with its box, so
        // its own active flag is checked too.
        EXPECT_EQ(scene->m_TextDesc[ArenaScene::CRYSTAL]->sceneObject()->activeSelf(), c.crystalBox);
        EXPECT_EQ(scene->m_TextDesc[ArenaScene::CRYSTAL_NEWBIE]->sceneObject()->activeSelf(),
                  c.crystalNewbieBox);
        // The last-season lists of the normal arenas only.
        EXPECT_TRUE(scene->m_GoButtonTopLast[ArenaScene::CRYSTAL]->activeSelf());
        EXPECT_TRUE(scene->m_GoButtonTopLast[ArenaScene::TRIAL]->activeSelf());
        EXPECT_TRUE(scene->m_DataLoaded);
    }
}

// State 0 turns the trial's countdown into the time until it opens, so the caption changes and a
// press is refused although 3600 seconds are left.
TEST_F(ArenaSceneTest, AClosedTrialOpensAfterItsCountdownAndAnswersNotOpen) {
    // 90061 seconds are 86400 + 3600 + 60 + 1, one day and 01:01:01. The trial's 3600 give
    // 01:00:00 and the newbie trial's 59 give 00:00:59.
    ArenaScene* scene = EnterWith(Status(90061, 0, 3600, 0, 0, 1, 59));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Caption(scene, ArenaScene::TRIAL), "Opens in:");
    EXPECT_EQ(Time(scene, ArenaScene::TRIAL), "01:00:00");
    EXPECT_EQ(Caption(scene, ArenaScene::TRIAL_NEWBIE), "Ends in:");
    EXPECT_EQ(Time(scene, ArenaScene::TRIAL_NEWBIE), "00:00:59");
    EXPECT_EQ(Caption(scene, ArenaScene::CRYSTAL), "Ends in:");
    EXPECT_EQ(Time(scene, ArenaScene::CRYSTAL), "1 day 01:01:01");
    // The toast counter keeps running through the test, so the value before the press is kept and
    // compared with the one after it.
    const int toasts = Toast::ShownCount();
    scene->OnButtonLienDauClick();
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), kNotOpen);
    EXPECT_EQ(SceneAfterFrames(), ArenaScene::kSceneName);
    // The open trial newbie enters its scene.
    scene->OnButtonLienDauNewbieClick();
    EXPECT_EQ(SceneAfterFrames(), "TrialOfNewbieScene");
}

// Follows one countdown from the state before the reply down to zero and past it.
TEST_F(ArenaSceneTest, ACountdownOfOneReachesZeroASecondLaterAndThenTheArenaIsNotOpen) {
    ArenaScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Nothing ticks before the first reply.
    RunFor(2.f);
    EXPECT_EQ(Time(scene, ArenaScene::CRYSTAL), "");
    Deliver(DataSender::ARENA_STATUS,
            NetworkController::Selialize(nettest::Longs(Status(1, 1, 5, 0, 0, 0, 0))));
    EXPECT_EQ(Time(scene, ArenaScene::CRYSTAL), "00:00:01");
    // A little more than one second, so exactly one tick falls into it: the crystal goes from 1 to
    // 0 and the trial from 5 to 4.
    RunFor(1.1f);
    EXPECT_EQ(Time(scene, ArenaScene::CRYSTAL), "00:00:00");
    EXPECT_EQ(Time(scene, ArenaScene::TRIAL), "00:00:04");
    // Captions and boxes stay as they were.
    EXPECT_EQ(Caption(scene, ArenaScene::CRYSTAL), "Ends in:");
    EXPECT_TRUE(BoxShown(scene, ArenaScene::CRYSTAL));
    // Two more seconds at zero must not push the countdown below it.
    RunFor(2.f);
    EXPECT_EQ(Time(scene, ArenaScene::CRYSTAL), "00:00:00");
    // The box is still shown at this point, so the refusal comes from the countdown having run
    // out.
    scene->OnButtonDonDauClick();
    EXPECT_EQ(Toast::LastText(), kNotOpen);
    EXPECT_EQ(SceneAfterFrames(), ArenaScene::kSceneName);
}

TEST_F(ArenaSceneTest, ACountdownBeyondThirtyTwoBitsIsHeldAtTheirLargestValue) {
    // 2^40 seconds would wrap to 0 in a 32-bit field and close the arena.
    const int64_t huge = int64_t{1} << 40;
    // The trial gets the negative value with state 1, so its refusal below can only come from the
    // countdown, not from a closed state.
    ArenaScene* scene = EnterWith(Status(huge, 1, -huge, 0, 0, 0, 0));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_CountdownCrystal, std::numeric_limits<int>::max());
    EXPECT_EQ(scene->m_CountdownTrial, std::numeric_limits<int>::min());
    // The expected text comes from the same formatter, so this line checks which value is shown
    // and not how it is written.
    EXPECT_EQ(Time(scene, ArenaScene::CRYSTAL), Utils::FormatHourFromSec(std::numeric_limits<int>::max()));
    // The refused press comes first because the crystal press after it leaves the hub.
    scene->OnButtonLienDauClick();
    EXPECT_EQ(Toast::LastText(), kNotOpen);
    scene->OnButtonDonDauClick();
    EXPECT_EQ(SceneAfterFrames(), "CrystalCrownScene");
}

// Tests both sides of each gate: 28 is refused and 29 enters for the crystal arenas, 120 is
// refused and 121 enters for the trials. The newbie arenas share the gate of their normal arena.
TEST_F(ArenaSceneTest, LevelGatesOfTheArenaButtons) {
    struct Case {
        int level;
        void (ArenaScene::*press)();
        const char* entered;  // null: the requirement toast
        const char* requirement;
    };
    const Case cases[] = {
        {28, &ArenaScene::OnButtonDonDauClick, nullptr, "Clear 3-8"},
        {28, &ArenaScene::OnButtonDonDauNewbieClick, nullptr, "Clear 3-8"},
        {29, &ArenaScene::OnButtonDonDauClick, "CrystalCrownScene", nullptr},
        {29, &ArenaScene::OnButtonDonDauNewbieClick, "CrystalCrownNewbieScene", nullptr},
        {120, &ArenaScene::OnButtonLienDauClick, nullptr, "Clear 13-1"},
        {120, &ArenaScene::OnButtonLienDauNewbieClick, nullptr, "Clear 13-1"},
        {121, &ArenaScene::OnButtonLienDauClick, "TrialOfChampionScene", nullptr},
        {121, &ArenaScene::OnButtonLienDauNewbieClick, "TrialOfNewbieScene", nullptr},
    };
    for (const Case& c : cases) {
        StaticData::m_LastCampaignLevelId = c.level;
        // Every arena is open with time left, so the level is the only thing that can refuse a
        // press. The handlers are called directly, so it does not matter that the normal crystal
        // box is hidden by newbie state 1.
        ArenaScene* scene = EnterWith(Status(100, 1, 100, 1, 100, 1, 100));
        ASSERT_NE(scene, nullptr);
        const int toasts = Toast::ShownCount();
        (scene->*c.press)();
        if (c.entered) {
            EXPECT_EQ(SceneAfterFrames(), c.entered) << c.level;
            // Entering must be silent, so the toast count has to stay where it was.
            EXPECT_EQ(Toast::ShownCount(), toasts) << c.level;
        } else {
            EXPECT_EQ(Toast::LastText(), c.requirement) << c.level;
            EXPECT_EQ(SceneAfterFrames(), ArenaScene::kSceneName) << c.level;
        }
    }
}

TEST_F(ArenaSceneTest, EnteringTheCrystalCrownClearsItsRedDot) {
    NotificationManager::Instance().EnableNotifyId(ArenaScene::kCrystalRedDotId);
    // The crystal countdown is 0, so the press does not leave the hub. The scene object stays
    // alive for the checks and for the second press, and the dot is seen to go even when the arena
    // does not open.
    ArenaScene* scene = EnterWith(Status(0, 1, 100, 0, 0, 0, 0));
    ASSERT_NE(scene, nullptr);
    // Switched on by hand, so that the later check sees a change made by the press and not the
    // dot's starting state.
    scene->m_GoRedDotLeague->SetActive(true);
    scene->OnButtonDonDauClick();
    EXPECT_FALSE(NotificationManager::Instance().ContainsNotifyId(ArenaScene::kCrystalRedDotId));
    EXPECT_FALSE(scene->m_GoRedDotLeague->activeSelf());
    // Too low a level stops before the dot.
    NotificationManager::Instance().EnableNotifyId(ArenaScene::kCrystalRedDotId);
    // Level 10 is below the gate at 29. The notification is enabled again just above, so its
    // survival shows that the gate comes before the clearing.
    StaticData::m_LastCampaignLevelId = 10;
    scene->OnButtonDonDauClick();
    EXPECT_TRUE(NotificationManager::Instance().ContainsNotifyId(ArenaScene::kCrystalRedDotId));
}

TEST_F(ArenaSceneTest, TheHelpJsonReplacesOnlyTheKeysItHolds) {
    // MiscData is static and may hold a text from earlier, so the description is emptied before
    // the hub reads it on entry.
    MiscData::m_ThachDauDesc.clear();
    ArenaScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // All five keys at once, each with its own text, so a key routed to the wrong box shows up as
    // a wrong description.
    Deliver(DataSender::REQUEST_HELP_TEXT,
            HelpReply(R"({"thachdau":"Crown","liendau":"Trial","vodau":"Stars","thachdaunewbie":"Crown N",)"
                      R"("liendaunewbie":"Trial N"})"));
    EXPECT_EQ(Desc(scene, ArenaScene::CRYSTAL), "Crown");
    EXPECT_EQ(Desc(scene, ArenaScene::CRYSTAL_NEWBIE), "Crown N");
    EXPECT_EQ(Desc(scene, ArenaScene::TRIAL), "Trial");
    EXPECT_EQ(Desc(scene, ArenaScene::TRIAL_NEWBIE), "Trial N");
    EXPECT_EQ(Desc(scene, ArenaScene::ALL_STARS), "Stars");

    // The second reply holds one key. The all-stars text must change both on the widget and in
    // MiscData, while the other descriptions keep the values of the first reply.
    Deliver(DataSender::REQUEST_HELP_TEXT, HelpReply(R"({"vodau":"Only stars"})"));
    EXPECT_EQ(Desc(scene, ArenaScene::ALL_STARS), "Only stars");
    EXPECT_EQ(MiscData::m_VoDau, "Only stars");
    EXPECT_EQ(Desc(scene, ArenaScene::CRYSTAL), "Crown");
    EXPECT_EQ(MiscData::m_LienDauDesc, "Trial");

    // Empty, broken, not an object, or a key that is not a text: nothing changes.
    for (const char* bad : {"", "{\"thachdau\":", "[1,2]", R"({"thachdau":7})"}) {
        Deliver(DataSender::REQUEST_HELP_TEXT, HelpReply(bad));
        EXPECT_EQ(MiscData::m_ThachDauDesc, "Crown") << bad;
    }
    // Here the reply has no payload at all, as opposed to an empty JSON text inside a payload.
    Deliver(DataSender::REQUEST_HELP_TEXT);
    EXPECT_EQ(MiscData::m_ThachDauDesc, "Crown");
}

TEST_F(ArenaSceneTest, BackAndTheLastSeasonListsAndTheAllStarsButton) {
    ArenaScene* scene = EnterWith(Status(100, 1, 100, 0, 0, 0, 0));
    ASSERT_NE(scene, nullptr);
    struct Case {
        const char* button;
        int request;
    };
    // Each list button has to send its own request, so a swapped pair would fail on the count of
    // its row.
    const Case cases[] = {
        {"BoxCrystalCrown/ButtonTopLast", DataSender::CRYSTAL_TOP_PLAYER_LAST_SEASON},
        {"BoxTrialOfChampion/ButtonTopLast", DataSender::TRIAL_CHAMP_TOP_PLAYER_LAST_SEASON}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Click(std::string("Canvas/") + c.button)) << c.button;
        RunFrames(2);
        auto* popup = engine::SceneObject::FindFirst<PopupTopPlayer>();
        ASSERT_NE(popup, nullptr) << c.button;
        EXPECT_EQ(CountSent(c.request), 1) << c.button;
        // Closed and given a frame before the next row, otherwise the lookup there could find this
        // popup again.
        popup->ButtonCloseClicked();
        RunFrames(1);
    }
    // This button answers with a toast only, so the hub is still there for the back button.
    ASSERT_TRUE(Click("Canvas/BoxAllStars/ButtonEnter"));
    EXPECT_EQ(Toast::LastText(), "Coming soon");
    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    EXPECT_EQ(SceneAfterFrames(), "WorldScene");
}

// Sets one tutorial step per row and follows it from entry, through the status reply, to the tap
// that completes it.
TEST_F(ArenaSceneTest, TutorialStepsPutTheHandOnTheShownArenaButtonOnceTheBoxesAreKnown) {
    struct Case {
        int action;
        int64_t crystalNewbie;
        int64_t trial;
        ArenaScene::Box box;
    };
    // The same action can lead to different boxes. With trial state 0 the hand for ACT_OPEN_TRIAL
    // goes to the newbie trial, and with crystal newbie state 1 the hand for ACT_ARENA_GO goes to
    // the newbie crown.
    const Case cases[] = {
        {TutorialAction::ACT_ARENA_GO, 0, 1, ArenaScene::CRYSTAL},
        {TutorialAction::ACT_ARENA_GO, 1, 1, ArenaScene::CRYSTAL_NEWBIE},
        {TutorialAction::ACT_OPEN_TRIAL, 0, 1, ArenaScene::TRIAL},
        {TutorialAction::ACT_OPEN_TRIAL, 0, 0, ArenaScene::TRIAL_NEWBIE},
        {TutorialAction::ACT_ALLSTAR_GO, 0, 1, ArenaScene::ALL_STARS},
    };
    for (const Case& c : cases) {
        // The tested step is followed by an ACT_NONE step, so completing the first leaves a list
        // of one that can be counted.
        auto steps = std::make_shared<TutorialManager::StepList>();
        steps->push_back(std::make_shared<TutorialAction>(c.action));
        steps->push_back(std::make_shared<TutorialAction>(TutorialAction::ACT_NONE));
        // Has to be set before the hub is entered, since the test then expects the hand to wait
        // for the boxes.
        TutorialManager::GetInstance().m_CurrentTutorial = steps;
        ArenaScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        // The step waits for the boxes.
        EXPECT_FALSE(HandOn(scene, c.box)) << c.action;
        Deliver(DataSender::ARENA_STATUS, NetworkController::Selialize(nettest::Longs(
                                              Status(100, c.trial, 100, c.crystalNewbie, 100, 1, 100))));
        RunFrames(1);
        EXPECT_TRUE(HandOn(scene, c.box)) << c.action << " " << c.box;
        // The hand must sit on one button only, so every other box is checked to be without it.
        for (int other = 0; other < ArenaScene::BOX_COUNT; ++other)
            if (other != c.box) {
                EXPECT_FALSE(HandOn(scene, static_cast<ArenaScene::Box>(other))) << other;
            }
        // The tap on the hand completes the step and presses the button (which may leave the hub).
        const std::string hole =
            "Canvas/" + scene->m_GoBox[c.box]->name() + "/ButtonEnter/PanelTutorialKeyHoleNew(Clone)";
        EXPECT_TRUE(Click(hole)) << hole;
        RunFrames(1);
        // A null list counts as 0 and an uncompleted step leaves 2, so only a tap that finished
        // exactly one step gives 1.
        auto left = TutorialManager::GetInstance().m_CurrentTutorial;
        EXPECT_EQ(left ? left->size() : 0u, 1u) << c.action;
    }
}

class ArenaFromWorldMapTest : public ArenaSceneTest {
protected:
    void SetUp() override {
        ArenaSceneTest::SetUp();
        // The base set-up registered WorldScene by name. The class registers its own scene
        // afterwards, so that loading it yields a WorldScene object with its buttons.
        WorldScene::RegisterScene();
    }
};

// Checks the way into the hub from outside. The level of 300 from the base set-up still applies,
// and the unchanged toast count shows that no refusal was given.
TEST_F(ArenaFromWorldMapTest, TheWorldMapsArenaButtonOpensTheHub) {
    engine::SceneManager::LoadScene(WorldScene::kSceneName);
    RunFrames(3);
    auto* map = engine::SceneObject::FindFirst<WorldScene>();
    ASSERT_NE(map, nullptr);
    const int toasts = Toast::ShownCount();
    map->m_BtnAreana->onClick.Invoke();
    EXPECT_EQ(SceneAfterFrames(), ArenaScene::kSceneName);
    EXPECT_EQ(Toast::ShownCount(), toasts);
    EXPECT_NE(engine::SceneObject::FindFirst<ArenaScene>(), nullptr);
}

}  // namespace
