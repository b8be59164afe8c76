/*
 * Each request re-reads the event's detail through EventService and lays the player's progress
 * over that fresh copy, so the detail itself is never written to. Progress is three counters in
 * the shared object: exchanges per feast row, spins made and turns bought. They live in memory
 * alone and start from zero with a new object. The calls that trade, spin or buy check the
 * request, take m_mutex, let PlayerState settle the payment, and raise a counter only once that
 * has succeeded. The two detail calls read the same counters under the same mutex.
 */
#include "EventServiceKvFeast.h"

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

// The refusal texts spell this number out, so change them together.
constexpr int64_t kMostTimes = 999;

// A missing key, a string or a fraction reads as 0, so a row without "remain" has nothing left to
// exchange.
int64_t Value(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// The whole text must be one number: "12a", an empty text, a leading space or plus sign, and a
// value past int64_t all give nullopt. A minus sign is accepted, so callers check the range
// themselves.
std::optional<int64_t> ParseNumber(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Refuse(const std::string& why) { return EventService::Envelope(2, why); }

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The text at key with the placeholder filled.
void Fill(Json& row, const char* key, const std::string& placeholder, int64_t value) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return;
    std::string text = it->get<std::string>();
    ReplaceAll(text, placeholder, std::to_string(value));
    *it = text;
}

// Points into json rather than at a copy, so writes through it change the document; null when the
// key is missing or holds no array.
Json* ArrayAt(Json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_array() ? &*it : nullptr;
}

}  // namespace

EventServiceKvFeast::EventServiceKvFeast(std::shared_ptr<const EventService> events, std::shared_ptr<PlayerState> kept)
    : m_events(std::move(events)), m_kept(std::move(kept)) {}

// With 8 slots the first spins stop on 3, 2, 1, 0 and 7 (3, 10, 17, 24 and 31 modulo 8). The walk
// reaches every slot as long as the slot count is not a multiple of 7. A count of 0 gives slot 0
// instead of a division by zero.
int EventServiceKvFeast::SlotOfSpin(int64_t spin, int slots) {
    return slots <= 0 ? 0 : static_cast<int>((7 * spin + 3) % slots);
}

std::string EventServiceKvFeast::FeastDetail(int eventId) const {
    if (eventId != kFeastEvent || !m_events) return Refuse("This event has ended");
    // With exceptions turned off, a text that does not parse gives a discarded value, which the
    // is_object() test below turns into a refusal.
    Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    if (!detail.is_object() || Value(detail, "status") != 0) return Refuse("This event has ended");
    std::lock_guard lock(m_mutex);
    if (Json* list = ArrayAt(detail, "list"))
        for (Json& row : *list) {
            if (!row.is_object()) continue;
            auto done = m_exchanged.find(static_cast<int>(Value(row, "id")));
            // The detail's "remain" is the full allowance: 10 with 3 exchanges made shows 7. It
            // stops at 0 should the allowance be set below what was already exchanged.
            const int64_t remain = std::max<int64_t>(0, Value(row, "remain") - (done == m_exchanged.end() ? 0 : done->second));
            row["remain"] = remain;
            Fill(row, "sumDesc", "{remain}", remain);
        }
    return detail.dump();
}

std::string EventServiceKvFeast::FeastExchange(int eventId, int rowId, int64_t times) {
    if (eventId != kFeastEvent || !m_events || !m_kept) return Refuse("No such exchange");
    const Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    // Points into detail, which must outlive it. The loop does not stop at a match, so of several
    // rows with one id the last counts.
    const Json* row = nullptr;
    if (detail.is_object())
        if (auto list = detail.find("list"); list != detail.end() && list->is_array())
            for (const Json& r : *list)
                if (r.is_object() && Value(r, "id") == rowId) row = &r;
    if (!row) return Refuse("No such exchange");
    // A missing or malformed "times" arrives as 0 and ends here. The upper bound also keeps the
    // sum below small.
    if (times < 1 || times > kMostTimes) return Refuse("Choose between 1 and 999");
    // Held from the check to the count, or two requests at once could both take the last exchange.
    std::lock_guard lock(m_mutex);
    // Creates a zero entry on first use; if the trade is then refused, that entry reads the same
    // as none.
    int64_t& done = m_exchanged[rowId];
    const int64_t remain = Value(*row, "remain");
    // With an allowance of 5 and 3 made, asking for 3 more gives 6 > 5 and "Not that many left";
    // once 5 are made the answer is "No exchanges left".
    if (done + times > remain) return Refuse(done >= remain ? "No exchanges left" : "Not that many left");
    auto received = m_kept->TradeEventGoods(EventService::ListNumbers(*row, "fromItem"),
                                            EventService::ListNumbers(*row, "toItem"), times);
    if (!received) return Refuse("Not enough to pay for it");
    done += times;
    return EventService::Envelope(0, "", Json(*received).dump());
}

std::string EventServiceKvFeast::WheelDetail(int eventId) const {
    if (eventId != kWheelEvent || !m_events) return Refuse("This event has ended");
    Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    if (!detail.is_object() || Value(detail, "status") != 0) return Refuse("This event has ended");
    std::lock_guard lock(m_mutex);
    // Only the first item is adjusted, as it is the one BuyTurns sells.
    if (auto wheel = detail.find("wheel"); wheel != detail.end() && wheel->is_object())
        if (Json* items = ArrayAt(*wheel, "items"); items && !items->empty() && items->front().is_object())
            items->front()["exchanged"] = Value(items->front(), "exchanged") + m_turnsBought;
    if (auto acc = detail.find("accumulator"); acc != detail.end() && acc->is_object()) {
        Fill(*acc, "sumDesc", "{sum}", m_spins);
        if (Json* levels = ArrayAt(*acc, "accumulatedRewardList"))
            for (Json& level : *levels)
                if (level.is_object()) {
                    // Raised before the text is filled, because Fill reads the new value back: a
                    // level at 20 after 5 spins shows 25 in both places.
                    level["sum"] = Value(level, "sum") + m_spins;
                    Fill(level, "thresholdDesc", "{sum}", Value(level, "sum"));
                }
    }
    return detail.dump();
}

std::string EventServiceKvFeast::Spin(int eventId, int64_t times) {
    if (eventId != kWheelEvent || !m_events || !m_kept) return Refuse("This event has ended");
    if (times != 1 && times != 10) return Refuse("Spin once or ten times");
    const Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    // The contains() test must come first: operator[] on a const JSON object needs the key to
    // exist.
    const Json* wheel = detail.is_object() && detail.contains("wheel") ? &detail["wheel"] : nullptr;
    if (!wheel || !wheel->is_object()) return Refuse("This event has ended");
    const std::vector<int64_t> cost = EventService::ListNumbers(*wheel, "costPerSpin");
    std::vector<std::vector<int64_t>> prizes;
    // One entry per listed prize, whatever it holds, keeps the vector's index equal to the slot
    // number reported to the client.
    if (auto list = wheel->find("prizes"); list != wheel->end() && list->is_array())
        for (const Json& prize : *list) prizes.push_back(EventService::ListNumbers(prize, "reward"));
    // Checked before paying, so a wheel without prizes costs nothing.
    if (cost.empty() || prizes.empty()) return Refuse("This wheel has no prizes");
    std::lock_guard lock(m_mutex);
    // All spins are paid in one call, so ten spins are either all made or all refused.
    auto spent = m_kept->SpendEventPrice(cost, times);
    if (!spent) return Refuse("Not enough turns");
    std::vector<int64_t> goods;
    int slot = 0;
    for (int64_t i = 0; i < times; ++i) {
        // Numbering goes on from the spins already made, so ten single spins and one spin of ten
        // win the same prizes. slot keeps the last stop for the answer.
        slot = SlotOfSpin(m_spins + i, static_cast<int>(prizes.size()));
        goods.insert(goods.end(), prizes[static_cast<size_t>(slot)].begin(), prizes[static_cast<size_t>(slot)].end());
    }
    const std::vector<int64_t> received = m_kept->GrantEventReward(goods);
    // One list goes back to the client, what the payment returned first and the prizes after it.
    spent->insert(spent->end(), received.begin(), received.end());
    // Raised before the answer is built, which reports the new total: the first ten spins on 8
    // slots answer "10,2", since (7 * 9 + 3) % 8 is 2.
    m_spins += times;
    return EventService::Envelope(0, std::to_string(m_spins) + "," + std::to_string(slot), Json(*spent).dump());
}

std::string EventServiceKvFeast::BuyTurns(int eventId, int64_t times) {
    if (eventId != kWheelEvent || !m_events || !m_kept) return Refuse("This event has ended");
    const Json detail = Json::parse(m_events->Detail(eventId), nullptr, false);
    const Json* wheel = detail.is_object() && detail.contains("wheel") ? &detail["wheel"] : nullptr;
    const Json* item = nullptr;
    if (wheel && wheel->is_object())
        if (auto items = wheel->find("items"); items != wheel->end() && items->is_array() && !items->empty())
            item = &items->front();
    if (!item || !item->is_object()) return Refuse("Nothing to buy");
    const std::vector<int64_t> price = EventService::ListNumbers(*item, "cost");
    // What is bought is the very thing a spin costs. Its last number is taken as the amount and
    // multiplied below.
    std::vector<int64_t> turn = EventService::ListNumbers(*wheel, "costPerSpin");
    // turn.back() further down needs at least one number, so an empty list must be refused here.
    if (price.empty() || turn.empty()) return Refuse("Nothing to buy");
    if (times < 1 || times > kMostTimes) return Refuse("Choose between 1 and 999");
    std::lock_guard lock(m_mutex);
    // A "max" of 10 with 2 already "exchanged" in the detail and 3 bought here leaves 5.
    const int64_t left = Value(*item, "max") - Value(*item, "exchanged") - m_turnsBought;
    if (times > left) return Refuse(left <= 0 ? "No purchases left today" : "Not that many left today");
    auto spent = m_kept->SpendEventPrice(price, times);
    if (!spent) return Refuse("Not enough gems");
    // The turn item's own record, times over.
    turn.back() *= times;
    const std::vector<int64_t> received = m_kept->GrantEventReward(turn);
    spent->insert(spent->end(), received.begin(), received.end());
    m_turnsBought += times;
    return EventService::Envelope(0, "", Json(*spent).dump());
}

void AddKvFeastRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                      std::shared_ptr<const SessionBook> sessions) {
    // Without events both pointers are null and every call answers with a refusal. The handlers
    // share this one object, and with it the counters and the mutex.
    auto kv = std::make_shared<EventServiceKvFeast>(events, events ? events->Kept() : nullptr);
    auto guarded = [sessions](EventService::Answer answer) { return EventService::Guarded(sessions, std::move(answer)); };
    auto number = [](const httplib::Request& req, int i) {
        return static_cast<int>(ParseNumber(req.matches[i].str()).value_or(-1));
    };
    // An absent parameter reads as an empty text and so as 0, which the range checks refuse.
    auto times = [](const httplib::Request& req) { return ParseNumber(req.get_param_value("times")).value_or(0); };
    server.Get(R"(/events/feast/detail/([0-9]+))",
               guarded([kv, number](const httplib::Request& req) { return kv->FeastDetail(number(req, 1)); }));
    // The ignored segment has no capture group, so the row is match 2.
    server.Get(R"(/events/feast/([0-9]+)/swap/[^/]*/([0-9]+))",
               guarded([kv, number, times](const httplib::Request& req) {
                   return kv->FeastExchange(number(req, 1), number(req, 2), times(req));
               }));
    server.Get(R"(/events/wheel/detail/([0-9]+))",
               guarded([kv, number](const httplib::Request& req) { return kv->WheelDetail(number(req, 1)); }));
    server.Get(R"(/events/wheel/([0-9]+)/spin)", guarded([kv, number, times](const httplib::Request& req) {
                   return kv->Spin(number(req, 1), times(req));
               }));
    server.Get(R"(/events/wheel/([0-9]+)/buy)", guarded([kv, number, times](const httplib::Request& req) {
                   return kv->BuyTurns(number(req, 1), times(req));
               }));
}

}  // namespace devserver
