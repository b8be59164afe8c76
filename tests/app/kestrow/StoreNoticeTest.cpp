// The client program's publisher payment: a successful payment is told to the game server in use
// (the order's product and order id, escaped) before the client hears of the success, whatever the
// notice's answer; a failed payment and a run without a game server tell nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedHttp.h"
#include "kestrow/StoreNotice.h"
#include "net/NetworkController.h"
#include "platform/PublisherPayment.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

// Drives the payment wrapper from both ends: a recording publisher sits inside it and scripted
// HTTP stands for the game server, so a test decides when either side answers. The path is Pay,
// then the callback recorded in inner->calls, then some frames for the PUT to go out, then a reply
// or failure on http, then more frames until answers fills. The steps must come in that order,
// because the wrapper holds the client's callback until the notice is settled.
class StoreNoticeTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        http = std::make_unique<engine::testing::ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        ASSERT_TRUE(context.dataSender && context.dataSender->m_NetworkController);
        // Borrowed from the data sender, which keeps ownership; the assertion above guards the two
        // dereferences made here.
        net = context.dataSender->m_NetworkController.get();
        net->m_UrlGameServer = "http://game.test";
        inner = std::make_shared<platform::RecordingPublisherPayment>();
        payment = kestrow::NoticedPayment(inner);
    }
    void TearDown() override {
        // The base tears the engine down first, so the scripted HTTP is still there while that
        // runs.
        EngineFixture::TearDown();
        http.reset();
    }
    // Pays for product under that order id; the publisher's answers land in answers.
    void Pay(const std::string& product, const std::string& orderId) {
        platform::PaymentOrder order;
        order.productId = product;
        order.orderId = orderId;
        // The callback captures the fixture, so it must not be fired after the test has ended.
        payment->DoPaymentIAP(order, [this](bool ok, const platform::PaymentData& data) {
            answers.push_back(ok);
            // front() on an empty vector is undefined, and one test does answer with no data, so
            // that case is stored as an empty text.
            messages.push_back(data.empty() ? "" : data.front().second);
        });
    }
    // Keeps the order of sending, so back() is the latest notice even though earlier cases stay in
    // the list.
    std::vector<std::string> Puts() const {
        std::vector<std::string> urls;
        for (const auto& r : http->Requests())
            if (r.method == "PUT") urls.push_back(r.url);
        return urls;
    }

    std::unique_ptr<engine::testing::ScriptedHttp> http;
    NetworkController* net = nullptr;
    std::shared_ptr<platform::RecordingPublisherPayment> inner;
    std::shared_ptr<platform::PublisherPayment> payment;
    std::vector<bool> answers;
    std::vector<std::string> messages;
};

TEST_F(StoreNoticeTest, ASuccessfulPaymentIsToldToTheGameServerBeforeTheClientHearsOfIt) {
    const struct {
        const char* name;
        const char* product;
        const char* orderId;
        const char* url;
        bool fail;  // the notice gets no answer at all
    } cases[] = {
        {"answered", "kestrow.pack.20", "777", "http://game.test/_store/notice/42?productId=kestrow.pack.20&transactionId=777",
         false},
        {"escaped", "kestrow.pack.20&x=1", "7 8", "http://game.test/_store/notice/42?productId=kestrow.pack.20%26x%3D1&transactionId=7%208",
         false},
        {"the notice fails", "kestrow.pack.30", "9", "http://game.test/_store/notice/42?productId=kestrow.pack.30&transactionId=9",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inner->calls.clear();
        answers.clear();
        // The HTTP record is not cleared between cases, so the count before the payment is also
        // the index of the notice about to be sent: 0, 1 and 2 for the three cases.
        const size_t before = http->Count();
        Pay(c.product, c.orderId);
        ASSERT_EQ(inner->calls.size(), 1u);
        EXPECT_EQ(inner->calls[0].order.productId, c.product);
        inner->calls[0].callback(true, {{"message", "Paid"}});
        RunFrames(2);
        ASSERT_EQ(http->Count(), before + 1);
        EXPECT_EQ(Puts().back(), c.url);
        EXPECT_TRUE(answers.empty()) << "the client waits for the notice";
        // Both branches must end in the same paid answer: a lost notice does not turn a successful
        // payment into a failed one.
        if (c.fail)
            http->Fail(before);
        else
            http->Reply(before, 204);
        RunFrames(3);
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(messages.back(), "Paid");
    }
}

TEST_F(StoreNoticeTest, AFailedPaymentOrARunWithoutAGameServerTellsNothing) {
    Pay("kestrow.pack.20", "1");
    inner->calls[0].callback(false, {{"message", "Cancelled"}});
    RunFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Puts().empty());

    // With the address emptied, a success goes straight to the client, so no reply is scripted
    // below.
    net->m_UrlGameServer.clear();
    Pay("kestrow.pack.20", "2");
    // The calls are not cleared in this test, so the second payment is at index 1.
    inner->calls[1].callback(true, {});
    RunFrames(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Puts().empty());
    EXPECT_TRUE(log.Contains("---- Store notice: no game server to tell"));
}

}  // namespace
