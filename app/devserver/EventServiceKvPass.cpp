/*
 * Shows a pass or fund as bought once the store has reported a matching product. The constructor
 * collects the products the events sell, Bought records every notice and decides whether the store
 * still has to handle it, and Detail compares an event's product with the recorded notices when it
 * builds the answer. Notices and requests may come from different threads, so the recorded set is
 * guarded by m_mutex. Nothing is stored beyond the object's life.
 */
#include "EventServiceKvPass.h"

#include <httplib.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "EventService.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

constexpr const char* kPackPrefix = "kestrow.pack.";

// Anything but one whole int gives -1, which lies outside the event range and is refused by
// Detail.
int ParseInt(const std::string& text) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The store pack a product is paid with, as the client's payment maps it.
std::string PaidWith(const std::string& productId) {
    // Only the part behind the last dot counts: "a.b.c30" and plain "c30" both give
    // "kestrow.pack.c30". Products with the same last part are therefore paid with the same pack.
    const size_t dot = productId.rfind('.');
    return kPackPrefix + (dot == std::string::npos ? productId : productId.substr(dot + 1));
}

std::string Text(const Json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int64_t Number(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

}  // namespace

EventServiceKvPass::EventServiceKvPass(std::shared_ptr<EventService> events) : m_events(std::move(events)) {
    // Read once here: notices arrive under the player's lock, where the details may not be read.
    if (!m_events) return;
    for (int id = kFirstEvent; id <= kLastEvent; ++id) {
        const Json detail = Json::parse(m_events->Detail(id), nullptr, false);
        if (!detail.is_object()) continue;
        const std::string product = Text(detail, "iapProductId");
        // An empty product would make a notice without an id look like one of these events' own.
        // The set is filled only here and merely read afterwards.
        if (!product.empty()) m_sold.insert(product);
    }
}

std::optional<PlayerState::PurchaseTaken> EventServiceKvPass::Bought(const std::string& productId) {
    std::lock_guard lock(m_mutex);
    // Recorded before the test, because a store pack is not in m_sold and yet may open an event;
    // Detail looks for both.
    m_products.insert(productId);
    if (!m_sold.count(productId)) return std::nullopt;
    return PlayerState::PurchaseTaken{};
}

std::string EventServiceKvPass::Detail(int eventId) const {
    if (!m_events || eventId < kFirstEvent || eventId > kLastEvent)
        return EventService::Envelope(2, "This event has ended");
    Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    if (!detail.is_object() || Number(detail, "status") != 0)
        return EventService::Envelope(2, "This event has ended");
    const std::string product = Text(detail, "iapProductId");
    const std::string label = Text(detail, "boughtLabel");
    const std::string bought = label.empty() ? "Bought" : label;
    // Removed after its text was copied and before the early return below, so the client never
    // receives this key, bought or not.
    detail.erase("boughtLabel");
    bool open = false;
    {
        // The lock covers just the lookup; reading the detail and building the answer happen
        // outside it.
        std::lock_guard lock(m_mutex);
        // An event without a product can never be opened. Otherwise its own product or the pack
        // that pays for it is enough.
        open = !product.empty() && (m_products.count(product) || m_products.count(PaidWith(product)));
    }
    if (!open) return detail.dump();
    detail["quUrlNext"] = "";
    // Replaced only where present, so a pass without a button does not gain one.
    if (detail.contains("quButtonLabel")) detail["quButtonLabel"] = bought;
    // A row at 30 of 30 is marked and one at 29 is not. Both numbers read as 0 when absent, so a
    // row with neither counts as reached.
    if (auto rows = detail.find("list"); rows != detail.end() && rows->is_array())
        for (Json& row : *rows)
            if (row.is_object() && Number(row, "sum") >= Number(row, "threshold")) row["received2"] = true;
    return detail.dump();
}

void AddKvPassRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                     std::shared_ptr<const SessionBook> sessions) {
    auto passes = std::make_shared<EventServiceKvPass>(events);
    // The player keeps the hook and the passes reach the player through the events: the hook holds the
    // passes weakly, or the three would keep one another alive.
    if (events && events->Kept())
        events->Kept()->AddPurchaseHook(
            [weak = std::weak_ptr<EventServiceKvPass>(passes)](const std::string& productId) {
                // The locked pointer keeps the passes alive for the length of the call. Once they
                // are gone the hook answers nullopt and the store handles the product itself.
                auto passes = weak.lock();
                return passes ? passes->Bought(productId) : std::nullopt;
            });
    auto guarded = [sessions](EventService::Answer answer) {
        return EventService::Guarded(sessions, std::move(answer));
    };
    server.Get(R"(/events/kvpass/detail/([0-9]+))", guarded([passes](const httplib::Request& req) {
                   return passes->Detail(ParseInt(req.matches[1].str()));
               }));
}

}  // namespace devserver
