/*
 * Registers two handlers: one decodes a batch of protobuf actions and answers each from the
 * developer state that claims its id, the other returns the log of received requests. Both lambdas
 * hold a shared pointer to the same states, which keeps them alive as long as the server has the
 * handlers. Loading happens before registration and needs no lock; afterwards the handlers use the
 * states under the mutex, since httplib serves requests from several threads.
 */
#include "DevRoutes.h"

#include <httplib.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "DevBattleLogState.h"
#include "DevTestGameState.h"
#include "DevLiveStreamState.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;

// Answer does not lock, so the caller must hold the mutex; it is not recursive, and locking again
// inside would deadlock.
struct DevStates {
    std::mutex mutex;
    json requests = json::array();
    DevBattleLogState battleLog;
    DevTestGameState testGame;
    DevLiveStreamState liveStream;

    // One dispatch line per developer state.
    std::optional<BagState::Reply> Answer(int actionId, const std::vector<int64_t>& asked,
                                          const std::vector<uint8_t>& request) {
        if (DevBattleLogState::Answers(actionId)) return battleLog.Answer(actionId, asked, request);
        if (DevTestGameState::Answers(actionId)) return testGame.Answer(actionId, asked, request);
        if (DevLiveStreamState::Answers(actionId)) return liveStream.Answer(actionId, asked, request);
        return std::nullopt;
    }
};

// Bytes that do not decode give an empty list, not an error. States whose actions use another
// message read the raw bytes instead.
std::vector<int64_t> AskedNumbers(const std::vector<uint8_t>& request) {
    if (request.empty()) return {};
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(request);
    return v ? v->aLong() : std::vector<int64_t>{};
}

}  // namespace

void AddDevRoutes(httplib::Server& server, const Config& config) {
    auto states = std::make_shared<DevStates>();
    if (!config.dataDir.empty()) states->battleLog.Load(config.dataDir);
    if (!config.dataDir.empty()) states->liveStream.Load(config.dataDir);

    server.Get("/_dev/requests", [states](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(states->mutex);
        res.set_content(states->requests.dump(), "application/json");
    });

    server.Put(R"(/dev/i/([^/]+)/([^/]+))", [states](const httplib::Request& req, httplib::Response& res) {
        auto request = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(
            std::span(reinterpret_cast<const uint8_t*>(req.body.data()), req.body.size()));
        json record = {{"path", req.path}, {"actions", json::array()}, {"headers", json::object()}};
        // JSON keys are unique, so a header sent twice leaves one value.
        for (const auto& [name, value] : req.headers) record["headers"][name] = value;
        // Held to the end of the handler, so the actions of two batches never interleave.
        std::lock_guard lock(states->mutex);
        // An unreadable body is logged too, with empty actions and no session.
        if (!request) {
            states->requests.push_back(std::move(record));
            res.status = 400;
            res.set_content("not a RequestData", "text/plain");
            return;
        }
        record["session"] = request->session();
        pbdson::ResponseData response;
        for (const pbdson::PbAction& asked : request->actions()) {
            record["actions"].push_back(asked.actionId());
            const std::vector<uint8_t> bytes = pbdson::ToBytes(asked.data()).value_or(pbdson::Bytes{});
            pbdson::PbAction reply;
            // The asked id is the default; a state may replace it, as a refusal does with the push
            // id.
            reply.set_actionId(asked.actionId());
            if (auto answer = states->Answer(asked.actionId(), AskedNumbers(bytes), bytes)) {
                reply.set_actionId(answer->actionId);
                if (!answer->payload.empty()) reply.set_data(std::move(answer->payload));
            }
            response.aAction().push_back(std::move(reply));
        }
        // The record is moved away here, so it must be complete by now.
        states->requests.push_back(std::move(record));
        auto body = pbdson::PbMethodSerializer::SerializeToBytes(response);
        res.set_content(body ? std::string(body->begin(), body->end()) : std::string(), "application/octet-stream");
    });
}

}  // namespace devserver
