// The battle scene: speed levels at start and on the button, skip rules by mode, the buff list's
// freeze, tutorial holds, and the record handed to the arena, which loads it (aura, step delay, board).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleScreensFixture.h"
#include "battle/record/BattleData.h"
#include "battle/record/BattleEvent.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/replay/BattleArena.h"
#include "battle/replay/BattleScene.h"
#include "battle/texts/CanvasBattle.h"
#include "battle/texts/CanvasTextEffect.h"
#include "battle/ui/BoardBattleVs.h"
#include "battle/ui/PopupBattleEnd.h"
#include "battle/ui/PopupCounter.h"
#include "battle/video/CanvasVideo.h"
#include "engine/Attachment.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "startup/TutorialAction.h"
#include "state/context/Constants.h"

namespace {

using engine::Ref;

// Builds a record whose battles hold no units and no events, each won by team 1, so that a scene
// gets through loading and replay quickly. Tests add only the units, events or flags they are
// about.
std::shared_ptr<ListBattleData> Record(ModePlay mode, int battles = 1, bool replay = false) {
    auto record = std::make_shared<ListBattleData>();
    record->m_Mode = mode;
    record->m_IsReplay = replay;
    record->battleID = 77;
    for (int i = 0; i < battles; ++i) {
        auto battle = std::make_shared<BattleData>();
        battle->m_TeamIdWin = 1;
        record->m_LstBattleData.push_back(battle);
    }
    return record;
}

// Drives the real battle scene through its buttons and public methods, then reads the outcome from
// the scene, the arena and the engine's clock. Player level, record and stored speed live in
// shared state that outlasts a scene, so each test sets the ones it depends on before opening.
class BattleSceneTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        // Comes after the base setup, which registers a plain test scene under the name
        // "BattleScene"; in the other order the plain one would be registered last.
        BattleScene::RegisterScene();
        Constants::DEBUG_BATTLE = false;
    }
    // Opens "BattleScene" with the record (none: a developer run) and runs its start.
    BattleScene* Open(std::shared_ptr<ListBattleData> record, int playerLevel = 1) {
        // The level and the record must be in place before the load, because loading also runs the
        // frames in which the scene starts and reads them.
        GameContext::GetIntance().m_PlayerLevel = playerLevel;
        StaticData::m_ListBattleData = std::move(record);
        Load(BattleScene::kSceneName);
        auto* go = engine::SceneObject::Find("Scene");
        return go ? go->Get<BattleScene>() : nullptr;
    }
    // Looks the instance up on each call instead of keeping a pointer, since a test that opens
    // several scenes in a loop gets a different arena each time.
    BattleArena* Arena() const { return BattleArena::m_Instance; }
};

// Both functions are pure, so no scene is opened. Any level other than 1, 2 or 3 maps to the
// fastest scale, including 0, negatives and 9.
TEST(BattleSceneSpeed, LevelsMapToTimeScalesAndTheStoredLevelIsCappedByThePlayersLevel) {
    const struct {
        int level;
        float scale;
    } scales[] = {{1, 1.3f}, {2, 2.3f}, {3, 3.f}, {4, 4.f}, {0, 4.f}, {-2, 4.f}, {9, 4.f}};
    for (const auto& s : scales)
        EXPECT_FLOAT_EQ(BattleScene::MapTimeScaleFromTimeScaleLevel(s.level), s.scale);

    // Level 2 is open to everyone, level 3 from player level 40 and level 4 from 60. So a stored 4
    // becomes 2 at player level 39, 3 at 59 and stays 4 at 60. Stored numbers outside 1 to 4 also
    // end at an allowed level: 0 gives 4 at player level 70, and 7 gives 2 at level 10.
    const struct {
        int stored, player, used;
    } starts[] = {{1, 80, 1}, {2, 1, 2},  {3, 40, 3}, {3, 39, 2}, {4, 39, 2},
                  {4, 45, 3}, {4, 59, 3}, {4, 60, 4}, {0, 70, 4}, {7, 10, 2}};
    for (const auto& s : starts) {
        SCOPED_TRACE(std::to_string(s.stored) + "/" + std::to_string(s.player));
        EXPECT_EQ(BattleScene::TimeScaleLevelAtStart(s.stored, s.player), s.used);
    }
}

TEST_F(BattleSceneTest, TheSceneStartsAtTheAllowedStoredSpeedAndSavesIt) {
    // A stored 4 exceeds what player level 45 allows, so the scene must lower it to 3 and write
    // the 3 back to the settings.
    SettingManager::SaveLastTimeScale(4);
    BattleScene* scene = Open(Record(ModePlay::MODE_CAMPAIGN), 45);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_TimeScaleLevel, 3);
    EXPECT_EQ(SettingManager::GetLastTimeScale(), 3);
    EXPECT_TRUE(Find("Canvas/GroupTopRight/ButtonSpeed/X3")->activeSelf());
    EXPECT_FALSE(Find("Canvas/GroupTopRight/ButtonSpeed/X4")->activeSelf());
    // The arena is told the scale early but applies it only once loading is over, hence two
    // separate checks with time run in between.
    EXPECT_FLOAT_EQ(Arena()->m_TimeScaleAfterLoad, 3.f);
    // The loading runs at normal speed, the replay at the level's.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.f);
}

// The wrap comes at the highest level the player may use. Player level 30 goes 1, 2 and back to 1
// on the second press, with the toast; the third press only moves to 2, so the toast's text is
// still the last one. At level 80 nothing is left to unlock, so 4 returns to 1 silently.
TEST_F(BattleSceneTest, TheSpeedButtonCyclesUpToThePlayersLimitWithAToastAtTheWrap) {
    const struct {
        int player;
        std::vector<int> cycle;  // levels after each press, from level 1
        const char* toast;       // shown on the wrap, "" for none
    } cases[] = {{30, {2, 1, 2}, "Reach level 40 to x3 the battle speed"},
                 {50, {2, 3, 1}, "Reach level 60 to x4 the battle speed"},
                 {80, {2, 3, 4, 1}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        // Each press saves the level, so without this reset a row would start from the speed the
        // previous row ended on.
        SettingManager::SaveLastTimeScale(1);
        BattleScene* scene = Open(Record(ModePlay::MODE_CAMPAIGN), c.player);
        // Counted after the scene has opened, so that only toasts caused by the presses matter.
        const int toastsBefore = Toast::ShownCount();
        for (int expected : c.cycle) {
            EXPECT_TRUE(Click("Canvas/GroupTopRight/ButtonSpeed"));
            EXPECT_EQ(scene->m_TimeScaleLevel, expected);
            EXPECT_EQ(SettingManager::GetLastTimeScale(), expected);
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), BattleScene::MapTimeScaleFromTimeScaleLevel(expected));
            EXPECT_TRUE(Find("Canvas/GroupTopRight/ButtonSpeed/X" + std::to_string(expected))->activeSelf());
        }
        if (*c.toast) {
            EXPECT_EQ(Toast::LastText(), c.toast);
        } else {
            EXPECT_EQ(Toast::ShownCount(), toastsBefore);
        }
    }
}

// A refusal is either explained by a toast or silent. A replay flag opens the campaign and lifts
// the raid's level limit, but the boss modes, broken space and mode number 31 stay refused even
// for a replay at player level 99, and without a toast.
TEST_F(BattleSceneTest, SkipFollowsTheModesRule) {
    const struct {
        ModePlay mode;
        bool replay;
        int player;
        bool granted;
        const char* toast;
    } cases[] = {
        {ModePlay::NONE, false, 1, true, ""},
        {ModePlay::MODE_FRIEND_ATTACK, false, 1, true, ""},
        {ModePlay::MODE_CAMPAIGN, false, 90, false, "This battle cannot be skipped"},
        {ModePlay::MODE_CAMPAIGN, true, 1, true, ""},
        {ModePlay::MODE_RAID, false, 69, false, "Level up to 70 to unlock skip function!"},
        {ModePlay::MODE_RAID, false, 70, true, ""},
        {ModePlay::MODE_RAID, true, 1, true, ""},
        {ModePlay::MODE_FRIEND_BOSS, true, 99, false, ""},
        {ModePlay::MODE_TOWER_BOSS, true, 99, false, ""},
        {ModePlay::MODE_BROKEN_SPACE, true, 99, false, ""},
        {static_cast<ModePlay>(31), true, 99, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.player);
        // Reopens the scene for each row, so that a skip granted in one row does not carry over
        // into the arena of the next.
        Open(Record(c.mode, 1, c.replay), c.player);
        const int toasts = Toast::ShownCount();
        EXPECT_TRUE(Click("Canvas/GroupTopRight/ButtonSkip"));
        // The click only asks for the skip; the result popup is looked for after a further frame.
        RunFrames(1);
        EXPECT_EQ(Arena()->m_SkipBattle, c.granted);
        // A granted skip must bring exactly one result popup, and a refused one must leave the
        // battle running without any.
        EXPECT_EQ(static_cast<int>(engine::SceneObject::FindAll<PopupBattleEnd>().size()), c.granted ? 1 : 0);
        if (*c.toast) {
            EXPECT_EQ(Toast::LastText(), c.toast);
        } else {
            EXPECT_EQ(Toast::ShownCount(), toasts);
        }
    }
}

TEST_F(BattleSceneTest, ARecordThatForbidsSkippingHidesTheButton) {
    // This mode grants a skip even at player level 1, so the hidden button can only come from the
    // record's own flag.
    auto record = Record(ModePlay::NONE);
    record->m_AllowSkipBattle = false;
    Open(record);
    EXPECT_FALSE(Find("Canvas/GroupTopRight/ButtonSkip")->activeSelf());
}

// Covers both sides of the delay. The list opens without stopping the replay at once, and the
// freeze must be dropped if the list closes first.
TEST_F(BattleSceneTest, TheBuffListFreezesTheReplayOnlyWhenKeptOpenPastTheDelay) {
    SettingManager::SaveLastTimeScale(2);
    BattleScene* scene = Open(Record(ModePlay::MODE_CAMPAIGN), 10);
    RunFor(0.5f);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 2.3f);
    // Closed within the delay: no freeze, the speed stays.
    scene->ButtonCounterClick();
    // Even at 2.3 times normal speed, 0.3 s is no more than 0.69 s of game time, well short of the
    // 1.1 s delay.
    RunFor(0.3f);
    engine::SceneObject::FindAll<PopupCounter>()[0]->ButtonCloseClick();
    // Runs well past the moment the freeze would have been due, so a delayed freeze that closing
    // had failed to cancel would show up here.
    RunFor(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.3f);
    // Kept open: frozen 1.1 s of game time after opening, back to the level's speed on closing.
    scene->ButtonCounterClick();
    const float t0 = engine::Time::time();
    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 0; }, 200));
    // One frame moves game time by 2.3 frame lengths at this speed, so the tolerance is two frames
    // of scaled time.
    EXPECT_NEAR(engine::Time::time() - t0, 1.1f, 2 * 2.3f * kFrame);
    // Counted in frames because game time stands still at scale 0. The freeze has to last, not
    // just appear for one frame.
    RunFrames(5);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    engine::SceneObject::FindAll<PopupCounter>()[0]->ButtonCloseClick();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.3f);
}

TEST_F(BattleSceneTest, APauseStepHoldsTheReplayUntilTheResumeStep) {
    auto record = Record(ModePlay::NONE);
    // One event gives the replay something to play, so a loop that has not started is due to the
    // pause and not to an empty battle.
    BattleEvent e;
    e.m_BattleRound = 1;
    record->m_LstBattleData[0]->m_LstBattleEvent = {e};
    BattleScene* scene = Open(record);
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_PAUSE_BATTLE));
    // The pause reaches the arena before its loading ends: nothing plays.
    RunFor(3);
    // Three seconds are far more than loading takes, as other tests see the replay's speed after
    // half a second; the loop is still held back.
    EXPECT_FALSE(Arena()->m_LoopStarted);
    // No frame runs between this call and the checks, so the resume step itself must start the
    // loop and clear the pause.
    scene->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_RESUME_BATTLE));
    EXPECT_TRUE(Arena()->m_LoopStarted);
    EXPECT_FALSE(Arena()->m_PauseBattle);
}

// The time scale and the skeleton cache belong to the engine and not to the scene, so they would
// outlast the battle if leaving it did not reset them.
TEST_F(BattleSceneTest, LeavingTheSceneRestoresNormalSpeedAndForgetsTheSkeletonPictures) {
    SettingManager::SaveLastTimeScale(2);
    Open(Record(ModePlay::MODE_CAMPAIGN));
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.3f);
    // A figure's skin repacked during the battle keeps its source pictures in the runtime's cache.
    auto picture = std::make_shared<engine::Attachment>("body", engine::AttachmentType::Region);
    picture->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4),
                                             engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    engine::Skin skin("figure");
    skin.SetAttachment(0, "body", picture);
    // Repacking is what fills the cache. The assertion after it makes sure that there is something
    // to clear, since otherwise the final zero would prove nothing.
    skin.Repack("figure_packed", nullptr);
    ASSERT_GT(engine::Skeletons::repackCacheSize(), 0u);
    Load("Home2Scene");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(engine::Skeletons::repackCacheSize(), 0u);
}

TEST_F(BattleSceneTest, TheSceneHasItsBattleCanvasAndTopGroupsWhichAFakeGameHides) {
    for (bool fake : {false, true}) {
        SCOPED_TRACE(fake);
        // Set before opening, because the scene decides during its start whether the top groups
        // are shown.
        StaticData::m_IsFkGame = fake;
        Open(Record(ModePlay::MODE_CAMPAIGN));
        engine::SceneObject* battleCanvas = Find("CanvasBattle");
        ASSERT_NE(battleCanvas, nullptr);
        // The static pointer must follow the newly loaded scene; on the second pass a pointer left
        // from the first would not match.
        EXPECT_EQ(CanvasBattle::m_CanvasBattle, battleCanvas->Get<CanvasBattle>());
        ASSERT_NE(CanvasVideo::m_CanvasVideo, nullptr);
        EXPECT_EQ(CanvasVideo::m_CanvasVideo->sceneObject()->parent(), battleCanvas);
        for (const char* group : {"Canvas/GroupTopLeft", "Canvas/GroupTopRight"}) {
            ASSERT_NE(Find(group), nullptr) << group;
            EXPECT_EQ(Find(group)->activeSelf(), !fake) << group;
        }
        // Holds in the fake game too, where the parent group is inactive: the button is hidden
        // along with its group, not left out of the scene.
        EXPECT_NE(Find("Canvas/GroupTopLeft/ButtonCounter"), nullptr);
        // The texts come from the canvas's own pool, drawn on the battle canvas.
        engine::Templates::Register(std::string(CanvasBattle::PATH_CANVAS_EFFECT) + "TextHpBuff",
                                    [](engine::TreeBuilder& b) { b.Add<CanvasTextEffect>(); });
        // The pool is a callable the canvas has to fill in, so it is checked before it is called.
        ASSERT_TRUE(CanvasBattle::m_CanvasBattle->m_PoolBattleCanvas);
        engine::SceneObject* text =
            CanvasBattle::m_CanvasBattle->m_PoolBattleCanvas("Prefabs/Battle/CanvasEffect/TextHpBuff");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->IsChildOf(battleCanvas));
    }
    // The flag is static, so if it stayed set, scenes opened by later tests in the same process
    // would hide their groups.
    StaticData::m_IsFkGame = false;
}

// ---- the arena's loading

std::shared_ptr<HeroBattleInfo> Hero(int team, int slot, HeroFaction faction) {
    // The slot also gives the id and the name: slot 3 becomes id 103 named "H3", so units within a
    // team stay distinct.
    auto h = std::make_shared<HeroBattleInfo>(100 + slot, slot);
    h->m_TeamId = team;
    h->m_HeroName = "H" + std::to_string(slot);
    h->m_Faction = faction;
    return h;
}

// Six units of one faction count as 6, while five of the same faction count as 0 and not 5. The
// unfilled sixth place holds 999 in the faction list, a number that differs from the forest
// faction in the other places.
TEST_F(BattleSceneTest, AurasCountSixOnlyForAFullTeam) {
    auto record = Record(ModePlay::NONE);
    auto& battle = *record->m_LstBattleData[0];
    for (int slot = 0; slot < 6; ++slot)
        battle.m_LstHeroInfo_T1.push_back(Hero(1, slot, HeroFaction::FOREST));
    for (int slot = 0; slot < 5; ++slot)
        battle.m_LstHeroInfo_T2.push_back(Hero(2, slot, HeroFaction::FOREST));
    Open(record);
    EXPECT_EQ(Arena()->m_AuraCount1, 6);
    EXPECT_EQ(Arena()->m_AuraCount2, 0);
    EXPECT_EQ(Arena()->m_AuraFactions2[5], 999);
    EXPECT_EQ(Arena()->m_AuraFactions2[0], static_cast<int>(HeroFaction::FOREST));
    // Eleven units, no skill visuals: 1.5 s spread over eleven steps.
    EXPECT_FLOAT_EQ(Arena()->m_LoadStepDelay, 1.5f / 11);
}

// The step delay is a fixed time divided by the number of things to load. With none, it must be 0
// instead of the result of a division by zero, and the battle must still reach its single result
// popup.
TEST_F(BattleSceneTest, AnEmptyRecordLoadsNoUnitsWithoutDividingByZeroAndEnds) {
    Open(Record(ModePlay::NONE));
    EXPECT_EQ(Arena()->m_LoadStepDelay, 0);
    EXPECT_TRUE(Arena()->m_LstAllHeroScript.empty());
    RunFor(2);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "----- Count battle event = 0"));
    EXPECT_EQ(engine::SceneObject::FindAll<PopupBattleEnd>().size(), 1u);
}

// Both names are needed, and a name made only of spaces counts as missing. The record has two
// battles, so the frames run here leave room for a board to appear again beside the first.
TEST_F(BattleSceneTest, TheVersusBoardShowsOnceBeforeTheFirstBattleWhenBothPlayersAreNamed) {
    const struct {
        const char* attacker;
        const char* defender;
        bool shown;
    } cases[] = {{"Ann", "Bo", true}, {"Ann", "  ", false}, {"", "Bo", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attacker) + "|" + c.defender);
        auto record = Record(ModePlay::MODE_CRYSTALCROWN, 2);
        record->m_PlayerAttack = std::make_shared<BattlePlayerInfo>(1, 1, 1, c.attacker);
        record->m_PlayerDefense = std::make_shared<BattlePlayerInfo>(1, 1, 1, c.defender);
        Open(record);
        int boards = 0;
        for (int i = 0; i < 400; ++i) {
            RunFrames(1);
            // Keeps the highest number of boards alive in any one frame, because the board may be
            // gone again by the end of the run.
            boards = std::max(boards, static_cast<int>(engine::SceneObject::FindAll<BoardBattleVs>().size()));
        }
        EXPECT_EQ(boards, c.shown ? 1 : 0);
        // True in the rows without a board as well: the flag says that the moment for the board
        // has passed, not that it was seen.
        EXPECT_TRUE(Arena()->m_HasShowBoardVs);
    }
}

TEST_F(BattleSceneTest, EveryBackgroundCanBeDrawn) {
    // Indexed directly by background id; the ids checked are 1 to 3, so element 0 is just padding.
    std::vector<int> seen(4, 0);
    Open(Record(ModePlay::NONE));
    for (int i = 0; i < 300; ++i) {
        Arena()->LoadRandomBackground();
        ++seen[Arena()->m_BackgroundId];
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    // Two entries out of six give about 100 of 300 draws, while a single entry would give about
    // 50. The bound of 60 lies between them, far enough below 100 that chance is very unlikely to
    // fail the test.
    EXPECT_GT(seen[3], 60);  // a third of the draws: entries 5 and 6 of the list
}

}  // namespace
