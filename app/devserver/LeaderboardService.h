#pragma once
// The stand-in leaderboard web service, from dataDir/devserver/events/leaderboard.json: the
// leaderboard kinds ("eventList") and, per kind id under "boards", its players best first, where the
// sample player (id and name of player.json's "user") stands at "selfPosition" with "selfScore" and
// "selfLikes" when the board gives one. Plain JSON replies, without the event envelope:
//   GET /events/type/8/serverId/{serverId}/userId/{userId}               {"eventList": [...]} (7897)
//   GET /events/leaderBoard/{serverId}/userId/{userId}/eventId/{eventId}  {"list": [...], "maxLike",
//       "likeRemain", "likeRemainDesc"} (7898); an unknown kind has an empty "list"
// A request whose session ("gsession" header) is not the player's gets 403 and "{}".
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace httplib {
class Server;
}

namespace devserver {

class SessionBook;

class LeaderboardService {
public:
    explicit LeaderboardService(const std::filesystem::path& dataDir);

    std::string Kinds() const;
    std::string Board(int eventId) const;

private:
    nlohmann::json m_root = nlohmann::json::object();
    int64_t m_selfId = 0;
    std::string m_selfName;
};

// Added before the event service's routes, whose list route would take the kinds' path.
void AddLeaderboardRoutes(httplib::Server& server, std::shared_ptr<const LeaderboardService> board,
                          std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
