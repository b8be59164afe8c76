#pragma once
// The stand-in accumulated-reward and gift-code events of the event host (events 5101 to 5199 whose
// event_<id>.json holds an "accumulatedRewardList" or a "useCodeUrl"), over the kept sample player:
//   GET /events/kvreward/detail/{eventId}           the detail: a claimed tier comes back reached, with its
//       "receivedLabel" as its caption and no action; the gift codes are not shown
//   GET /events/kvreward/tier/{eventId}/{tier}      a tier's reward (status 0 with the received records as
//       "detail"), once; 2 when the tier is not "ready" (its "refusal" as "desc") or has no action, 3 when
//       already claimed
//   GET /events/kvreward/gift/{eventId}?code=CODE   a gift code of "standInCodes": its "reward" once, then
//       "used"; a code of "usedCodes" is used already; any other code is unknown (status 2 each)
// Requests without the player's session get status 1.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

namespace httplib {
class Server;
}

namespace devserver {

class PlayerState;
class SessionBook;

class EventServiceKvReward {
public:
    static constexpr int kFirstEvent = 5100;
    static constexpr int kLastEvent = 5199;

    EventServiceKvReward(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept);

    std::string Detail(int eventId) const;
    std::string ClaimTier(int eventId, int tier);
    std::string GiftCode(int eventId, const std::string& code);

private:
    std::map<int, nlohmann::json> m_events;
    std::shared_ptr<PlayerState> m_kept;
    mutable std::mutex m_mutex;
    std::set<std::pair<int, int>> m_claimed;             // (event, tier)
    std::set<std::pair<int, std::string>> m_usedCodes;  // (event, code)
};

void AddKvRewardRoutes(httplib::Server& server, const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept,
                       std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
