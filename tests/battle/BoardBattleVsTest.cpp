// The battle HUD widgets on a driven clock: the versus board, the speed marks and the win/lose badge.
#include <gtest/gtest.h>

#include <string>

#include "BattleScreensFixture.h"
#include "battle/ui/BoardBattleVs.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {

using engine::Ref;

// Adds nothing of its own; the canvas, the frame length and the sound counts come from the shared
// fixture.
class BoardBattleVsTest : public BattleScreensFixture {};

TEST_F(BoardBattleVsTest, TheBoardClangsAfterAFifthAndGoesWhenItsAnimationEnds) {
    // At double speed a frame moves game time by two frame lengths, which tells a timer on game
    // time from one on real time.
    engine::Time::SetTimeScale(2);
    RunFrames(1);
    // The Ref turns false once the board is destroyed, and that is how the loop below notices it
    // has gone.
    Ref<BoardBattleVs> board(BoardBattleVs::ShowUp("Alice", "Bob"));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->m_TextPlayerName1->text(), "Alice");
    EXPECT_EQ(board->m_TextPlayerName2->text(), "Bob");
    EXPECT_EQ(Playing(board->m_SpineVs.get()), "Fight");
    const float t0 = engine::Time::time();
    float clangAt = -1, goneAt = -1;
    // Gives up after 2 s of game time. A board that stays leaves goneAt at -1, which then fails
    // the lower bound instead of hanging the test.
    while (engine::Time::time() - t0 < 2 && goneAt < 0) {
        RunFrames(1);
        // Adding 5 to the pointer skips the first five characters of the constant, leaving the
        // name the sound counts use. The time is taken at the first frame that shows the sound.
        if (clangAt < 0 && Played(BoardBattleVs::kSoundClang + 5) == 1) clangAt = engine::Time::time() - t0;
        if (!board) goneAt = engine::Time::time() - t0;
    }
    // Game time: the clang at 0.2 s, the board gone when the 1 s animation completes.
    EXPECT_GE(clangAt, 0.2f - 1e-4f);
    // Two frames of slack at double speed, hence 2 * 2; the end of the board gets three.
    EXPECT_LT(clangAt, 0.2f + 2 * 2 * kFrame);
    EXPECT_GE(goneAt, 1.f - 1e-4f);
    EXPECT_LT(goneAt, 1.f + 3 * 2 * kFrame);
    // Counted again at the end, so a clang repeated later in the animation would be caught.
    EXPECT_EQ(Played("sword_clang_2"), 1u);
}

TEST_F(BoardBattleVsTest, ABoardWhoseSkeletonHasNoFightLeavesAfterItsLength) {
    const std::string key = std::string(BattleScreenTemplates::kSpineVs) + "_SkeletonData";
    for (const char* json :
         {R"({"bones": [{"name": "root"}], "animations": [{"name": "Idle", "duration": 1}]})", ""}) {
        SCOPED_TRACE(json);
        // Registered under the key the board loads its skeleton from, so it must happen before
        // ShowUp.
        engine::Resources::Register<engine::SkeletonData>(
            key, *json ? engine::SkeletonJson::Read(json, "BattleVs") : nullptr);
        RunFrames(1);
        Ref<BoardBattleVs> board(BoardBattleVs::ShowUp("Alice", "Bob"));
        ASSERT_TRUE(board);
        const float t0 = engine::Time::time();
        ASSERT_TRUE(RunUntil([&] { return !board; }, 1000));
        // With no Fight animation there is no completion to wait for, so the board has to fall
        // back on its fixed length or it would cover the battle for good.
        EXPECT_NEAR(engine::Time::time() - t0, BoardBattleVs::kBoardSeconds, 2 * kFrame);
    }
}

TEST_F(BoardBattleVsTest, WithoutACanvasThereIsNoBoard) {
    engine::Destroy(canvas);
    // Gives the destroy a frame to take effect before ShowUp looks for a canvas.
    RunFrames(1);
    EXPECT_EQ(BoardBattleVs::ShowUp("A", "B"), nullptr);
}

TEST_F(BoardBattleVsTest, EachSpeedLeavesExactlyItsOwnMarkVisible) {
    auto* go = engine::SceneObject::CreateUi("Speed", canvas);
    auto* button = go->Add<ButtonBattleSpeed>();
    engine::SceneObject* marks[4];
    for (int i = 0; i < 4; ++i) marks[i] = engine::SceneObject::CreateUi("X" + std::to_string(i + 1), go);
    button->m_GoImageX1 = Ref<engine::SceneObject>(marks[0]);
    button->m_GoImageX2 = Ref<engine::SceneObject>(marks[1]);
    button->m_GoImageX3 = Ref<engine::SceneObject>(marks[2]);
    button->m_GoImageX4 = Ref<engine::SceneObject>(marks[3]);
    // Member function pointers in the same order as marks, so setters[i] must show marks[i]; both
    // arrays have to be changed together.
    void (ButtonBattleSpeed::*setters[])() = {&ButtonBattleSpeed::SetSpeed1x, &ButtonBattleSpeed::SetSpeed2x,
                                              &ButtonBattleSpeed::SetSpeed3x, &ButtonBattleSpeed::SetSpeed4x};
    // A named array: GCC 12's sanitizer build misreads a braced list here.
    const int order[] = {2, 0, 3, 3, 1};
    for (int shown : order) {
        SCOPED_TRACE(shown);
        (button->*setters[shown])();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(marks[i]->activeSelf(), i == shown);
    }
}

TEST_F(BoardBattleVsTest, TheBadgeOpensHalfASecondAfterItStartsThenLoops) {
    auto data = engine::Resources::Load<engine::SkeletonData>(
        std::string(BattleScreenTemplates::kSpineBadge) + "_SkeletonData");
    auto* go = engine::SceneObject::CreateUi("Badge", canvas);
    auto* badge = go->Add<BadgeWinLose>();
    auto* art = engine::SceneObject::CreateUi("Art", go);
    auto* skeleton = art->Add<engine::CanvasSkeleton>();
    skeleton->SetSkeletonData(data);
    skeleton->Initialize();
    badge->m_SkeletonBadge = Ref<engine::CanvasSkeleton>(skeleton);
    // The first frame starts the badge and hides its art, so t0 below is taken after it.
    RunFrames(1);
    EXPECT_FALSE(art->activeSelf());
    const float t0 = engine::Time::time();
    // Visibility is the signal that the delay has ended; the limit turns a badge that never opens
    // into a failure.
    ASSERT_TRUE(RunUntil([&] { return art->activeSelf(); }, 100));
    const float at = engine::Time::time() - t0;
    EXPECT_GE(at, 0.5f - 1e-4f);
    EXPECT_LT(at, 0.5f + 2 * kFrame);
    const engine::TrackEntry* entry = skeleton->state()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "Open");
    EXPECT_FALSE(entry->loop());
    // Long enough for Open to finish and hand over to the loop.
    RunFor(0.6f);
    // Fetched again because the track now plays another entry; the pointer from before the run
    // must not be reused.
    entry = skeleton->state()->GetCurrent(0);
    EXPECT_EQ(entry->animationName(), "Loop");
    EXPECT_TRUE(entry->loop());
}

}  // namespace
