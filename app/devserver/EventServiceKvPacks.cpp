/*
 * Tracks how many of each limited pack the player has bought and shows what is left. The packs are
 * read once, when the routes are added; from then on the store's notices reach Take through a
 * purchase hook, which picks a pack and counts it. Detail re-reads the event for each request and
 * subtracts those same counts. The hook and the route share one book, whose mutex guards the
 * counts.
 */
#include "EventServiceKvPacks.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "EventService.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

int64_t Value(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

bool IsOurs(int eventId) {
    return std::find(std::begin(KvPackBook::kEvents), std::end(KvPackBook::kEvents), eventId) !=
           std::end(KvPackBook::kEvents);
}

std::optional<int> ParseNumber(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A detail of the service with its envelope's status 0; a null JSON otherwise.
Json DetailJson(const EventService& events, int eventId) {
    // A text that does not parse becomes a discarded value instead of an exception and fails the
    // is_object() test.
    Json detail = Json::parse(events.Detail(eventId), nullptr, false);
    if (!detail.is_object() || Value(detail, "status") != 0) return Json();
    return detail;
}

}  // namespace

std::vector<KvPackBook::Pack> KvPackBook::ReadPacks(const EventService& events) {
    std::vector<Pack> packs;
    for (int eventId : kEvents) {
        const Json detail = DetailJson(events, eventId);
        if (!detail.is_object()) continue;
        auto list = detail.find("packBuyingList");
        if (list == detail.end() || !list->is_array()) continue;
        for (const Json& row : *list) {
            // A negative quantity keeps a pack out of the book. A row without "quantity" reads as
            // 0 and goes in as a pack that is already sold out.
            if (!row.is_object() || Value(row, "quantity") < 0) continue;
            // A price of 499 gives "kestrow.pack.499", so packs of equal price share one product
            // and Take has to choose among them.
            packs.push_back({eventId, static_cast<int>(Value(row, "id")),
                             kPackPrefix + std::to_string(Value(row, "price")), Value(row, "quantity"),
                             EventService::ListNumbers(row, "item")});
        }
    }
    return packs;
}

// Works from the packs read earlier and never asks EventService. With two packs of one product
// limited to 1 and 2, the first notice goes to the first pack, the next two to the second, and a
// fourth is refused.
std::optional<PlayerState::PurchaseTaken> KvPackBook::Take(const std::string& productId) {
    std::lock_guard lock(m_mutex);
    // Tells a product whose packs are all used up, which is refused, from one no pack here sells,
    // which is left to the store by nullopt.
    bool sold = false;
    for (const Pack& pack : m_packs) {
        if (pack.product != productId) continue;
        sold = true;
        int64_t& bought = m_bought[{pack.eventId, pack.packId}];
        if (bought >= pack.limit) continue;
        ++bought;
        return PlayerState::PurchaseTaken{false, "", pack.goods};
    }
    if (!sold) return std::nullopt;
    return PlayerState::PurchaseTaken{true, "The pack is sold out", {}};
}

int64_t KvPackBook::Bought(int eventId, int packId) const {
    std::lock_guard lock(m_mutex);
    auto it = m_bought.find({eventId, packId});
    return it == m_bought.end() ? 0 : it->second;
}

std::optional<std::string> KvPackBook::Detail(const EventService& events, int eventId) const {
    if (!IsOurs(eventId)) return std::nullopt;
    Json detail = DetailJson(events, eventId);
    // A detail that is unreadable or has another status is passed on as the service gave it.
    if (!detail.is_object()) return events.Detail(eventId);
    auto list = detail.find("packBuyingList");
    if (list != detail.end() && list->is_array())
        for (Json& row : *list) {
            const int64_t quantity = Value(row, "quantity");
            if (!row.is_object() || quantity < 0) continue;
            // Bought takes m_mutex itself, so this method must not hold it: std::mutex cannot be
            // locked twice by one thread. A quantity of 3 with 1 bought shows 2, and never less
            // than 0.
            row["quantity"] = std::max<int64_t>(0, quantity - Bought(eventId, static_cast<int>(Value(row, "id"))));
        }
    return detail.dump();
}

void AddKvPackRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                     std::shared_ptr<const SessionBook> sessions) {
    // ReadPacks needs the service, so without one no route is added.
    if (!events) return;
    auto book = std::make_shared<KvPackBook>(KvPackBook::ReadPacks(*events));
    // Without a kept player the detail route still works, but no purchase is ever counted.
    if (auto kept = events->Kept()) kept->AddPurchaseHook([book](const std::string& productId) {
        return book->Take(productId);
    });
    server.Get(R"(/events/kvpack/detail/([0-9]+))",
               EventService::Guarded(sessions, [events, book](const httplib::Request& req) {
                   const int eventId = ParseNumber(req.matches[1].str()).value_or(-1);
                   // A number too large for int becomes -1, which is none of the pack events and
                   // is refused.
                   return book->Detail(*events, eventId).value_or(EventService::Envelope(2, "No such pack event"));
               }));
}

}  // namespace devserver
