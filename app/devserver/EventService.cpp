/*
 * Serves event lists, details and claims over HTTP from JSON documents read once at construction.
 * A route added by AddEventRoutes passes through Guarded, which checks the session, and then calls
 * a method that returns the reply as JSON text. The documents are not edited when a reward is
 * claimed: claims are kept in a separate set that Detail lays over a copy. One mutex covers the
 * claims and the notice switch, because httplib runs handlers on several threads.
 */
#include "EventService.h"

#include <httplib.h>

#include <charconv>
#include <fstream>

#include "EventServiceKvBattle.h"
#include "EventServiceKvExchange.h"
#include "EventServiceKvFeast.h"
#include "EventServiceKvPacks.h"
#include "EventServiceKvPass.h"
#include "EventServiceKvSpecial.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

// Gives null when the file can't be opened and a discarded value when its text is malformed.
// Neither is an object, so the callers' is_object checks reject both without exceptions.
Json ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return Json();
    return Json::parse(in, nullptr, false);
}

// The numbers of an array text ("[1,500]"); none for anything else.
const auto Numbers = &EventService::ListNumbers;

// A missing key, a string or a fraction reads as 0, so an absent "countdown" doesn't hold a claim
// back.
int64_t Number(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// A claimable row: an id and what it gives ("reward", or the "item" a discount row sells).
bool IsRow(const Json& row) {
    return row.is_object() && row.contains("id") && (row.contains("reward") || row.contains("item"));
}
std::vector<int64_t> Goods(const Json& row) {
    return row.contains("reward") ? Numbers(row, "reward") : Numbers(row, "item");
}

// The whole text must be one number: "12" gives 12, while "12a", an empty text or a value too
// large for 64 bits gives nothing.
std::optional<int64_t> ParseNumber(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// A list file that isn't an object is dropped and m_lists stays an empty object, so lookups still
// work and find nothing.
EventService::EventService(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept)
    : m_kept(std::move(kept)) {
    if (Json lists = ReadFile(folder / "lists.json"); lists.is_object()) m_lists = std::move(lists);
    std::error_code ec;
    // With the error code passed in, a folder that can't be opened gives an empty iteration, not
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        const bool perEvent = name.rfind("event_", 0) == 0;
        if (!perEvent && name.rfind("template_", 0) != 0) continue;
        // Cuts off the prefix, 6 characters for "event_" and 9 for "template_": "template_7.json"
        // leaves "7". A file whose rest isn't a number is skipped.
        const auto id = ParseNumber(entry.path().stem().string().substr(perEvent ? 6 : 9));
        Json detail = ReadFile(entry.path());
        if (!id || !detail.is_object()) continue;
        (perEvent ? m_eventDetails : m_details).emplace_back(static_cast<int>(*id), std::move(detail));
    }
    if (Json notice = ReadFile(folder / "notice.json"); notice.is_object()) m_notice = notice.dump();
}

// The detail goes in as a string even when it holds JSON, so a client parses it a second time. An
// empty one leaves the key out.
std::string EventService::Envelope(int status, const std::string& desc, const std::string& detail) {
    Json reply{{"status", status}, {"desc", desc}};
    if (!detail.empty()) reply["detail"] = detail;
    return reply.dump();
}

// An unknown type is no error: it gets status 0 and an empty list.
std::string EventService::List(int type) const {
    Json reply{{"status", 0}, {"desc", ""}, {"eventList", Json::array()}};
    auto it = m_lists.find(std::to_string(type));
    if (it != m_lists.end() && it->is_array()) reply["eventList"] = *it;
    return reply.dump();
}

// Searches the lists of every type, and the first entry with this id decides.
int EventService::TemplateOf(int eventId) const {
    for (const auto& [type, list] : m_lists.items()) {
        if (!list.is_array()) continue;
        for (const Json& entry : list)
            if (Number(entry, "id") == eventId) return static_cast<int>(Number(entry, "template"));
    }
    return 0;
}

// The event's own document wins over its template's. The pointer leads into the stored documents,
// so callers must copy before they edit.
const Json* EventService::DetailOf(int eventId) const {
    for (const auto& [id, detail] : m_eventDetails)
        if (id == eventId) return &detail;
    const int tpl = TemplateOf(eventId);
    for (const auto& [id, detail] : m_details)
        if (id == tpl) return &detail;
    return nullptr;
}

std::string EventService::Detail(int eventId) const {
    const Json* found = DetailOf(eventId);
    if (!found) return Envelope(2, "This event has ended");
    Json detail = *found;
    detail["status"] = 0;
    detail["desc"] = "";
    // Held until the reply is dumped, so a claim made meanwhile can't show on only some of the
    // rows.
    std::lock_guard lock(m_mutex);
    PatchKept(eventId, detail);
    // A claimed row comes back without its action, as the service shows it.
    for (auto& [key, rows] : detail.items()) {
        if (!rows.is_array()) continue;
        for (Json& row : rows)
            if (IsRow(row) && m_claimed.count({eventId, static_cast<int>(Number(row, "id"))})) {
                row["urlNext"] = "";
                row["countdown"] = 0;
                row["claimed"] = true;
            }
    }
    return detail.dump();
}

// Looks for the row in every array of the detail. The search doesn't stop at a match, so if
// several rows share the id the last one counts.
std::string EventService::Claim(int eventId, int rowId) {
    const Json* detail = DetailOf(eventId);
    const Json* row = nullptr;
    if (detail)
        for (const auto& [key, rows] : detail->items()) {
            if (!rows.is_array()) continue;
            for (const Json& r : rows)
                if (IsRow(r) && Number(r, "id") == rowId) row = &r;
        }
    if (!row) return Envelope(2, "No such reward");
    // Held from the check to the insert at the end; otherwise two requests at once could both be
    // paid for the same row.
    std::lock_guard lock(m_mutex);
    if (m_claimed.count({eventId, rowId})) return Envelope(3, "Already claimed");
    // Only rows with a "threshold" are tested, and a missing "sum" counts as 0: sum 3 of threshold
    // 5 is refused, 5 of 5 passes.
    if (row->contains("threshold") && Number(*row, "sum") < Number(*row, "threshold"))
        return Envelope(2, "Not reached yet");
    if (Number(*row, "countdown") > 0) return Envelope(2, "Come back later");
    std::vector<int64_t> received;
    if (m_kept) {
        // A discount row is bought at its "price".
        if (const std::vector<int64_t> price = Numbers(*row, "price"); !price.empty()) {
            // Payment comes before the goods, and a failed one returns before the row is marked,
            // so it can be claimed later. The records of the spending lead those of the grant in
            // the reply.
            auto spent = m_kept->SpendEventPrice(price, 1);
            if (!spent) return Envelope(4, "Not enough gems");
            received = std::move(*spent);
        }
        const std::vector<int64_t> granted = m_kept->GrantEventReward(Goods(*row));
        received.insert(received.end(), granted.begin(), granted.end());
    }
    m_claimed.insert({eventId, rowId});
    return Envelope(0, "", Json(received).dump());
}

// Leaves no claim behind, so it can be repeated as long as the player can pay. The number must be
// 1 to 1000.
std::string EventService::BuyHorns(int eventId, int64_t times) {
    const Json* detail = DetailOf(eventId);
    if (!detail || !m_kept || times <= 0 || times > 1000) return Envelope(2, "Nothing to buy");
    const std::vector<int64_t> price = Numbers(*detail, "hornPrice");
    const std::vector<int64_t> horn = Numbers(*detail, "hornItem");
    if (price.empty() || horn.empty()) return Envelope(2, "Nothing to buy");
    auto spent = m_kept->SpendEventPrice(price, times);
    if (!spent) return Envelope(4, "Not enough gems");
    std::vector<int64_t> goods = horn;
    // Only the last number of the item is its count: [7,1] bought 10 times becomes [7,10].
    if (!goods.empty()) goods.back() *= times;
    std::vector<int64_t> received = m_kept->GrantEventReward(goods);
    spent->insert(spent->end(), received.begin(), received.end());
    return Envelope(0, "", Json(*spent).dump());
}

void EventService::SetNoticePush(bool on) {
    std::lock_guard lock(m_mutex);
    m_noticeOn = on;
}

// Taking the notice switches it off under the same lock, so only one caller gets it for each time
// it is switched on.
std::optional<std::string> EventService::TakeNoticePush() {
    std::lock_guard lock(m_mutex);
    if (!m_noticeOn || m_notice.empty()) return std::nullopt;
    m_noticeOn = false;
    return m_notice;
}

// The list is JSON inside a string, so it is parsed again here. Entries that aren't integers are
// dropped and the rest keep their order.
std::vector<int64_t> EventService::ListNumbers(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return {};
    const Json list = Json::parse(it->get<std::string>(), nullptr, false);
    std::vector<int64_t> out;
    if (!list.is_array()) return out;
    for (const Json& n : list)
        if (n.is_number_integer()) out.push_back(n.get<int64_t>());
    return out;
}

std::function<void(const httplib::Request&, httplib::Response&)> EventService::Guarded(
    std::shared_ptr<const SessionBook> sessions, Answer answer) {
    return [sessions = std::move(sessions), answer = std::move(answer)](const httplib::Request& req,
                                                                         httplib::Response& res) {
        // A "sessionId" in the query wins even when it is wrong; the header is read only if the
        // query has none.
        const std::string session =
            req.has_param("sessionId") ? req.get_param_value("sessionId") : req.get_header_value("gsession");
        // Without a session book every request is refused.
        const bool ok = sessions && sessions->IsPlayers(session);
        res.set_content(ok ? answer(req) : Envelope(1, "Your session has ended, log in again"), "application/json");
    };
}

void AddEventRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                    std::shared_ptr<const SessionBook> sessions) {
    // The handler runs only for the player's session; anyone else gets status 1.
    auto guarded = [sessions](EventService::Answer answer) { return EventService::Guarded(sessions, std::move(answer)); };
    // Group i of the route's pattern; digits too long for 64 bits become 0.
    auto number = [](const httplib::Request& req, int i) {
        return static_cast<int>(ParseNumber(req.matches[i].str()).value_or(0));
    };
    // The server and user ids must be in the path for it to match, but only the type is used.
    server.Get(
        R"(/events/type/([0-9]+)/serverId/([0-9]*)/userId/([0-9]+))",
        guarded([events, number](const httplib::Request& req) { return events->List(number(req, 1)); }));
    server.Get(R"(/events/detail/([0-9]+))", guarded([events, number](const httplib::Request& req) {
                   return events->Detail(number(req, 1));
               }));
    server.Get(R"(/events/claim/([0-9]+)/([0-9]+))", guarded([events, number](const httplib::Request& req) {
                   return events->Claim(number(req, 1), number(req, 2));
               }));
    // A missing or unreadable "times" becomes 0, which BuyHorns refuses with status 2.
    server.Get(R"(/events/horn/([0-9]+))", guarded([events, number](const httplib::Request& req) {
                   return events->BuyHorns(number(req, 1),
                                           ParseNumber(req.get_param_value("times")).value_or(0));
               }));
    AddStatueAndHeroRoutes(server, events, sessions);
    AddKvExchangeRoutes(server, events, sessions);
    AddKvShelterRoutes(server, events, sessions);
    AddKvBattleRoutes(server, events, sessions);
    AddKvPackRoutes(server, events, sessions);
    AddKvPassRoutes(server, events, sessions);
    AddKvSpecialRoutes(server, events, sessions);
    AddKvFeastRoutes(server, events, sessions);
    // Replies 204 without a body. Like the other handlers, it holds a shared pointer that keeps
    // the service alive as long as the route.
    server.Post(R"(/_events/notice/(on|off))", [events](const httplib::Request& req, httplib::Response& res) {
        events->SetNoticePush(req.matches[1].str() == "on");
        res.status = 204;
    });
}

}  // namespace devserver
