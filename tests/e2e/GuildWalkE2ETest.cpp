// The real client program walked with --walk against the stand-in server: from the hub the guild button
// asks the guild status (427) of a player without a guild and opens the create-or-join popup, whose
// search list (408) offers the open guild first; joining it (402) enters the guild home (405, 830); the
// hall answers the roll call (463); the walk goes back to the hub. In one run the guild home then donates
// (831), upgrades a skill (837), summons (835) and fights the boss (514, its replay); the war is entered
// (2100, 2103 twice), an enemy base attacked (2105, its replay, back in the war), its log opened (2106),
// and the walk goes back to the hub.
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
const std::string kBoss = "PopupBossGuild(Clone)/Content/";
// The replay sped up to its result, whose close button leaves the battle (its middle shows the reward
// items, each opening its own detail).
const std::vector<std::string> kReplay = {"ButtonSpeed", "ButtonSpeed", "ButtonSpeed",
                                          "text PopupBattleEnd(Clone)/GoContinue/TextContinue",
                                          "PopupBattleEnd(Clone)/Result/ButtonClose"};
// The first listed hero put in the line-up, then the fight asked.
const std::vector<std::string> kFight = {kLineUp + "ButtonShowHero",
                                         kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
                                         kLineUp + "BoxHero/ButtonAction2"};

// In the guild home: a donation (831), a normal skill upgraded (837), one summon (835), all closed again;
// then the boss fought (514) and, back from its replay with the boss popup open, that popup closed.
std::vector<std::string> HomeWalk() {
    std::vector<std::string> walk = {"ButtonContribution",
                                     "PopupGuildContribute(Clone)/Content/ButtonDonate1",
                                     "PopupGuildContribute(Clone)/Content/ButtonClose",
                                     "ButtonSkill",
                                     "PopupGuildSkill(Clone)/Content/Skills/ButtonGuildSkill0",
                                     "PopupGuildSkillUpgrade(Clone)/Content/BoxButtonAndField/ButtonUpgrade",
                                     "PopupGuildSkillUpgrade(Clone)/Content/ButtonClose",
                                     "PopupGuildSkill(Clone)/Content/ButtonClose",
                                     "ButtonSummon",
                                     "PopupGuildSummon(Clone)/Content/ButtonSummon1",
                                     "PopupShowBonusEffect(Clone)",
                                     "PopupGuildSummon(Clone)/Content/ButtonClose",
                                     "ButtonRaid",
                                     kBoss + "PanelBossStart/PanelBossBattle/ButtonArea/ButtonBattle"};
    walk.insert(walk.end(), kFight.begin(), kFight.end());
    walk.insert(walk.end(), kReplay.begin(), kReplay.end());
    walk.push_back("text " + kBoss + "ButtonClose");
    walk.push_back(kBoss + "ButtonClose");
    return walk;
}

// From the guild home into the war (2100, 2103 twice), the enemy leader attacked with the first listed
// hero (2105) and, back from the replay in the war, its log opened (2106) and closed.
std::vector<std::string> WarWalk() {
    std::vector<std::string> walk = {
        "ButtonWar", "text " + kStronghold + "/TextName", "ButtonToEnemy",
        // The enemy map is drawn 1.7 s after the switch: until then the leader's base shown is the
        // player's own leader, whose card is opened and closed twice to let the time pass.
        kStronghold, kInfo + "ButtonClose", kStronghold, kInfo + "ButtonClose",
        "text " + kStronghold + "/TextName", kStronghold, kInfo + "Body/ActionGroup/ButtonAttack"};
    walk.insert(walk.end(), kFight.begin(), kFight.end());
    walk.insert(walk.end(), kReplay.begin(), kReplay.end());
    walk.insert(walk.end(), {"ActionGroup/ButtonWarLog", "PopupGuildWarLog(Clone)/Content/ButtonClose"});
    return walk;
}

// Back from the guild home through the world map to the hub.
const std::vector<std::string> kHome = {"ButtonBack", "ButtonBack"};
// Back from the war to the guild home, then to the hub.
const std::vector<std::string> kWarHome = {"ButtonBack", "ButtonBack", "ButtonBack"};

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
    const e2e::WalkRun run = Walk(WalkFile(Join({GuildWalk(), kHome})));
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

// A name typed into the search field (the walk's typing line) and searched lists that guild first.
TEST_F(GuildWalkE2ETest, SearchesTheGuildWhoseNameWasTyped) {
    const std::string box = "PopupCreateGuild(Clone)/Content/BoxSearch/";
    const e2e::WalkRun run =
        Walk(WalkFile({"PanelBottom/GroupButton/ButtonGuild", "text " + kSearchList + "item_0/TextGuildName",
                       box + "InputSearch =  moonlit ", box + "ButtonSearch",
                       "text " + kSearchList + "item_0/TextGuildName"}));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("walk: type " + box + "InputSearch =  moonlit"), std::string::npos) << run.out;
    const auto texts = e2e::LinesStarting(run.out, "walk: text ");
    ASSERT_EQ(texts.size(), 2u) << run.out;
    EXPECT_NE(texts[0].find("= Whisker Legion"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("= Moonlit Pride"), std::string::npos) << texts[1];
    EXPECT_EQ(e2e::Only(Requests(), {408, 427}), (std::vector<int>{427, 408, 408})) << run.out;
}

TEST_F(GuildWalkE2ETest, FromTheHubThroughTheGuildHomeTheBossAndTheWarAndBack) {
    // The donation costs Pelk.
    httplib::Client client("127.0.0.1", m_server.port());
    auto given = client.Post("/_player/pelk/2000");
    ASSERT_TRUE(given);
    ASSERT_EQ(given->status, 204);
    const e2e::WalkRun run = Walk(WalkFile(Join({GuildWalk(), HomeWalk(), WarWalk(), kWarHome})));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "GuildScene",
                                        "BattleScene", "GuildScene", "GuildWarScene", "BattleScene",
                                        "GuildWarScene", "GuildScene", "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    // The war map draws the player's guild (its leader on the stronghold), then the enemy's.
    const auto texts = e2e::LinesStarting(run.out, "walk: text ScrollWarMapNew");
    ASSERT_EQ(texts.size(), 2u) << run.out;
    EXPECT_NE(texts[0].find(". Marrow"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1].find(". Marrow"), std::string::npos) << texts[1];
    // Both battles end on a result offering the tap to go back.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text PopupBattleEnd").size(), 2u) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupGuildContribute", "PopupGuildSkill", "PopupGuildSkillUpgrade",
                              "PopupGuildSummon", "PopupBossGuild", "PopupGuildWarLog",
                              "PopupGuildWarPlayerInfo", "PopupFormationDynamic", "PopupBattleEnd"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // Each step once, in the order walked (the status and the war's lists are asked again on every entry).
    EXPECT_EQ(e2e::Only(Requests(), {427, 408, 402, 463, 831, 837, 835, 514, 2105, 2106}),
              (std::vector<int>{427, 408, 402, 463, 831, 837, 835, 514, 2105, 2106}))
        << run.out;
    const auto war = e2e::Only(Requests(), {514, 2100, 2103, 2105});
    ASSERT_GE(war.size(), 4u) << run.out;
    EXPECT_EQ(std::vector<int>(war.begin(), war.begin() + 4), (std::vector<int>{514, 2100, 2100, 2103}))
        << run.out;
}

}  // namespace
