// The guild screens through their widgets on a driven clock: the create-or-join popup (starting flag,
// names, search, apply), the applications popup's processed callback, the hall's officer buttons and
// progress bar, and the guild home's war dot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "guild/ButtonGuildAvatar.h"
#include "guild/GuildScene.h"
#include "guild/PopupCreateGuild.h"
#include "guild/PopupGuildActivities.h"
#include "guild/PopupGuildApplication.h"
#include "guild/PopupGuildHall.h"
#include "guild/PopupSelectGuildAvatar.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

engine::Bytes Numbers(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return NetworkController::Selialize(v);
}

// The member numbers are fixed at 3 of 30. Level, experience, members and activity log are left
// unset for the tests that need them.
pbdson::ClanInfor Clan(int id, const std::string& name, int flag) {
    pbdson::ClanInfor clan;
    clan.set_id(id);
    clan.set_name(name);
    clan.set_avatar(flag);
    clan.set_numberMember(3);
    clan.set_maxMember(30);
    return clan;
}

// An empty vector still gives a valid reply, the one a search without results delivers.
engine::Bytes ClanList(const std::vector<pbdson::ClanInfor>& clans) {
    pbdson::ClanList list;
    list.clan() = clans;
    return NetworkController::Selialize(list);
}

class GuildScreensTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PopupCreateGuild::RegisterTemplate();
        PopupSelectGuildAvatar::RegisterTemplate();
        PopupGuildApplication::RegisterTemplate();
        PopupGuildHall::RegisterTemplate();
        // A bare canvas stands in for the guild home, so that joining a guild has a scene to load
        // whose name can be checked.
        engine::SceneManager::Register("GuildScene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        StaticData::m_LastCampaignLevelId = 300;
        UseWords({{"MSG_POUP_CREATE_GUILD_DESC", "Name 6 to 20"},
                  {"MSG_POPUP_CREATE_GUILD_DESC_FIND_GUILD", "No guild found"},
                  {"MSG_POPUP_CREATE_GUILD_DESC_APPLY", "Waiting"}});
    }

    // The two frames let the popup start, pick its flag and send its opening search.
    PopupCreateGuild* OpenCreate() {
        PopupCreateGuild* popup = PopupCreateGuild::ShowUp();
        RunFrames(2);
        return popup;
    }
};

TEST_F(GuildScreensTest, OpeningSearchesWithAnEmptyTextAndTheStartingFlagIsNeverTen) {
    // The starting flag is random, so many seeds are tried. If 10 could be drawn evenly along with
    // 1 to 9, forty draws would all avoid it with a chance of 0.9 to the power of 40, about 1.5
    // percent.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        PopupCreateGuild* popup = OpenCreate();
        ASSERT_NE(popup, nullptr);
        EXPECT_GE(popup->m_GuildAvatar, 1);
        EXPECT_LE(popup->m_GuildAvatar, 9);
        engine::DestroyImmediate(popup->sceneObject());
    }
    const auto searches = SentPayloads(DataSender::GUILD_SEARCH);
    ASSERT_FALSE(searches.empty());
    // The opening search sends one string that is empty, not an empty list of strings.
    EXPECT_EQ(searches[0].aString(), std::vector<std::string>{""});
}

TEST_F(GuildScreensTest, NamesAreCheckedAfterTrimmingBeforeSending) {
    PopupCreateGuild* popup = OpenCreate();
    ASSERT_NE(popup, nullptr);
    struct Case {
        std::string typed;
        bool sent;
    };
    const Case cases[] = {{"abcde", false}, {"  abcdef  ", true}, {std::string(20, 'n'), true},
                          {std::string(21, 'n'), false}};
    int sent = 0;
    for (const Case& c : cases) {
        popup->m_InputCreate->SetText(c.typed);
        // Called directly, which skips the confirm message that ButtonCreateClick opens. The name
        // is checked in here, before anything is sent.
        popup->CreateGuild();
        RunFrames(2);
        // Running total of the requests expected so far: 0, 1, 2 and 2 over the four cases. A
        // refused name has to leave the count as it was.
        sent += c.sent;
        EXPECT_EQ(CountSent(DataSender::GUILD_CREATE), sent) << c.typed;
    }
    const auto creates = SentPayloads(DataSender::GUILD_CREATE);
    ASSERT_EQ(creates.size(), 2u);
    // The first request belongs to the second case, as "abcde" was refused. It carries the trimmed
    // name, without the spaces that were typed around it.
    EXPECT_EQ(creates[0].aString()[0], "abcdef");
    EXPECT_EQ(creates[0].aLong(), std::vector<int64_t>{popup->m_GuildAvatar});
}

TEST_F(GuildScreensTest, TheCreateConfirmNamesTheCharterNeutrally) {
    PopupCreateGuild* popup = OpenCreate();
    ASSERT_NE(popup, nullptr);
    // No name is typed before this click and the confirm message opens all the same.
    popup->ButtonCreateClick();
    RunFrames(2);
    EXPECT_EQ(TextOf("Canvas/PopupMessage(Clone)/Content/TextMessage"),
              "Do you want to use a Guild Charter to create your guild?");
}

TEST_F(GuildScreensTest, AnEmptySearchKeepsTheEarlierList) {
    PopupCreateGuild* popup = OpenCreate();
    ASSERT_NE(popup, nullptr);
    Deliver(DataSender::GUILD_SEARCH, ClanList({Clan(7001, "<b>Owls</b>", 3), Clan(7002, "Larks", 4)}));
    RunFrames(3);
    const std::string list = "Content/BoxSearch/ListGuild";
    EXPECT_EQ(popup->m_Guilds.size(), 2u);
    const std::string name = "Canvas/PopupCreateGuild(Clone)/" + list + "/Viewport/Content/item_0/TextGuildName";
    EXPECT_EQ(TextOf(name), "<b>Owls</b>");
    ASSERT_NE(Find(name), nullptr);
    // With rich text off, the tags in a guild's name are shown as typed characters instead of
    // changing how the row looks.
    EXPECT_FALSE(Find(name)->Get<engine::Text>()->richText());

    Deliver(DataSender::GUILD_SEARCH, ClanList({}));
    RunFrames(3);
    EXPECT_EQ(popup->m_Guilds.size(), 2u);
    EXPECT_EQ(TextOf(name), "<b>Owls</b>");
    // Proves that the empty reply was handled. Without this line the test would also pass if the
    // reply had never reached the popup.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Count guild found:0"));
}

TEST_F(GuildScreensTest, ApplyJoinsOnOneAndWaitsOtherwise) {
    PopupCreateGuild* popup = OpenCreate();
    ASSERT_NE(popup, nullptr);
    popup->ApplyGuildCallback(7002);
    RunFrames(2);
    EXPECT_EQ(SentPayloads(DataSender::GUILD_APPLY).back().aLong(), std::vector<int64_t>{7002});
    // The answer 0 means the application waits: no guild id is set, so it stays below 1, and the
    // popup remains open.
    Deliver(DataSender::GUILD_APPLY, Numbers({0}));
    RunFrames(3);
    EXPECT_LT(GameContext::GetIntance().m_GuildId, 1);
    EXPECT_TRUE(Shows("Canvas/PopupCreateGuild(Clone)"));

    popup->ApplyGuildCallback(7001);
    RunFrames(2);
    // The reply holds just the number 1 and no guild id, so the 7001 checked below has to be
    // remembered from the request. That is why a different guild was applied to in the first half.
    Deliver(DataSender::GUILD_APPLY, Numbers({1}));
    RunFrames(3);
    EXPECT_EQ(GameContext::GetIntance().m_GuildId, 7001);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "GuildScene");
}

TEST_F(GuildScreensTest, TheProcessedCallbackRunsOnceAndOnlyAfterAnAnswer) {
    int refreshed = 0;
    PopupGuildApplication* untouched = PopupGuildApplication::ShowUp();
    ASSERT_NE(untouched, nullptr);
    untouched->m_GuildApplicationProcessedCb = [&refreshed] { ++refreshed; };
    RunFrames(2);
    // Closed without an answer, so the callback must not run, not even after the half second given
    // to closing.
    untouched->ButtonCloseClick();
    RunFor(0.5f);
    EXPECT_EQ(refreshed, 0);

    PopupGuildApplication* popup = PopupGuildApplication::ShowUp();
    popup->m_GuildApplicationProcessedCb = [&refreshed] { ++refreshed; };
    RunFrames(2);
    // Counted after opening, so that a request sent by the opening itself does not blur the check
    // for one more below.
    const int asked = CountSent(DataSender::GUILD_WAITING_APPLICATION);
    popup->Answer(9201, true);
    RunFrames(2);
    // The application's id comes first, then the decision, with true sent as 1.
    EXPECT_EQ(SentPayloads(DataSender::GUILD_RESPONSE_APPLICATION).back().aLong(), (std::vector<int64_t>{9201, 1}));
    // The reply has no body; its arrival alone makes the popup ask for the waiting applications
    // again.
    Deliver(DataSender::GUILD_RESPONSE_APPLICATION);
    RunFrames(3);
    EXPECT_EQ(CountSent(DataSender::GUILD_WAITING_APPLICATION), asked + 1);
    popup->ButtonCloseClick();
    // The second close comes before the first has had time to finish. The counter must still end
    // at 1, or whoever opened the popup would refresh twice.
    popup->ButtonCloseClick();
    RunFor(0.5f);
    EXPECT_EQ(refreshed, 1);
}

struct HallCase {
    const char* name;
    GuildRole viewer;
    bool officer;
};

TEST_F(GuildScreensTest, OnlyOfficersSeeTheOfficerButtons) {
    const HallCase cases[] = {{"member", GuildRole::MEMBER, false},
                              {"elder", GuildRole::ELDER, false},
                              {"co-leader", GuildRole::CO_LEADER, true},
                              {"leader", GuildRole::LEADER, true}};
    for (const HallCase& c : cases) {
        // Set before the hall opens, since no guild reply is delivered here that could bring a
        // role along.
        GameContext::GetIntance().m_GuildRole = c.viewer;
        PopupGuildHall* hall = PopupGuildHall::ShowUp();
        ASSERT_NE(hall, nullptr);
        RunFrames(2);
        // The three buttons follow one rule: co-leaders and leaders see them all, members and
        // elders see none.
        for (const char* button : {"ButtonEdit", "ButtonManage", "ButtonMenu"})
            EXPECT_EQ(Shows(std::string("Canvas/PopupGuildHall(Clone)/Content/") + button), c.officer)
                << c.name << " " << button;
        // The next hall gets the same object path, so this one has to be gone before it opens.
        engine::DestroyImmediate(hall->sceneObject());
    }
}

TEST_F(GuildScreensTest, TheHallBarIsEmptyWithoutANextLevelAndRowsShowPlainNames) {
    GameContext::GetIntance().m_GuildRole = GuildRole::MEMBER;
    PopupGuildHall* hall = PopupGuildHall::ShowUp();
    ASSERT_NE(hall, nullptr);
    RunFrames(2);
    struct Case {
        int64_t exp, maxExp;
        float bar;
    };
    // The bar is exp divided by maxExp, 50 / 200 = 0.25. A maxExp of 0 would divide by zero and -3
    // would give a negative bar, so both must give 0. The same hall takes the replies in turn, so
    // the 0 after 0.25 also shows that an old value is not left standing.
    for (const Case& c : {Case{50, 200, 0.25f}, Case{50, 0, 0.f}, Case{50, -3, 0.f}}) {
        pbdson::ClanInfor clan = Clan(7001, "Owls", 3);
        clan.set_exp(c.exp);
        clan.set_maxExp(c.maxExp);
        pbdson::ClanMember leader;
        leader.set_id(9);
        leader.set_name("<color=red>Boss</color>");
        leader.set_level(5);
        leader.set_position(3);
        clan.member().push_back(leader);
        Deliver(DataSender::GUILD_REQUEST_INFO, NetworkController::Selialize(clan));
        RunFrames(3);
        EXPECT_FLOAT_EQ(hall->m_SliderLevelProgress->value(), c.bar) << c.maxExp;
    }
    const std::string row = "Canvas/PopupGuildHall(Clone)/Content/ListMember/Viewport/Content/item_0/TextPlayername";
    EXPECT_EQ(TextOf(row), "<color=red>Boss</color>");
    EXPECT_FALSE(Find(row)->Get<engine::Text>()->richText());
}

TEST_F(GuildScreensTest, TheRollCallSendsAndRefreshesAndClearsItsDot) {
    // The listed id marks the roll call as still open, which is why the hall offers ButtonRollCall
    // and hides its done counterpart.
    NotificationManager::Instance().SetListNotifyId(std::vector<int>{NotificationManager::ID_NOTIFY_GUILD_ROLL_CALL});
    PopupGuildHall* hall = PopupGuildHall::ShowUp();
    ASSERT_NE(hall, nullptr);
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/PopupGuildHall(Clone)/Content/ButtonRollCall"));
    EXPECT_FALSE(Shows("Canvas/PopupGuildHall(Clone)/Content/ButtonRollCallDone"));
    const int asked = CountSent(DataSender::GUILD_REQUEST_INFO);
    // The reply is delivered without pressing the button. It alone must ask for the guild again
    // and take the notify id off the list, and the two buttons then change places.
    Deliver(DataSender::GUILD_ROLL_CALL, Numbers({0, 0, 20, 0}));
    RunFrames(3);
    EXPECT_EQ(CountSent(DataSender::GUILD_REQUEST_INFO), asked + 1);
    EXPECT_FALSE(NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_GUILD_ROLL_CALL));
    EXPECT_FALSE(Shows("Canvas/PopupGuildHall(Clone)/Content/ButtonRollCall"));
    EXPECT_TRUE(Shows("Canvas/PopupGuildHall(Clone)/Content/ButtonRollCallDone"));
}

TEST_F(GuildScreensTest, TheLogButtonListsOnlyTextsWithAValidTimeAsPlainText) {
    PopupGuildActivities::RegisterTemplate();
    PopupGuildHall* hall = PopupGuildHall::ShowUp();
    ASSERT_NE(hall, nullptr);
    RunFrames(2);
    pbdson::ClanInfor clan = Clan(7001, "Owls", 3);
    // The first three are dropped for having no time, a time that is not a number and a time of
    // zero. Only the last is kept, and its line starts after the first underscore.
    clan.activityLog() = {"_x", "abc_y", "0_z", "1700000000000_<b>Quill</b> joined"};
    Deliver(DataSender::GUILD_REQUEST_INFO, NetworkController::Selialize(clan));
    RunFrames(3);
    // The guild reply has to arrive before this click, because the log popup is filled from the
    // texts that came with it.
    hall->ActivityClick();
    RunFrames(3);
    auto* popup = Find("Canvas/PopupGuildActivities(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Get<PopupGuildActivities>()->m_Activities.size(), 1u);
    const std::string row = "Canvas/PopupGuildActivities(Clone)/Content/ListActivity/Viewport/Content/item_0/TextLog";
    EXPECT_EQ(TextOf(row), "<b>Quill</b> joined");
    // Player names inside a log line may contain tags, so the line is shown as plain text with the
    // tags visible.
    EXPECT_FALSE(Find(row)->Get<engine::Text>()->richText());
}

}  // namespace
