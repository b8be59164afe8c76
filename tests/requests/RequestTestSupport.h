#pragma once
// Shared helpers of the request tests: a fixture whose DataSender queues through the real network
// controller over a scripted transport, and a check of one sent action against its expected payload.
// Flush() runs one frame and reads back what left: the actions of the frame's PUT batch (decoded from
// the wire) and the URLs of its GETs, so a packing fault anywhere on the way shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedHttp.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace requesttest {

struct SentRequests {
    std::vector<pbdson::PbAction> actions;  // in queue order, from every PUT of the frame
    std::vector<std::string> urls;          // the GETs of the frame, in queue order
};

class RequestFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        http = std::make_unique<engine::testing::ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        sender = context.dataSender.get();
        ASSERT_NE(sender, nullptr);
        ASSERT_TRUE(sender->m_NetworkController);
        sender->m_NetworkController->m_UrlGameServer = "http://game.test";
    }
    void TearDown() override {
        EngineFixture::TearDown();
        http.reset();
    }

    // One frame: what the requests made since the last Flush put on the wire.
    SentRequests Flush() {
        RunFrames(1);
        SentRequests sent;
        for (; m_Seen < http->Count(); ++m_Seen) {
            const auto& request = http->At(m_Seen);
            if (request.method == "GET") {
                sent.urls.push_back(request.url);
                continue;
            }
            auto batch = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(request.body);
            EXPECT_TRUE(batch) << "the PUT body does not decode";
            if (batch)
                for (const auto& action : batch->actions()) sent.actions.push_back(action);
        }
        return sent;
    }
    // The single action a request sent; a test failure (and an empty action) when it sent another count.
    pbdson::PbAction SentOne() {
        SentRequests sent = Flush();
        EXPECT_EQ(sent.actions.size(), 1u) << "actions sent";
        EXPECT_TRUE(sent.urls.empty()) << "web requests sent";
        return sent.actions.empty() ? pbdson::PbAction{} : sent.actions.front();
    }

    std::unique_ptr<engine::testing::ScriptedHttp> http;
    DataSender* sender = nullptr;

private:
    size_t m_Seen = 0;
};

// The payload shapes of game actions. None is an action without data, unlike an empty CommonVector.
enum class Payload { None, Common, List, BigList };

struct ExpectedAction {
    int32_t id = 0;
    Payload kind = Payload::None;
    std::vector<int64_t> aLong = {};                       // Common
    std::vector<std::string> aString = {};                 // Common
    std::vector<pbdson::CommonVector> aVector = {};        // List
    std::vector<pbdson::ListCommonVector> bigVector = {};  // BigList
};

inline pbdson::CommonVector Common(std::vector<int64_t> aLong, std::vector<std::string> aString = {}) {
    return DataSender::MakeCommonVector(std::move(aLong), std::move(aString));
}

inline std::string Describe(const pbdson::CommonVector& v) {
    std::ostringstream out;
    out << "aLong [";
    for (size_t i = 0; i < v.aLong().size(); ++i) out << (i ? ", " : "") << v.aLong()[i];
    out << "] aString [";
    for (size_t i = 0; i < v.aString().size(); ++i) out << (i ? ", " : "") << '"' << v.aString()[i] << '"';
    out << "]";
    return out.str();
}

inline std::string Describe(const pbdson::ListCommonVector& v) {
    std::string out = "{";
    for (const auto& c : v.aVector()) out += " " + Describe(c) + ";";
    return out + " }";
}

// The action against the expectation: its id, whether it carries data, and its bytes equal to those of
// the expected message (decoded into the message for the failure text).
inline ::testing::AssertionResult Matches(const pbdson::PbAction& actual, const ExpectedAction& expected) {
    if (actual.actionId() != expected.id)
        return ::testing::AssertionFailure()
               << "action id " << actual.actionId() << ", expected " << expected.id;
    const auto& data = actual.data();
    if (expected.kind == Payload::None) {
        if (data) return ::testing::AssertionFailure() << "action " << expected.id << " carries data";
        return ::testing::AssertionSuccess();
    }
    if (!data) return ::testing::AssertionFailure() << "action " << expected.id << " carries no data";
    engine::Bytes want;
    std::string got;
    std::string wanted;
    switch (expected.kind) {
        case Payload::Common: {
            pbdson::CommonVector v = Common(expected.aLong, expected.aString);
            want = NetworkController::Selialize(v);
            wanted = Describe(v);
            auto decoded = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(*data);
            got = decoded ? Describe(*decoded) : "(not a CommonVector)";
            break;
        }
        case Payload::List: {
            pbdson::ListCommonVector v;
            v.aVector() = expected.aVector;
            want = NetworkController::Selialize(v);
            wanted = Describe(v);
            auto decoded = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ListCommonVector>(*data);
            got = decoded ? Describe(*decoded) : "(not a ListCommonVector)";
            break;
        }
        case Payload::BigList: {
            pbdson::BigListCommonVector v;
            v.bigVector() = expected.bigVector;
            want = NetworkController::Selialize(v);
            for (const auto& l : v.bigVector()) wanted += Describe(l);
            auto decoded = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::BigListCommonVector>(*data);
            if (decoded)
                for (const auto& l : decoded->bigVector()) got += Describe(l);
            else
                got = "(not a BigListCommonVector)";
            break;
        }
        case Payload::None:
            break;
    }
    if (*data != want)
        return ::testing::AssertionFailure()
               << "action " << expected.id << " payload " << got << ", expected " << wanted;
    return ::testing::AssertionSuccess();
}

}  // namespace requesttest
