// The quests popup and its daily-quest box through the real network controller: the 307 it sends on
// opening, how reply 307 maps states and orders the quests, the countdown, the daily-quest red dot,
// the claim reply 308, answers without quests, and which tab buttons stay visible.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "home/CellDailyQuest.h"
#include "home/DailyQuestInfo.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/PopupDailyQuest.h"
#include "startup/PopupMasteringHero.h"

namespace {

const std::string kPopup = "Canvas/PopupMasteringHero(Clone)";
const std::string kBox = kPopup + "/Content/BoxDailyQuest";
const std::string kSummary = kBox + "/QuestSumUp";

struct Quest {
    int id;
    int state;
    int progress = 1;
    int goal = 5;
};

pbdson::CommonVector Vector(std::vector<int64_t> numbers, std::vector<std::string> texts = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    v.aString() = std::move(texts);
    return v;
}

// Reply 307: the seconds to the reset, then one vector per quest (a gold reward of 100 each).
pbdson::ListCommonVector Reply(int64_t secondsToReset, const std::vector<Quest>& quests) {
    pbdson::ListCommonVector list;
    list.aVector().push_back(Vector({secondsToReset}));
    for (const Quest& q : quests)
        list.aVector().push_back(
            Vector({q.id, q.state, q.progress, q.goal, 1, 100}, {"quest " + std::to_string(q.id)}));
    return list;
}

class PopupDailyQuestTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        NotificationManager::Instance().Reset();
        PopupMasteringHero::RegisterTemplate();
        UseWords({{"LBL_RECEIVE", "Receive"}});
    }
    void TearDown() override {
        DbManager::ClearInstance();
        NotificationManager::Instance().Reset();
        ServerFeedbackFixture::TearDown();
    }

    PopupDailyQuest* Open() {
        PopupMasteringHero* popup = PopupMasteringHero::ShowUp();
        EXPECT_NE(popup, nullptr);
        RunFrames(2);
        return PopupDailyQuest::Instance.get();
    }
    void Answer(const pbdson::ListCommonVector& reply) {
        Deliver(DataSender::DAILY_QUEST_STATUS, NetworkController::Selialize(reply));
        RunFrames(1);
    }
    int Sent(int actionId) const {
        int n = 0;
        for (const auto& s : SentActions()) n += s.id == actionId;
        return n;
    }
    // The listed quests' ids, in list order.
    static std::vector<int> ListedIds(const PopupDailyQuest& box) {
        std::vector<int> ids;
        for (const PoolItem& item : box.m_PoolGroup->adapter)
            if (const auto* q = item.As<DailyQuestInfo>()) ids.push_back(q->m_QuestId);
        return ids;
    }
    static bool DotLit() {
        return NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_QUEST);
    }
};

TEST_F(PopupDailyQuestTest, OpeningAsksForTheQuestsOnceAndHidesTheSummary) {
    PopupDailyQuest* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Sent(DataSender::DAILY_QUEST_STATUS), 1);
    EXPECT_FALSE(Shows(kSummary));
    EXPECT_EQ(TextOf(kBox + "/TextCountDown"), "00:00:00");
}

TEST_F(PopupDailyQuestTest, StatesMapAndClaimableQuestsComeFirst) {
    struct Case {
        const char* name;
        std::vector<Quest> quests;  // the first is the summary
        std::vector<int> listed;
        int waiting;  // quests whose reward waits, the summary included
    };
    const Case cases[] = {
        {"states 1, 0, 2 after the summary", {{9, 0}, {11, 1}, {12, 0}, {13, 2}}, {11, 12, 13}, 1},
        {"reverse order", {{9, 2}, {13, 2}, {12, 0}, {11, 1}}, {11, 12, 13}, 1},
        {"any state above 1 is taken", {{9, 0}, {13, 7}, {12, 0}, {11, -3}}, {12, 13, 11}, 0},
        {"summary waiting counts", {{9, 1}, {12, 0}, {11, 1}, {13, 1}}, {11, 13, 12}, 3},
        {"summary alone", {{9, 1}}, {}, 1},
    };
    PopupDailyQuest* box = Open();
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(Reply(60, c.quests));
        EXPECT_EQ(ListedIds(*box), c.listed);
        EXPECT_EQ(box->numberQuestComplete, c.waiting);
        EXPECT_EQ(DotLit(), c.waiting >= 1);
        EXPECT_TRUE(Shows(kSummary));
        EXPECT_EQ(TextOf(kSummary + "/TextDesc"), "quest " + std::to_string(c.quests.front().id));
    }
}

TEST_F(PopupDailyQuestTest, QuestCellsShowTheButtonOfTheirState) {
    struct Case {
        int state;
        bool claim, goTo, check;
    };
    const Case cases[] = {{0, false, true, false}, {1, true, false, false}, {2, false, false, true}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Answer(Reply(60, {{2, c.state, 3, 5}}));
        EXPECT_EQ(Shows(kSummary + "/ButtonClaim"), c.claim);
        EXPECT_EQ(Shows(kSummary + "/ButtonGoTo"), c.goTo);
        EXPECT_EQ(Shows(kSummary + "/Check"), c.check);
        EXPECT_EQ(TextOf(kSummary + "/Slider/TextProgress"), "3/5");
    }
    EXPECT_EQ(TextOf(kSummary + "/ButtonClaim/Text"), "Receive");
}

TEST_F(PopupDailyQuestTest, TheCountdownRunsFromTheReplyAndStopsAtZero) {
    Open();
    Answer(Reply(3723, {{9, 0}}));
    EXPECT_EQ(TextOf(kBox + "/TextCountDown"), "01:02:03");
    RunFor(1.1f);
    EXPECT_EQ(TextOf(kBox + "/TextCountDown"), "01:02:02");
    Answer(Reply(1, {{9, 0}}));
    RunFor(3.5f);
    EXPECT_EQ(TextOf(kBox + "/TextCountDown"), "00:00:00");
    // Nothing is asked for when it reaches 0.
    EXPECT_EQ(Sent(DataSender::DAILY_QUEST_STATUS), 1);
}

TEST_F(PopupDailyQuestTest, ClaimingLowersTheCountAtOnceAndAsksAgain) {
    PopupDailyQuest* box = Open();
    ASSERT_NE(box, nullptr);
    Answer(Reply(60, {{9, 1}, {11, 1}}));
    ASSERT_EQ(box->numberQuestComplete, 2);

    ASSERT_TRUE(Click(kSummary + "/ButtonClaim"));
    RunFrames(2);
    const auto claims = SentPayloads(DataSender::DAILY_QUEST_COLLECT);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].aLong(), (std::vector<int64_t>{9}));

    Deliver(DataSender::DAILY_QUEST_COLLECT, NetworkController::Selialize(Vector({})));
    RunFrames(2);
    EXPECT_EQ(box->numberQuestComplete, 1);
    EXPECT_TRUE(DotLit());
    EXPECT_EQ(Sent(DataSender::DAILY_QUEST_STATUS), 2);

    // The fresh answer sets the count from the server's states.
    Answer(Reply(60, {{9, 2}, {11, 2}}));
    EXPECT_EQ(box->numberQuestComplete, 0);
    EXPECT_FALSE(DotLit());
}

TEST_F(PopupDailyQuestTest, TheCountNeverGoesBelowZero) {
    PopupDailyQuest* box = Open();
    ASSERT_NE(box, nullptr);
    Answer(Reply(60, {{9, 2}}));
    for (int i = 0; i < 2; ++i) {
        Deliver(DataSender::DAILY_QUEST_COLLECT, NetworkController::Selialize(Vector({})));
        RunFrames(1);
    }
    EXPECT_EQ(box->numberQuestComplete, 0);
    EXPECT_FALSE(DotLit());
}

TEST_F(PopupDailyQuestTest, AnAnswerWithoutQuestsHidesTheSummaryAndEmptiesTheList) {
    struct Case {
        const char* name;
        pbdson::ListCommonVector reply;
        const char* countdown;
    };
    pbdson::ListCommonVector cut = Reply(90, {});
    cut.aVector().push_back(Vector({5, 1, 2}, {"cut"}));  // fewer than four numbers: skipped
    const Case cases[] = {
        {"reset vector only", Reply(90, {}), "00:01:30"},
        {"no vector at all", pbdson::ListCommonVector(), "00:00:00"},
        {"only a cut quest", cut, "00:01:30"},
    };
    PopupDailyQuest* box = Open();
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(Reply(60, {{9, 1}, {11, 1}, {12, 0}}));
        ASSERT_TRUE(Shows(kSummary));
        ASSERT_TRUE(DotLit());
        Answer(c.reply);
        EXPECT_FALSE(Shows(kSummary));
        EXPECT_TRUE(ListedIds(*box).empty());
        EXPECT_EQ(box->numberQuestComplete, 0);
        EXPECT_FALSE(DotLit());
        EXPECT_EQ(TextOf(kBox + "/TextCountDown"), c.countdown);
    }
}

TEST_F(PopupDailyQuestTest, OnlyTheDailyQuestTabButtonStaysVisible) {
    for (int isOpen : {0, 1}) {
        SCOPED_TRACE(isOpen);
        DbManager::ClearInstance();
        ASSERT_TRUE(DbManager::GetInstance().LoadDbConfigFunction(
            R"([{"id": 0, "function_name": "mastering", "is_open": )" + std::to_string(isOpen) + "}]"));
        PopupMasteringHero* popup = PopupMasteringHero::ShowUp();
        ASSERT_NE(popup, nullptr);
        RunFrames(2);
        EXPECT_TRUE(Shows(kPopup + "/Content/TabBar/TabDailyQuest"));
        EXPECT_FALSE(Shows(kPopup + "/Content/TabBar/TabInviteFriend"));
        EXPECT_FALSE(Shows(kPopup + "/Content/TabBar/TabChallenges"));
        EXPECT_TRUE(Shows(kBox));
        EXPECT_FALSE(Shows(kPopup + "/Content/BoxInviteFriend"));
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(PopupDailyQuestTest, TabsShowTheirOwnBoxAndUnknownTabsChangeNothing) {
    PopupMasteringHero* popup = PopupMasteringHero::ShowUp();
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    struct Case {
        int tab;
        bool daily, invite, challenges;
    };
    const Case cases[] = {{3, false, false, true},
                          {7, false, false, true},
                          {2, false, true, false},
                          {0, false, true, false},
                          {1, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        popup->OnTabActive(c.tab);
        EXPECT_EQ(popup->_currentTabOpen, c.tab);
        EXPECT_EQ(Shows(kBox), c.daily);
        EXPECT_EQ(Shows(kPopup + "/Content/BoxInviteFriend"), c.invite);
        EXPECT_EQ(Shows(kPopup + "/Content/BoxChallenges"), c.challenges);
    }
}

}  // namespace
