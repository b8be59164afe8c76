#include "GameServer.h"

#include <httplib.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "AccountActions.h"
#include "BattleReplies.h"
#include "Connection.h"
#include "EventService.h"
#include "EventServiceKvDaily.h"
#include "EventServiceKvReward.h"
#include "EventServiceLunar.h"
#include "EventServiceTravel.h"
#include "EventServicePacks.h"
#include "LeaderboardService.h"
#include "Fixtures.h"
#include "HubReplies.h"
#include "PlayerState.h"
#include "SamplePlayer.h"
#include "StoreRoutes.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<std::vector<uint8_t>> ParseHexPayload(std::string_view text) {
    std::vector<uint8_t> bytes;
    int high = -1;
    bool comment = false;
    for (char c : text) {
        if (comment) {
            comment = c != '\n';
            continue;
        }
        if (c == '#') {
            comment = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<uint8_t>(high << 4 | digit));
            high = -1;
        }
    }
    if (high >= 0) return std::nullopt;
    return bytes;
}

namespace {

enum class Fault { None, Refuse, Stall, Reset, Truncate, Garbage, Empty };

struct FaultName {
    const char* name;
    Fault fault;
};

constexpr FaultName kFaults[] = {
    {"none", Fault::None},   {"refuse", Fault::Refuse},     {"stall", Fault::Stall},
    {"reset", Fault::Reset}, {"truncate", Fault::Truncate}, {"garbage", Fault::Garbage},
    {"empty", Fault::Empty},
};

// Longer than the client's 15 s time-out.
constexpr auto kStallTime = std::chrono::seconds(20);

// Starts with a byte whose wire type (6) no protocol message uses, so no reader takes it.
constexpr std::string_view kGarbage = "not a protocol message\xff\xff";

struct FaultState {
    std::mutex mutex;
    std::condition_variable changed;
    Fault fault = Fault::None;
    uint64_t serial = 0;  // grows with every switch; a stall ends when it moves
};

std::optional<Fault> FaultByName(std::string_view name) {
    for (const auto& f : kFaults)
        if (name == f.name) return f.fault;
    return std::nullopt;
}

// The payload of a fixture file; nullopt when the file is missing or is not whole hex bytes.
std::optional<pbdson::Bytes> ReadPayload(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseHexPayload(text);
}

std::string ReplyBody(const pbdson::RequestData& request, const std::filesystem::path& fixtures,
                      const SamplePlayer* player, AccountActions& account, PlayerState* kept,
                      EventService* events) {
    pbdson::ResponseData response;
    // The new-event notice, when switched on, goes ahead of the next answer.
    if (auto notice = events && !request.actions().empty() ? events->TakeNoticePush() : std::nullopt) {
        pbdson::CommonVector text;
        text.aString() = {*notice};
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(text);
        pbdson::PbAction push;
        push.set_actionId(EventService::kNoticePush);
        if (bytes) push.set_data(std::move(*bytes));
        response.aAction().push_back(std::move(push));
    }
    for (const pbdson::PbAction& asked : request.actions()) {
        if (kept) kept->Record(asked.actionId());
        if (player && player->IsDropped(asked.actionId())) continue;
        pbdson::PbAction reply;
        reply.set_actionId(asked.actionId());
        if (auto live = kept ? kept->Answer(asked.actionId(), asked.data().value_or(pbdson::Bytes{}))
                             : std::nullopt) {
            for (auto& [id, payload] : live->ahead) {
                pbdson::PbAction push;
                push.set_actionId(id);
                push.set_data(std::move(payload));
                response.aAction().push_back(std::move(push));
            }
            reply.set_actionId(live->actionId);
            if (!live->payload.empty()) reply.set_data(std::move(live->payload));
            for (auto& [id, payload] : live->after) {
                response.aAction().push_back(std::move(reply));
                reply = pbdson::PbAction();
                reply.set_actionId(id);
                reply.set_data(std::move(payload));
            }
        } else if (auto own = player ? player->Payload(asked.actionId()) : std::nullopt) {
            reply.set_data(std::move(*own));
        } else if (auto mine = account.Payload(asked.actionId(), asked.data())) {
            if (!mine->empty()) reply.set_data(std::move(*mine));
        } else if (auto battle = BattleReplies::Payload(fixtures, asked.actionId())) {
            reply.set_data(std::move(*battle));
        } else if (auto hub = HubReplies::Payload(fixtures, asked.actionId())) {
            reply.set_data(std::move(*hub));
        } else if (!fixtures.empty()) {
            if (auto payload = ReadPayload(fixtures / (std::to_string(asked.actionId()) + ".hex")))
                reply.set_data(std::move(*payload));
        }
        response.aAction().push_back(std::move(reply));
    }
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(response);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

void AddGameServerRoutes(httplib::Server& server, const Config& config) {
    auto state = std::make_shared<FaultState>();
    std::filesystem::path fixtures =
        config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/game";
    // The sample player answers the login and the initial load; the hex fixtures answer the rest.
    std::shared_ptr<const SamplePlayer> player;
    if (!config.dataDir.empty()) {
        std::string error;
        player = SamplePlayer::Load(config.dataDir / "devserver/player" / config.playerFile, &error);
        if (!player) std::cerr << "devserver: no sample player: " << error << "\n";
    }
    // What the requests change, kept while the server runs.
    std::shared_ptr<PlayerState> kept;
    if (!config.dataDir.empty()) {
        std::string error;
        kept = PlayerState::Load(config.dataDir, config.playerFile, &error);
        if (!kept) std::cerr << "devserver: no kept player state: " << error << "\n";
    }
    AddStoreRoutes(server, kept);
    auto events = std::make_shared<EventService>(
        config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events", kept);
    AddLeaderboardRoutes(server, std::make_shared<LeaderboardService>(config.dataDir), config.sessions);
    AddEventRoutes(server, events, config.sessions);
    AddTravelRoutes(server, config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events",
                    kept, config.sessions);
    AddLunarRoutes(server, config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events",
                   kept, config.sessions);
    AddKvRewardRoutes(server, config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events",
                      kept, config.sessions);
    AddKvDailyRoutes(server, config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events",
                     kept, config.sessions);
    AddPackEventRoutes(server,
                       std::make_shared<EventServicePacks>(
                           config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events", kept),
                       config.sessions);
    // GET /_player/requests: the action ids asked so far, in order, comma-separated.
    server.Get("/_player/requests", [kept](const httplib::Request&, httplib::Response& res) {
        std::string text;
        if (kept)
            for (int id : kept->RecordedActions()) text += (text.empty() ? "" : ",") + std::to_string(id);
        res.set_content(text, "text/plain");
    });

    // POST /_player/arena/{newbie|normal|push}: the arenas' switches (ArenaState.h).
    server.Post(R"(/_player/arena/(newbie|normal|push))", [kept](const httplib::Request& req,
                                                                 httplib::Response& res) {
        if (!kept) {
            res.status = 404;
            return;
        }
        const std::string word = req.matches[1].str();
        if (word == "push")
            kept->ArmArenaPushes();
        else
            kept->SetArenaNewbie(word == "newbie");
        res.status = 204;
    });

    // POST /_player/guild/{0-3|none}: the player joins the sample guild at that position, or leaves it;
    // POST /_player/pelk/{n}: the player is given n Pelk (PlayerState.h). Switches for tests.
    server.Post(R"(/_player/guild/([0-3]|none))", [kept](const httplib::Request& req, httplib::Response& res) {
        if (!kept) {
            res.status = 404;
            return;
        }
        const std::string word = req.matches[1].str();
        kept->JoinSampleGuild(word == "none" ? -1 : std::stoi(word));
        res.status = 204;
    });
    server.Post(R"(/_player/pelk/([0-9]{1,9}))", [kept](const httplib::Request& req, httplib::Response& res) {
        if (!kept) {
            res.status = 404;
            return;
        }
        kept->GrantEventReward({12, std::stoll(req.matches[1].str())});
        res.status = 204;
    });

    // POST /_player/allstars/{1|2|3|push}: the all-stars league's status, or its record push armed.
    server.Post(R"(/_player/allstars/([123]|push))", [kept](const httplib::Request& req, httplib::Response& res) {
        if (!kept) {
            res.status = 404;
            return;
        }
        const std::string word = req.matches[1].str();
        if (word == "push")
            kept->ArmAllStarsPush();
        else
            kept->SetAllStarsStatus(std::stoi(word));
        res.status = 204;
    });

    server.Post(R"(/_fault/([a-z]+))", [state](const httplib::Request& req, httplib::Response& res) {
        auto fault = FaultByName(req.matches[1].str());
        if (!fault) {
            res.status = 404;
            res.set_content("unknown fault mode", "text/plain");
            return;
        }
        {
            std::lock_guard lock(state->mutex);
            state->fault = *fault;
            ++state->serial;
        }
        state->changed.notify_all();
        res.status = 204;
    });

    // POST /_player/drop/{id,id,...|none}: the sample player's answers to these actions are left out.
    server.Post(
        R"(/_player/drop/([0-9,]+|none))", [player](const httplib::Request& req, httplib::Response& res) {
            if (!player) {
                res.status = 404;
                return;
            }
            std::set<int> ids;
            const std::string list = req.matches[1].str();
            if (list != "none") {
                size_t start = 0;
                while (start < list.size()) {
                    const size_t comma = list.find(',', start);
                    const size_t length = comma == std::string::npos ? std::string::npos : comma - start;
                    const std::string word = list.substr(start, length);
                    int id = 0;
                    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), id);
                    if (ec != std::errc() || end != word.data() + word.size()) {
                        res.status = 400;
                        return;
                    }
                    ids.insert(id);
                    if (comma == std::string::npos) break;
                    start = comma + 1;
                }
            }
            player->SetDropped(std::move(ids));
            res.status = 204;
        });

    auto account = std::make_shared<AccountActions>(player ? player->Gold() : 0);
    AddAccountLinkRoutes(server);
    server.Put(R"(/i/([^/]+)/([^/]+))", [state, fixtures, player, account, kept, events](
                                            const httplib::Request& req, httplib::Response& res) {
        Fault fault;
        {
            std::unique_lock lock(state->mutex);
            if (state->fault == Fault::Stall) {
                uint64_t serial = state->serial;
                if (!state->changed.wait_for(lock, kStallTime, [&] { return state->serial != serial; })) {
                    res.status = 503;
                    return;
                }
            }
            // A stall ended by a switch answers as the new mode says.
            fault = state->fault;
        }
        switch (fault) {
            case Fault::Refuse:
                ShutDownConnection(req);
                return;
            case Fault::Stall:
                res.status = 503;
                return;
            case Fault::Garbage:
                res.set_content(std::string(kGarbage), "application/octet-stream");
                return;
            default:
                break;
        }

        auto request = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(
            std::span(reinterpret_cast<const uint8_t*>(req.body.data()), req.body.size()));
        if (!request) {
            res.status = 400;
            res.set_content("not a RequestData", "text/plain");
            return;
        }
        std::string body = ReplyBody(fault == Fault::Empty ? pbdson::RequestData() : *request, fixtures,
                                     player.get(), *account, kept.get(), events.get());
        if (fault == Fault::Truncate && !body.empty()) body.pop_back();
        if (fault == Fault::Reset) {
            auto shared = std::make_shared<std::string>(std::move(body));
            res.set_content_provider(shared->size(), "application/octet-stream",
                                     [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 0) sink.write(shared->data(), shared->size() / 2);
                                         return false;
                                     });
            return;
        }
        res.set_content(std::move(body), "application/octet-stream");
    });
}

}  // namespace devserver
