#pragma once
// The stand-in campaign pass and growth funds of the event host (events 5450 to 5499, their detail in
// event_<id>.json), opened by a store purchase:
//   GET /events/kvpass/detail/{eventId}   the detail; once the store was told of the event's
//       "iapProductId" (or of the store pack it is paid with, "kestrow.pack." and its last part),
//       "quUrlNext" is empty, a pass row reached ("sum" at its "threshold") comes back with "received2"
//       and a fund's "quButtonLabel" becomes its "boughtLabel"
// Requests without the player's session get status 1.
#include <memory>
#include <mutex>
#include <set>
#include <string>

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
    // A store notice: true for an event's own product (the store table does not sell it).
    bool Bought(const std::string& productId);

private:
    std::shared_ptr<EventService> m_events;
    mutable std::mutex m_mutex;
    std::set<std::string> m_sold;      // the events' own products
    std::set<std::string> m_products;  // notices told so far
};

void AddKvPassRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                     std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
