/*
 * Loads the trip descriptions once at construction and never changes them afterwards, so lookups
 * read them without the lock. What a player changes lives beside them: progress per trip and
 * claimed (trip, row) pairs, both read and written under the mutex. Trip overlays that state on a
 * copy of the description, Move advances the progress, and Chest checks a row's threshold against
 * it. Nothing here writes the progress or claims back to disk, so a new instance begins again from
 * the file's "progress" values.
 */
#include "EventServiceTravel.h"

#include <httplib.h>

#include <charconv>
#include <fstream>

#include "EventService.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

// Anything but a JSON integer counts as 0: a missing key, a float such as 2.5 or a quoted "7".
int64_t Number(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

const auto Numbers = &EventService::ListNumbers;

// The whole text has to be a number that fits an int: "12" gives 12, while "12a" or a run of
// digits too long for an int gives 0.
int ParseId(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

EventServiceTravel::EventServiceTravel(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept)
    : m_kept(std::move(kept)) {
    std::ifstream in(folder / "travel.json");
    if (!in) return;
    // Parsing with exceptions off yields a discarded value for broken JSON, which fails the
    // is_object test; the trips then stay empty and each request is answered with status 2.
    Json file = Json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains("trips") || !file["trips"].is_object()) return;
    m_trips = file["trips"];
    for (const auto& [id, trip] : m_trips.items()) m_progress[ParseId(id)] = static_cast<int>(Number(trip, "progress"));
}

const Json* EventServiceTravel::TripOf(int tripId) const {
    auto it = m_trips.find(std::to_string(tripId));
    return it != m_trips.end() && it->is_object() ? &*it : nullptr;
}

// The highest threshold marks the trip's end, whatever the order of the rows; a trip without a
// list ends at 0.
int EventServiceTravel::LastThreshold(const Json& trip) const {
    int last = 0;
    if (trip.contains("list") && trip["list"].is_array())
        for (const Json& row : trip["list"]) last = std::max(last, static_cast<int>(Number(row, "threshold")));
    return last;
}

std::string EventServiceTravel::Trip(int tripId) const {
    const Json* found = TripOf(tripId);
    if (!found) return EventService::Envelope(2, "No such trip");
    Json trip = *found;
    std::lock_guard lock(m_mutex);
    const int progress = m_progress.count(tripId) ? m_progress.at(tripId) : 0;
    trip["status"] = 0;
    trip["desc"] = trip.value("desc", "");
    trip["progress"] = progress;
    // A claimed row's "urlReward" is overwritten with "x" in the reply's copy only, so the link
    // from the file is back once the trip starts over.
    if (trip.contains("list") && trip["list"].is_array())
        for (Json& row : trip["list"])
            if (m_claimed.count({tripId, static_cast<int>(Number(row, "id"))})) row["urlReward"] = "x";
    return trip.dump();
}

std::string EventServiceTravel::Move(int tripId) {
    const Json* trip = TripOf(tripId);
    if (!trip || !m_kept) return EventService::Envelope(2, "No such trip");
    std::lock_guard lock(m_mutex);
    // Payment comes before any change, so a refused move leaves progress and claims as they were.
    auto spent = m_kept->SpendEventPrice(Numbers(*trip, "movePrice"), 1);
    if (!spent) return EventService::Envelope(4, "Not enough gems");
    int& progress = m_progress[tripId];
    const int last = LastThreshold(*trip);
    // A trip at its last chest starts over.
    if (progress >= last) {
        // Claims go together with the progress; if they were kept, the chests of the next round
        // would answer as already claimed.
        progress = 0;
        std::erase_if(m_claimed, [tripId](const auto& c) { return c.first == tripId; });
    }
    // A move walks at least one node and stops at the last chest. With the end at 20 and a step of
    // 6, progress 18 becomes 20, and the move after that resets to 0 and lands on 6.
    progress = std::min(last, progress + static_cast<int>(std::max<int64_t>(1, Number(*trip, "step"))));
    std::vector<int64_t> received = std::move(*spent);
    const std::vector<int64_t> granted = m_kept->GrantEventReward(Numbers(*trip, "moveReward"));
    received.insert(received.end(), granted.begin(), granted.end());
    return EventService::Envelope(0, "", Json(received).dump());
}

std::string EventServiceTravel::Chest(int tripId, int row) {
    const Json* trip = TripOf(tripId);
    const Json* chest = nullptr;
    if (trip && trip->contains("list") && (*trip)["list"].is_array())
        for (const Json& r : (*trip)["list"])
            if (Number(r, "id") == row) chest = &r;
    if (!chest) return EventService::Envelope(2, "No such chest");
    std::lock_guard lock(m_mutex);
    // Checking and recording the claim under one lock keeps two simultaneous requests from both
    // getting the reward.
    if (m_claimed.count({tripId, row})) return EventService::Envelope(3, "Already claimed");
    if (m_progress[tripId] < Number(*chest, "threshold")) return EventService::Envelope(2, "Not reached yet");
    m_claimed.insert({tripId, row});
    const std::vector<int64_t> granted = m_kept ? m_kept->GrantEventReward(Numbers(*chest, "reward")) : std::vector<int64_t>{};
    return EventService::Envelope(0, "", Json(granted).dump());
}

void AddTravelRoutes(httplib::Server& server, const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept,
                     std::shared_ptr<const SessionBook> sessions) {
    auto travel = std::make_shared<EventServiceTravel>(folder, std::move(kept));
    auto guarded = [sessions](EventService::Answer answer) { return EventService::Guarded(sessions, std::move(answer)); };
    // The route patterns let only digits through, so a 0 from ParseId means either a literal zero
    // or a number too large for an int.
    auto id = [](const httplib::Request& req, int i) { return ParseId(req.matches[i].str()); };
    server.Get(R"(/events/trip/([0-9]+))",
               guarded([travel, id](const httplib::Request& req) { return travel->Trip(id(req, 1)); }));
    server.Get(R"(/events/trip/([0-9]+)/move)",
               guarded([travel, id](const httplib::Request& req) { return travel->Move(id(req, 1)); }));
    server.Get(R"(/events/trip/([0-9]+)/chest/([0-9]+))", guarded([travel, id](const httplib::Request& req) {
                   return travel->Chest(id(req, 1), id(req, 2));
               }));
}

}  // namespace devserver
