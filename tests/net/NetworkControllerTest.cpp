// The network controller over a scripted transport: batching, GETs, the overlay rule, the dispatch pass,
// failures, stale replies and what reaches the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/Url.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedHttp.h"
#include "frame/base/BaseScene.h"
#include "frame/popups/Toast.h"
#include "net/HttpParam.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

using engine::LogType;
using engine::SceneObject;
using engine::testing::ScriptedHttp;
using namespace nettest;

namespace {

constexpr const char* kServer = "http://game.test";
// Holds a slash so that its URL-escaped form differs from the raw one. The masking test needs both
// forms, because it searches the log for each of them.
constexpr const char* kSession = "s3cr3t/token";

// Runs each test against a controller built from a swapped template, a scripted transport and a
// scene that can show the loading overlay. A test queues work, runs a frame so it leaves, answers
// through http, and runs frames again so the answer is polled and dispatched.
class NetworkControllerTest : public engine::testing::EngineFixture {
protected:
    // The order matters. The template has to be registered before the first GetIntance call of the
    // test, because that call is what builds the controller; registered later, the SpyController
    // would not be used and its "pre" and "package" lines would be missing from Events().
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is a function-local static shared by the tests of the process, so lines left by
        // an earlier test would break the exact comparisons of later ones.
        Events().clear();
        engine::Templates::Register(NetworkController::kTemplatePath,
                                    [](engine::TreeBuilder& b) { b.Add<SpyController>(); });
        http = std::make_unique<ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        // Shows up as the last segment of the batch URL. ClearData brings it back to 0, which is
        // why a batch sent after a logout ends in "/0".
        context.m_UserId = 42;
        context.m_Session = kSession;
        net = context.dataSender->m_NetworkController.get();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use net
        // without checking it.
        ASSERT_NE(net, nullptr);
        // With an empty server URL the controller drops game actions instead of sending them, so
        // this has to be set before the first frame that carries a batch.
        net->m_UrlGameServer = kServer;
        scene = SceneObject::Create("Scene")->Add<BaseScene>();
    }
    // The engine goes down while the transport still exists, and http is released only afterwards.
    // Both net and scene are plain pointers to engine objects and must not be used once the base
    // TearDown has run.
    void TearDown() override {
        EngineFixture::TearDown();
        http.reset();
    }

    // The scene object owns the returned handler. No explicit AddNetworkEventHandler call is
    // needed: adding the component is enough for it to receive actions, and recorders are called
    // in the order they were created. The label also prefixes the handler's lines in Events(), so
    // give each recorder of a test its own.
    Recorder* AddRecorder(const std::string& label) {
        auto* r = SceneObject::Create(label)->Add<Recorder>();
        r->label = label;
        return r;
    }
    // Nothing reaches http during this call. The action waits in the queue until a frame runs, so
    // a test has to run one before it looks at the requests.
    void Send(int id, const pbdson::Message* payload = nullptr) {
        GameContext::GetIntance().dataSender->SendProtoPackage(id, payload);
    }
    // A reply given now is polled and dispatched next frame (one more frame for good measure).
    void Deliver() { RunFrames(2); }
    // Counts lines, not occurrences: the comparison adds 0 or 1 per line, so a line holding the
    // text twice still counts once.
    size_t LinesWith(const std::string& text) const {
        size_t n = 0;
        for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    // The blank after the label belongs to the prefix, so "h" picks "h 8000" but not "h1 8000". It
    // works for the controller hooks too, with "pre" or "package" as the label.
    std::vector<std::string> HandlerEvents(const std::string& label) const {
        std::vector<std::string> out;
        for (const auto& e : Events())
            if (e.rfind(label + " ", 0) == 0) out.push_back(e);
        return out;
    }

    std::unique_ptr<ScriptedHttp> http;
    // Not owned: the controller belongs to the engine's persistent object, and the pointer is good
    // until TearDown.
    NetworkController* net = nullptr;
    BaseScene* scene = nullptr;
};

// ---- the game batch

TEST_F(NetworkControllerTest, NothingQueuedSendsAndDispatchesNothing) {
    // Three idle frames must leave no trace: no empty PUT, no handler call and no hook call.
    Recorder* h = AddRecorder("h");
    RunFrames(3);
    EXPECT_EQ(http->Count(), 0u);
    EXPECT_TRUE(h->got.empty());
    EXPECT_TRUE(Events().empty());
}

TEST_F(NetworkControllerTest, ActionsOfOneFrameLeaveAsOnePutAndComeBackInOrder) {
    Recorder* h = AddRecorder("h");
    pbdson::CommonVector login;
    login.aString() = {"player", "1.3.4", "ANDROID", "ch", "EN"};
    login.aLong() = {1};
    pbdson::CommonVector notify = Longs({1});
    Send(DataSender::LOGIN_GAME, &login);
    Send(DataSender::NOTIFY_GAME, &notify);
    RunFrames(1);

    ASSERT_EQ(http->Count(), 1u);
    const auto& put = http->At(0);
    EXPECT_EQ(put.method, "PUT");
    // Both ids share one path segment in the order they were sent. Changing the separator or the
    // order changes the address the server sees.
    EXPECT_EQ(put.url, "http://game.test/i/100_114/42");
    EXPECT_EQ(put.header("gsession"), kSession);
    EXPECT_FALSE(put.hasHeader("Content-Type"));
    EXPECT_DOUBLE_EQ(put.timeoutSeconds, 15.0);
    // The session travels twice, in the gsession header and in the body, and both copies are
    // checked.
    auto body = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(put.body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->session(), kSession);
    ASSERT_EQ(body->actions().size(), 2u);
    EXPECT_EQ(body->actions()[0].actionId(), 100);
    EXPECT_EQ(body->actions()[0].data(), NetworkController::Selialize(login));
    EXPECT_EQ(body->actions()[1].actionId(), 114);
    EXPECT_EQ(body->actions()[1].data(), NetworkController::Selialize(notify));

    // 114 keeps the overlay away for the whole batch, although 100 travels with it. The reason is
    // written as an Error line that names the id.
    EXPECT_FALSE(scene->IsLoadingShown());
    EXPECT_TRUE(log.Contains(LogType::Error, "--------- IGNORE LOADING for sv 114"));
    EXPECT_TRUE(log.Contains(LogType::Info, "▲ Request action = 100, 114"));
    EXPECT_TRUE(log.Contains(LogType::Info, "----------------- SEND REQUEST:http://game.test/i/100_114/42"));

    engine::Bytes loginReply = {0x0a, 0x01, 0x78};
    // The three answers cover the states data can be in: bytes, none and present but empty. Action
    // 2 was not asked for and is still dispatched, so a reply may carry more actions than the
    // request did.
    http->Reply(0, 200, ResponseBytes({Action(100, loginReply), Action(114), Action(2, engine::Bytes{})}));
    Deliver();
    ASSERT_EQ(h->ids(), (std::vector<int>{100, 114, 2}));
    EXPECT_EQ(h->got[0].data, loginReply);
    // No data reaches the handler as a null pointer, which Recorder stores as nullopt. Empty data
    // arrives as a pointer to zero bytes, and the two must stay distinct.
    EXPECT_FALSE(h->got[1].data.has_value());
    EXPECT_EQ(h->got[2].data, engine::Bytes{});
    EXPECT_TRUE(log.Contains(LogType::Info, "---------- Count service return: 3"));
    EXPECT_TRUE(log.Contains(LogType::Info, "▼ Response action= 114"));
    EXPECT_EQ(Toast::ShownCount(), 0);
}

TEST_F(NetworkControllerTest, EachActionOfAReplyIsHandedItsOwnPayloadOnceTheReplyIsGone) {
    Recorder* h = AddRecorder("h");
    Send(DataSender::NOTIFY_GAME);
    RunFrames(1);
    ASSERT_EQ(http->Count(), 1u);
    // Long, short, none, long again: each handler call sees exactly its own bytes.
    const engine::Bytes first(300, 0x11), second = {0x22}, fourth = {0x44, 0x45, 0x46};
    // Queued while the reply is still out, so it is ahead of the reply's actions in the pass and 7
    // comes out before 1 to 4.
    net->QueueReceivedAction(Action(7, engine::Bytes{0x77, 0x78}));
    http->Reply(0, 200, ResponseBytes({Action(1, first), Action(2, second), Action(3), Action(4, fourth)}));
    Deliver();
    ASSERT_EQ(h->ids(), (std::vector<int>{7, 1, 2, 3, 4}));
    // Recorder copies the bytes during the call, so these checks compare what each handler call
    // saw, not what a shared buffer holds afterwards.
    EXPECT_EQ(h->got[0].data, (engine::Bytes{0x77, 0x78}));
    EXPECT_EQ(h->got[1].data, first);
    EXPECT_EQ(h->got[2].data, second);
    EXPECT_FALSE(h->got[3].data.has_value());
    EXPECT_EQ(h->got[4].data, fourth);
}

// The first frame sends two requests, the GET and then one PUT for 200 and 5, although 200 was
// queued before the GET. 201 misses that batch and goes in the next frame, which makes three
// requests in all.
TEST_F(NetworkControllerTest, EachFrameSendsAtMostOneBatchAndTheGetsGoFirst) {
    Send(200);
    net->SendHttpRequest(8015, "http://svc.test/review");
    Send(5);
    RunFrames(1);
    Send(201);
    RunFrames(1);
    ASSERT_EQ(http->Count(), 3u);
    EXPECT_EQ(http->At(0).method, "GET");
    EXPECT_EQ(http->At(1).url, "http://game.test/i/200_5/42");
    EXPECT_EQ(http->At(2).url, "http://game.test/i/201/42");
}

TEST_F(NetworkControllerTest, OverlayIsSkippedWhenTheBatchHoldsARefreshAction) {
    struct Case {
        std::vector<int> ids;
        bool overlay;
        const char* ignoreLine;  // null: none expected
    };
    // One refresh id anywhere in the batch is enough to skip the overlay, and the log names the
    // first such id in queue order: {200, 116, 114} reports 116, not 114. The last row shows that
    // the neighbouring ids 113, 115 and 117 do not count as refresh actions.
    const Case cases[] = {
        {{200}, true, nullptr},
        {{116, 200}, false, "--------- IGNORE LOADING for sv 116"},
        {{200, 116, 114}, false, "--------- IGNORE LOADING for sv 116"},
        {{113, 115, 117}, true, nullptr},
    };
    // Each case sends exactly one request, so this is both the number of requests before the case
    // and the index of the case's own request.
    size_t sent = 0;
    for (const Case& c : cases) {
        // Lines of the previous case would otherwise satisfy or break the IGNORE LOADING checks
        // below.
        log.Clear();
        for (int id : c.ids) Send(id);
        RunFrames(1);
        ASSERT_EQ(http->Count(), sent + 1);
        EXPECT_EQ(scene->IsLoadingShown(), c.overlay) << c.ids.front();
        EXPECT_EQ(log.Contains(LogType::Error, "IGNORE LOADING"), c.ignoreLine != nullptr);
        if (c.ignoreLine) {
            EXPECT_TRUE(log.Contains(LogType::Error, c.ignoreLine));
        }
        // The reply hides the overlay either way.
        http->Reply(sent, 200, ResponseBytes({Action(c.ids.front())}));
        RunFrames(1);
        EXPECT_FALSE(scene->IsLoadingShown());
        ++sent;
    }
}

// Dispatch comes before the batch is built within a frame. 5 is already queued when the handler
// for 200 adds 207, so both leave together as "5_207".
TEST_F(NetworkControllerTest, ActionsQueuedByAHandlerLeaveInTheSameFrameWithTheFramesOwn) {
    Recorder* h = AddRecorder("h");
    h->onEvent = [&](int id) {
        if (id == 200) Send(207);
    };
    net->QueueReceivedAction(Action(200));
    Send(5);
    RunFrames(1);
    ASSERT_EQ(http->Count(), 1u);
    EXPECT_EQ(http->At(0).url, "http://game.test/i/5_207/42");
}

// The request a handler sends for a reply leaves in the frame that reply is polled in, by either link.
TEST_F(NetworkControllerTest, ARequestThatFollowsAReplyLeavesInTheFrameTheReplyArrives) {
    struct Case {
        const char* name;
        bool askByGet;   // the first request: a web-service GET, else a game action
        bool followGet;  // the follow-up
        const char* followUrl;
    };
    // The four rows pair each link of the first request with each link of the follow-up, so
    // neither link may be sent ahead of the dispatch of the other's replies.
    const Case cases[] = {
        {"GET then GET", true, true, "http://svc.test/next"},
        {"GET then batch", true, false, "http://game.test/i/207/42"},
        {"batch then batch", false, false, "http://game.test/i/207/42"},
        {"batch then GET", false, true, "http://svc.test/next"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round adds two requests to the same transport: the first one gets this index and
        // the follow-up gets the next.
        const size_t before = http->Count();
        const int asked = c.askByGet ? 8015 : 200;
        Recorder* h = AddRecorder(std::string("h ") + c.name);
        h->onEvent = [&, asked](int id) {
            // The reply to the follow-up may reach this handler as well. Without this check, an
            // answer to 207 or 8016 would send yet another request and upset the counts of the
            // next round.
            if (id != asked) return;
            if (c.followGet)
                net->SendHttpRequest(8016, "http://svc.test/next");
            else
                Send(207);
        };
        if (c.askByGet)
            net->SendHttpRequest(asked, "http://svc.test/first");
        else
            Send(asked);
        RunFrames(1);
        ASSERT_EQ(http->Count(), before + 1);
        if (c.askByGet)
            http->Reply(before, 200, "false");
        else
            http->Reply(before, 200, ResponseBytes({Action(asked)}));
        RunFrames(1);  // polled, dispatched, and the follow-up sent
        ASSERT_EQ(h->ids(), std::vector<int>{asked});
        ASSERT_EQ(http->Count(), before + 2);
        EXPECT_EQ(http->At(before + 1).url, c.followUrl);
        if (c.followGet)
            http->Reply(before + 1, 200, "x");
        else
            http->Reply(before + 1, 200, ResponseBytes({Action(207)}));
        // Takes the handler out before the next round. The first two cases both ask by 8015, so a
        // handler left behind would react to the next reply too and send a second follow-up.
        engine::Destroy(h->sceneObject());
        RunFrames(1);
    }
}

TEST_F(NetworkControllerTest, TimeOutSwitchSendsSomeBatchesToTheDeadAddress) {
    Constants::TEST_TIME_OUT = true;
    // Each batch takes one scripted number: 80 sends the first to the dead address and 10 lets the
    // second through to the server. The warning line is therefore expected exactly once.
    engine::Random::Script({80, 10});  // above 50: dead address; else the server
    Send(200);
    RunFrames(1);
    Send(201);
    RunFrames(1);
    ASSERT_EQ(http->Count(), 2u);
    EXPECT_EQ(http->At(0).url, std::string(NetworkController::kTimeOutTestServer) + "/i/200/42");
    EXPECT_EQ(http->At(1).url, "http://game.test/i/201/42");
    EXPECT_EQ(LinesWith("---- TEST TIME OUT WITH THIS REQUEST ----"), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "---- TEST TIME OUT WITH THIS REQUEST ----"));
    Constants::TEST_TIME_OUT = false;
}

// ---- failures of the batch

TEST_F(NetworkControllerTest, BatchFailuresEndAsTheyShould) {
    struct Case {
        const char* name;
        std::function<void(ScriptedHttp&, size_t)> answer;
        const char* toast;      // null: no toast
        const char* errorLine;  // an error line that must be there
    };
    // The batch of 200 and 5 fails in several ways, and each ends in the same toast. Only the log
    // line tells them apart: a transport failure, a reply that decodes but holds no actions, and
    // replies that do not decode at all.
    const Case cases[] = {
        {"transport failure", [](ScriptedHttp& h, size_t i) { h.Fail(i, "Connection refused"); },
         "Error occurs while sending service:200, 5", "--- Error: Connection refused"},
        {"no actions", [](ScriptedHttp& h, size_t i) { h.Reply(i, 200, ResponseBytes({})); },
         "Error occurs while sending service:200, 5", "---- Received no PbAction"},
        {"not a ResponseData", [](ScriptedHttp& h, size_t i) { h.Reply(i, 200, "\xff\xff\xff"); },
         "Error occurs while sending service:200, 5", "---- Can not decode the reply to 200, 5"},
        // A list whose length prefix says 2 GB.
        {"a length prefix past the reply",
         [](ScriptedHttp& h, size_t i) { h.Reply(i, 200, "\x12\xff\xff\xff\xff\x07"); },
         "Error occurs while sending service:200, 5", "---- Can not decode the reply to 200, 5"},
    };
    Recorder* h = AddRecorder("h");
    size_t index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The toast count keeps growing over the cases, so each case compares with the value it
        // started from.
        int toasts = Toast::ShownCount();
        Send(200);
        Send(5);
        RunFrames(1);
        EXPECT_TRUE(scene->IsLoadingShown());
        c.answer(*http, index++);
        Deliver();
        // A failed batch gives the handlers nothing, not even an error record. That differs from a
        // failed GET, which is dispatched under the network error id.
        EXPECT_TRUE(h->got.empty());
        EXPECT_FALSE(scene->IsLoadingShown());
        EXPECT_TRUE(log.Contains(LogType::Error, c.errorLine));
        EXPECT_EQ(Toast::ShownCount(), toasts + (c.toast ? 1 : 0));
        if (c.toast) {
            EXPECT_EQ(Toast::LastText(), c.toast);
        }
    }
}

// A reply with status 500 and a decodable body is dispatched like one with 200. Only a transport
// failure or an unusable body counts as an error for the batch.
TEST_F(NetworkControllerTest, ReplyStatusIsNotLookedAt) {
    Recorder* h = AddRecorder("h");
    Send(200);
    RunFrames(1);
    http->Reply(0, 500, ResponseBytes({Action(200)}));
    Deliver();
    EXPECT_EQ(h->ids(), std::vector<int>{200});
}

// Ten frames without an answer leave one pending request: the controller neither blocks nor sends
// it again, and the overlay stays up meanwhile.
TEST_F(NetworkControllerTest, FramesGoOnWhileAnExchangeIsOut) {
    Send(200);
    RunFrames(10);
    EXPECT_EQ(http->Pending().size(), 1u);
    EXPECT_TRUE(scene->IsLoadingShown());
}

// ---- web-service GETs

TEST_F(NetworkControllerTest, QueryKeepsTheFirstValueOfANameAndEscapesOnlyBlanks) {
    const std::string U = "http://svc.test/api";
    struct Case {
        std::vector<HttpParam> params;
        std::string url;
    };
    // The second value of "a" is dropped and the blank in "x y" becomes "%20". "&" and "=" inside
    // a value go out unchanged, so "a&b=c" reads as a further parameter in the URL. An empty value
    // keeps its "k=", while an empty list adds no "?" at all.
    const Case cases[] = {
        {{{"a", "1"}, {"a", "2"}, {"b", "x y"}}, U + "?a=1&b=x%20y"},
        {{}, U},
        {{{"k", ""}}, U + "?k="},
        {{{"q", "a&b=c"}, {"q", "other"}}, U + "?q=a&b=c"},
    };
    // GETs are not merged the way game actions are: all of these leave in the single frame below,
    // one request each and in queue order, so index i matches case i.
    for (const Case& c : cases) net->SendHttpRequest(8015, U, c.params);
    net->SendHttpRequest(8015, U);  // no list at all
    RunFrames(1);
    ASSERT_EQ(http->Count(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(http->At(i).url, cases[i].url);
    EXPECT_EQ(http->At(std::size(cases)).url, U);
    for (const auto& r : http->Requests()) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.header("gsession"), kSession);
        EXPECT_DOUBLE_EQ(r.timeoutSeconds, 15.0);
    }
    // The log shows the URL without its query.
    EXPECT_TRUE(log.Contains(LogType::Info, "▲ Request action = 8015 - http://svc.test/api"));
    EXPECT_FALSE(log.Contains("x%20y"));
    EXPECT_TRUE(scene->IsLoadingShown());
}

TEST_F(NetworkControllerTest, TheBatchLogShowsTheServerUrlWithoutAQuery) {
    net->m_UrlGameServer = "http://game.test/base?token=s3cret";
    Send(DataSender::HERO_LIST);
    RunFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Info, "----------------- SEND REQUEST:http://game.test/base"));
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(NetworkControllerTest, GetReplyIsQueuedAsReceived) {
    Recorder* h = AddRecorder("h");
    net->SendHttpRequest(8001, "http://svc.test/event");
    RunFrames(1);
    // Neither the 404 nor the body is interpreted by the controller. The bytes are handed on
    // unchanged under the id the GET was sent with, and judging them is left to the handler.
    http->Reply(0, 404, R"({"status":1,"desc":"x"})");
    Deliver();
    ASSERT_EQ(h->ids(), std::vector<int>{8001});
    std::string body(h->got[0].data->begin(), h->got[0].data->end());
    EXPECT_EQ(body, R"({"status":1,"desc":"x"})");
    EXPECT_TRUE(log.Contains(LogType::Info, "▼ Response action= 8001"));
    EXPECT_FALSE(scene->IsLoadingShown());
}

// The failure reaches handlers under SERVICE_ERRROR_NETWORK instead of the id that was asked for.
// The failed id travels in the data, low byte first: 8015 is 0x1F4F and becomes 4F 1F 00 00.
TEST_F(NetworkControllerTest, FailedGetIsDispatchedAsTheNetworkErrorRecord) {
    Recorder* h = AddRecorder("h");
    net->SendHttpRequest(8015, "http://svc.test/review", {{"os", "ANDROID"}});
    RunFrames(1);
    http->Fail(0, "Couldn't connect to server");
    Deliver();
    ASSERT_EQ(h->ids(), std::vector<int>{DataSender::SERVICE_ERRROR_NETWORK});
    EXPECT_EQ(h->got[0].data, (engine::Bytes{0x4F, 0x1F, 0x00, 0x00}));
    EXPECT_EQ(Toast::LastText(), "Error occurs while sending service:8015");
    EXPECT_TRUE(log.Contains(LogType::Error, "--- Error: Couldn't connect to server"));
    // The error record goes through the normal pass, so the push hook sees it as well, with id
    // 7895.
    EXPECT_EQ(HandlerEvents("pre"), std::vector<std::string>{"pre 7895"});
    EXPECT_FALSE(scene->IsLoadingShown());
}

TEST(NetworkErrorRecord, HoldsTheServiceIdAsFourLittleEndianBytes) {
    struct Case {
        int serviceId;
        engine::Bytes data;
    };
    // Small and negative ids fix the width and the sign: 12 is still padded to four bytes, and -2
    // is written in two's complement as FE FF FF FF.
    const Case cases[] = {
        {8015, {0x4F, 0x1F, 0x00, 0x00}},
        {8001, {0x41, 0x1F, 0x00, 0x00}},
        {12, {0x0C, 0x00, 0x00, 0x00}},
        {-2, {0xFE, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        pbdson::PbAction a = NetworkController::GenNetworkErrorPbAction(c.serviceId);
        EXPECT_EQ(a.actionId(), 7895);
        EXPECT_EQ(a.data(), c.data) << c.serviceId;
    }
}

// ---- the dispatch pass

TEST_F(NetworkControllerTest, EveryActionGoesToThePushesThenThePackageRangeThenEachHandler) {
    AddRecorder("h1");
    AddRecorder("h2");
    // The ids sit on both sides of each edge of the package range. 8000 and 9999 go to
    // ProcessPackageEvent, while 7999 and 10000 skip it and still reach the push hook and the
    // handlers.
    for (int id : {7999, 8000, 9999, 10000}) net->QueueReceivedAction(Action(id));
    RunFrames(1);
    // One action is finished with the hooks and each handler before the next one starts.
    const std::vector<std::string> expected = {
        "pre 7999", "h1 7999",      "h2 7999", "pre 8000", "package 8000", "h1 8000",  "h2 8000",
        "pre 9999", "package 9999", "h1 9999", "h2 9999",  "pre 10000",    "h1 10000", "h2 10000",
    };
    EXPECT_EQ(Events(), expected);
    Events().clear();
    // A second frame adds nothing, which shows that the pass takes the actions off the queue.
    RunFrames(1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(NetworkControllerTest, HandlerRegisteredDuringAnActionGetsOnlyTheLaterOnes) {
    Recorder* h1 = AddRecorder("h1");
    Recorder* late = nullptr;
    h1->onEvent = [&](int id) {
        // The new component is registered at once, but the handlers for action 1 are already
        // fixed. It misses 1 and is there in time for 2 and 3.
        if (id == 1) late = AddRecorder("late");
    };
    for (int id : {1, 2, 3}) net->QueueReceivedAction(Action(id));
    RunFrames(1);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->ids(), (std::vector<int>{2, 3}));
    EXPECT_EQ(h1->ids(), (std::vector<int>{1, 2, 3}));
}

TEST_F(NetworkControllerTest, HandlerRemovedDuringAnActionStillGetsThatOneOnly) {
    Recorder* h1 = AddRecorder("h1");
    Recorder* h2 = AddRecorder("h2");
    Recorder* h3 = AddRecorder("h3");
    h1->onEvent = [&](int id) {
        // The removal happens while h1 handles action 1, before h2 has had its turn. h2 is still
        // called for 1 and is gone for 2, so removing a handler does not spare it the action in
        // hand. h3 shows that the removal does not make the pass skip a neighbour.
        if (id == 1) net->RemoveNetworkEventHandler(h2);
    };
    for (int id : {1, 2}) net->QueueReceivedAction(Action(id));
    RunFrames(1);
    EXPECT_EQ(h2->ids(), std::vector<int>{1});
    EXPECT_EQ(h3->ids(), (std::vector<int>{1, 2}));
}

TEST_F(NetworkControllerTest, ThrowingHandlerIsLoggedAndThePassGoesOnWithoutRedelivery) {
    Recorder* h1 = AddRecorder("h1");
    Recorder* h2 = AddRecorder("h2");
    h1->onEvent = [](int id) {
        if (id == 1) throw std::runtime_error("bad payload");
    };
    for (int id : {1, 2}) net->QueueReceivedAction(Action(id));
    // One frame is enough to dispatch both actions. The further frames would show up in the ids if
    // an action whose handler threw were put back in the queue.
    RunFrames(3);
    EXPECT_EQ(h1->ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(h2->ids(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(LogType::Error, "ProcessKEvent failed on action 1: bad payload"));
}

TEST_F(NetworkControllerTest, HandlersThrowingOneAfterAnotherEachLogAndTheRestStillRun) {
    Recorder* h1 = AddRecorder("h1");
    Recorder* h2 = AddRecorder("h2");
    Recorder* h3 = AddRecorder("h3");
    h1->onEvent = [](int) { throw std::runtime_error("first"); };
    h2->onEvent = [](int) { throw 7; };  // not a std::exception
    // Each handler's throw is caught on its own, so h3 still runs after two failures in a row. The
    // exception from h1 adds its text to the log line, while the thrown int has none to add and
    // only the action id is named.
    net->QueueReceivedAction(Action(5));
    RunFrames(1);
    EXPECT_EQ(h1->ids(), std::vector<int>{5});
    EXPECT_EQ(h2->ids(), std::vector<int>{5});
    EXPECT_EQ(h3->ids(), std::vector<int>{5});
    EXPECT_TRUE(log.Contains(LogType::Error, "ProcessKEvent failed on action 5: first"));
    EXPECT_TRUE(log.Contains(LogType::Error, "----- ERROR: ProcessKEvent failed on action 5"));
}

// Implements the interface directly instead of being a scene component, so it is registered only
// by the explicit calls in the test. It lives on the stack there and has to be removed before it
// goes out of scope.
struct PlainHandler : INetEventHandler {
    void ProcessKEvent(int eventId, const engine::Bytes*) override { ids.push_back(eventId); }
    std::vector<int> ids;
};

TEST_F(NetworkControllerTest, RegistrationKeepsOneEntryAndRemovingAnAbsentHandlerLogs) {
    PlainHandler plain;
    net->AddNetworkEventHandler(&plain);
    // The repeated add and the null one are both ignored, so action 9 arrives once. A double entry
    // would give {9, 9}.
    net->AddNetworkEventHandler(&plain);
    net->AddNetworkEventHandler(nullptr);
    net->QueueReceivedAction(Action(9));
    RunFrames(1);
    EXPECT_EQ(plain.ids, std::vector<int>{9});

    net->RemoveNetworkEventHandler(&plain);
    EXPECT_FALSE(log.Contains(LogType::Error, "NetEventHandler not in list"));
    net->RemoveNetworkEventHandler(nullptr);
    EXPECT_FALSE(log.Contains(LogType::Error, "NetEventHandler not in list"));
    // The first removal took out the only entry, so this one finds nothing and logs. Had the
    // double add left two entries, it would have succeeded silently. Removing null is not treated
    // as an absent handler and stays quiet.
    net->RemoveNetworkEventHandler(&plain);
    EXPECT_TRUE(log.Contains(LogType::Error, "----- ERROR: NetEventHandler not in list"));
    net->QueueReceivedAction(Action(10));
    RunFrames(1);
    EXPECT_EQ(plain.ids, std::vector<int>{9});
}

// ---- replies of an earlier session

TEST_F(NetworkControllerTest, RepliesSentBeforeALogoutOrAServerChangeAreDropped) {
    struct Case {
        const char* name;
        std::function<void(NetworkController&)> change;
    };
    const Case cases[] = {
        {"logout", [](NetworkController&) { GameContext::GetIntance().ClearData(); }},
        {"server change", [](NetworkController& n) { n.m_UrlGameServer = "http://other.test"; }},
    };
    Recorder* h = AddRecorder("h");
    size_t index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Send(200);
        RunFrames(1);
        // The change falls between the request and its reply. That reply belongs to the old
        // session or server and is dropped whole, including action 5, which was not asked for; the
        // warning names the requested ids only. The overlay still has to go, or the player would
        // be stuck behind it.
        c.change(*net);
        http->Reply(index++, 200, ResponseBytes({Action(200), Action(5)}));
        Deliver();
        EXPECT_TRUE(h->got.empty());
        EXPECT_TRUE(log.Contains(LogType::Warning, "---- Drop reply of an earlier session: 200"));
        EXPECT_FALSE(scene->IsLoadingShown());
    }
}

TEST_F(NetworkControllerTest, ReceivedButUndispatchedActionsOfAnEarlierSessionAreDropped) {
    Recorder* h = AddRecorder("h");
    Send(200);
    RunFrames(1);
    // What counts is when something was sent or queued, not its id. The reply to 200 and the
    // queued 5 both date from before ClearData and are dropped, while 6 is queued after it and is
    // delivered.
    http->Reply(0, 200, ResponseBytes({Action(200)}));  // arrived, taken with the next frame
    net->QueueReceivedAction(Action(5));
    GameContext::GetIntance().ClearData();
    net->QueueReceivedAction(Action(6));  // after the logout: kept
    RunFrames(1);
    EXPECT_EQ(h->ids(), std::vector<int>{6});
}

TEST_F(NetworkControllerTest, LogoutMidPassDropsTheRestOfThePass) {
    Recorder* h = AddRecorder("h");
    h->onEvent = [](int id) {
        if (id == 8) GameContext::GetIntance().ClearData();
    };
    // All three are queued in the same session, and the handler for 8 ends it. 5 and 200 are
    // dropped even though the pass has already begun, so the session has to be checked again for
    // each action and not just once per pass.
    for (int id : {8, 5, 200}) net->QueueReceivedAction(Action(id));
    RunFrames(1);
    EXPECT_EQ(h->ids(), std::vector<int>{8});
}

TEST_F(NetworkControllerTest, FailedGetOfAnEarlierSessionIsNotReported) {
    Recorder* h = AddRecorder("h");
    net->SendHttpRequest(8000, "http://svc.test/events");
    RunFrames(1);
    GameContext::GetIntance().ClearData();
    http->Fail(0);
    Deliver();
    // Unlike a failure within the current session, this gives neither a toast nor the network
    // error record, only the warning.
    EXPECT_TRUE(h->got.empty());
    EXPECT_EQ(Toast::ShownCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "---- Drop reply of an earlier session: 8000"));
}

TEST_F(NetworkControllerTest, WebServiceRepliesDoNotDependOnTheGameServer) {
    Recorder* h = AddRecorder("h");
    net->SendHttpRequest(7891, "http://account.test/login");
    RunFrames(1);
    // Changing the server makes outstanding batches stale but not GETs, so a login answered by a
    // web service survives the choice of a game server. A logout does drop them.
    net->m_UrlGameServer = "http://chosen.test";
    http->Reply(0, 200, "{}");
    Deliver();
    EXPECT_EQ(h->ids(), std::vector<int>{7891});
}

TEST_F(NetworkControllerTest, ActionsQueuedBeforeALogoutDoNotLeave) {
    Send(200);
    net->SendHttpRequest(8000, "http://svc.test/events");
    GameContext::GetIntance().ClearData();
    // Queued after ClearData, so it belongs to the new session and is the only request to leave.
    // Its URL shows what the logout resets: the user id is 0, while the server address is kept.
    Send(DataSender::LOGIN_GAME);
    RunFrames(1);
    ASSERT_EQ(http->Count(), 1u);
    EXPECT_EQ(http->At(0).url, "http://game.test/i/100/0");
    EXPECT_TRUE(log.Contains(LogType::Warning, "---- Drop actions of an earlier session: 200"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "---- Drop request of an earlier session: 8000"));
}

// ---- the log never shows the session

TEST_F(NetworkControllerTest, LoggedUrlsAndErrorsNeverShowTheSession) {
    const std::string session = kSession;
    const std::string url = "http://svc.test/user/" + session + "/events/" + engine::EscapeURL(session);
    // The session appears raw in the path, escaped in the path, and as a parameter. The first two
    // are masked as "***" and the parameter vanishes with the query.
    net->SendHttpRequest(8002, url, {{"session", session}});
    RunFrames(1);
    // The transport's error text repeats the URL, so the same masking has to apply to messages
    // that the controller did not build itself.
    http->Fail(0, "Failed for " + url);
    Deliver();
    EXPECT_TRUE(log.Contains(LogType::Info, "▲ Request action = 8002 - http://svc.test/user/***/events/***"));
    EXPECT_TRUE(log.Contains(LogType::Error, "--- Error: Failed for http://svc.test/user/***/events/***"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(session), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(engine::EscapeURL(session)), std::string::npos) << line.text;
    }
}

TEST_F(NetworkControllerTest, LoggedUrlsAndErrorsStopAtTheQuery) {
    struct Case {
        std::string error, logged;
    };
    // The cut runs from "?" to the end of the URL, which a blank or a quote ends, so the words
    // after it survive. Each URL in a text is cut separately, and a "?" outside a URL, as in "is
    // it? yes", is left alone.
    const Case cases[] = {
        {"Failed http://svc.test/a?password=x&checksum=y now", "Failed http://svc.test/a now"},
        {"\"http://svc.test/a?token=1\" refused", "\"http://svc.test/a\" refused"},
        {"two: http://a/?x=1 and http://b/p?y=2", "two: http://a/ and http://b/p"},
        {"is it? yes", "is it? yes"},
        {"what?", "what?"},
    };
    for (const Case& c : cases) {
        log.Clear();
        net->SendHttpRequest(8002, "http://svc.test/a", {{"password", "x"}});
        RunFrames(1);
        // Requests pile up over the cases, so the last index is the one just sent.
        http->Fail(http->Count() - 1, c.error);
        Deliver();
        EXPECT_TRUE(log.Contains(LogType::Error, "--- Error: " + c.logged)) << c.error;
        EXPECT_FALSE(log.Contains("=x")) << c.error;
    }
}

// ---- codec wrappers

TEST_F(NetworkControllerTest, ParsePbGivesNullForNullAndLogsUndecodableBytes) {
    engine::Bytes good = NetworkController::Selialize(Longs({5, -1}));
    auto typed = NetworkController::ParsePb<pbdson::CommonVector>(&good);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->aLong(), (std::vector<int64_t>{5, -1}));
    auto named = NetworkController::ParsePb("CommonVector", &good);
    ASSERT_TRUE(named);
    // The lookup by name returns a base message pointer, so the cast checks that the concrete type
    // was built.
    EXPECT_NE(dynamic_cast<pbdson::CommonVector*>(named.get()), nullptr);

    // Null input means an action without data, which is ordinary, so both forms return null
    // without a log line. Only bytes that fail to decode, or a type name that is not known, are
    // logged.
    EXPECT_EQ(NetworkController::ParsePb<pbdson::CommonVector>(nullptr), nullptr);
    EXPECT_EQ(NetworkController::ParsePb("CommonVector", nullptr), nullptr);
    EXPECT_EQ(LinesWith("ParsePb"), 0u);

    engine::Bytes bad = {0x0a, 0x05, 0x01};
    EXPECT_EQ(NetworkController::ParsePb<pbdson::CommonVector>(&bad), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "---- ParsePb CommonVector"));
    EXPECT_EQ(NetworkController::ParsePb("NoSuchMessage", &good), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "---- ParsePb NoSuchMessage"));
}

TEST(NetworkControllerRecords, GenActionCarriesDataOnlyForAPayload) {
    pbdson::PbAction none = NetworkController::GenAction(347, nullptr);
    EXPECT_EQ(none.actionId(), 347);
    EXPECT_FALSE(none.data().has_value());
    pbdson::CommonVector empty;
    // A payload with no fields set serializes to zero bytes but still counts as data. Only a null
    // payload leaves data unset, and the receiver can tell the two apart.
    pbdson::PbAction withEmpty = NetworkController::GenAction(96, &empty);
    EXPECT_EQ(withEmpty.data(), engine::Bytes{});
}

// ---- the persistent object

class NetworkObjectTest : public engine::testing::EngineFixture {};

TEST_F(NetworkObjectTest, SessionMakesOnePersistentControllerFromTheStoredTemplate) {
    // Has to be read before GetIntance, since creating the context is what creates the controller.
    EXPECT_EQ(NetworkController::GetInstance(), nullptr);
    GameContext& context = GameContext::GetIntance();
    NetworkController* net = NetworkController::GetInstance();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(context.dataSender->m_NetworkController.get(), net);
    SceneObject* go = SceneObject::Find("NetworkController");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Get<NetworkController>(), net);
    EXPECT_TRUE(go->isPersistent());
    EXPECT_EQ(net->MSG_ERRROR_SERVICE, "Error occurs while sending service:{0}");
    EXPECT_EQ(net->m_UrlGameServer, "");

    engine::SceneManager::Register("Other", [](engine::SceneBuilder&) {});
    // Loading another scene must not replace the controller: the pointer compared below has to be
    // the same object, not just another instance.
    engine::SceneManager::LoadScene("Other");
    RunFrames(2);
    EXPECT_EQ(NetworkController::GetInstance(), net);
}

// Until a login has chosen a game server, game actions go nowhere: they are dropped with a line naming
// them, and the next ones leave once the server is set.
TEST_F(NetworkObjectTest, NoActionLeavesBeforeALoginSetsTheGameServer) {
    engine::testing::ScriptedHttp http;
    GameContext& context = GameContext::GetIntance();
    context.dataSender->SendProtoPackage(200);
    context.dataSender->SendProtoPackage(250);
    RunFrames(2);
    EXPECT_TRUE(http.Requests().empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "No game server chosen yet, actions not sent: 200, 250"));
    context.dataSender->m_NetworkController->m_UrlGameServer = "http://game.test";
    // Sets the server after the drop and runs a frame, to show that 200 and 250 were discarded and
    // not held back until an address was known.
    RunFrames(1);
    EXPECT_TRUE(http.Requests().empty()) << "dropped actions stay dropped";
    context.dataSender->SendProtoPackage(360);
    RunFrames(2);
    ASSERT_EQ(http.Requests().size(), 1u);
    // Only the start of the URL is compared, because this test sets no user id.
    EXPECT_EQ(http.Requests()[0].url.rfind("http://game.test/i/360/", 0), 0u) << http.Requests()[0].url;
}

TEST_F(NetworkObjectTest, MissingControllerLeavesTheCatalogueEmptyAndSendsDropped) {
    // The template yields an object without a controller. The reference in dataSender then tests
    // false, and a send has to check it and log the dropped id instead of calling through it.
    engine::Templates::Register(NetworkController::kTemplatePath, [](engine::TreeBuilder&) {});
    GameContext& context = GameContext::GetIntance();
    EXPECT_FALSE(context.dataSender->m_NetworkController);
    EXPECT_EQ(NetworkController::GetInstance(), nullptr);
    context.dataSender->SendProtoPackage(200);
    EXPECT_TRUE(log.Contains(LogType::Error, "no network controller, action dropped: 200"));
}

// Game actions and web services share some ids: a handler asks which link the reply came by.
class LinkRecorder : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes*) override {
        // The link has to be read inside the call, since it describes the action being dispatched.
        // Outside a pass it falls back to GameServer.
        links.emplace_back(eventId, NetworkController::GetInstance()->CurrentReplyLink());
    }
    std::vector<std::pair<int, NetworkController::ReplyLink>> links;
};

TEST_F(NetworkControllerTest, EachReplyTellsTheLinkItCameBy) {
    using Link = NetworkController::ReplyLink;
    auto* h = SceneObject::Create("links")->Add<LinkRecorder>();
    net->SendHttpRequest(615, "http://svc.test/fund");
    Send(615);
    RunFrames(1);
    ASSERT_EQ(http->Count(), 2u);
    for (size_t i = 0; i < http->Count(); ++i) {
        // Answers by method and not by index, so that each of the two requests for 615 gets a body
        // its own link can read.
        if (http->At(i).method == "GET")
            http->Reply(i, 200, R"({"status":0})");
        else
            http->Reply(i, 200, ResponseBytes({Action(615, engine::Bytes{})}));
    }
    Deliver();
    net->QueueReceivedAction(Action(614));
    // Without the second argument a queued action counts as a game server reply, as 614 shows.
    net->QueueReceivedAction(Action(616), Link::WebService);
    RunFrames(1);
    std::vector<std::pair<int, Link>> sorted = h->links;
    ASSERT_EQ(sorted.size(), 4u);
    // Both replies carry id 615, and the order in which the two links are polled is not fixed
    // here. The test therefore counts one of each among the first two entries.
    int web615 = 0, game615 = 0;
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(sorted[i].first, 615);
        (sorted[i].second == Link::WebService ? web615 : game615)++;
    }
    EXPECT_EQ(web615, 1);
    EXPECT_EQ(game615, 1);
    EXPECT_EQ(sorted[2], std::make_pair(614, Link::GameServer));
    EXPECT_EQ(sorted[3], std::make_pair(616, Link::WebService));
    EXPECT_EQ(net->CurrentReplyLink(), Link::GameServer) << "outside a pass";
}

// A handler tells the reply to its latest request from a late one by the URL the reply answers.
class UrlRecorder : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes*) override {
        // The URL has to be copied during the call, because it is empty again once the pass is
        // over.
        urls.emplace_back(eventId, NetworkController::GetInstance()->CurrentReplyUrl());
    }
    std::vector<std::pair<int, std::string>> urls;
};

TEST_F(NetworkControllerTest, WebRepliesNameTheUrlTheyAnswer) {
    auto* h = SceneObject::Create("urls")->Add<UrlRecorder>();
    // The reply names the full URL with its query, unlike the log, so a handler can compare it
    // directly with what it requested.
    net->SendHttpRequest(8001, "http://svc.test/detail/1?sessionId=s");
    net->SendHttpRequest(8001, "http://svc.test/detail/2");
    Send(8001);
    RunFrames(1);
    ASSERT_EQ(http->Count(), 3u);
    // Answered out of order, the failure included.
    http->Fail(1);
    http->Reply(0, 200, R"({"status":0})");
    http->Reply(2, 200, ResponseBytes({Action(8001, engine::Bytes{})}));
    Deliver();
    std::vector<std::pair<int, std::string>> urls = h->urls;
    // The order in which the answers are dispatched is not part of the check, so both lists are
    // sorted by id and then by URL. The failure record's 7895 comes first, and the game reply's
    // empty URL comes before the web one for 8001.
    std::sort(urls.begin(), urls.end());
    // The game reply names none; the failure record names the URL that failed.
    const std::vector<std::pair<int, std::string>> expected = {
        {8001, ""},
        {8001, "http://svc.test/detail/1?sessionId=s"},
        {NetworkController::GenNetworkErrorPbAction(8001).actionId(), "http://svc.test/detail/2"}};
    std::vector<std::pair<int, std::string>> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(urls, sortedExpected);
    EXPECT_EQ(net->CurrentReplyUrl(), "") << "outside a pass";
}

}  // namespace
