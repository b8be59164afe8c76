/*
 * Loads the small configuration tables from inline JSON and checks what the DbManager look-ups and
 * lists then return. The tables differ in how they settle duplicates: function switches keep the
 * last row of an id, home quests use the first template of a type, and special event info piles up
 * over loads. Look-ups of an unknown id or level give null.
 */
#include <gtest/gtest.h>

#include "content/DbTableRecords.h"
#include "content/TableFixture.h"
#include "events/CfgSpecialEvent.h"
#include "frame/settings/FAQModel.h"
#include "startup/HomeQuest.h"
#include "startup/SuggestModel.h"
#include "state/context/ConfigFunction.h"

namespace {

using engine::LogType;

class DbConfigTablesTest : public TableFixture {};

TEST_F(DbConfigTablesTest, FeatureSwitchesLastRowWinsMissingRowIsClosed) {
    // The cell works opposite to its name: 0 opens a function and 1 closes it. Id 3 ends open
    // because its second row holds 0, and id 5 with 1 is closed.
    ASSERT_TRUE(db().LoadDbConfigFunction(R"([{"id": 3, "function_name": "summon", "is_open": 1},
        {"id": 3, "function_name": "summon", "is_open": 0}, {"id": 5, "is_open": 1}, {"id": 6}])"));
    struct Case {
        int id;
        bool open;
    } cases[] = {{3, true}, {5, false}, {6, true} /* missing cell reads 0 */, {2, false}};
    for (const auto& c : cases) EXPECT_EQ(db().IsFunctionOpen(c.id), c.open) << c.id;
    EXPECT_EQ(db().GetFunctionById(3)->isOpen, 0);
    EXPECT_EQ(db().GetFunctionById(2), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "------ Missing function switch: 2"));
    EXPECT_FALSE(log.Contains(LogType::Error, "------ Missing function switch: 3"));
}

TEST_F(DbConfigTablesTest, HomeQuestsTakeTheFirstTemplate) {
    // A quest finds its description by matching quest_type to a template's type. Quest 1 gets
    // "Climb {0}" and not "later"; quest 3 has type 9, which no template has, so it stays loaded
    // without a description.
    ASSERT_TRUE(db().LoadDbHomeQuest(
        R"([{"type": 1, "desc": "Climb {0}"}, {"type": 1, "desc": "later"}, {"type": 3, "desc": "Clear {0}"}])",
        R"([{"id": 1, "quest_type": 1, "title": "T", "data": "[5]", "bonus": "[1,1,100]"},
            {"id": 2, "quest_type": 3, "data": ""}, {"id": 3, "quest_type": 9}])"));
    struct Case {
        int id;
        const char* desc;  // null = none
        size_t dataCount;
    } cases[] = {{1, "Climb {0}", 1}, {2, "Clear {0}", 0}, {3, nullptr, 0}};
    for (const auto& c : cases) {
        auto quest = db().GetHomeQuest(c.id);
        ASSERT_NE(quest, nullptr) << c.id;
        EXPECT_EQ(quest->m_Desc.has_value(), c.desc != nullptr) << c.id;
        // Comparing a string with a null pointer is undefined, so the text is compared just for
        // quests that expect one.
        if (c.desc) {
            EXPECT_EQ(*quest->m_Desc, c.desc);
        }
        EXPECT_EQ(quest->m_ListData.size(), c.dataCount) << c.id;
    }
    EXPECT_EQ(db().GetHomeQuest(1)->m_BonusData, (std::vector<int64_t>{1, 1, 100}));
    EXPECT_EQ(db().GetHomeQuest(4), nullptr);
}

TEST_F(DbConfigTablesTest, TextTables) {
    // Titles and positions pair up by index: "y" takes 5, and "z" has no third position and gets
    // 0. Ids are the row's place in the table, counted from 0.
    ASSERT_TRUE(db().LoadSuggest(R"([{"header": "A", "title": ["x", "y", "z"], "pos_drop": [4, 5]},
        {"header": "B", "title": "[\"w\"]"}, {"header": "C"}])"));
    ASSERT_EQ(db().listSuggest.size(), 3u);
    const auto& first = *db().listSuggest[0];
    ASSERT_EQ(first.m_ListItem.size(), 3u);
    EXPECT_EQ(first.m_ListItem[1].m_Pos, 5);
    EXPECT_EQ(first.m_ListItem[2].m_Title, "z");
    EXPECT_EQ(first.m_ListItem[2].m_Pos, 0);
    EXPECT_EQ(db().listSuggest[1]->m_Id, 1);
    EXPECT_EQ(db().listSuggest[1]->m_ListItem.size(), 1u);
    EXPECT_EQ(db().listSuggest[2]->m_Id, 2);

    ASSERT_TRUE(db().LoadFAQ(R"({"FAQ": [{"header": "H", "list_quest": [{"quest": "q", "anwser": "a"}]},
        {"header": "empty"}]})"));
    ASSERT_EQ(db().listFAQ.size(), 2u);
    EXPECT_EQ(db().listFAQ[0]->listQuest[0].anwser, "a");
    EXPECT_TRUE(db().listFAQ[1]->listQuest.empty());

    ASSERT_TRUE(db().LoadHelpUser(R"({"help_user": [{"header": "h", "content": "c"}]})"));
    EXPECT_EQ(db().listHelpUser.at(0)->content, "c");

    ASSERT_TRUE(db().LoadCfgSpecialEvent(R"({"img_bgr": "b", "title": "t", "info": ["1", "2"]})"));
    // The second load adds to the object the first one filled, so a reload without a reset would
    // repeat its lines.
    ASSERT_TRUE(db().LoadCfgSpecialEvent(R"({"info": ["3"]})"));
    EXPECT_EQ(db().cfgSpecialEvent->m_Info, (std::vector<std::string>{"1", "2", "3"}));  // never emptied

    ASSERT_TRUE(db().LoadDbNotification(R"([{"Index": 2, "Name": "n", "Message": "m"}])"));
    EXPECT_EQ(db().lstDbNotification.at(0)->m_Id, 2);

    ASSERT_TRUE(db().LoadDbPlayerExp(R"([{"level": 1, "exp": 100}, {"level": 2, "exp": 250}])"));
    EXPECT_EQ(db().GetPlayerExp(2)->m_Exp, 250);
    EXPECT_EQ(db().GetPlayerExp(3), nullptr);
}

}  // namespace
