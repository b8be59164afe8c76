// The publisher SDK bridge against the scripted desktop SDK: the outgoing methods and their argument
// order, the "Action;JSON" answers split at the first ";" only, one-shot callbacks, failing calls, and
// messages that are dropped before any callback is chosen.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "platform/PublisherSdk.h"
#include "startup/SdkBrigdeSerivce.h"

namespace {

using platform::SdkInt;
using platform::SdkText;
using platform::SdkUri;
using Data = std::map<std::string, std::string>;

// These tests drive the bridge from both sides: its outgoing methods are checked against the calls
// the scripted SDK records, and answers come in either straight through HandleNativeMessage or
// from a loaded script. A scripted answer arrives in a later frame, so those tests run frames
// before they look at the results. Callbacks made by Record all append to one list, which shows
// both how many answers came and in what order. The SDK is installed before the bridge is fetched
// and taken out again before the engine is torn down.
class SdkBrigdeSerivceTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk = std::make_shared<platform::ScriptedPublisherSdk>();
        platform::PublisherSdk::Set(sdk);
        bridge = SdkBrigdeSerivce::Api();
    }
    void TearDown() override {
        platform::PublisherSdk::Set(nullptr);
        EngineFixture::TearDown();
    }
    // A callback that records each answer.
    SdkBrigdeSerivce::SdkCallback Record() {
        // The lambda holds the fixture's address, so it may only run while the test is alive.
        return [this](bool ok, const Data& data) { answers.push_back({ok, data}); };
    }

    std::shared_ptr<platform::ScriptedPublisherSdk> sdk;
    // Not owned: the component belongs to its scene object, and the pointer is stale once that
    // object is destroyed.
    SdkBrigdeSerivce* bridge = nullptr;
    std::vector<std::pair<bool, Data>> answers;
};

TEST_F(SdkBrigdeSerivceTest, OutgoingCallsNameTheirMethodAndPassTheArgumentsInOrder) {
    // An empty callback does not hold the call back; it is still made and recorded.
    bridge->DoPaymentIAP("u", "p1", "3", "1234", "p1", "0.99", "Rin", "x", {});
    bridge->TrackingAppOpen("7", "role", "Rin");
    bridge->TrackingEvent(SdkBrigdeSerivce::AF_ACHIEVEMENT_UNLOCKED, "12");
    bridge->TrackingEventCustom("user_vip3", R"({"name":"user_vip3"})");
    bridge->FisebaseTrackingEvent("e", "{}");
    bridge->TrackingScreenOnFisebase("Home", "Home2Scene");
    bridge->UserPropertiesOnFirebase("vip", "3");
    bridge->DoShowDialog("hi");
    bridge->ShareLinkToFacebook("https://x.test/a");
    bridge->ShareVideoToFacebook("/v.mp4");
    bridge->DoLogin({});
    bridge->DoLogout({});
    bridge->Init();
    // The SDK's names can differ from the bridge's: TrackingAppOpen goes out as
    // wimoTrackingAppOpen. The event constant AF_ACHIEVEMENT_UNLOCKED travels as the number 3, and
    // shared links and videos travel as uris rather than texts. TrackingEventCustom passes its
    // JSON alone, without the event name given first.
    const std::vector<platform::ScriptedPublisherSdk::Call> expected = {
        {"PaymentIAP",
         {SdkText("u"), SdkText("p1"), SdkText("3"), SdkText("1234"), SdkText("p1"), SdkText("0.99"),
          SdkText("Rin"), SdkText("x")}},
        {"wimoTrackingAppOpen", {SdkText("role"), SdkText("Rin")}},  // the server id is not passed
        {"AFTrackingEvent", {SdkInt(3), SdkText("12")}},
        {"AFTrackingEventCustom", {SdkText(R"({"name":"user_vip3"})")}},
        {"FirebaseTrackingEvent", {SdkText("e"), SdkText("{}")}},
        {"TrackingScreenOnFirebase", {SdkText("Home"), SdkText("Home2Scene")}},
        {"UserPropertiesOnFirebase", {SdkText("vip"), SdkText("3")}},
        {"ShowDialogMsg", {SdkText("hi")}},
        {"ShareLinkToFacebook", {SdkUri("https://x.test/a")}},
        {"ShareVideoToFacebook", {SdkUri("/v.mp4")}},
    };
    EXPECT_EQ(sdk->calls, expected) << "login, logout and init make no call";
    // Login and logout are noted as awaited answers, in the order asked; Init shows up in neither
    // list.
    EXPECT_EQ(sdk->awaited, (std::vector<std::string>{"Login", "Logout"}));
    // The custom event's JSON is also logged, at Error level and exactly as sent.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "json content send to wimo  :  {\"name\":\"user_vip3\"}"));
}

// In the first row the split falls after PaymentIAP, and the semicolon in "a;b" stays in the JSON.
// Text values lose their quotes, while other values keep their JSON form, so 2 becomes "2" and the
// object under "o" becomes {"k":true}. The state comes from "status", as a number or as text, and
// is 0 when the key is absent. An empty action name is accepted, but a missing semicolon, broken
// JSON or a JSON array gives no message at all.
TEST(SdkBridgeMessageTest, ParseSplitsAtTheFirstSemicolonOnly) {
    const struct {
        const char* text;
        bool ok;
        const char* name;
        int state;
        Data data;
    } cases[] = {
        {R"(PaymentIAP;{"status":1,"message":"[\"a;b\"]"})",
         true,
         "PaymentIAP",
         1,
         {{"status", "1"}, {"message", R"(["a;b"])"}}},
        {R"(Login;{"status":"0","n":2,"o":{"k":true}})",
         true,
         "Login",
         0,
         {{"status", "0"}, {"n", "2"}, {"o", R"({"k":true})"}}},
        {"Logout;{}", true, "Logout", 0, {}},
        {"Login", false, "", 0, {}},
        {"Login;[1,2]", false, "", 0, {}},
        {"Login;not json", false, "", 0, {}},
        {";{\"status\":1}", true, "", 1, {{"status", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto m = SdkBridgeMessage::Parse(c.text);
        ASSERT_EQ(m.has_value(), c.ok);
        // A refused text leaves nothing more to compare; the name, state and data in those rows
        // are only fillers.
        if (!m) continue;
        EXPECT_EQ(m->ActionName, c.name);
        EXPECT_EQ(m->ActionState, c.state);
        EXPECT_EQ(m->IsSuccess(), c.state == 1);
        EXPECT_EQ(m->Data, c.data);
    }
}

TEST_F(SdkBrigdeSerivceTest, EachAnswerReachesItsCallbackOnceThenItIsCleared) {
    bridge->_sdkPaymentIAPCallback = Record();
    bridge->HandleNativeMessage(R"(PaymentIAP;{"status":1,"message":"[\"Thanks; enjoy\"]"})");
    // The first answer emptied the slot, so this one finds no callback and must add no entry.
    bridge->HandleNativeMessage(R"(PaymentIAP;{"status":1,"message":"again"})");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].first);
    EXPECT_EQ(answers[0].second.at("message"), R"(["Thanks; enjoy"])");
    EXPECT_FALSE(bridge->_sdkPaymentIAPCallback);

    bridge->_sdkPaymentIAPCallback = Record();
    // Status 0 is still delivered, with false as its result, and is not treated as a dropped
    // message.
    bridge->HandleNativeMessage(R"(PaymentIAP;{"status":0})");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].first);

    // Routed by name: each kind has its own callback.
    bridge->_sdkLogoutCallback = Record();
    // Two slots are filled so that a wrong route would show: the share answer empties only its
    // own, and the total goes from two payments to three answers.
    bridge->_sdkSharePhoToCallback = Record();
    bridge->HandleNativeMessage(R"(SharePhotoToFacebook;{"status":1})");
    EXPECT_TRUE(bridge->_sdkLogoutCallback);
    EXPECT_FALSE(bridge->_sdkSharePhoToCallback);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(SdkBrigdeSerivceTest, DroppedMessagesLeaveTheCallbacksSet) {
    bridge->_sdkLoginCallback = Record();
    for (const char* bad : {"Login", "Login;{oops", "Login;42"}) {
        // Cleared on each pass, so a line logged for the text before cannot satisfy this check.
        log.Clear();
        bridge->HandleNativeMessage(bad);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "SDK message dropped")) << bad;
    }
    EXPECT_TRUE(bridge->_sdkLoginCallback);
    // An unknown action: only the two lines of every message.
    log.Clear();
    // This message parses, but no slot belongs to its action. Comparing the whole log also holds
    // that nothing beyond the action name is written, so the token in the JSON stays out of it.
    bridge->HandleNativeMessage(R"(Rate;{"status":1,"accesstoken":"secret"})");
    EXPECT_TRUE(bridge->_sdkLoginCallback);
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "--- Handle native message:Rate");
    EXPECT_EQ(log.Lines()[1].text, "---- Action name:Rate");
}

TEST_F(SdkBrigdeSerivceTest, ALoginAnswerWithoutACallbackIsLoggedAndDropped) {
    bridge->HandleNativeMessage(R"(Login;{"status":1})");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ ERROR : Null _sdkLoginCallback"));
    log.Clear();
    // The name must match in full: "Payment" is not "PaymentIAP", so it counts as unknown and does
    // not even log a missing callback.
    bridge->HandleNativeMessage(R"(Payment;{"status":1})");
    EXPECT_FALSE(log.Contains(engine::LogType::Info, "ERROR"));
}

TEST_F(SdkBrigdeSerivceTest, TheScriptAnswersLoginAndPaymentAndAFailingCallIsCaught) {
    std::string error;
    // An action's value can be one answer, a list handed out one per call, or an object with
    // "error" that makes the call itself fail.
    ASSERT_TRUE(sdk->LoadScript(R"({
        "Login": "Login;{\"status\":1,\"userid\":\"7\",\"username\":\"rin\",\"accesstoken\":\"t;1\"}",
        "PaymentIAP": ["PaymentIAP;{\"status\":0}", "PaymentIAP;{\"status\":1,\"message\":\"ok\"}"],
        "AFTrackingEvent": {"error": "no such method"}})",
                                &error))
        << error;
    bridge->DoLogin(Record());
    EXPECT_TRUE(answers.empty()) << "answers come in a later frame";
    RunFrames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].second.at("accesstoken"), "t;1");
    // Three payments meet a list of two answers: status 0, then 1, then 1 again. The login answer
    // is at index 0, so they land at 1 to 3.
    for (int i = 0; i < 3; ++i) {
        bridge->DoPaymentIAP("u", "p", "1", "2", "p", "0", "c", "", Record());
        RunFrames(1);
    }
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[1].first);
    EXPECT_TRUE(answers[2].first);
    EXPECT_TRUE(answers[3].first) << "the last answer repeats";

    // The failure stays inside the bridge: TrackingEvent returns normally and only the log tells
    // of it.
    bridge->TrackingEvent(SdkBrigdeSerivce::AF_SPENT_CREDIT, "5");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SdkBrigde:CallSdkBridge: error:: no such method"));

    // A failed payment call keeps its callback for a later answer.
    ASSERT_TRUE(sdk->LoadScript(R"({"PaymentIAP": {"error": "boom"}})"));
    bridge->DoPaymentIAP("u", "p", "1", "2", "p", "0", "c", "", Record());
    EXPECT_TRUE(bridge->_sdkPaymentIAPCallback);

    // Refused in turn: a root that is no object, a value of the wrong type, a list entry that is
    // not text, and text that is not JSON.
    for (const char* bad : {"[]", R"({"Login": 3})", R"({"Login": [1]})", "nope"})
        EXPECT_FALSE(sdk->LoadScript(bad)) << bad;
}

TEST_F(SdkBrigdeSerivceTest, TheScriptCanAnswerOnlyTheFlowsItHoldsAnswersFor) {
    EXPECT_FALSE(sdk->CanAnswer("Login")) << "no script";
    ASSERT_TRUE(
        sdk->LoadScript(R"({"Login": [], "Logout": "Logout;{\"status\":1}", "PaymentIAP": {"error": "x"}})"));
    // Having an entry is not enough; at least one answer must be there to give.
    EXPECT_FALSE(sdk->CanAnswer("Login")) << "an empty list of answers";
    EXPECT_TRUE(sdk->CanAnswer("Logout"));
    EXPECT_FALSE(sdk->CanAnswer("PaymentIAP")) << "a failing call answers nothing";
}

TEST_F(SdkBrigdeSerivceTest, TheSampleScriptAnswersLoginLogoutAndPayment) {
    std::string error;
    ASSERT_TRUE(
        sdk->LoadScriptFile((std::string(KESTROW_DATA_DIR) + "/devserver/player/sdk-answers.json"), &error))
        << error;
    // All three flows are started before any frame runs; the answers then arrive within one frame
    // in the order of the calls, which the indexes below rely on.
    bridge->DoLogin(Record());
    bridge->DoLogout(Record());
    bridge->DoPaymentIAP("player", "p1", "1", "5", "p1", "0.99", "player", "", Record());
    RunFrames(1);
    ASSERT_EQ(answers.size(), 3u);
    for (const auto& a : answers) EXPECT_TRUE(a.first);
    EXPECT_EQ(answers[0].second.at("accesstoken"), "dev-token-1");
    EXPECT_EQ(answers[2].second.at("message"), R"(["Payment received; thank you"])");
    // A stored path that is no regular file is refused without reading it.
    for (const auto& [path, why] :
         {std::pair{"/nonexistent/answers.json", "cannot read"},
          std::pair{"/dev/zero", "/dev/zero is a device"}, std::pair{"/tmp", "/tmp is a folder"}}) {
        // /dev/zero never ends, so reading it first and judging it afterwards would not return;
        // the refusal has to come from what kind of path it is.
        EXPECT_FALSE(sdk->LoadScriptFile(path, &error)) << path;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

TEST_F(SdkBrigdeSerivceTest, ANewBridgeIsMadeAfterTheOldOneIsDestroyedAndTakesTheAnswers) {
    // From here on the old pointer must not be used, and Api has to notice that its object is gone
    // instead of handing it out again.
    engine::DestroyImmediate(bridge->sceneObject());
    SdkBrigdeSerivce* fresh = SdkBrigdeSerivce::Api();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->sceneObject()->name(), "SdkBrigde");
    ASSERT_TRUE(sdk->LoadScript(R"({"Logout": "Logout;{\"status\":1}"})"));
    fresh->DoLogout(Record());
    RunFrames(1);
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
