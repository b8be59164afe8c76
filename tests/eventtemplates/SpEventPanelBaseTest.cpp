// The special panels' reply routing: the service ids repeat across panel kinds and hidden panels stay
// registered, so a panel takes a reply (or a network failure) under an id only when it answers the URL
// it asked last under that id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "eventtemplates/SpecialEventTestSupport.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "net/NetTestSupport.h"

namespace {

using specialtest::ProbePanel;
using S = SpEventServiceDefine;

class SpEventPanelBaseTest : public specialtest::SpecialFixture {
protected:
    void SetUp() override {
        SpecialFixture::SetUp();
        specialtest::RegisterProbe("Test/Probe", 0);
        for (auto** p : {&feast, &spin}) {
            engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate("Test/Probe"), canvas);
            *p = go->Get<ProbePanel>();
        }
        feast->sceneObject()->SetName("Feast");
        spin->sceneObject()->SetName("Spin");
        RunFrames(1);
    }
    // A web reply to url under id handed out as the server link does.
    void WebReply(int id, const std::string& url, const std::string& body) {
        const engine::Bytes bytes(body.begin(), body.end());
        GameContext::GetIntance().dataSender->m_NetworkController->QueueReceivedAction(
            nettest::Action(id, bytes), NetworkController::ReplyLink::WebService, url);
        RunFrames(1);
    }
    void Clear() {
        feast->taken.clear();
        spin->taken.clear();
        feast->failures.clear();
        spin->failures.clear();
    }

    ProbePanel* feast = nullptr;
    ProbePanel* spin = nullptr;
};

TEST_F(SpEventPanelBaseTest, AReplyUnderASharedIdReachesOnlyThePanelThatAskedItsUrl) {
    const std::string feastDetail = "http://ev.test/feast/detail/1";
    const std::string spinBuy = "http://ev.test/spin/buy/2?times=3";
    const std::string spinStart = "http://ev.test/spin/start/2";
    const std::string rollCallDetail = "http://ev.test/rollcall/detail/3";
    feast->Ask(S::SV_LOAD_EVENT_FEAST, feastDetail);
    spin->Ask(S::SV_MINIGAME_BUY_ITEM, spinBuy);
    spin->Ask(S::SV_MINIGAME_SPIN_START, spinStart);
    feast->Ask(S::SV_LOAD_EVENT_ROLL_CALL, rollCallDetail);
    // The spin panel is hidden, as panels of other tabs are: it still takes its own replies.
    spin->sceneObject()->SetActive(false);
    Gets();
    const struct {
        int id;
        std::string url;
        bool link;  // web-service link (else a game-server action)
        std::vector<std::string> feastTakes, spinTakes;
    } cases[] = {
        {6004, feastDetail, true, {"6004:x"}, {}},
        {6004, spinBuy, true, {}, {"6004:x"}},
        {6002, spinStart, true, {}, {"6002:x"}},
        {6002, rollCallDetail, true, {"6002:x"}, {}},
        {6004, "http://ev.test/feast/detail/9", true, {}, {}},
        {6003, feastDetail, true, {}, {}},
        {6004, "", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.url);
        Clear();
        if (c.link) {
            WebReply(c.id, c.url, "x");
        } else {
            GameContext::GetIntance().dataSender->m_NetworkController->QueueReceivedAction(
                nettest::Action(c.id, engine::Bytes{'x'}));
            RunFrames(1);
        }
        EXPECT_EQ(feast->taken, c.feastTakes);
        EXPECT_EQ(spin->taken, c.spinTakes);
    }
}

TEST_F(SpEventPanelBaseTest, OnlyTheLatestUrlUnderAnIdIsTaken) {
    feast->Ask(S::SV_LOAD_EVENT_FEAST, "http://ev.test/feast/detail/1?page=1");
    feast->Ask(S::SV_LOAD_EVENT_FEAST, "http://ev.test/feast/detail/1?page=2");
    WebReply(6004, "http://ev.test/feast/detail/1?page=1", "late");
    WebReply(6004, "http://ev.test/feast/detail/1?page=2", "latest");
    EXPECT_EQ(feast->taken, std::vector<std::string>{"6004:latest"});
    // Asking the same URL again takes its reply again.
    feast->Ask(S::SV_LOAD_EVENT_FEAST, "http://ev.test/feast/detail/1?page=2");
    WebReply(6004, "http://ev.test/feast/detail/1?page=2", "again");
    EXPECT_EQ(feast->taken, (std::vector<std::string>{"6004:latest", "6004:again"}));
}

TEST_F(SpEventPanelBaseTest, ANetworkFailureReachesOnlyThePanelWhoseRequestFailed) {
    feast->Ask(S::SV_LOAD_EVENT_FEAST, "http://ev.test/feast/detail/1");
    spin->Ask(S::SV_MINIGAME_BUY_ITEM, "http://ev.test/spin/buy/2");
    Gets();
    ASSERT_TRUE(http->Fail([](const auto& r) { return r.url == "http://ev.test/spin/buy/2"; }));
    RunFrames(2);
    EXPECT_TRUE(feast->failures.empty());
    EXPECT_EQ(spin->failures, std::vector<int>{6004});
    EXPECT_TRUE(spin->taken.empty());
    // The real answer of the other request still reaches its panel.
    ASSERT_TRUE(Answer("http://ev.test/feast/detail/1", "{}"));
    EXPECT_EQ(feast->taken, std::vector<std::string>{"6004:{}"});
    EXPECT_TRUE(spin->taken.empty());
}

TEST_F(SpEventPanelBaseTest, FailureRecordsNameTheirServiceId) {
    const struct {
        engine::Bytes data;
        int id;
    } cases[] = {
        {{0x74, 0x17, 0, 0}, 6004},
        {{0x78, 0x17, 0, 0}, 6008},
        {{0x74, 0x17, 0}, -1},
        {{}, -1},
        {{1, 2, 3, 4, 5}, -1},
    };
    struct Probe : ProbePanel {
        using ProbePanel::FailedServiceId;
    };
    for (const auto& c : cases) EXPECT_EQ(Probe::FailedServiceId(&c.data), c.id);
    EXPECT_EQ(Probe::FailedServiceId(nullptr), -1);
}

}  // namespace
