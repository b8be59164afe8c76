// The real client program walked with --walk against the stand-in server: from the hub the guild button
// asks the guild status (427) of a player without a guild and opens the create-or-join popup, whose
// search list (408) offers the open guild first; joining it (402) enters the guild home (405, 830); the
// hall answers the roll call (463); the walk goes back to the hub. From the guild home the war is entered
// (2100, 2103 twice) and its log opened (2106).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kSearchList = "PopupCreateGuild(Clone)/Content/BoxSearch/ListGuild/Viewport/Content/";
const std::string kHall = "PopupGuildHall(Clone)/Content/";

// From the hub into the guild, the hall's roll call, the hall closed: the player stands in the guild home.
std::vector<std::string> GuildWalk() {
    return {"PanelBottom/GroupButton/ButtonGuild",  // 427, the creation popup, 408
            "text " + kSearchList + "item_0/TextGuildName",
            kSearchList + "item_0/ButtonApply",  // 402: the open guild takes the player at once
            "ButtonHall",                        // 405
            "text " + kHall + "BoxInfo/TextGuildName",
            kHall + "ButtonRollCall",  // 463
            "PopupShowBonusEffect(Clone)",
            kHall + "ButtonClose"};
}

// From the guild home into the war (2100, 2103 twice), its log opened (2106) and closed, back to the guild
// home. (The enemy side's bases do not become tappable in the real client within the walk's wait, so the
// attack, 2105, is covered in process by GuildWarE2ETest.)
std::vector<std::string> WarWalk() {
    return {"ButtonWar", "text ScrollWarMapNew/Viewport/Content/GroupBuilding/WarStronghold(Clone)/TextName",
            "ActionGroup/ButtonWarLog", "PopupGuildWarLog(Clone)/Content/ButtonClose", "ButtonBack"};
}

// Back from the guild home through the world map to the hub.
const std::vector<std::string> kHome = {"ButtonBack", "ButtonBack"};

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> walk;
    for (auto& part : parts) walk.insert(walk.end(), part.begin(), part.end());
    return walk;
}

class GuildWalkE2ETest : public e2e::WalkFixture {
protected:
    GuildWalkE2ETest() : WalkFixture("guildwalk") {}
};

TEST_F(GuildWalkE2ETest, JoinsTheOpenGuildAndAnswersTheRollCallFromTheHub) {
    const e2e::WalkRun run = Walk(WalkFile(Join({GuildWalk(), kHome})), 240);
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

TEST_F(GuildWalkE2ETest, FromTheGuildHomeIntoTheWarAndItsLog) {
    const e2e::WalkRun run = Walk(WalkFile(Join({GuildWalk(), WarWalk(), kHome})), 240);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "GuildScene", "GuildWarScene",
                                        "GuildScene", "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    // The war map draws the player's guild, its leader on the stronghold.
    const auto texts = e2e::LinesStarting(run.out, "walk: text ScrollWarMapNew");
    ASSERT_EQ(texts.size(), 1u) << run.out;
    EXPECT_NE(texts[0].find(". Marrow"), std::string::npos) << texts[0];
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    EXPECT_NE(std::find(popups.begin(), popups.end(), "PopupGuildWarLog"), popups.end()) << run.out;
    const auto asked = e2e::Only(Requests(), {402, 427, 463, 2100, 2103, 2106});
    // The guild home asks the status, then the war scene again with both sides.
    const std::vector<int> entered = {427, 402, 463, 2100, 2100, 2103, 2103};
    ASSERT_GE(asked.size(), entered.size()) << run.out;
    EXPECT_EQ(std::vector<int>(asked.begin(), asked.begin() + static_cast<long>(entered.size())), entered) << run.out;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 2106), 1) << run.out;
}

}  // namespace
