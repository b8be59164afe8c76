// The stand-in event service's shelter mission and Easter pray actions for the newer event host.
//   GET /events/shelter/{eventId}/{offer}?items=[5,id,...]&sessionId=...   the heroes (and the offer's
//       consumables) for the offer's "toItem": the heroes leave the kept player, their gear back to the
//       bag. Status 2 when the selection does not meet the offer (count, stars, a hero twice or not
//       owned), 4 when the player lacks the consumables; nothing changes then.
//   GET /events/easter/{eventId}/{statue}/{on|roll|take}?sessionId=...     the statue's actions, as the
//       older pray event's (EventService::Statue).
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "EventService.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

constexpr int kShelter = 12;
constexpr int64_t kHeroKind = 5;
constexpr size_t kGroup = 7;

std::vector<int64_t> NumbersOf(const Json& list) {
    std::vector<int64_t> out;
    if (list.is_array())
        for (const Json& n : list)
            if (n.is_number_integer()) out.push_back(n.get<int64_t>());
    return out;
}

std::string TextOf(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string EventService::ShelterExchange(int eventId, int offerId, const std::string& items) {
    const Json* detail = TemplateOf(eventId) == kShelter ? DetailOf(eventId) : nullptr;
    const Json* offers = nullptr;
    if (detail)
        if (auto it = detail->find("list"); it != detail->end() && it->is_array()) offers = &*it;
    const Json* offer = nullptr;
    if (offers)
        for (const Json& row : *offers)
            if (row.is_object() && row.value("id", -1) == offerId && !TextOf(row, "urlNext").empty()) offer = &row;
    if (!offer || !m_kept) return Envelope(2, "No such offer");
    const Json from = Json::parse(TextOf(*offer, "fromItem"), nullptr, false);
    const std::vector<int64_t> groups = from.is_array() && !from.empty() ? NumbersOf(from[0]) : std::vector<int64_t>{};
    const std::vector<int64_t> price = from.is_array() && from.size() > 1 ? NumbersOf(from[1]) : std::vector<int64_t>{};
    const std::vector<int64_t> chosen = NumbersOf(Json::parse(items, nullptr, false));
    std::vector<int64_t> heroes;
    for (size_t i = 0; i + 1 < chosen.size(); i += 2) {
        if (chosen[i] != kHeroKind) return Envelope(2, "Choose heroes only");
        if (std::find(heroes.begin(), heroes.end(), chosen[i + 1]) != heroes.end())
            return Envelope(2, "A hero can be given once");
        heroes.push_back(chosen[i + 1]);
    }
    if (chosen.size() % 2 != 0) return Envelope(2, "Choose heroes only");
    // The heroes come in the order of the requirement groups; a group of type 1 asks for that star.
    size_t next = 0;
    for (size_t g = 0; g + kGroup <= groups.size(); g += kGroup) {
        int star = -1;
        for (size_t p = g + 1; p + 1 < g + kGroup; p += 2)
            if (groups[p] == 1) star = static_cast<int>(groups[p + 1]);
        for (int64_t n = 0; n < groups[g]; ++n, ++next) {
            if (next >= heroes.size()) return Envelope(2, "Choose every hero the offer asks for");
            const auto hero = m_kept->HeroOf(heroes[next]);
            if (!hero) return Envelope(2, "Those heroes are not yours");
            if (star > 0 && hero->star != star) return Envelope(2, "A hero does not have the stars asked for");
        }
    }
    if (next != heroes.size()) return Envelope(2, "Choose every hero the offer asks for");
    std::lock_guard lock(m_mutex);
    std::vector<int64_t> received;
    if (!price.empty()) {
        auto spent = m_kept->SpendEventPrice(price, 1);
        if (!spent) return Envelope(4, "Not enough items");
        received = std::move(*spent);
    }
    if (!m_kept->GiveEventHeroes(heroes)) return Envelope(2, "Those heroes are not yours");
    const std::vector<int64_t> granted = m_kept->GrantEventReward(NumbersOf(Json::parse(TextOf(*offer, "toItem"), nullptr, false)));
    received.insert(received.end(), granted.begin(), granted.end());
    return Envelope(0, "", Json(received).dump());
}

void AddKvShelterRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                        std::shared_ptr<const SessionBook> sessions) {
    auto guarded = [sessions](EventService::Answer answer) { return EventService::Guarded(sessions, std::move(answer)); };
    auto number = [](const httplib::Request& req, int i) { return ParseInt(req.matches[i].str()).value_or(-1); };
    server.Get(R"(/events/shelter/([0-9]+)/([0-9]+))", guarded([events, number](const httplib::Request& req) {
                   return events->ShelterExchange(number(req, 1), number(req, 2), req.get_param_value("items"));
               }));
    server.Get(R"(/events/easter/([0-9]+)/([0-9]+)/(on|roll|take))",
               guarded([events, number](const httplib::Request& req) {
                   return events->Statue(number(req, 1), number(req, 2), req.matches[3].str());
               }));
}

}  // namespace devserver
