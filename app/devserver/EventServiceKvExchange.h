#pragma once
// The stand-in event service's exchange events of the event host (item 5201, gem 5202, equipment 5203),
// over the kept sample player. Their details are event_<id>.json (EventService::Detail) with what the
// player exchanged taken off each offer's "remain":
//   GET /events/kvx/detail/{eventId}                           the detail
//   GET /events/kvx/exchange/{eventId}/{offer}?times=N         N exchanges of an item or gem offer:
//       "fromItem" paid N times for "toItem" N times
//   GET /events/kvx/equip/{eventId}/{offer}?items=[..]         one equipment exchange: "fromItem" paid
//       (pieces from the bag) for the chosen pieces, which must be the whole "toItem" or one of its
//       sets of 12 numbers
// Refusals are status 2 with a "desc" and change nothing: an unknown offer, a sold-out offer or more
// than it has left, a price the player cannot pay, a selection that is not the offer's. A request
// without the player's session gets status 1.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace httplib {
class Server;
}

namespace devserver {

class EventService;
class PlayerState;
class SessionBook;

class EventServiceKvExchange {
public:
    EventServiceKvExchange(std::shared_ptr<const EventService> events, std::shared_ptr<PlayerState> kept);

    std::string Detail(int eventId) const;
    std::string Exchange(int eventId, int offer, int64_t times);
    std::string ExchangeEquipment(int eventId, int offer, const std::string& items);

    // The exchanges of an offer made so far.
    int64_t Bought(int eventId, int offer) const;

private:
    std::string Trade(int eventId, int offer, int64_t times, const std::string& selected, bool equipment);

    std::shared_ptr<const EventService> m_events;
    std::shared_ptr<PlayerState> m_kept;
    mutable std::mutex m_mutex;
    std::map<std::pair<int, int>, int64_t> m_bought;  // (event id, offer id) -> exchanges made
};

void AddKvExchangeRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                         std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
