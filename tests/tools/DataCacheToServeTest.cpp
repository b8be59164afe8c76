// The tool workspace as the server stores it: one workspace object in a JSON array, every scalar a
// string, read back leniently.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/JSONClass.h"
#include "engine/JsonRecord.h"
#include "tools/DataCacheToServe.h"

namespace {

std::shared_ptr<TeamCachedInfor> Team(int id, const std::string& name, int heroes) {
    auto team = std::make_shared<TeamCachedInfor>();
    team->m_TeamId = id;
    team->m_TeamName = name;
    for (int i = 0; i < heroes; ++i)
        team->m_ListHeroModelTest.emplace_back(100 + i, i, i, i, i, i, i, HeroFaction::DARK, 0, 0, 0, 0);
    return team;
}

TEST(DataCacheToServeTest, TwoTeamsRoundTripInsideAOneElementArray) {
    DataCacheToServe workspace;
    workspace.m_ListTeamCached->push_back(Team(-1, "first \"one\"", 2));
    workspace.m_ListTeamCached->push_back(Team(7, "Đội hai", 0));
    const std::string text = workspace.ToStoredText();
    EXPECT_EQ(
        text.rfind(R"([{"arrTeamCached":[{"teamId":"-1","teamName":"first \"one\"","arrHeroModelTest":[)", 0),
        0u)
        << text;
    EXPECT_NE(text.find(R"("arrSlotAACached":[],"arrRelicCached":[]}])"), std::string::npos) << text;

    const auto back = DataCacheToServe::FromStoredText(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->m_ListTeamCached->size(), 2u);
    const TeamCachedInfor& first = *(*back->m_ListTeamCached)[0];
    EXPECT_EQ(first.m_TeamId, -1);
    EXPECT_EQ(first.m_TeamName, "first \"one\"");
    ASSERT_EQ(first.m_ListHeroModelTest.size(), 2u);
    EXPECT_EQ(first.m_ListHeroModelTest[1].heroId, 101);
    EXPECT_EQ(first.m_ListHeroModelTest[1].faction, HeroFaction::DARK);
    EXPECT_EQ((*back->m_ListTeamCached)[1]->m_TeamName, "Đội hai");
    EXPECT_TRUE(back->m_ListSlotAACached->empty());
    EXPECT_TRUE(back->m_ListRelicsCached->empty());
    EXPECT_EQ(back->ToStoredText(), text);
}

TEST(DataCacheToServeTest, StoredTextsReadAsTheirLastWorkspaceOrAsNone) {
    struct Case {
        const char* text;
        bool workspace;
        int teamId;  // of the first team, when there is one
    };
    const Case cases[] = {
        {R"([{"arrTeamCached":[{"teamId":"1"}]},{"arrTeamCached":[{"teamId":"2"}]}])", true, 2},
        {"", false, 0},
        {"[]", false, 0},
        {"not json", false, 0},
        {R"({"arrTeamCached":[]})", false, 0},
        {R"([3,{"arrTeamCached":[{"teamId":5}]}])", true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto workspace = DataCacheToServe::FromStoredText(c.text);
        ASSERT_EQ(workspace.has_value(), c.workspace);
        if (c.workspace) {
            EXPECT_EQ((*workspace->m_ListTeamCached)[0]->m_TeamId, c.teamId);
        }
    }
}

TEST(DataCacheToServeTest, MissingKeysReadAsZeroOrKeepWhatWasThere) {
    const SlotAACachedData slot(
        *JSONClass::Parse(R"({"slotId":"3","artifactId":4,"amuletId":"5","amuletIndex":"2"})"));
    EXPECT_EQ(slot.m_SlotId, 3);
    EXPECT_EQ(slot.m_ArtifactId, 4);
    EXPECT_EQ(slot.m_AmuletIndex, 2);
    EXPECT_EQ(slot.m_AmuletEff, 0);

    const TeamCachedInfor team(*JSONClass::Parse(R"({"teamId":"9","teamName":"A"})"));
    EXPECT_EQ(team.m_TeamId, 9);
    EXPECT_TRUE(team.m_ListHeroModelTest.empty());

    // A workspace object without a list key keeps that list.
    DataCacheToServe workspace;
    workspace.m_ListSlotAACached->push_back(std::make_shared<SlotAACachedData>(1, 2, 3, 4, 5));
    workspace.ImportFromJSONObject(*JSONClass::Parse(R"({"arrTeamCached":[{"teamId":"1"}]})"));
    EXPECT_EQ(workspace.m_ListTeamCached->size(), 1u);
    ASSERT_EQ(workspace.m_ListSlotAACached->size(), 1u);
    EXPECT_EQ((*workspace.m_ListSlotAACached)[0]->m_AmuletEff, 5);
}

TEST(DataCacheToServeTest, ASlotWritesItsFiveKeysInOrderFromItsArgumentOrder) {
    EXPECT_EQ(SlotAACachedData(1, 2, 3, 4, 5).ToJSONObject().ToString(),
              R"({"slotId":"1","artifactId":"2","amuletId":"3","amuletIndex":"4","amuletEff":"5"})");
}

TEST(DataCacheToServeTest, RelicSetsReadCountsFromStringsOrNumbersAndWriteBothForms) {
    for (const char* json : {R"({"arrRelicId":["12","3"],"arrNumber":["2","40"]})",
                             R"({"arrRelicId":[12,3],"arrNumber":[2,40]})"}) {
        SCOPED_TRACE(json);
        const RelicTest relics(*JSONClass::Parse(json));
        EXPECT_EQ(relics.relicId, (std::vector<int32_t>{12, 3}));
        EXPECT_EQ(relics.number, (std::vector<int32_t>{2, 40}));
        EXPECT_EQ(relics.ToJSONObject().ToString(), R"({"arrRelicId":["12","3"],"arrNumber":["2","40"]})");
        EXPECT_EQ(engine::json::Record<RelicTest>::ToJson(relics), R"({"relicId":[12,3],"number":[2,40]})");
    }
    // The same set twice in the workspace is written twice, with its values at writing time.
    DataCacheToServe workspace;
    auto set = std::make_shared<RelicTest>();
    workspace.m_ListRelicsCached->push_back(set);
    workspace.m_ListRelicsCached->push_back(set);
    set->relicId = {1};
    set->number = {2};
    const auto back = DataCacheToServe::FromStoredText(workspace.ToStoredText());
    ASSERT_EQ(back->m_ListRelicsCached->size(), 2u);
    EXPECT_EQ((*back->m_ListRelicsCached)[1]->number, (std::vector<int32_t>{2}));
}

}  // namespace
