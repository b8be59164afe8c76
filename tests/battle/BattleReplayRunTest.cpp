// A record played on a real clock (the window's pacing) against the same record played headless at
// a fixed step: each frame steps by the clock's time since the last one, a stall counts as at most
// 0.1 s, and the match (its events, their game times, the result) is the same one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BattleScreensFixture.h"
#include "battle/BattleRecordGenerator.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleReplayRun.h"
#include "battle/replay/BattleScene.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "engine/Time.h"
#include "state/context/Constants.h"

namespace {

// The game time and the text of every event-start line.
struct Start {
    double at;
    std::string what;
};
std::vector<Start> EventStarts(const std::vector<std::string>& lines) {
    std::vector<Start> out;
    for (const auto& line : lines) {
        const auto space = line.find(' ');
        if (space == std::string::npos || line.find(" event ") == std::string::npos) continue;
        std::string what = line.substr(space + 1);
        out.push_back({std::atof(line.substr(0, space).c_str()), what.substr(0, what.find(" chain "))});
    }
    return out;
}

class BattleReplayRunTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        battlegen::InstallTables();
        BattleScene::RegisterScene();
        BattleHero::RegisterTemplate();
        BattlePet::RegisterTemplate();
        Constants::DEBUG_BATTLE = false;
    }
    static std::shared_ptr<ListBattleData> Record() {
        battlegen::Options options;
        options.seed = 7;
        options.battles = 2;
        options.turns = 6;
        return ListBattleData::Parse(battlegen::Generate(options), false);
    }
};

TEST_F(BattleReplayRunTest, APacedReplayStepsByTheClockAndPlaysTheSameMatch) {
    const BattleReplayRun::Result headless = BattleReplayRun::Play(Record());
    ASSERT_TRUE(headless.finished);
    ClosePopups();

    // A clock whose frames come 4 to 12 ms late, and one frame that stalls for half a second.
    double clock = 100;
    int waits = 0;
    std::vector<double> steps;
    BattleReplayRun::Pacing pacing;
    pacing.now = [&] { return clock; };
    pacing.waitUntil = [&](double t) {
        ++waits;
        steps.push_back(engine::Time::unscaledDeltaTime());
        clock = std::max(clock, t) + (waits % 2 ? 0.004 : 0.012) + (waits == 50 ? 0.5 : 0);
    };
    const double unscaledBefore = engine::Time::unscaledTimeAsDouble();
    const BattleReplayRun::Result paced = BattleReplayRun::PlayPaced(Record(), pacing);
    ASSERT_TRUE(paced.finished);
    EXPECT_EQ(paced.frames, waits);

    // Steps follow the clock: 1/60 s plus the lateness, and the stall clamped to the longest step.
    ASSERT_GT(steps.size(), 60u);
    EXPECT_NEAR(steps[10], 1.0 / 60 + 0.012, 1e-4);
    EXPECT_NEAR(steps[11], 1.0 / 60 + 0.004, 1e-4);
    EXPECT_NEAR(steps[50], 0.1, 1e-4);
    const double played = engine::Time::unscaledTimeAsDouble() - unscaledBefore;
    EXPECT_NEAR(played, clock - 100 - 0.4, 0.05);
    // Slower frames than headless, so fewer of them for the same match.
    EXPECT_LT(paced.frames, headless.frames * 0.8);

    // The same events in the same order, at the same game times up to the coarser frames, and the
    // same result.
    const auto a = EventStarts(headless.lines), b = EventStarts(paced.lines);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].what, b[i].what);
        EXPECT_NEAR(a[i].at, b[i].at, 0.04 * a[i].at + 0.3) << a[i].what;
    }
    EXPECT_EQ(headless.lines.back(), paced.lines.back());
}

TEST_F(BattleReplayRunTest, AResultScreenIsHeldOnTheClockForTheAskedTime) {
    double clock = 0;
    BattleReplayRun::Pacing pacing;
    pacing.now = [&] { return clock; };
    pacing.waitUntil = [&](double t) { clock = std::max(clock, t); };
    pacing.holdResult = 2;
    double ended = -1;
    const BattleReplayRun::Result paced = BattleReplayRun::PlayPaced(Record(), pacing);
    ended = clock;
    ASSERT_TRUE(paced.finished);
    // The last played frame started at most one frame before the hold began.
    const double heldFrom = static_cast<double>(paced.frames) / 60;
    EXPECT_NEAR(ended - heldFrom, 2, 2.0 / 60);
}

}  // namespace
