#pragma once
// The stand-in special events of the gift-sock (5641), harvest-day (5642) and roll-call (5643) panels,
// from their event_<id>.json, over the kept sample player:
//   GET /events/kvdaily/detail/{eventId}   the detail as the panel reads it ("desc" is the event's)
// The roll call's pack is its "iapProductId": once the store tells of a purchase of it, the detail
// comes back with an empty "quUrlNext" (no longer on sale) and every checked-in day's extra reward
// received, granted to the player with that notice. Any other event is status 2 with a "desc";
// requests without the player's session get status 1.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace httplib {
class Server;
}

namespace devserver {

class PlayerState;
class SessionBook;

class EventServiceKvDaily {
public:
    static constexpr int kXmasGift = 5641;
    static constexpr int kHarvestDay = 5642;
    static constexpr int kRollCall = 5643;

    EventServiceKvDaily(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept);

    std::string Detail(int eventId) const;
    // The store told of a purchase of productId.
    void PurchaseNoticed(const std::string& productId);
    bool RollCallPackBought() const;

private:
    std::shared_ptr<PlayerState> m_kept;
    std::map<int, nlohmann::json> m_events;
    mutable std::mutex m_mutex;
    bool m_rollCallBought = false;
};

// Adds the routes and has the kept player tell the service of its purchases.
void AddKvDailyRoutes(httplib::Server& server, const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept,
                      std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
