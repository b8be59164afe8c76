/*
 * Answers the broken-space and boss events by laying the player's purchases and hits, held in
 * memory, over the detail that EventService supplies. Detail builds this merged view, and the
 * three actions parse it again to check limits, prices and the boss's health, so they judge by the
 * same numbers the client sees. Payments and rewards go through the kept PlayerState, and the
 * counters change only after those calls. Detail locks the mutex itself and the mutex is not
 * recursive, so an action must not hold it while calling Detail.
 */
#include "EventServiceKvBattle.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "EventService.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

// Both ends belong to the range; ids outside it are refused before EventService is asked.
constexpr int kFirstEvent = 5400, kLastEvent = 5449;
constexpr int64_t kMostTimes = 999;

bool IsOurs(int eventId) { return eventId >= kFirstEvent && eventId <= kLastEvent; }

// A missing field and a number that is no integer both read as 0, so a detail without "status"
// passes the status check in Detail.
int64_t Value(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

std::string TextOf(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<int64_t> ParseNumber(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text that is empty, overflows or has characters left over gives nullopt; the routes then put
    // in a value of their own.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Refuse(const std::string& why) { return EventService::Envelope(2, why); }

// The kind of event is told by its fields, not its id: "monsterHP" makes it a boss, even if there
// is a "list" too.
bool IsBoss(const Json& detail) { return detail.is_object() && detail.contains("monsterHP"); }
bool IsBrokenSpace(const Json& detail) { return detail.is_object() && detail.contains("list") && !IsBoss(detail); }

}  // namespace

EventServiceKvBattle::EventServiceKvBattle(std::shared_ptr<const EventService> events, std::shared_ptr<PlayerState> kept)
    : m_events(std::move(events)), m_kept(std::move(kept)) {}

// Counts the purchases made through this service only, without the "exchangedItems" the event's
// own detail starts with.
int64_t EventServiceKvBattle::StaminaBought(int eventId) const {
    std::lock_guard lock(m_mutex);
    auto it = m_bought.find(eventId);
    return it == m_bought.end() ? 0 : it->second;
}

int64_t EventServiceKvBattle::TotalHit(int eventId) const {
    std::lock_guard lock(m_mutex);
    auto it = m_bosses.find(eventId);
    return it == m_bosses.end() ? 0 : it->second.hits;
}

std::string EventServiceKvBattle::Detail(int eventId) const {
    if (!IsOurs(eventId) || !m_events) return Refuse("This event has ended");
    Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    if (!detail.is_object() || Value(detail, "status") != 0) return Refuse("This event has ended");
    std::lock_guard lock(m_mutex);
    if (IsBrokenSpace(detail)) {
        auto bought = m_bought.find(eventId);
        // Adds to the detail's own count: 2 there and 3 bought here give 5.
        detail["exchangedItems"] = Value(detail, "exchangedItems") + (bought == m_bought.end() ? 0 : bought->second);
    } else if (IsBoss(detail)) {
        auto boss = m_bosses.find(eventId);
        // Until there is an entry, the boss has the damage given in the detail; from then on the
        // stored count replaces it.
        const int64_t hits = boss == m_bosses.end() ? Value(detail, "totalHit") : boss->second.hits;
        detail["totalHit"] = hits;
        detail["sum"] = m_kept ? m_kept->Consumable(static_cast<int>(Value(detail, "hitItem"))) : 0;
        // A filled "urlNext" is also the sign by which Collect knows that the boss is down, so a
        // boss without a "collectUrl" can't be collected.
        detail["urlNext"] = hits >= Value(detail, "monsterHP") ? TextOf(detail, "collectUrl") : std::string();
    }
    return detail.dump();
}

std::string EventServiceKvBattle::BuyStamina(int eventId, int64_t times) {
    if (!IsOurs(eventId) || !m_events || !m_kept) return Refuse("Nothing to buy");
    const Json detail = Json::parse(Detail(eventId), nullptr, false);
    if (!IsBrokenSpace(detail)) return Refuse("Nothing to buy");
    if (times < 1 || times > kMostTimes) return Refuse("Choose between 1 and 999");
    // Detail has already added the stamina bought, so it must not be subtracted again. With
    // "maxItem" 10 and 5 exchanged, 5 are left and a request for 6 is refused.
    const int64_t left = Value(detail, "maxItem") - Value(detail, "exchangedItems");
    if (times > left) return Refuse(left <= 0 ? "No more stamina today" : "Not that many left today");
    auto received = m_kept->TradeEventGoods(EventService::ListNumbers(detail, "cost"),
                                            EventService::ListNumbers(detail, "item"), times);
    if (!received) return Refuse("Not enough to pay for it");
    std::lock_guard lock(m_mutex);
    // Counted only once the trade went through, so a refused payment uses up nothing of the limit.
    m_bought[eventId] += times;
    return EventService::Envelope(0, "", Json(*received).dump());
}

std::string EventServiceKvBattle::Hit(int eventId) {
    if (!IsOurs(eventId) || !m_events || !m_kept) return Refuse("No boss here");
    const Json detail = Json::parse(Detail(eventId), nullptr, false);
    if (!IsBoss(detail)) return Refuse("No boss here");
    if (Value(detail, "totalHit") >= Value(detail, "monsterHP")) return Refuse("The boss is down");
    // The price is built as a flat number list, the form TradeEventGoods takes; the item and its
    // amount come from the detail.
    const std::vector<int64_t> price{3, 1, Value(detail, "hitItem"), Value(detail, "oneHit")};
    auto received = m_kept->TradeEventGoods(price, EventService::ListNumbers(detail, "hitReward"), 1);
    if (!received) return Refuse("Not enough to hit");
    std::lock_guard lock(m_mutex);
    // Goes on from the total shown, so the first hit keeps the damage the detail began with: 300
    // and a "damage" of 50 store 350. A hit counts at least 1, so a boss whose detail lacks
    // "damage" still falls in the end.
    m_bosses[eventId].hits = Value(detail, "totalHit") + std::max<int64_t>(1, Value(detail, "damage"));
    return EventService::Envelope(0, "", Json(*received).dump());
}

std::string EventServiceKvBattle::Collect(int eventId) {
    if (!IsOurs(eventId) || !m_events || !m_kept) return Refuse("No boss here");
    const Json detail = Json::parse(Detail(eventId), nullptr, false);
    if (!IsBoss(detail) || TextOf(detail, "urlNext").empty()) return Refuse("The boss still stands");
    const std::vector<int64_t> received = m_kept->GrantEventReward(EventService::ListNumbers(detail, "reward"));
    // The entry is set to 0 and not erased, because without an entry Detail would go back to the
    // "totalHit" of the event's own detail.
    std::lock_guard lock(m_mutex);
    // The next boss at full health.
    m_bosses[eventId].hits = 0;
    return EventService::Envelope(0, "", Json(received).dump());
}

void AddKvBattleRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                       std::shared_ptr<const SessionBook> sessions) {
    // Without an event service both pointers are null, and the methods answer with refusals. The
    // handlers share this one object, and with it the counters.
    auto kv = std::make_shared<EventServiceKvBattle>(events, events ? events->Kept() : nullptr);
    auto guarded = [sessions](EventService::Answer answer) { return EventService::Guarded(sessions, std::move(answer)); };
    auto number = [](const httplib::Request& req, int i) {
        return static_cast<int>(ParseNumber(req.matches[i].str()).value_or(-1));
    };
    server.Get(R"(/events/kvb/detail/([0-9]+))",
               guarded([kv, number](const httplib::Request& req) { return kv->Detail(number(req, 1)); }));
    server.Get(R"(/events/kvb/stamina/([0-9]+))", guarded([kv, number](const httplib::Request& req) {
                   // A missing or unreadable "times" becomes 0, which BuyStamina refuses as out of
                   // range.
                   return kv->BuyStamina(number(req, 1), ParseNumber(req.get_param_value("times")).value_or(0));
               }));
    server.Get(R"(/events/kvb/hit/([0-9]+))",
               guarded([kv, number](const httplib::Request& req) { return kv->Hit(number(req, 1)); }));
    server.Get(R"(/events/kvb/collect/([0-9]+))",
               guarded([kv, number](const httplib::Request& req) { return kv->Collect(number(req, 1)); }));
}

}  // namespace devserver
