// The real client program walked with --walk against the stand-in server, in one run: from the hub
// through the world map into the arena hub; the crystal crown's offered rival attacked (333, 334, the
// replay, back in the arena); its records opened (329) and one replayed (97, back); the trial of champion
// attacked with two teams (341, 342, the replay, back); back through the arena hub and the world map
// to the hub. With the stand-in server's newbie switch on, the hub offers the newbie crystal crown
// instead, whose rival is attacked the same way (1025, 1026).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";
const std::string kRecords = "PopupArenaBattleRecord(Clone)/Content/ListRecord/Viewport/Content/";
// The replay at its fastest, then its result.
const std::vector<std::string> kReplay = {"ButtonSpeed", "ButtonSpeed", "ButtonSpeed",
                                          "text GoContinue/TextContinue", "PopupBattleEnd(Clone)"};

// The trial's record of several matches: the last match decides, and its result closes with its button.
const std::vector<std::string> kReplayOfMatches = {"ButtonSpeed", "ButtonSpeed", "ButtonSpeed",
                                                   "PopupBattleEnd(Clone)/Result/ButtonClose"};

// The offered rival attacked with the line-up the popup starts with (the kept defence); the action of a
// team before the last moves to the next team.
std::vector<std::string> Attack(int teams) {
    std::vector<std::string> walk = {"ButtonRefreshAndBattle"};
    for (int team = 0; team < teams; ++team) walk.push_back(kLineUp + "ButtonAction");
    // Each battle of the record starts at normal speed behind its loading panel.
    for (int team = 1; team < teams; ++team)
        walk.insert(walk.end(),
                    {"ButtonSpeed", "ButtonSpeed", "ButtonSpeed", "text PanelPrepareScene(Clone)"});
    const auto& replay = teams > 1 ? kReplayOfMatches : kReplay;
    walk.insert(walk.end(), replay.begin(), replay.end());
    return walk;
}

std::vector<std::string> ArenaWalk() {
    std::vector<std::string> walk = {"PanelBottomRight/ButtonWorld", "BtnArena",
                                     "text BoxCrystalCrown/TextTime", "BoxCrystalCrown/ButtonEnter"};
    const auto crystal = Attack(1);
    walk.insert(walk.end(), crystal.begin(), crystal.end());  // 333, 334
    walk.insert(walk.end(), {"text PanelPlayerArenaInfo/TextPoint", "PanelPlayerArenaInfo/ButtonBattleRecord",
                             kRecords + "item_0/ButtonReplay"});  // 329, 97
    walk.insert(walk.end(), kReplay.begin(), kReplay.end());
    walk.insert(walk.end(), {"ButtonBack", "BoxTrialOfChampion/ButtonEnter"});
    const auto trial = Attack(2);
    walk.insert(walk.end(), trial.begin(), trial.end());                  // 341, 342
    walk.insert(walk.end(), {"ButtonBack", "ButtonBack", "ButtonBack"});  // the arena hub, the map, the hub
    return walk;
}

class ArenaWalkE2ETest : public e2e::WalkFixture {
protected:
    ArenaWalkE2ETest() : WalkFixture("arenawalk") {}
};

TEST_F(ArenaWalkE2ETest, TheCrystalCrownItsRecordsAndTheTrialFromTheArenaHub) {
    const e2e::WalkRun run = Walk(WalkFile(ArenaWalk()));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene", "ArenaScene",
                                  "CrystalCrownScene", "BattleScene", "CrystalCrownScene", "BattleScene",
                                  "CrystalCrownScene", "ArenaScene", "TrialOfChampionScene", "BattleScene",
                                  "TrialOfChampionScene", "ArenaScene", "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupFormationDynamic", "PopupBattleEnd", "PopupArenaBattleRecord"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // Each arena scene asks its status again when the battle brings it back.
    EXPECT_EQ(e2e::Only(Requests(), {327, 328, 329, 333, 334, 97, 336, 341, 342}),
              (std::vector<int>{327, 328, 327, 333, 328, 334, 328, 327, 329, 97, 328,
                                327, 327, 336, 327, 341, 336, 342, 336, 327, 327}))
        << run.out;
}

TEST_F(ArenaWalkE2ETest, ANewbieEntersTheNewbieCrystalCrown) {
    httplib::Client client("127.0.0.1", m_server.port());
    auto switched = client.Post("/_player/arena/newbie");
    ASSERT_TRUE(switched);
    ASSERT_EQ(switched->status, 204);
    std::vector<std::string> walk = {"PanelBottomRight/ButtonWorld", "BtnArena",
                                     "BoxCrystalCrownNewbie/ButtonEnter"};
    const auto attack = Attack(1);
    walk.insert(walk.end(), attack.begin(), attack.end());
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
