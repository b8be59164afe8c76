#pragma once
// The stand-in travel trips of the special events, from dataDir/devserver/events/travel.json: each trip's
// detail (8006) with the progress the kept player reached, moves (8007) priced by "movePrice" that walk
// "step" nodes (an ended trip starts over at node 0), and the chests' claims (8002), once each.
//   GET /events/trip/{tripId}                      the trip's detail
//   GET /events/trip/{tripId}/move                 a move: status 0 with the received records as "detail",
//       4 when the player cannot pay
//   GET /events/trip/{tripId}/chest/{row}          a chest reached: its reward; 2 when not reached, 3 claimed
// Requests without the player's session get status 1.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

namespace httplib {
class Server;
}

namespace devserver {

class PlayerState;
class SessionBook;

class EventServiceTravel {
public:
    EventServiceTravel(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept);

    std::string Trip(int tripId) const;
    std::string Move(int tripId);
    std::string Chest(int tripId, int row);

private:
    const nlohmann::json* TripOf(int tripId) const;
    int LastThreshold(const nlohmann::json& trip) const;

    nlohmann::json m_trips = nlohmann::json::object();
    std::shared_ptr<PlayerState> m_kept;
    mutable std::mutex m_mutex;
    std::map<int, int> m_progress;
    std::set<std::pair<int, int>> m_claimed;  // (trip, row), cleared when the trip starts over
};

void AddTravelRoutes(httplib::Server& server, const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept,
                     std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
