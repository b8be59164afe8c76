// A battle record played in the window (SDL's offscreen video driver, so no display is needed) on a
// driven clock: every frame of the replay is drawn, and the match is the one the headless run plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "battle/BattleRecordGenerator.h"
#include "battle/BattleScreensFixture.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleReplayRun.h"
#include "battle/replay/BattleScene.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "render/Picture.h"
#include "render/SceneRenderer.h"
#include "render/Window.h"
#include "state/context/Constants.h"

namespace {

// Plays one generated battle record twice, first headless and then in an offscreen SDL window, and
// compares the two runs by their last line. The record is built afresh for each run from the same
// seed and turn count, so both start from equal data. The windowed run gets its time from a
// variable in the test, and a frame listener counts what is drawn.
class BattleReplayWindowTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        battlegen::InstallTables();
        BattleScene::RegisterScene();
        BattleHero::RegisterTemplate();
        BattlePet::RegisterTemplate();
        Constants::DEBUG_BATTLE = false;
    }
    void TearDown() override {
        render::Window::Close();
        BattleScreensFixture::TearDown();
    }
    static std::shared_ptr<ListBattleData> Record() {
        battlegen::Options options;
        options.seed = 5;
        options.turns = 4;
        return ListBattleData::Parse(battlegen::Generate(options), false);
    }
};

TEST_F(BattleReplayWindowTest, EveryFrameOfAWindowedReplayIsDrawnAndTheMatchIsTheHeadlessOne) {
    const BattleReplayRun::Result headless = BattleReplayRun::Play(Record());
    ASSERT_TRUE(headless.finished);
    ClosePopups();

    // SDL reads these variables when its video starts, so they must be set before the window
    // opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    if (!render::Window::Open("Kestrow replay test")) GTEST_SKIP() << "no SDL video driver";
    long drawn = 0;
    const uint64_t listener =
        render::SceneRenderer::AddFrameListener([&](const render::Picture&) { ++drawn; });
    double clock = 0;
    BattleReplayRun::Pacing pacing;
    pacing.now = [&] { return clock; };
    // Waiting takes no real time. The clock never goes back and gains 0.01 each time: at 0.50, a
    // wait until 0.53 leaves 0.54, and a wait until 0.40 leaves 0.51.
    pacing.waitUntil = [&](double t) { clock = std::max(clock, t) + 0.01; };
    const BattleReplayRun::Result windowed = BattleReplayRun::PlayPaced(Record(), pacing);
    // Removed before the assertion below, which returns from the test when it fails; the listener
    // holds a reference to the local counter.
    render::SceneRenderer::RemoveFrameListener(listener);
    ASSERT_TRUE(windowed.finished);
    EXPECT_EQ(drawn, windowed.frames);
    EXPECT_GT(render::SceneRenderer::lastFrame().width(), 0);
    EXPECT_EQ(windowed.lines.back(), headless.lines.back());
}

}  // namespace
