#pragma once
// The stand-in event service's battle events of the event host (broken space 5401, boss 5402), over the
// kept sample player. Their details are event_<id>.json (EventService::Detail, which also puts in the
// broken-space stage the kept 602s reached), with what the player did since:
//   GET /events/kvb/detail/{eventId}                     the detail: the broken space's "exchangedItems"
//       raised by the stamina bought; the boss's "sum" (the player's stock of its "hitItem"),
//       "totalHit" raised by the hits, and "urlNext" (its "collectUrl") once the boss is down
//   GET /events/kvb/stamina/{eventId}?times=N            N stamina items ("item") for N times "cost",
//       within "maxItem" less those bought
//   GET /events/kvb/hit/{eventId}                        one hit: "oneHit" of the "hitItem" for
//       "hitReward", the boss losing "damage" health; status 2 once the boss is down
//   GET /events/kvb/collect/{eventId}                    the boss's "reward" once it is down; the next
//       boss then starts at full health
// Refusals are status 2 with a "desc" and change nothing. A request without the player's session gets
// status 1.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace devserver {

class EventService;
class PlayerState;
class SessionBook;

class EventServiceKvBattle {
public:
    static constexpr int kBrokenSpace = 113;
    static constexpr int kBoss = 3;

    EventServiceKvBattle(std::shared_ptr<const EventService> events, std::shared_ptr<PlayerState> kept);

    std::string Detail(int eventId) const;
    std::string BuyStamina(int eventId, int64_t times);
    std::string Hit(int eventId);
    std::string Collect(int eventId);

    int64_t StaminaBought(int eventId) const;
    int64_t TotalHit(int eventId) const;

private:
    struct Boss {
        int64_t hits = 0;  // damage dealt to the current boss (the detail's "totalHit" until a hit)
    };

    std::shared_ptr<const EventService> m_events;
    std::shared_ptr<PlayerState> m_kept;
    mutable std::mutex m_mutex;
    std::map<int, int64_t> m_bought;  // event id -> stamina items bought
    std::map<int, Boss> m_bosses;     // event id -> the current boss
};

void AddKvBattleRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                       std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
