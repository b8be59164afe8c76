#pragma once
// The stand-in package events of the special-event popup (5601 to 5619: the twin packs 5601 and the pack
// shelf 5602), over the kept sample player:
//   GET /events/kvspecial/detail/{eventId}   the detail (event_<id>.json) with each pack's "quantity"
//       lowered by the purchases of its "iapProductId" the store told of (never below 0; a pack without
//       a limit, -1, stays so)
// The store's notice names only the product, so every pack of these events selling it counts the
// purchase. Any other event is status 2 with a "desc"; requests without the player's session get status 1.
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace devserver {

class EventService;
class SessionBook;

class EventServiceKvSpecial {
public:
    static constexpr int kFirstEvent = 5600;
    static constexpr int kLastEvent = 5619;

    explicit EventServiceKvSpecial(std::shared_ptr<const EventService> events);

    std::string Detail(int eventId) const;
    // The store told of a purchase of productId.
    void PurchaseNoticed(const std::string& productId);
    int Bought(const std::string& productId) const;

private:
    std::shared_ptr<const EventService> m_events;
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_bought;  // product id -> purchases told
};

// Adds the route and has the kept player tell the service of its purchases.
void AddKvSpecialRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                        std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
