#pragma once
// The stand-in lunar-new-year event's lucky-money tab, over the kept sample player (the tab list is list 9
// of the event service):
//   GET /events/lunar/{eventId}/tab1                  the tab: envelopes, heroes with affection and rounds,
//       point chests (6131)
//   GET /events/lunar/{eventId}/bag?times=N           N envelopes at "cost" each, at most "max" in all (6132);
//       status 4 when the player cannot pay, 2 past the limit
//   GET /events/lunar/hero/{i}/give/x/{k}/            k envelopes to hero i (6133): affection, points, and the
//       hero's reward when the affection is full (then the next round); 2 when the hero takes no more, 4
//       without the envelopes
//   GET /events/lunar/{eventId}/tab2                  the exchange rows with what each has left (6140)
//   GET /events/lunar/{eventId}/exchange/{row}        one exchange of the row's "fromItem" for its "toItem"
//       (6135); 2 when the row has none left, 4 when the player lacks the items
//   GET /events/lunar/{eventId}/tab3                  the coin shop of lunar_tab3.json with what each row has left (6137)
//   GET /events/lunar/{eventId}/coins?times=N         N coins at "cost" each (6138); 4 when the player cannot pay
//   GET /events/lunar/{eventId}/shop/{row}            one purchase of the row's "toItem" for its coins (6136)
//   GET /events/lunar/{eventId}/tab4                  the two store packs of lunar_tab4.json (6139); the purchase
//       itself goes through the store's notice and 116
// Requests without the player's session get status 1.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

class PlayerState;
class SessionBook;

class EventServiceLunar {
public:
    EventServiceLunar(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept);

    std::string Tab1() const;
    std::string BuyBags(int64_t times);
    std::string Give(int hero, int64_t count);
    std::string Tab2() const;
    std::string Exchange(int row);
    std::string Tab4() const;
    std::string Tab3() const;
    std::string BuyCoins(int64_t times);
    std::string ShopRow(int row);

private:
    struct Hero {
        int round = 0;
        int affection = 0;
    };
    nlohmann::json m_tab = nlohmann::json::object();
    nlohmann::json m_tab2 = nlohmann::json::object();
    nlohmann::json m_tab4 = nlohmann::json::object();
    nlohmann::json m_tab3 = nlohmann::json::object();
    std::map<int, int> m_left3;  // purchases left per tab-3 row
    std::map<int, int> m_left;  // exchanges left per tab-2 row
    std::shared_ptr<PlayerState> m_kept;
    mutable std::mutex m_mutex;
    std::vector<Hero> m_heroes;
    int m_points = 0;
    int64_t m_bought = 0;
};

void AddLunarRoutes(httplib::Server& server, const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept,
                    std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
