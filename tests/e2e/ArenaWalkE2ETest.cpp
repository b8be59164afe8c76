// The real client program walked with --walk against the stand-in server: with the stand-in server's
// newbie switch on, the arena hub offers the newbie crystal crown instead of the crystal crown, whose
// rival is attacked (1025, 1026, the replay, back). The tour walks the arena hub itself (its "arena"
// part: the crystal crown, its records and the trial of champion).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";

// The offered rival attacked with the line-up the popup starts with (the kept defence), the replay at
// its fastest, then its result.
const std::vector<std::string> kAttack = {
    "ButtonRefreshAndBattle",       kLineUp + "ButtonAction", "ButtonSpeed", "ButtonSpeed", "ButtonSpeed",
    "text GoContinue/TextContinue", "PopupBattleEnd(Clone)"};

class ArenaWalkE2ETest : public e2e::WalkFixture {
protected:
    ArenaWalkE2ETest() : WalkFixture("arenawalk") {}
};

TEST_F(ArenaWalkE2ETest, ANewbieEntersTheNewbieCrystalCrown) {
    httplib::Client client("127.0.0.1", m_server.port());
    auto switched = client.Post("/_player/arena/newbie");
    ASSERT_TRUE(switched);
    ASSERT_EQ(switched->status, 204);
    std::vector<std::string> walk = {"PanelBottomRight/ButtonWorld", "BtnArena",
                                     "BoxCrystalCrownNewbie/ButtonEnter"};
    walk.insert(walk.end(), kAttack.begin(), kAttack.end());
    const e2e::WalkRun run = Walk(WalkFile(walk));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene", "ArenaScene",
                                        "CrystalCrownNewbieScene", "BattleScene", "CrystalCrownNewbieScene"}))
        << run.out;
    EXPECT_EQ(e2e::Only(Requests(), {328, 333, 334, 1020, 1025, 1026}),
              (std::vector<int>{1020, 1025, 1020, 1026, 1020}))
        << run.out;
}

}  // namespace
