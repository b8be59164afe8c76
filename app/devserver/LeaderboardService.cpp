/*
 * Serves the leaderboard kinds and boards as JSON text built from a file read once at
 * construction. The routes first check the session, then call Kinds or Board, which only read the
 * stored data and put the sample player into the board on each request.
 */
#include "LeaderboardService.h"

#include <httplib.h>

#include "SessionBook.h"
#include "StateTables.h"

namespace devserver {

using Json = nlohmann::json;

LeaderboardService::LeaderboardService(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return;
    // m_root stays an empty object when the file is missing or is no object, so the value() calls
    // below find something they can read and fall back to their defaults.
    Json root = StateTables::ReadJson(dataDir / "devserver/events/leaderboard.json");
    if (root.is_object()) m_root = std::move(root);
    const std::filesystem::path playerFile = dataDir / "devserver/player/player.json";
    const Json player = StateTables::ReadJson(playerFile);
    if (player.is_object() && player.contains("user") && player["user"].is_object()) {
        m_selfId = StateTables::Cell(player["user"], "id");
        m_selfName = StateTables::Field(player["user"], "name", std::string(), playerFile, "user");
    }
}

std::string LeaderboardService::Kinds() const {
    return Json{{"eventList", m_root.value("eventList", Json::array())}}.dump();
}

std::string LeaderboardService::Board(int eventId) const {
    Json list = Json::array();
    const Json boards = m_root.value("boards", Json::object());
    const std::string key = std::to_string(eventId);
    if (boards.is_object() && boards.contains(key) && boards[key].is_object()) {
        const Json& board = boards[key];
        list = board.value("players", Json::array());
        const int64_t position = StateTables::Cell(board, "selfPosition");
        // Positions count from 1, and one past the end is allowed: with three players, 2 inserts
        // at index 1 and 4 appends. A position outside that range leaves the list without the
        // sample player.
        if (list.is_array() && position >= 1 && position <= static_cast<int64_t>(list.size()) + 1) {
            Json self = {{"id", m_selfId},
                         {"name", m_selfName},
                         {"avatar", ""},
                         {"sumDesc", board.value("selfScore", "")},
                         {"likeDesc", board.value("selfLikes", "")}};
            list.insert(list.begin() + (position - 1), std::move(self));
        }
    }
    return Json{{"list", list},
                {"maxLike", m_root.value("maxLike", 0)},
                {"likeRemain", m_root.value("likeRemain", 0)},
                {"likeRemainDesc", m_root.value("likeRemainDesc", "")}}
        .dump();
}

void AddLeaderboardRoutes(httplib::Server& server, std::shared_ptr<const LeaderboardService> board,
                          std::shared_ptr<const SessionBook> sessions) {
    // Wraps an answer so that it is computed only after the session test. The handlers hold their
    // own shared pointers, which keep the session book and the board alive as long as the routes.
    auto guarded = [sessions](auto answer) {
        return [sessions, answer](const httplib::Request& req, httplib::Response& res) {
            if (!sessions || !sessions->IsPlayers(req.get_header_value("gsession"))) {
                res.status = 403;
                res.set_content("{}", "application/json");
                return;
            }
            res.set_content(answer(req), "application/json");
        };
    };
    server.Get(R"(/events/type/8/serverId/([0-9]*)/userId/([0-9]+))",
               guarded([board](const httplib::Request&) { return board->Kinds(); }));
    // At most nine digits are matched for the event id, so std::stoi cannot overflow: 999999999
    // still fits an int. Group 3 is that id, after the server and user ids.
    server.Get(R"(/events/leaderBoard/([0-9]*)/userId/([0-9]+)/eventId/([0-9]{1,9}))",
               guarded([board](const httplib::Request& req) { return board->Board(std::stoi(req.matches[3].str())); }));
}

}  // namespace devserver
