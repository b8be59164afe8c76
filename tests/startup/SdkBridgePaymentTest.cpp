// The running client's publisher payment: the order goes to the SDK as its "PaymentIAP" call, eight
// texts in order, and the SDK's answer reaches the order's callback once.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "platform/PublisherSdk.h"
#include "startup/SdkBridgePayment.h"

namespace {

using platform::SdkText;

// These cases follow one payment from SdkBridgePayment to the scripted SDK and back to the
// callback given with the order. Each case loads a script with a single answer, places the order,
// checks the recorded call at once, and then runs frames so that the answer can arrive. The
// fixture installs its scripted SDK through the static PublisherSdk::Set, so it has to take it out
// again when the test ends.
class SdkBridgePaymentTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk = std::make_shared<platform::ScriptedPublisherSdk>();
        platform::PublisherSdk::Set(sdk);
    }
    void TearDown() override {
        platform::PublisherSdk::Set(nullptr);
        EngineFixture::TearDown();
    }
    // The same object that PublisherSdk holds, kept here to load scripts and read the recorded
    // calls.
    std::shared_ptr<platform::ScriptedPublisherSdk> sdk;
};

TEST_F(SdkBridgePaymentTest, TheOrderIsTheSdksPaymentCallAndItsAnswerComesBackOnce) {
    const struct {
        const char* answer;
        bool success;
        platform::PaymentData data;
    } cases[] = {{R"(PaymentIAP;{"status":1,"message":"[\"Thanks\"]"})", true,
                  {{"message", R"(["Thanks"])"}, {"status", "1"}}},
                 {R"(PaymentIAP;{"status":0})", false, {{"status", "0"}}}};
    const platform::PaymentOrder order{"pub_user", "zentu.mc.5", "3", "4242", "zentu.mc.5", "129000", "Rin", "x"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(sdk->LoadScript(nlohmann::json{{"PaymentIAP", c.answer}}.dump()));
        // The list is compared whole below, so a call left over from the first case would fail the
        // second.
        sdk->calls.clear();
        std::vector<std::pair<bool, platform::PaymentData>> answers;
        SdkBridgePayment().DoPaymentIAP(
            order, [&](bool ok, const platform::PaymentData& data) { answers.push_back({ok, data}); });
        const std::vector<platform::ScriptedPublisherSdk::Call> expected = {
            {"PaymentIAP",
             {SdkText("pub_user"), SdkText("zentu.mc.5"), SdkText("3"), SdkText("4242"), SdkText("zentu.mc.5"),
              SdkText("129000"), SdkText("Rin"), SdkText("x")}}};
        EXPECT_EQ(sdk->calls, expected);
        EXPECT_TRUE(answers.empty()) << "the SDK answers later";
        // One frame is enough for an answer; the extra ones would let a repeated answer show up as
        // a second entry.
        RunFrames(3);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].first, c.success);
        EXPECT_EQ(answers[0].second, c.data);
    }
}

}  // namespace
