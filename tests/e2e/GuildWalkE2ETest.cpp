// The real client program walked with --walk against the stand-in server: from the hub the guild button
// asks the guild status (427) of a player without a guild and opens the create-or-join popup, whose
// search list (408) offers the open guild first; joining it (402) enters the guild home (405, 830); the
// hall answers the roll call (463); the walk goes back to the hub. Later steps (contribution, skills,
// summon, boss, war) append their taps to GuildWalk().
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kSearchList = "PopupCreateGuild(Clone)/Content/BoxSearch/ListGuild/Viewport/Content/";
const std::string kHall = "PopupGuildHall(Clone)/Content/";

std::vector<std::string> GuildWalk() {
    return {"PanelBottom/GroupButton/ButtonGuild",       // 427, the creation popup, 408
            "text " + kSearchList + "item_0/TextGuildName",
            kSearchList + "item_0/ButtonApply",          // 402: the open guild takes the player at once
            "ButtonHall",                                // 405
            "text " + kHall + "BoxInfo/TextGuildName",
            kHall + "ButtonRollCall",                    // 463
            "PopupShowBonusEffect(Clone)",
            kHall + "ButtonClose",
            "ButtonBack",                                // the world map
            "ButtonBack"};                               // the hub
}

class GuildWalkE2ETest : public e2e::WalkFixture {
protected:
    GuildWalkE2ETest() : WalkFixture("guildwalk") {}
};

TEST_F(GuildWalkE2ETest, JoinsTheOpenGuildAndAnswersTheRollCallFromTheHub) {
    const e2e::WalkRun run = Walk(WalkFile(GuildWalk()), 240);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "GuildScene", "WorldScene",
                                        "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    const auto texts = e2e::LinesStarting(run.out, "walk: text ");
    ASSERT_EQ(texts.size(), 2u) << run.out;
    EXPECT_NE(texts[0].find("= Whisker Legion"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("= Whisker Legion"), std::string::npos) << texts[1];
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupCreateGuild", "PopupGuildHall", "PopupShowBonusEffect"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // The guild home asks the guild and the fund in one batch; the hall asks the guild again, and once
    // more after the roll call.
    EXPECT_EQ(e2e::Only(Requests(), {402, 405, 408, 427, 463, 830}),
              (std::vector<int>{427, 408, 402, 405, 830, 405, 463, 405}))
        << run.out;
}

}  // namespace
