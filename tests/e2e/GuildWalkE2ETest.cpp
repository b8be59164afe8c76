// The real client program walked with --walk against the stand-in server: from the hub the guild button
// asks the guild status (427) of a player without a guild and opens the create-or-join popup, whose
// search list (408) offers the open guild first; a name typed into its search field and searched (408
// again) lists that guild first. The tour walks the guild itself (its "guild" part: the open guild
// joined, its hall, home, boss and war).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

const std::string kSearchList = "PopupCreateGuild(Clone)/Content/BoxSearch/ListGuild/Viewport/Content/";

class GuildWalkE2ETest : public e2e::WalkFixture {
protected:
    GuildWalkE2ETest() : WalkFixture("guildwalk") {}
};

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

}  // namespace
