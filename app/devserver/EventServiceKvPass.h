#pragma once
// The stand-in campaign pass and growth funds of the event host (events 5450 to 5499, their detail in
// event_<id>.json), opened by a store purchase:
//   GET /events/kvpass/detail/{eventId}   the detail; once the store was told of the event's
//       "iapProductId" (or of the store pack the client's payment buys it as, "kestrow.pack." and its
//       last part),
//       "quUrlNext" is empty, a pass row reached ("sum" at its "threshold") comes back with "received2"
//       and a fund's "quButtonLabel" becomes its "boughtLabel"
// Requests without the player's session get status 1.
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "PlayerState.h"

namespace httplib {
class Server;
}

namespace devserver {

class EventService;
class SessionBook;

class EventServiceKvPass {
public:
    static constexpr int kFirstEvent = 5450;
    static constexpr int kLastEvent = 5499;

    explicit EventServiceKvPass(std::shared_ptr<EventService> events);

    std::string Detail(int eventId) const;
    // A store notice: an event's own product is taken here (the store table does not sell it, and it
    // brings no goods); any other is only noted (a store pack may pay for an event) and left to the store.
    std::optional<PlayerState::PurchaseTaken> Bought(const std::string& productId);

private:
    std::shared_ptr<EventService> m_events;
    mutable std::mutex m_mutex;
    std::set<std::string> m_sold;      // the events' own products
    std::set<std::string> m_products;  // notices told so far
};

void AddKvPassRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                     std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
