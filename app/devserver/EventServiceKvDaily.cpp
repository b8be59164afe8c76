/*
 * Serves three special events from JSON files read once at construction, and unlocks the roll
 * call's extra rewards when its pack is bought. The kept player reports purchases to
 * PurchaseNoticed, which sets a flag and grants the rewards due; Detail then shows the changed
 * state on a copy. The loaded events don't change after construction and are read without a lock,
 * so the mutex guards only the flag.
 */
#include "EventServiceKvDaily.h"

#include <httplib.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <vector>

#include "EventService.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

std::optional<int> ParseId(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool Flag(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

EventServiceKvDaily::EventServiceKvDaily(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept)
    : m_kept(std::move(kept)) {
    for (int id : {kXmasGift, kHarvestDay, kRollCall}) {
        std::ifstream in(folder / ("event_" + std::to_string(id) + ".json"));
        // A file that is missing or holds no JSON object leaves its event out, and Detail then
        // answers that it has ended.
        if (!in) continue;
        Json detail = Json::parse(in, nullptr, false);
        if (detail.is_object()) m_events.emplace(id, std::move(detail));
    }
}

bool EventServiceKvDaily::RollCallPackBought() const {
    std::lock_guard lock(m_mutex);
    return m_rollCallBought;
}

std::string EventServiceKvDaily::Detail(int eventId) const {
    auto it = m_events.find(eventId);
    if (it == m_events.end()) return EventService::Envelope(2, "This event has ended");
    // Changes go into a copy; PurchaseNoticed still needs the loaded "received1" and "received2"
    // flags.
    Json detail = it->second;
    detail["status"] = 0;
    // RollCallPackBought takes the mutex, so it must not be held here.
    if (eventId == kRollCall && RollCallPackBought()) {
        detail["quUrlNext"] = "";
        if (auto days = detail.find("list"); days != detail.end() && days->is_array())
            for (Json& day : *days)
                if (day.is_object()) day["received2"] = Flag(day, "received1");
    }
    return detail.dump();
}

void EventServiceKvDaily::PurchaseNoticed(const std::string& productId) {
    auto it = m_events.find(kRollCall);
    // The check for empty text matters because an event without "iapProductId" reads as empty and
    // would otherwise match.
    if (it == m_events.end() || productId.empty() || it->second.value("iapProductId", std::string()) != productId)
        return;
    {
        // Testing and setting under one lock makes a repeated notice grant nothing more. The block
        // ends before the player is called, so that call runs without this lock.
        std::lock_guard lock(m_mutex);
        if (m_rollCallBought) return;
        m_rollCallBought = true;
    }
    // The extra rewards of the days already checked in come with the pack.
    if (!m_kept) return;
    // Only days checked in whose extra reward is still open count: if days 1 to 3 are checked in
    // and day 1 has its extra, the goods are those of days 2 and 3.
    std::vector<int64_t> goods;
    if (auto days = it->second.find("list"); days != it->second.end() && days->is_array())
        for (const Json& day : *days)
            if (day.is_object() && Flag(day, "received1") && !Flag(day, "received2")) {
                const std::vector<int64_t> extra = EventService::ListNumbers(day, "reward2");
                goods.insert(goods.end(), extra.begin(), extra.end());
            }
    if (!goods.empty()) m_kept->GrantEventReward(goods);
}

void AddKvDailyRoutes(httplib::Server& server, const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept,
                      std::shared_ptr<const SessionBook> sessions) {
    auto daily = std::make_shared<EventServiceKvDaily>(folder, kept);
    if (kept) {
        // The service owns the player, so a watcher owning the service would keep both alive for
        // good. The route's handler holds the owning pointer.
        std::weak_ptr<EventServiceKvDaily> weak = daily;
        kept->WatchPurchases([weak](const std::string& productId) {
            if (auto service = weak.lock()) service->PurchaseNoticed(productId);
        });
    }
    server.Get(R"(/events/kvdaily/detail/([0-9]+))",
               EventService::Guarded(sessions, [daily](const httplib::Request& req) {
                   return daily->Detail(ParseId(req.matches[1].str()).value_or(-1));
               }));
}

}  // namespace devserver
