#pragma once
// The feedback test scene with a logged-in session and the real network controller over a scripted
// transport: tests read the game actions a screen sent and hand server replies to the dispatch pass.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FeedbackFixture.h"
#include "engine/testing/ScriptedHttp.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

class ServerFeedbackFixture : public FeedbackFixture {
protected:
    struct SentAction {
        int id = 0;
        std::optional<pbdson::CommonVector> payload;  // when the data reads as a CommonVector
    };

    void SetUp() override {
        FeedbackFixture::SetUp();
        http = std::make_unique<engine::testing::ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        net = context.dataSender->m_NetworkController.get();
        ASSERT_NE(net, nullptr);
        net->m_UrlGameServer = "http://game.test";
    }
    void TearDown() override {
        FeedbackFixture::TearDown();
        http.reset();
    }

    // Every game action the batches sent so far carried, in order.
    std::vector<SentAction> SentActions() const {
        std::vector<SentAction> sent;
        for (const auto& request : http->Requests()) {
            auto body = NetworkController::ParsePb<pbdson::RequestData>(&request.body);
            if (!body) continue;
            for (const auto& action : body->actions()) {
                SentAction s{action.actionId(), std::nullopt};
                if (action.data())
                    if (auto v = NetworkController::ParsePb<pbdson::CommonVector>(*action.data()))
                        s.payload = *v;
                sent.push_back(std::move(s));
            }
        }
        return sent;
    }
    // The ids of every game action sent so far, in order.
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const auto& s : SentActions()) ids.push_back(s.id);
        return ids;
    }
    // How many game actions of the id were sent so far.
    int CountSent(int actionId) const {
        int n = 0;
        for (const auto& s : SentActions()) n += s.id == actionId;
        return n;
    }
    // The payloads of the sent actions of one id, in order.
    std::vector<pbdson::CommonVector> SentPayloads(int actionId) const {
        std::vector<pbdson::CommonVector> payloads;
        for (auto& s : SentActions())
            if (s.id == actionId && s.payload) payloads.push_back(std::move(*s.payload));
        return payloads;
    }
    // A server reply handed to the next dispatch pass, which the next frame runs.
    void Deliver(int eventId, engine::Bytes data) { Deliver(nettest::Action(eventId, std::move(data))); }
    // An action without a payload.
    void Deliver(int eventId) {
        pbdson::PbAction action;
        action.set_actionId(eventId);
        Deliver(std::move(action));
    }
    void Deliver(pbdson::PbAction action) {
        net->QueueReceivedAction(std::move(action));
        RunFrames(1);
    }

    std::unique_ptr<engine::testing::ScriptedHttp> http;
    NetworkController* net = nullptr;
};
