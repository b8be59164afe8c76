// The group panel inside the real event centre: its sub-tabs, the members it shows (templates 1, 2, 3,
// 4, 6, 7 and 9 only), a refresh that keeps the selected sub-tab, and the detail replies it takes
// (only the one to the URL it asked last, by the web service).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "events/ButtonTabEvent.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventData.h"
#include "events/PopupGameEvents.h"
#include "events/panels/PanelGroupEvent.h"
#include "events/panels/PanelPackEvents.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "requests/DataSender.h"

namespace {

// Runs a group of events through the real event centre and checks which panel, request and sub-tab
// each selection leaves behind. A list reply (8000) makes the centre build the group, the group
// asks the detail URL of its selected member, and a detail reply (8001) fills or replaces the
// panel inside it. The tests share the canned bodies here and the fixture's helpers, which read
// the sent URLs and the lit sub-tabs. Since requests pile up until they are read or flushed, the
// order of clicks, flushes and checks matters.
constexpr const char* kTopRacing =
    R"({"status":0,"title":"Rush","desc":"d","thresholdList":[{"thresholdDesc":"Top 1","reward":"[2,5]"}]})";
constexpr const char* kFund = R"({"status":0,"desc":"fund","accumulatedRewardList":[]})";

std::string List(const std::string& members) { return R"({"status":0,"eventList":[)" + members + "]}"; }
std::string Member(int id, int tpl, const std::string& group) {
    return R"({"id":)" + std::to_string(id) + R"(,"template":)" + std::to_string(tpl) + R"(,"name":"E)" +
           std::to_string(id) + R"(","timeRemain":3600,"image":"","urlNext":"detail/{eventId}","group":")" +
           group + R"(","notice":""})";
}

class PanelGroupEventTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        PopupGameEvents::RegisterTemplates();
    }
    // The event centre with a group of a top-racing head and a fund member.
    PanelGroupEvent* OpenGroup() {
        // The flush drops what opening the centre sent, before the list is answered. The request
        // for the head's detail comes after it and is left for the test to read.
        host = PopupGameEvents::ShowYourself();
        RunFrames(2);
        Flush();
        // "G" is the head and "G/fund" a member under it, so both land in one group; template 5 is
        // one that the group does not show.
        Reply(8000, List(Member(7, 1, "G") + "," + Member(8, 5, "G/fund")));
        RunFrames(1);
        return engine::SceneObject::FindFirst<PanelGroupEvent>();
    }
    std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    // A sub-tab without an object adds nothing, so the result gets shorter and a comparison with
    // two values fails instead of crashing.
    static std::vector<bool> TabsOn(PanelGroupEvent* group) {
        std::vector<bool> on;
        for (int i = 0; i < 2; ++i)
            if (auto* go = group->tabSub->getGameObject(i))
                on.push_back(go->Get<ButtonTabEvent>()->m_TabOn->activeSelf());
        return on;
    }
    PopupGameEvents* host = nullptr;
};

TEST_F(PanelGroupEventTest, TheHeadOpensItsPanelInsideTheGroupAndAFundMemberShowsNothing) {
    PanelGroupEvent* group = OpenGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(log.Contains("No panel for event"));
    ASSERT_EQ(group->m_LstEventInfo.size(), 2u);
    EXPECT_EQ(group->m_CurrentEventId, 7);
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/detail/7"});
    Reply(8001, kTopRacing, "http://ev.test/detail/7");
    auto* top = engine::SceneObject::FindFirst<PanelTopRacingEvent>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->sceneObject()->parent(), group->m_GoContent.get());
    EXPECT_TRUE(top->m_GameEvent->isSub);
    EXPECT_EQ(top->m_GameEvent->m_EventId, 7);
    EXPECT_EQ(TabsOn(group), (std::vector<bool>{true, false}));

    // Selecting the fund member must also take the head's panel away once its detail arrives, even
    // though no new panel replaces it.
    group->TabSubClick(8);
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/detail/8"});
    Reply(8001, kFund, "http://ev.test/detail/8");
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PanelTopRacingEvent>(), nullptr);
    EXPECT_EQ(engine::SceneObject::FindFirst<PanelGrowthFundEvent>(), nullptr);
    EXPECT_EQ(TabsOn(group), (std::vector<bool>{false, true}));
}

TEST_F(PanelGroupEventTest, ARefreshRefillsTheSecondSubTabInPlaceAndKeepsIt) {
    PanelGroupEvent* group = OpenGroup();
    ASSERT_NE(group, nullptr);
    Reply(8001, kTopRacing, "http://ev.test/detail/7");
    // A second top-racing member to refresh.
    group->m_LstEventInfo[1]->m_TemplateId = 1;
    group->TabSubClick(8);
    // Drops the request made by the click, so that the URL read after the refresh can come from
    // the refresh alone.
    Flush();
    Reply(8001, kTopRacing, "http://ev.test/detail/8");
    RunFrames(1);
    auto* shown = engine::SceneObject::FindFirst<PanelTopRacingEvent>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_GameEvent->m_EventId, 8);

    // The event centre's refresh (a 116, a header purchase) refreshes the selected member.
    host->ProcessKEvent(DataSender::UPDATE_BONUS, nullptr);
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/detail/8"});
    Reply(8001, kTopRacing, "http://ev.test/detail/8");
    RunFrames(1);
    EXPECT_EQ(group->m_CurrentEventId, 8);
    // The same pointer as before the refresh proves that the panel was refilled, not destroyed and
    // built anew; the count below rules out a second one beside it.
    EXPECT_EQ(engine::SceneObject::FindFirst<PanelTopRacingEvent>(), shown);
    EXPECT_EQ(engine::SceneObject::FindAll<PanelTopRacingEvent>().size(), 1u);
    EXPECT_EQ(TabsOn(group), (std::vector<bool>{false, true}));
}

TEST_F(PanelGroupEventTest, OnlyTheDetailOfTheUrlAskedLastByTheWebServiceIsTaken) {
    PanelGroupEvent* group = OpenGroup();
    ASSERT_NE(group, nullptr);
    group->TabSubClick(8);
    // The late reply of the first selection, and one by another link, fill nothing.
    Reply(8001, kTopRacing, "http://ev.test/detail/7");
    // The body is a valid detail with the right number, so the link it came by and its empty URL
    // are what keep it out. The end pointer leaves the terminator out of the bytes.
    sender->m_NetworkController->QueueReceivedAction(
        nettest::Action(8001, engine::Bytes(kTopRacing, kTopRacing + std::string(kTopRacing).size())),
        NetworkController::ReplyLink::GameServer, "");
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PanelTopRacingEvent>(), nullptr);
    // A body that is no detail toasts.
    Reply(8001, "not json", "http://ev.test/detail/8");
    EXPECT_EQ(Toast::LastText(), "Cannot load");
}

TEST_F(PanelGroupEventTest, AnEmptyGroupToastsAndTheGroupPanelGoes) {
    UseWords({{"MSG_EVENT_SCENE_NO_EVENT", "No event"}}, "English", "group_words");
    auto* group = Make<PanelGroupEvent>(PanelGroupEvent::kTemplatePath);
    ASSERT_NE(group, nullptr);
    // The reference turns false when the panel is destroyed; the raw pointer must not be used
    // after the next frame.
    engine::Ref<PanelGroupEvent> ref(group);
    group->InitGroup({}, nullptr);
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "No event");
    EXPECT_FALSE(ref);
}

}  // namespace
