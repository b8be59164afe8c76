#pragma once
// The stand-in event service's pack, fund, exchange, boss and gift-code events, over the kept sample
// player. Details come from dataDir/devserver/events/template_<id>.json with what the player changed:
//   GET /events/packs/{template}/{eventId}              the detail (8001, and 8004 reloads): exchange rows
//       with their remaining count, the boss with its kept health, the feat items owned ("sum") and the
//       claim URL once it is down
//   GET /events/packs/exchange/{eventId}/{row}?times=N  N exchanges of a row (8002): its "fromItem" paid
//       N times for its "toItem"; status 1 when the player cannot pay or the row has fewer left
//   GET /events/packs/equip/{eventId}/{row}?selected=[..] an equipment set (8002): one of the row's sets
//       of 12 numbers; status 1 for another selection or a price the player cannot pay
//   GET /events/packs/boss/hit/{eventId}                a hit (8005): "featItem" paid, "damage" taken off
//       the kept health; status 1 when the player cannot pay or the boss is down
//   GET /events/packs/boss/reward/{eventId}             the boss's reward (8002) once it is down; it rises
//       again at full health
//   GET /events/packs/fund/{tab}                        a fund tab's status (615)
//   GET /events/packs/fundclaim/{tab}/{row}             a fund row's reward (6012); status 2 before its
//       threshold, 3 when claimed
//   GET /events/packs/giftcode?code=..                  a gift code (2000): template 24's "standInCodes",
//       each once; status 2 for a used code, 3 for an unknown one
// Each reply is {"status", "desc", "detail"}; a request without the player's session gets status 1.
#include <cstdint>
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

class EventServicePacks {
public:
    EventServicePacks(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept);

    std::string Detail(int templateId, int eventId) const;
    std::string Exchange(int eventId, int row, int64_t times);
    std::string ExchangeEquip(int eventId, int row, const std::string& selected);
    std::string Hit(int eventId);
    std::string BossReward(int eventId);
    std::string FundStatus(int tab) const;
    std::string FundClaim(int tab, int row);
    std::string GiftCode(const std::string& code);

    // The boss's health lost so far.
    int64_t BossLost(int eventId) const;

private:
    const nlohmann::json* TemplateOf(int templateId) const;
    const nlohmann::json* RowOf(int templateId, int row) const;
    int64_t BossLostLocked(int eventId) const;

    std::map<int, nlohmann::json> m_templates;
    std::shared_ptr<PlayerState> m_kept;

    mutable std::mutex m_mutex;
    std::map<std::pair<int, int>, int64_t> m_bought;  // (event id, row) -> exchanges made
    std::map<int, int64_t> m_bossLost;                // event id -> health lost
    std::set<std::pair<int, int>> m_fundClaimed;      // (tab, row)
    std::set<std::string> m_usedCodes;
};

void AddPackEventRoutes(httplib::Server& server, std::shared_ptr<EventServicePacks> packs,
                        std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
