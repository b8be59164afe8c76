/*
 * Answers package event details with pack quantities lowered by what the store has reported as
 * bought. Purchases arrive through the kept player's watcher and are tallied per product in
 * memory; a detail request takes the event service's own answer, rewrites the quantities in it and
 * sends it on. Watcher and requests share the tally, so both reach it under the mutex.
 */
#include "EventServiceKvSpecial.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "EventService.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

bool IsOurs(int eventId) {
    return eventId >= EventServiceKvSpecial::kFirstEvent && eventId <= EventServiceKvSpecial::kLastEvent;
}

}  // namespace

EventServiceKvSpecial::EventServiceKvSpecial(std::shared_ptr<const EventService> events)
    : m_events(std::move(events)) {}

void EventServiceKvSpecial::PurchaseNoticed(const std::string& productId) {
    std::lock_guard lock(m_mutex);
    ++m_bought[productId];
}

int EventServiceKvSpecial::Bought(const std::string& productId) const {
    std::lock_guard lock(m_mutex);
    auto it = m_bought.find(productId);
    return it == m_bought.end() ? 0 : it->second;
}

std::string EventServiceKvSpecial::Detail(int eventId) const {
    if (!IsOurs(eventId) || !m_events) return EventService::Envelope(2, "This event has ended");
    // The event service answers with JSON text, so it is parsed again here. Text that does not
    // parse gives a discarded value instead of an exception and, like an answer without a "list",
    // ends as status 2.
    Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    if (!detail.is_object() || !detail.contains("list")) return EventService::Envelope(2, "This event has ended");
    auto list = detail.find("list");
    if (list->is_array())
        for (Json& entry : *list) {
            auto packs = entry.find("packBuyingList");
            if (packs == entry.end() || !packs->is_array()) continue;
            for (Json& pack : *packs) {
                const auto product = pack.find("iapProductId");
                const auto quantity = pack.find("quantity");
                if (product == pack.end() || !product->is_string() || quantity == pack.end() ||
                    !quantity->is_number_integer())
                    continue;
                const int64_t left = quantity->get<int64_t>();
                if (left < 0) continue;
                // A "quantity" of 3 with 2 purchases told becomes 1, and with 4 it stops at 0.
                // Bought locks the non-recursive mutex itself, so Detail must not hold it here.
                pack["quantity"] = std::max<int64_t>(0, left - Bought(product->get<std::string>()));
            }
        }
    return detail.dump();
}

void AddKvSpecialRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                        std::shared_ptr<const SessionBook> sessions) {
    auto service = std::make_shared<EventServiceKvSpecial>(events);
    if (auto kept = events ? events->Kept() : nullptr)
        kept->WatchPurchases([weak = std::weak_ptr<EventServiceKvSpecial>(service)](const std::string& product) {
            // Once the service is gone, a notice finds no object and is dropped.
            if (auto alive = weak.lock()) alive->PurchaseNoticed(product);
        });
    server.Get(R"(/events/kvspecial/detail/([0-9]+))",
               EventService::Guarded(sessions, [service](const httplib::Request& req) {
                   int id = 0;
                   const std::string text = req.matches[1].str();
                   // A number too big for int leaves id at 0, which IsOurs refuses.
                   std::from_chars(text.data(), text.data() + text.size(), id);
                   // The route keeps the service alive; the watcher only borrows it.
                   return service->Detail(id);
               }));
}

}  // namespace devserver
