#pragma once
// The stand-in event web service, from dataDir/devserver/events: lists.json holds the event list of each
// list type ("1", "2", ...), template_<id>.json the detail of every event of that template and
// event_<id>.json that of one event (ahead of its template's). Claims and horn purchases change the kept
// sample player and are remembered while the server runs. Every reply is the service's JSON envelope
// {"status", "desc", "detail"}.
//   GET /events/type/{type}/serverId/{serverId}/userId/{userId}  the list (8000)
//   GET /events/detail/{eventId}                                 the detail (8001, and 8004 reloads)
//   GET /events/claim/{eventId}/{row}                            a row's reward (8002): status 0 with the
//       received records as "detail", 2 when the row is not reached or still counting down, 3 when
//       already claimed
//   GET /events/horn/{eventId}?times=N                           N horns for the event's "hornPrice"
//       each (8013); status 4 when the player cannot pay
//   GET /events/statue/{eventId}/{statue}/{on|roll|take}        the pray event's statues (8011, 8012):
//       unlock for "activateCost", roll the offer again for "refreshCost", take the offer for the
//       statue's "exchangeCost" (three times at most); status 2 when the statue cannot do it, 4 when
//       the player cannot pay (EventServiceBroken.cpp)
//   GET /events/heroes/{eventId}/{offer}?items=[5,id,...]       the hero exchange (8002): the heroes
//       leave the kept player (their gear to the bag) for the offer's "toItem"; status 2 when the
//       selection does not meet the offer or names a hero the player does not own
//   POST /_events/notice/{on|off}                                push 7 (the new-event notice of
//       notice.json) ahead of the next game reply, once
// A request whose session (its "sessionId" query value, else the "gsession" header) is not the player's
// gets status 1 with a "desc".
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace devserver {

class PlayerState;
class SessionBook;

class EventService {
public:
    static constexpr int kNoticePush = 7;

    EventService(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept);

    std::string List(int type) const;
    std::string Detail(int eventId) const;
    std::string Claim(int eventId, int row);
    std::string BuyHorns(int eventId, int64_t times);
    std::string Statue(int eventId, int statue, const std::string& action);
    std::string ExchangeHeroes(int eventId, int offer, const std::string& items);
    // The newer host's shelter exchange (EventServiceKvShelter.cpp).
    std::string ShelterExchange(int eventId, int offer, const std::string& items);

    void SetNoticePush(bool on);
    // The notice's JSON text when the push is on, once per switch.
    std::optional<std::string> TakeNoticePush();

    static std::string Envelope(int status, const std::string& desc, const std::string& detail = "");

    using Answer = std::function<std::string(const httplib::Request&)>;
    // A route handler that answers only the player's session (the "sessionId" query value, else the
    // "gsession" header); anyone else gets status 1.
    static std::function<void(const httplib::Request&, httplib::Response&)> Guarded(
        std::shared_ptr<const SessionBook> sessions, Answer answer);
    // The numbers of a row's list text (a string holding a JSON array); none for anything else.
    static std::vector<int64_t> ListNumbers(const nlohmann::json& row, const char* key);
    // The kept sample player the actions change.
    std::shared_ptr<PlayerState> Kept() const { return m_kept; }

private:
    // The template of the event (from the lists); 0 when no list holds it.
    int TemplateOf(int eventId) const;
    const nlohmann::json* DetailOf(int eventId) const;
    // What the kept state changes in a detail: the statues, the broken-space stage.
    void PatchKept(int eventId, nlohmann::json& detail) const;

    nlohmann::json m_lists = nlohmann::json::object();
    std::vector<std::pair<int, nlohmann::json>> m_details;       // by template
    std::vector<std::pair<int, nlohmann::json>> m_eventDetails;  // by event id
    std::string m_notice;
    std::shared_ptr<PlayerState> m_kept;

    mutable std::mutex m_mutex;
    std::set<std::pair<int, int>> m_claimed;  // (event id, row id)
    bool m_noticeOn = false;
    struct StatueState {
        bool unlocked = false;
        int roll = 0, taken = 0;
    };
    std::map<std::pair<int, int>, StatueState> m_statues;  // (event id, statue)
};

// The statue and hero exchange routes (EventServiceBroken.cpp); AddEventRoutes adds them.
void AddStatueAndHeroRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                            std::shared_ptr<const SessionBook> sessions);

// The newer host's shelter and Easter routes (EventServiceKvShelter.cpp); AddEventRoutes adds them.
void AddKvShelterRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                        std::shared_ptr<const SessionBook> sessions);

void AddEventRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                    std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
