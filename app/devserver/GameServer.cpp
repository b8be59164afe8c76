/*
 * Registers the HTTP routes of the development server on an httplib server. A PUT to /i/ carries a
 * serialized request whose actions ReplyBody answers one after another, each from the source that
 * claimed its id in the AnswerBook built at start. The /_fault/ and /_player/ routes change shared
 * state that later PUTs read: the fault mode, the set of dropped actions and the kept player. The
 * handlers share ownership of that state, since they run long after AddGameServerRoutes has
 * returned. The book must be built after the kept player is loaded, because a player that failed
 * to load claims nothing.
 */
#include "GameServer.h"

#include <httplib.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "AccountActions.h"
#include "ActionOwners.h"
#include "Connection.h"
#include "EventService.h"
#include "EventServiceKvDaily.h"
#include "EventServiceKvReward.h"
#include "EventServiceLunar.h"
#include "EventServicePacks.h"
#include "EventServiceTravel.h"
#include "Fixtures.h"
#include "HubReplies.h"
#include "LeaderboardService.h"
#include "PlayerState.h"
#include "StateTables.h"
#include "StoreRoutes.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Reads hex digits in pairs, skipping white space and everything from # to the end of the line.
// "0a 1F # note" gives the bytes 10 and 31. Text without digits gives an empty vector, which
// differs from the nullopt of a bad character or an odd number of digits.
std::optional<std::vector<uint8_t>> ParseHexPayload(std::string_view text) {
    std::vector<uint8_t> bytes;
    // Holds the first digit of a pair until the second arrives, -1 when none is waiting; white
    // space or a comment may stand between the two.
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
            // The shift binds tighter than the or: digits 1 and f give 16 | 15 = 31.
            bytes.push_back(static_cast<uint8_t>(high << 4 | digit));
            high = -1;
        }
    }
    if (high >= 0) return std::nullopt;
    return bytes;
}

namespace {

// Refuse, Stall and Garbage are settled before the request is parsed. Empty answers as if no
// action had been asked, Truncate drops the last byte of the finished body, and Reset breaks off
// halfway through it.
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

// Shared by the switch route and the PUT handler; the mutex guards both fault and serial. The
// serial lets a waiting request notice a switch even when the mode chosen is the same again.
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

// The actions a test has the server leave out of its replies (a server that answers part of a batch).
class DroppedActions {
public:
    // Replaces the whole set, so an empty one ends the dropping. The lock is needed because
    // httplib serves requests on several threads.
    void Set(std::set<int> ids) {
        std::lock_guard lock(m_mutex);
        m_ids = std::move(ids);
    }
    bool Has(int actionId) const {
        std::lock_guard lock(m_mutex);
        return m_ids.count(actionId) > 0;
    }

private:
    mutable std::mutex m_mutex;
    std::set<int> m_ids;
};

// The payload of a fixture file; nullopt when the file is missing or is not whole hex bytes.
std::optional<pbdson::Bytes> ReadPayload(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseHexPayload(text);
}

// Where the answers of each action come from: its one owner, claimed at start (ActionOwners.h).
enum class Source { Kept, Account, Hub, Fixture };

// Filled once at start and then shared as const, which is why the handlers read it without a lock.
struct AnswerBook {
    ActionOwners owners;
    std::map<int, Source> sources;
    std::map<int, pbdson::Bytes> fixtures;  // the hex payloads of the game folder

    void Claim(const std::string& owner, const std::vector<int>& ids, Source source) {
        // Runs first, so that a conflict throws before sources is changed.
        owners.Claim(owner, ids);
        for (int id : ids) sources[id] = source;
    }
    std::optional<Source> SourceOf(int actionId) const {
        auto it = sources.find(actionId);
        return it == sources.end() ? std::nullopt : std::optional<Source>(it->second);
    }
};

// The whole text must be a number that fits an int: "96" gives 96, while "96a" and empty text give
// nullopt.
std::optional<int> ActionIdOf(std::string_view text) {
    int id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc() && end == text.data() + text.size() ? std::optional<int>(id) : std::nullopt;
}

// The action id a fixture file names ("96.hex"), nullopt for another name.
std::optional<int> FileActionId(const std::filesystem::path& file, const std::string& extension) {
    return file.extension() == extension ? ActionIdOf(file.stem().string()) : std::nullopt;
}

// Every owner of the data folder claims its actions; throws ActionOwners::Conflict on a second claim.
std::shared_ptr<const AnswerBook> MakeAnswerBook(const std::filesystem::path& dataDir, bool kept) {
    auto book = std::make_shared<AnswerBook>();
    if (kept) {
        // The player's parts claim into a separate book first. Regrouping their ids by owner keeps
        // the owner names when they enter the shared book as Kept.
        ActionOwners parts;
        PlayerState::ClaimActions(parts);
        std::map<std::string, std::vector<int>> byOwner;
        for (const auto& [id, owner] : parts.All()) byOwner[owner].push_back(id);
        for (const auto& [owner, ids] : byOwner) book->Claim(owner, ids, Source::Kept);
    }
    book->Claim("account actions", AccountActions::Actions(), Source::Account);
    if (dataDir.empty()) return book;
    std::error_code ec;
    if (auto hub = StateTables::ReadJson(dataDir / "devserver/player/hub.json"); hub.is_object()) {
        std::vector<int> ids;
        // Keys that are not plain numbers are skipped and claim nothing.
        for (const auto& [key, value] : hub.items())
            if (auto id = ActionIdOf(key)) ids.push_back(*id);
        book->Claim("player/hub.json", ids, Source::Hub);
    }
    // With the error code a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "devserver/game", ec))
        if (auto id = FileActionId(entry.path(), ".hex")) {
            book->Claim("game/" + entry.path().filename().string(), {*id}, Source::Fixture);
            // The id is claimed even if the file's hex cannot be read; the action then gets an
            // answer without data.
            if (auto payload = ReadPayload(entry.path())) book->fixtures[*id] = std::move(*payload);
        }
    return book;
}

// Builds the serialized answer to one request, in the order the actions were asked. The kept
// player and the event service may be null. An action nobody can answer still gets an entry with
// its own id and no data, unless it is dropped.
std::string ReplyBody(const pbdson::RequestData& request, const std::filesystem::path& fixtures,
                      const AnswerBook& book, const DroppedActions& dropped, AccountActions& account,
                      PlayerState* kept, EventService* events) {
    pbdson::ResponseData response;
    // The new-event notice, when switched on, goes ahead of the next answer.
    if (auto notice = events && !request.actions().empty() ? events->TakeNoticePush() : std::nullopt) {
        // TakeNoticePush is not asked when the request holds no actions, so a request answered
        // under Fault::Empty leaves the notice for later.
        pbdson::CommonVector text;
        text.aString() = {*notice};
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(text);
        pbdson::PbAction push;
        push.set_actionId(EventService::kNoticePush);
        if (bytes) push.set_data(std::move(*bytes));
        response.aAction().push_back(std::move(push));
    }
    for (const pbdson::PbAction& asked : request.actions()) {
        // Recorded before the drop check, so dropped actions still show in the list of requests.
        if (kept) kept->Record(asked.actionId());
        if (dropped.Has(asked.actionId())) continue;
        pbdson::PbAction reply;
        reply.set_actionId(asked.actionId());
        // An unclaimed id falls through to Fixture, where the lookup finds nothing and the reply
        // stays empty.
        switch (book.SourceOf(asked.actionId()).value_or(Source::Fixture)) {
            case Source::Kept: {
                // Data that cannot be decoded reaches the player as empty bytes.
                auto live = kept ? kept->Answer(asked.actionId(),
                                                pbdson::ToBytes(asked.data()).value_or(pbdson::Bytes{}))
                                 : std::nullopt;
                if (!live) break;
                for (auto& [id, payload] : live->ahead) {
                    pbdson::PbAction push;
                    push.set_actionId(id);
                    push.set_data(std::move(payload));
                    response.aAction().push_back(std::move(push));
                }
                // The id may differ from the one asked, as with a refusal sent as push 1.
                reply.set_actionId(live->actionId);
                if (!live->payload.empty()) reply.set_data(std::move(live->payload));
                // Each round sends the action held in reply and puts the next one in its place;
                // the last one goes out with the push shared by all sources below the switch. An
                // answer A followed by B and C sends A and B here and C there.
                for (auto& [id, payload] : live->after) {
                    response.aAction().push_back(std::move(reply));
                    // The moved-from action is replaced by a fresh one so that nothing of the
                    // previous one lingers.
                    reply = pbdson::PbAction();
                    reply.set_actionId(id);
                    reply.set_data(std::move(payload));
                }
                break;
            }
            case Source::Account:
                if (auto mine = account.Payload(asked.actionId(), pbdson::ToBytes(asked.data()));
                    mine && !mine->empty())
                    reply.set_data(std::move(*mine));
                break;
            case Source::Hub:
                if (auto hub = HubReplies::Payload(fixtures, asked.actionId()))
                    reply.set_data(std::move(*hub));
                break;
            case Source::Fixture:
                if (auto it = book.fixtures.find(asked.actionId()); it != book.fixtures.end())
                    reply.set_data(it->second);
                break;
        }
        response.aAction().push_back(std::move(reply));
    }
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(response);
    // A response that fails to serialize becomes an empty body.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

void AddGameServerRoutes(httplib::Server& server, const Config& config) {
    auto state = std::make_shared<FaultState>();
    std::filesystem::path fixtures =
        config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/game";
    // The sample player as the requests change it while the server runs: the login, the initial lists
    // and every feature answer from it; the fixture files answer the actions it leaves.
    std::shared_ptr<PlayerState> kept;
    if (!config.dataDir.empty()) {
        std::string error;
        kept = PlayerState::Load(config.dataDir, config.playerFile, &error);
        // The server keeps running without the player: its actions are not claimed, the switches
        // answer 404, and fixture files can still answer.
        if (!kept) std::cerr << "devserver: no kept player state: " << error << "\n";
    }
    // A conflict thrown here passes to the caller before any route has been added.
    const auto book = MakeAnswerBook(config.dataDir, kept != nullptr);
    auto dropped = std::make_shared<DroppedActions>();
    AddStoreRoutes(server, kept);
    auto events = std::make_shared<EventService>(
        config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events", kept);
    AddLeaderboardRoutes(server, std::make_shared<LeaderboardService>(config.dataDir), config.sessions);
    AddEventRoutes(server, events, config.sessions);
    AddTravelRoutes(server,
                    config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events",
                    kept, config.sessions);
    AddLunarRoutes(server,
                   config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events",
                   kept, config.sessions);
    AddKvRewardRoutes(server,
                      config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events",
                      kept, config.sessions);
    AddKvDailyRoutes(server,
                     config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events",
                     kept, config.sessions);
    AddPackEventRoutes(
        server,
        std::make_shared<EventServicePacks>(
            config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "devserver/events", kept),
        config.sessions);
    // GET /_player/requests: the action ids asked so far, in order, comma-separated.
    server.Get("/_player/requests", [kept](const httplib::Request&, httplib::Response& res) {
        std::string text;
        // Without a kept player the text is empty.
        if (kept)
            for (int id : kept->RecordedActions()) text += (text.empty() ? "" : ",") + std::to_string(id);
        res.set_content(text, "text/plain");
    });

    // The development switches of the kept player: each a pattern whose first group is the word the
    // action reads; 404 without a kept player, else 204 once the action ran.
    const auto addSwitch = [&server, kept](const char* pattern,
                                           std::function<void(PlayerState&, const std::string&)> action) {
        // Each handler holds its own copies of kept and action, since the route outlives this
        // function; the server reference is used during registration alone.
        server.Post(pattern, [kept, action](const httplib::Request& req, httplib::Response& res) {
            if (!kept) {
                res.status = 404;
                return;
            }
            action(*kept, req.matches[1].str());
            res.status = 204;
        });
    };
    // POST /_player/arena/{newbie|normal|push}: the arenas' switches (ArenaState.h).
    addSwitch(R"(/_player/arena/(newbie|normal|push))", [](PlayerState& player, const std::string& word) {
        if (word == "push")
            player.ArmArenaPushes();
        else
            player.SetArenaNewbie(word == "newbie");
    });
    // POST /_player/guild/{0-3|none}: the player joins the sample guild at that position, or leaves it;
    // POST /_player/pelk/{n}: the player is given n Pelk (PlayerState.h).
    addSwitch(R"(/_player/guild/([0-3]|none))", [](PlayerState& player, const std::string& word) {
        // The pattern admits 0 to 3 or none, so stoi cannot fail; -1 stands for leaving the guild.
        player.JoinSampleGuild(word == "none" ? -1 : std::stoi(word));
    });
    addSwitch(R"(/_player/pelk/([0-9]{1,9}))", [](PlayerState& player, const std::string& word) {
        // Nine digits at most get through the pattern, so stoll cannot overflow.
        player.GrantEventReward({12, std::stoll(word)});
    });
    // POST /_player/allstars/{1|2|3|push}: the all-stars league's status, or its record push armed.
    addSwitch(R"(/_player/allstars/([123]|push))", [](PlayerState& player, const std::string& word) {
        if (word == "push")
            player.ArmAllStarsPush();
        else
            player.SetAllStarsStatus(std::stoi(word));
    });
    // POST /_player/guildwar/{0|1|2}: the guild war's phase of that status starts now.
    addSwitch(R"(/_player/guildwar/([012]))", [](PlayerState& player, const std::string& word) {
        player.SetGuildWarStatus(std::stoi(word));
    });

    server.Post(R"(/_fault/([a-z]+))", [state](const httplib::Request& req, httplib::Response& res) {
        // An unknown word gives 404 and leaves the current mode in place.
        auto fault = FaultByName(req.matches[1].str());
        if (!fault) {
            res.status = 404;
            res.set_content("unknown fault mode", "text/plain");
            return;
        }
        {
            std::lock_guard lock(state->mutex);
            state->fault = *fault;
            // Raised on each switch, even to the mode already set, so that requests held by a
            // stall wake up.
            ++state->serial;
        }
        // Sent after the lock is released, so the woken requests can take the mutex straight away.
        state->changed.notify_all();
        res.status = 204;
    });

    // POST /_player/drop/{id,id,...|none}: the sample player's answers to these actions are left out.
    server.Post(
        R"(/_player/drop/([0-9,]+|none))", [dropped](const httplib::Request& req, httplib::Response& res) {
            // "430,441" gives the set {430, 441}, and "none" leaves it empty, which turns the
            // dropping off.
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
                    // Refuses an empty word, as in "1,,2", and a number too large for int. The set
                    // is stored after the loop, so a refused list leaves the earlier one in force.
                    if (ec != std::errc() || end != word.data() + word.size()) {
                        res.status = 400;
                        return;
                    }
                    ids.insert(id);
                    if (comma == std::string::npos) break;
                    start = comma + 1;
                }
            }
            dropped->Set(std::move(ids));
            res.status = 204;
        });

    auto account = std::make_shared<AccountActions>(kept);
    AddAccountLinkRoutes(server);
    server.Put(R"(/i/([^/]+)/([^/]+))", [state, fixtures, book, dropped, account, kept, events](
                                            const httplib::Request& req, httplib::Response& res) {
        Fault fault;
        {
            std::unique_lock lock(state->mutex);
            if (state->fault == Fault::Stall) {
                uint64_t serial = state->serial;
                // Waiting releases the mutex, so the fault route can switch meanwhile. The
                // predicate compares serials, which also covers spurious wake-ups. With no switch
                // within 20 seconds the answer is 503; a switch to none after 3 seconds lets the
                // request be answered normally.
                if (!state->changed.wait_for(lock, kStallTime, [&] { return state->serial != serial; })) {
                    res.status = 503;
                    return;
                }
            }
            // A stall ended by a switch answers as the new mode says.
            fault = state->fault;
        }
        // Works on the copy taken under the lock, so a switch made from here on affects later
        // requests and not this one.
        switch (fault) {
            case Fault::Refuse:
                ShutDownConnection(req);
                return;
            // Reached when a stall was ended by switching to stall again: the request gets its 503
            // at once instead of waiting another round.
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
        // Applies to the remaining modes too: a body that does not parse gets 400 even under
        // Empty, Truncate or Reset.
        if (!request) {
            res.status = 400;
            res.set_content("not a RequestData", "text/plain");
            return;
        }
        // The actions are carried out here, before Truncate or Reset spoil the body. The player's
        // changes therefore stay although the client gets no usable answer, and a repeated request
        // acts on the changed player.
        std::string body = ReplyBody(fault == Fault::Empty ? pbdson::RequestData() : *request, fixtures,
                                     *book, *dropped, *account, kept.get(), events.get());
        if (fault == Fault::Truncate && !body.empty()) body.pop_back();
        if (fault == Fault::Reset) {
            // The provider runs after this handler has returned, so the body needs an owner the
            // lambda can keep.
            auto shared = std::make_shared<std::string>(std::move(body));
            res.set_content_provider(shared->size(), "application/octet-stream",
                                     [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The full length is announced but half is written, and
                                         // returning false makes httplib give up the transfer: of
                                         // 100 bytes promised, 50 are sent.
                                         if (offset == 0) sink.write(shared->data(), shared->size() / 2);
                                         return false;
                                     });
            return;
        }
        res.set_content(std::move(body), "application/octet-stream");
    });
}

}  // namespace devserver
