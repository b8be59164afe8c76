// The suggestion popup on its widgets: topic 0 chosen on opening, the selected look following the
// chosen topic, rows with and without a Go button, the Go button opening its place, an empty table;
// and the where-to-get-it entries of every source id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "items/DropPosironFactory.h"
#include "startup/PopupMasteringHero.h"
#include "startup/PopupSuggest.h"
#include "state/context/StaticData.h"

namespace {

using engine::LogType;

const std::string kPopup = "Canvas/PopupSuggest(Clone)/Content/";
const std::string kTabs = kPopup + "ListTab/Viewport/Content/";
const std::string kRows = kPopup + "ListItem/Viewport/Content/";

const char* kTable = R"([
  {"header": "Heroes", "title": ["Level up", "Quests", "Gear"], "pos_drop": [0, 10]},
  {"header": "Gold", "title": ["Sell"], "pos_drop": [24]},
  {"header": "Empty", "title": []}
])";

class PopupSuggestTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        PopupSuggest::RegisterTemplate();
        PopupMasteringHero::RegisterTemplate();
        UseWords({{"MISC_2_DAILY_QUEST", "Daily quest"}, {"MISC_2_LBL_BUY_COIN", "Buy coin"}});
    }
    void TearDown() override {
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }

    PopupSuggest* Open(const std::string& table) {
        EXPECT_TRUE(DbManager::GetInstance().LoadSuggest(table));
        PopupSuggest* popup = PopupSuggest::ShowUp();
        EXPECT_NE(popup, nullptr);
        RunFrames(2);
        return popup;
    }
    // What a player reads in the rows shown, in order.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; Shows(kRows + "item_" + std::to_string(i)); ++i)
            rows.push_back(TextOf(kRows + "item_" + std::to_string(i) + "/Label"));
        return rows;
    }
    bool Selected(int topic) const { return Shows(kTabs + "item_" + std::to_string(topic) + "/On"); }
};

TEST_F(PopupSuggestTest, OpeningChoosesTopicZeroAndTappingItAgainChangesNothing) {
    PopupSuggest* popup = Open(kTable);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currTab, 0);
    EXPECT_EQ(TextOf(kTabs + "item_1/Label"), "Gold");
    EXPECT_TRUE(Selected(0));
    EXPECT_FALSE(Selected(1));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Level up", "Quests", "Gear"}));

    ASSERT_TRUE(Click(kTabs + "item_0"));
    RunFrames(1);
    EXPECT_EQ(popup->currTab, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Level up", "Quests", "Gear"}));

    ASSERT_TRUE(Click(kTabs + "item_1"));
    RunFrames(1);
    EXPECT_EQ(popup->currTab, 1);
    EXPECT_FALSE(Selected(0));
    EXPECT_TRUE(Selected(1));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Sell"}));
}

TEST_F(PopupSuggestTest, OnlyRowsWithAPlaceShowTheGoButton) {
    Open(kTable);
    // pos_drop 0, 10, and none for the third title.
    EXPECT_FALSE(Shows(kRows + "item_0/ButtonGo"));
    EXPECT_TRUE(Shows(kRows + "item_1/ButtonGo"));
    EXPECT_FALSE(Shows(kRows + "item_2/ButtonGo"));
}

TEST_F(PopupSuggestTest, GoOpensThePlaceOfTheRow) {
    Open(kTable);
    ASSERT_TRUE(Click(kRows + "item_1/ButtonGo"));
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/PopupMasteringHero(Clone)"));
}

TEST_F(PopupSuggestTest, AnEmptyTableOpensAnEmptyPopup) {
    PopupSuggest* popup = Open("[]");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currTab, -1);
    EXPECT_FALSE(Shows(kTabs + "item_0"));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(PopupSuggestTest, SourceIdsGiveTheirEntryAndOthersTheUnknownOne) {
    struct Case {
        int id;
        const char* desc;
        bool logsError;
    };
    const Case cases[] = {{10, "Daily quest", false}, {24, "Buy coin", false}, {0, "Unknow", true},
                          {-1, "Unknow", true},       {26, "Unknow", true},    {36, "Unknow", true},
                          {38, "Unknow", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log.Clear();
        auto entry = DropPosironFactory::GetDropPos(c.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetDesc(), c.desc);
        EXPECT_EQ(log.Contains(LogType::Error, "Invail type of positon"), c.logsError);
    }
}

TEST_F(PopupSuggestTest, TheChallengeEntryOpensTheQuestsOnlyFromQuestSeventeen) {
    for (int quest : {16, 17}) {
        SCOPED_TRACE(quest);
        StaticData::m_CurrentQuestId = quest;
        DropPosironFactory::GetDropPos(DropPositionType::CHALLENGE)->GoPoTos();
        RunFrames(2);
        EXPECT_EQ(Shows("Canvas/PopupMasteringHero(Clone)"), quest >= 17);
    }
}

}  // namespace
