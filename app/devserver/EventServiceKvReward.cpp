/*
 * Serves reward tiers and gift codes from event files that are read once, in the constructor. The
 * loaded events are not changed afterwards, so they are looked up without a lock; the claimed
 * tiers and used codes do change and are guarded by m_mutex. ClaimTier and GiftCode check, grant
 * and record under one lock, so simultaneous requests cannot collect a reward twice. Detail
 * answers with an edited copy that reflects the claims and leaves out the keys meant for the
 * server alone.
 */
#include "EventServiceKvReward.h"

#include <httplib.h>

#include <charconv>
#include <fstream>

#include "EventService.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

const auto Numbers = &EventService::ListNumbers;

// Returns -1 unless the whole text is one number that fits an int.
int ParseInt(const std::string& text) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

// Returns a reference into detail, so detail must outlive it. The static empty array gives the
// reference something lasting to name when there is no list.
const Json& Tiers(const Json& detail) {
    static const Json none = Json::array();
    auto it = detail.find("accumulatedRewardList");
    return it != detail.end() && it->is_array() ? *it : none;
}

// Entries may be plain strings or objects with a "code". The comparison is exact, upper and lower
// case included.
bool Listed(const Json& detail, const char* key, const std::string& code) {
    auto it = detail.find(key);
    if (it == detail.end() || !it->is_array()) return false;
    for (const Json& entry : *it) {
        if (entry.is_string() && entry.get<std::string>() == code) return true;
        if (entry.is_object() && entry.value("code", "") == code) return true;
    }
    return false;
}

}  // namespace

EventServiceKvReward::EventServiceKvReward(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept)
    : m_kept(std::move(kept)) {
    for (int id = kFirstEvent; id <= kLastEvent; ++id) {
        std::ifstream in(folder / ("event_" + std::to_string(id) + ".json"));
        if (!in) continue;
        Json detail = Json::parse(in, nullptr, false);
        // A missing file was skipped above, and one that does not parse is no object and fails
        // here. An event with neither tiers nor gift codes is left out too, so requests for it are
        // answered as ended.
        if (detail.is_object() && (detail.contains("accumulatedRewardList") || detail.contains("useCodeUrl")))
            m_events.emplace(id, std::move(detail));
    }
}

std::string EventServiceKvReward::Detail(int eventId) const {
    auto it = m_events.find(eventId);
    if (it == m_events.end()) return EventService::Envelope(2, "This event has ended");
    // A copy, because the edits below must not reach the loaded event: ClaimTier still needs
    // "ready" and "refusal", and GiftCode the code lists.
    Json detail = it->second;
    detail.erase("standInCodes");
    detail.erase("usedCodes");
    detail["status"] = 0;
    detail["desc"] = "";
    std::lock_guard lock(m_mutex);
    if (auto rows = detail.find("accumulatedRewardList"); rows != detail.end() && rows->is_array())
        for (Json& row : *rows) {
            if (!row.is_object()) continue;
            if (m_claimed.count({eventId, row.value("id", -1)})) {
                // A claimed tier is shown as full, whatever progress its file gives: 3 of 10
                // becomes 10 of 10.
                row["sum"] = row.value("threshold", 0);
                // Has to be read before "receivedLabel" is erased below. The empty "urlNext" that
                // follows leaves the client no claim address.
                row["buttonLabel"] = row.value("receivedLabel", std::string("Received"));
                row["urlNext"] = "";
            }
            // Erased from claimed and unclaimed rows alike, since these keys only steer ClaimTier.
            row.erase("ready");
            row.erase("refusal");
            row.erase("receivedLabel");
        }
    return detail.dump();
}

std::string EventServiceKvReward::ClaimTier(int eventId, int tier) {
    auto it = m_events.find(eventId);
    const Json* row = nullptr;
    if (it != m_events.end())
        for (const Json& r : Tiers(it->second))
            if (r.is_object() && r.value("id", -1) == tier) row = &r;
    // A tier whose file gives no "urlNext" cannot be claimed, even when it is marked "ready".
    if (!row || row->value("urlNext", "").empty()) return EventService::Envelope(2, "No such reward");
    std::lock_guard lock(m_mutex);
    // Comes before the "ready" test and has its own status, 3, so a repeated claim can be told
    // from a tier not yet reached, which gets 2.
    if (m_claimed.count({eventId, tier})) return EventService::Envelope(3, "Already claimed");
    if (!row->value("ready", false))
        return EventService::Envelope(2, row->value("refusal", std::string("Not reached yet")));
    // Without a kept player the claim still succeeds and is recorded, with an empty list as its
    // reward.
    const std::vector<int64_t> granted = m_kept ? m_kept->GrantEventReward(Numbers(*row, "reward")) : std::vector<int64_t>{};
    m_claimed.insert({eventId, tier});
    return EventService::Envelope(0, "", Json(granted).dump());
}

std::string EventServiceKvReward::GiftCode(int eventId, const std::string& code) {
    auto it = m_events.find(eventId);
    if (it == m_events.end() || !it->second.contains("useCodeUrl"))
        return EventService::Envelope(2, "This event has ended");
    const Json& detail = it->second;
    std::lock_guard lock(m_mutex);
    // Codes count as used either from the file's own list or from an earlier redemption. This goes
    // first, so a code that is in both "usedCodes" and "standInCodes" is refused. Redemptions are
    // kept per event, so the same text in another event is a separate code.
    if (Listed(detail, "usedCodes", code) || m_usedCodes.count({eventId, code}))
        return EventService::Envelope(2, "This gift code has been used");
    if (auto codes = detail.find("standInCodes"); codes != detail.end() && codes->is_array())
        for (const Json& entry : *codes) {
            // Entries that do not match are passed over; the first match is redeemed and ends the
            // search.
            if (!entry.is_object() || entry.value("code", "") != code) continue;
            m_usedCodes.insert({eventId, code});
            const std::vector<int64_t> granted =
                m_kept ? m_kept->GrantEventReward(Numbers(entry, "reward")) : std::vector<int64_t>{};
            return EventService::Envelope(0, entry.value("desc", std::string("Gift code redeemed")),
                                          Json(granted).dump());
        }
    return EventService::Envelope(2, "This gift code does not exist");
}

void AddKvRewardRoutes(httplib::Server& server, const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept,
                       std::shared_ptr<const SessionBook> sessions) {
    // One object serves all three routes, so a tier claimed through one shows up in the detail of
    // the other.
    auto rewards = std::make_shared<EventServiceKvReward>(folder, std::move(kept));
    auto guarded = [sessions](EventService::Answer answer) { return EventService::Guarded(sessions, std::move(answer)); };
    auto number = [](const httplib::Request& req, int i) { return ParseInt(req.matches[i].str()); };
    server.Get(R"(/events/kvreward/detail/([0-9]+))", guarded([rewards, number](const httplib::Request& req) {
                   return rewards->Detail(number(req, 1));
               }));
    server.Get(R"(/events/kvreward/tier/([0-9]+)/([0-9]+))", guarded([rewards, number](const httplib::Request& req) {
                   return rewards->ClaimTier(number(req, 1), number(req, 2));
               }));
    // The code travels as a query parameter rather than in the path, so it is not limited to
    // digits.
    server.Get(R"(/events/kvreward/gift/([0-9]+))", guarded([rewards, number](const httplib::Request& req) {
                   return rewards->GiftCode(number(req, 1), req.get_param_value("code"));
               }));
}

}  // namespace devserver
