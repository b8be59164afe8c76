#pragma once
// The stand-in event service's feast exchange (5621) and spin wheel (5622) of the special-event popup,
// over the kept sample player. Their details are event_<id>.json with what the player did since folded
// in:
//   GET /events/feast/detail/{eventId}                    the feast detail: each row's "remain" lowered
//       by the exchanges made ("{remain}" in its "sumDesc" shows it)
//   GET /events/feast/{eventId}/swap/{ignored}/{row}?times=N   N exchanges of a row: "fromItem" paid N
//       times for "toItem" N times
//   GET /events/wheel/detail/{eventId}                    the wheel detail: "exchanged" raised by the
//       turns bought, every level's "sum" (and "{sum}" in the texts) by the turns spun
//   GET /events/wheel/{eventId}/spin?times=N              N spins (1 or 10), each for "costPerSpin":
//       the prizes of the slots the wheel stops on; "desc" is "<turns spun>,<last slot>"
//   GET /events/wheel/{eventId}/buy?times=N               N turn items for "cost" each, within "max"
// Refusals are status 2 with a "desc" and change nothing. A request without the player's session gets
// status 1.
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

class EventServiceKvFeast {
public:
    static constexpr int kFeastEvent = 5621;
    static constexpr int kWheelEvent = 5622;

    EventServiceKvFeast(std::shared_ptr<const EventService> events, std::shared_ptr<PlayerState> kept);

    std::string FeastDetail(int eventId) const;
    std::string FeastExchange(int eventId, int row, int64_t times);
    std::string WheelDetail(int eventId) const;
    std::string Spin(int eventId, int64_t times);
    std::string BuyTurns(int eventId, int64_t times);

    // The slot the wheel stops on for the spin of that number (0 for the first): a fixed walk over the
    // slots, so the stand-in's answers can be foretold.
    static int SlotOfSpin(int64_t spin, int slots);

private:
    std::shared_ptr<const EventService> m_events;
    std::shared_ptr<PlayerState> m_kept;
    mutable std::mutex m_mutex;
    std::map<int, int64_t> m_exchanged;  // feast row -> exchanges made
    int64_t m_spins = 0;
    int64_t m_turnsBought = 0;
};

void AddKvFeastRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                      std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
