/*
 * Trades goods for an event's offers and counts what was bought of each, in memory. Detail lowers
 * the "remain" of the offers by those counts for display, while Trade reads the unlowered detail
 * from EventService and sets the count against it. Exchange and ExchangeEquipment both end in
 * Trade; the second buys once and grants the set the player chose. The mutex is held across the
 * limit check, the payment and the count, so these stay one step.
 */
#include "EventServiceKvExchange.h"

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

// The last id is included; other ids are refused before EventService is asked.
constexpr int kFirstEvent = 5200, kLastEvent = 5299;
constexpr int64_t kMostTimes = 999;
constexpr size_t kSetNumbers = 12;

bool IsOurs(int eventId) { return eventId >= kFirstEvent && eventId <= kLastEvent; }

// A missing "remain" therefore reads as 0, which means sold out and not unlimited.
int64_t Value(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// The numbers of a JSON array text; nullopt for anything else (a number that is no integer too).
std::optional<std::vector<int64_t>> NumbersOfText(const std::string& text) {
    // Parsing doesn't throw; broken text gives a value that is no array and so nullopt.
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<int64_t> out;
    for (const Json& n : list) {
        // One wrong entry rejects the whole list. Dropping it instead would turn a player's choice
        // into a different one.
        if (!n.is_number_integer()) return std::nullopt;
        out.push_back(n.get<int64_t>());
    }
    return out;
}

std::vector<int64_t> ArrayText(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return {};
    // For the event's own fields, unreadable text counts as an empty list; Trade uses
    // NumbersOfText directly where it must tell the two apart.
    return NumbersOfText(it->get<std::string>()).value_or(std::vector<int64_t>{});
}

std::optional<int64_t> ParseNumber(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Without the comparison with the end of the text, "12x" would pass as 12.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The whole reward, or one of its sets of 12 numbers.
bool IsOfferedSelection(const std::vector<int64_t>& reward, const std::vector<int64_t>& chosen) {
    if (chosen.empty()) return false;
    // The whole reward is accepted at whatever length it has; the length of 12 is required only
    // for a single set.
    if (chosen == reward) return true;
    if (chosen.size() != kSetNumbers) return false;
    // Compares at the starts of sets only. With 24 numbers these are 0 and 12, so a choice made of
    // numbers 6 to 17, half of each set, is refused. Order counts too.
    for (size_t at = 0; at + kSetNumbers <= reward.size(); at += kSetNumbers)
        if (std::equal(chosen.begin(), chosen.end(), reward.begin() + static_cast<std::ptrdiff_t>(at)))
            return true;
    return false;
}

std::string Refuse(const std::string& why) { return EventService::Envelope(2, why); }

}  // namespace

EventServiceKvExchange::EventServiceKvExchange(std::shared_ptr<const EventService> events,
                                               std::shared_ptr<PlayerState> kept)
    : m_events(std::move(events)), m_kept(std::move(kept)) {}

int64_t EventServiceKvExchange::Bought(int eventId, int offer) const {
    // An offer never traded has no entry, or one at 0 left by a refused trade; both give 0.
    std::lock_guard lock(m_mutex);
    auto it = m_bought.find({eventId, offer});
    return it == m_bought.end() ? 0 : it->second;
}

std::string EventServiceKvExchange::Detail(int eventId) const {
    if (!IsOurs(eventId) || !m_events) return Refuse("This event has ended");
    Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    if (!detail.is_object() || Value(detail, "status") != 0) return Refuse("This event has ended");
    std::lock_guard lock(m_mutex);
    if (auto list = detail.find("list"); list != detail.end() && list->is_array())
        for (Json& offer : *list) {
            // A negative "remain" stands for an offer without limit, as in Trade, and is passed on
            // unchanged.
            if (!offer.is_object() || Value(offer, "remain") < 0) continue;
            auto bought = m_bought.find({eventId, static_cast<int>(Value(offer, "id"))});
            // With 5 in the detail and 2 bought, the client sees 3; the result never falls below
            // 0, which would read as unlimited.
            if (bought != m_bought.end())
                offer["remain"] = std::max<int64_t>(0, Value(offer, "remain") - bought->second);
        }
    return detail.dump();
}

std::string EventServiceKvExchange::Exchange(int eventId, int offer, int64_t times) {
    // The flag, not the empty selection, makes this a plain trade for the whole "toItem".
    return Trade(eventId, offer, times, "", false);
}

std::string EventServiceKvExchange::ExchangeEquipment(int eventId, int offer, const std::string& items) {
    return Trade(eventId, offer, 1, items, true);
}

std::string EventServiceKvExchange::Trade(int eventId, int offerId, int64_t times,
                                          const std::string& selected, bool equipment) {
    if (!IsOurs(eventId) || !m_events || !m_kept) return Refuse("No such offer");
    // This must be EventService's detail and not this class's own, whose "remain" is already
    // lowered: the purchases would count twice.
    const Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    // Points into detail, which has to outlive its last use below. If an id occurs twice, the last
    // row wins.
    const Json* offer = nullptr;
    if (detail.is_object())
        if (auto list = detail.find("list"); list != detail.end() && list->is_array())
            for (const Json& row : *list)
                if (row.is_object() && Value(row, "id") == offerId) offer = &row;
    if (!offer) return Refuse("No such offer");
    if (times < 1 || times > kMostTimes) return Refuse("Choose between 1 and 999");
    std::vector<int64_t> goods = ArrayText(*offer, "toItem");
    if (equipment) {
        const auto chosen = NumbersOfText(selected);
        // The chosen list comes from the request and replaces the goods to be granted, so it has
        // to match something the offer really holds.
        if (!chosen || !IsOfferedSelection(goods, *chosen)) return Refuse("Choose one of the offered sets");
        goods = *chosen;
    }
    std::lock_guard lock(m_mutex);
    // A reference into the map, used again after the trade; the lock has to stay held until then.
    int64_t& bought = m_bought[{eventId, offerId}];
    const int64_t remain = Value(*offer, "remain");
    // With "remain" 5 and 3 bought, 2 more pass, while 3 more make 6 and are refused. Once 5 are
    // bought the answer is "Sold out".
    if (remain >= 0 && bought + times > remain)
        return Refuse(bought >= remain ? "Sold out" : "Not that many left");
    auto received = m_kept->TradeEventGoods(ArrayText(*offer, "fromItem"), goods, times);
    if (!received) return Refuse("Not enough to pay for it");
    // Reached only after a paid trade, so a failed one leaves the stock alone.
    bought += times;
    return EventService::Envelope(0, "", Json(*received).dump());
}

void AddKvExchangeRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                         std::shared_ptr<const SessionBook> sessions) {
    // One object serves the three routes, so a purchase through one shows in the others. Without
    // an event service it gets null pointers and refuses.
    auto kv = std::make_shared<EventServiceKvExchange>(events, events ? events->Kept() : nullptr);
    auto guarded = [sessions](EventService::Answer answer) { return EventService::Guarded(sessions, std::move(answer)); };
    auto number = [](const httplib::Request& req, int i) {
        return static_cast<int>(ParseNumber(req.matches[i].str()).value_or(-1));
    };
    server.Get(R"(/events/kvx/detail/([0-9]+))",
               guarded([kv, number](const httplib::Request& req) { return kv->Detail(number(req, 1)); }));
    server.Get(R"(/events/kvx/exchange/([0-9]+)/([0-9]+))",
               guarded([kv, number](const httplib::Request& req) {
                   return kv->Exchange(number(req, 1), number(req, 2),
                                       ParseNumber(req.get_param_value("times")).value_or(0));
               }));
    // A request without "items" hands over empty text, which is no array and is refused by Trade.
    server.Get(R"(/events/kvx/equip/([0-9]+)/([0-9]+))", guarded([kv, number](const httplib::Request& req) {
                   return kv->ExchangeEquipment(number(req, 1), number(req, 2), req.get_param_value("items"));
               }));
}

}  // namespace devserver
