#pragma once
// The stand-in event service's pack events of the event host (pack value 5501, one pack 5502; the month
// card 5503 is a plain detail), over the kept sample player. Their details are event_<id>.json
// (EventService::Detail) with each limited pack's purchases taken off its "quantity":
//   GET /events/kvpack/detail/{eventId}   the detail
// A pack is bought through the store: the store's notice of a product that a limited pack ("quantity"
// 0 or more) of these events sells (the store table's pack product "kestrow.pack." + its "price")
// counts for the first such pack with purchases left, in event order, and the pack's "item" is granted
// with the next 116. A notice past the limit of every such pack is refused and changes nothing.
// Products no limited pack sells stay the store's. A request without the player's session gets status 1.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlayerState.h"

namespace httplib {
class Server;
}

namespace devserver {

class EventService;
class SessionBook;

class KvPackBook {
public:
    struct Pack {
        int eventId = 0;
        int packId = 0;
        std::string product;
        int64_t limit = 0;
        std::vector<int64_t> goods;
    };
    static constexpr const char* kPackPrefix = "kestrow.pack.";
    static constexpr int kEvents[] = {5501, 5502};

    explicit KvPackBook(std::vector<Pack> packs) : m_packs(std::move(packs)) {}
    // The limited packs of those events' details, in event and list order.
    static std::vector<Pack> ReadPacks(const EventService& events);

    // The store's notice of productId (PlayerState::PurchaseHook).
    std::optional<PlayerState::PurchaseTaken> Take(const std::string& productId);
    int64_t Bought(int eventId, int packId) const;
    // The detail of one of the events with the purchases taken off; nullopt for another event.
    std::optional<std::string> Detail(const EventService& events, int eventId) const;

private:
    std::vector<Pack> m_packs;
    mutable std::mutex m_mutex;
    std::map<std::pair<int, int>, int64_t> m_bought;  // (event id, pack id) -> purchases
};

// The detail route, and the book put on the kept player's store notices.
void AddKvPackRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                     std::shared_ptr<const SessionBook> sessions);

}  // namespace devserver
