// The real client program walked with --walk against the stand-in server: from the hub the guild button
// asks the guild status (427) of a player without a guild and opens the create-or-join popup, whose
// search list (408) offers the open guild first; joining it (402) enters the guild home (405, 830); the
// hall answers the roll call (463); the walk goes back to the hub. From the guild home the war is entered
// (2100, 2103 twice), its log opened (2106) and an enemy base attacked (2105, the battle).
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

const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";
const std::string kStronghold = "ScrollWarMapNew/Viewport/Content/GroupBuilding/WarStronghold(Clone)";
const std::string kInfo = "PopupGuildWarPlayerInfo(Clone)/Content/";
// The replay skipped to its result.
const std::vector<std::string> kReplay = {"ButtonSkip", "PopupBattleEnd(Clone)"};

// From the guild home into the war (2100, 2103 twice), its log opened (2106) and closed, then the enemy
// leader attacked with the first listed hero (2105) and the battle skipped to its result. The walk ends
// there: the result of a war battle offers no way back yet (see the test).
std::vector<std::string> WarWalk() {
    std::vector<std::string> walk = {
        "ButtonWar", "text " + kStronghold + "/TextName", "ActionGroup/ButtonWarLog",
        "PopupGuildWarLog(Clone)/Content/ButtonClose", "ButtonToEnemy",
        // The enemy map is drawn 1.7 s after the switch: until then the leader's base shown is the
        // player's own leader, whose card is opened and closed twice to let the time pass.
        kStronghold, kInfo + "ButtonClose", kStronghold, kInfo + "ButtonClose", "text " + kStronghold + "/TextName",
        kStronghold, kInfo + "Body/ActionGroup/ButtonAttack", kLineUp + "ButtonShowHero",
        kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0", kLineUp + "BoxHero/ButtonAction2"};
    walk.insert(walk.end(), kReplay.begin(), kReplay.end());
    return walk;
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

TEST_F(GuildWalkE2ETest, FromTheGuildHomeIntoTheWarItsLogAndAnAttack) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the line-up popup does not show in time under the thread checker";
#endif
    const e2e::WalkRun run = Walk(WalkFile(Join({GuildWalk(), WarWalk()})), 300);
    ASSERT_EQ(run.status, 0) << run.out;
    // The war battle's result popup (battle mode 26 of the stand-in records) has no continue button, so
    // the walk stops on it rather than coming back to the war.
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "GuildScene", "GuildWarScene",
                                        "BattleScene"}))
        << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    // The war map draws the player's guild (its leader on the stronghold), then the enemy's.
    const auto texts = e2e::LinesStarting(run.out, "walk: text ScrollWarMapNew");
    ASSERT_EQ(texts.size(), 2u) << run.out;
    EXPECT_NE(texts[0].find(". Marrow"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1].find(". Marrow"), std::string::npos) << texts[1];
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupGuildWarLog", "PopupGuildWarPlayerInfo", "PopupFormationDynamic", "PopupBattleEnd"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    const auto asked = e2e::Only(Requests(), {402, 427, 463, 2100, 2103, 2105, 2106});
    // The guild home asks the status, then the war scene again with both sides.
    const std::vector<int> entered = {427, 402, 463, 2100, 2100, 2103, 2103};
    ASSERT_GE(asked.size(), entered.size()) << run.out;
    EXPECT_EQ(std::vector<int>(asked.begin(), asked.begin() + static_cast<long>(entered.size())), entered) << run.out;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 2106), 1) << run.out;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 2105), 1) << run.out;
    EXPECT_EQ(asked.back(), 2105) << run.out;
}

}  // namespace
