// The stand-in event service's pray statues and hero exchange, and what the kept state changes in the
// details of the pray (16) and broken-space (113) templates.
#include <httplib.h>

#include <charconv>
#include <string>

#include "EventService.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

constexpr int kPray = 16;
constexpr int kStages = 113;
constexpr int kHeroes = 12;
constexpr int kTakeLimit = 3;
constexpr int64_t kHeroKind = 5;
// One requirement is 7 numbers wide: the count of heroes, then three (kind, value) pairs.
// ExchangeHeroes walks "fromItem" by this width.
constexpr size_t kRequirement = 7;

// Reads an array held as text, such as "[5,101]". Parsing is told not to throw, so broken text
// becomes a discarded value that is no array and gives an empty list. Entries that are not
// integers are dropped and later ones move up.
std::vector<int64_t> NumbersOf(const std::string& text) {
    const Json list = Json::parse(text, nullptr, false);
    std::vector<int64_t> out;
    if (list.is_array())
        for (const Json& n : list)
            if (n.is_number_integer()) out.push_back(n.get<int64_t>());
    return out;
}

// The field has to be a string with the array text inside; a missing field or a real JSON array
// gives an empty list.
std::vector<int64_t> Numbers(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? NumbersOf(it->get<std::string>()) : std::vector<int64_t>{};
}

std::string TextOf(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Null means the field is missing or no array. The pointer reaches into detail itself, so
// PatchKept can edit the rows in place.
Json* Rows(Json& detail, const char* key) {
    auto it = detail.find(key);
    return it != detail.end() && it->is_array() ? &*it : nullptr;
}
const Json* Rows(const Json& detail, const char* key) {
    auto it = detail.find(key);
    return it != detail.end() && it->is_array() ? &*it : nullptr;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text can't loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The statue's current offer: one of its random rewards, by the number of rolls.
std::string Offer(const Json& statue, int roll) {
    const Json* rewards = Rows(statue, "randomRewards");
    if (!rewards || rewards->empty()) return TextOf(statue, "currentReward");
    // The roll count wraps around the list: with 3 rewards, roll 4 gives index 1. PatchKept shows
    // the offer and Statue grants it through this same function, so both agree for the same roll.
    const Json& pick = (*rewards)[static_cast<size_t>(roll) % rewards->size()];
    return pick.is_string() ? pick.get<std::string>() : std::string();
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: empty text, trailing characters and values too large
    // for an int all give nullopt.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void EventService::PatchKept(int eventId, Json& detail) const {
    const int tpl = TemplateOf(eventId);
    // Only the first row takes the stage reached; without a kept player the detail keeps its own
    // value.
    if (tpl == kStages && m_kept)
        if (Json* list = Rows(detail, "list"); list && !list->empty())
            (*list)[0]["currentSpaceLevel"] = m_kept->BrokenSpaceStage(eventId);
    if (tpl != kPray) return;
    Json* statues = Rows(detail, "list");
    if (!statues) return;
    for (size_t i = 0; i < statues->size(); ++i) {
        Json& statue = (*statues)[i];
        if (!statue.is_object()) continue;
        StatueState state;
        // A statue without an entry is shown with a default StatueState. Looking it up with find
        // keeps this const method from creating entries.
        if (auto it = m_statues.find({eventId, static_cast<int>(i)}); it != m_statues.end()) state = it->second;
        for (const char* key : {"activateUrl", "refreshUrl", "exchangeUrl"}) {
            // A missing URL reads as empty text and is written back as such, so the three keys
            // exist on each statue object afterwards.
            std::string url = TextOf(statue, key);
            ReplaceAll(url, "{eventId}", std::to_string(eventId));
            statue[key] = url;
        }
        // The URLs left standing mirror what Statue accepts: a locked statue can only be
        // activated, an unlocked one only rolled or exchanged.
        if (state.unlocked) {
            statue["activateUrl"] = "";
        } else {
            statue["refreshUrl"] = "";
            statue["exchangeUrl"] = "";
        }
        // Reaching the limit takes away the exchange only; rolling stays open, as it does in
        // Statue.
        if (state.taken >= kTakeLimit) statue["exchangeUrl"] = "";
        statue["currentReward"] = Offer(statue, state.roll);
        statue["limitDesc"] = std::to_string(state.taken) + "/" + std::to_string(kTakeLimit);
    }
}

std::string EventService::Statue(int eventId, int statueIndex, const std::string& action) {
    // Another template, an unknown event, an index out of range and an absent player all end in
    // the same refusal, before a state entry is made.
    const Json* detail = TemplateOf(eventId) == kPray ? DetailOf(eventId) : nullptr;
    const Json* statues = detail ? Rows(*detail, "list") : nullptr;
    if (!statues || statueIndex < 0 || statueIndex >= static_cast<int>(statues->size()) || !m_kept)
        return Envelope(2, "No such statue");
    const Json& statue = (*statues)[static_cast<size_t>(statueIndex)];
    // Held from the state check through payment to the state change, so two requests at once can't
    // both unlock a statue or both use its last exchange.
    std::lock_guard lock(m_mutex);
    StatueState& state = m_statues[{eventId, statueIndex}];
    std::vector<int64_t> price;
    if (action == "on") {
        if (state.unlocked) return Envelope(2, "This statue is already unlocked");
        // The prices for unlocking and rolling belong to the event and are shared by its statues;
        // the exchange price is the statue's own.
        price = Numbers(*detail, "activateCost");
    } else if (action == "roll") {
        if (!state.unlocked) return Envelope(2, "Unlock this statue first");
        price = Numbers(*detail, "refreshCost");
    } else {
        // The route lets through only "on", "roll" and "take", so this branch is the exchange.
        if (!state.unlocked) return Envelope(2, "Unlock this statue first");
        if (state.taken >= kTakeLimit) return Envelope(2, "No more exchanges today");
        price = Numbers(statue, "exchangeCost");
    }
    // Payment comes before the state changes: when it fails, the statue stays as it was.
    auto spent = m_kept->SpendEventPrice(price, 1);
    if (!spent) return Envelope(4, "Not enough items");
    if (action == "on") {
        state.unlocked = true;
    } else if (action == "roll") {
        ++state.roll;
    } else {
        // The offer has to be read before the roll goes up, or the player would get the next
        // reward instead of the one shown. What was granted is added behind what the payment
        // returned, and the answer carries both.
        const std::vector<int64_t> granted = m_kept->GrantEventReward(NumbersOf(Offer(statue, state.roll)));
        spent->insert(spent->end(), granted.begin(), granted.end());
        ++state.taken;
        ++state.roll;
    }
    return Envelope(0, "", Json(*spent).dump());
}

std::string EventService::ExchangeHeroes(int eventId, int offerId, const std::string& items) {
    const Json* detail = TemplateOf(eventId) == kHeroes ? DetailOf(eventId) : nullptr;
    const Json* offers = detail ? Rows(*detail, "list") : nullptr;
    const Json* offer = nullptr;
    // The loop runs to the end, so the last row wins if an id occurs twice.
    if (offers)
        for (const Json& row : *offers)
            if (row.is_object() && row.value("id", -1) == offerId) offer = &row;
    if (!offer || !m_kept) return Envelope(2, "No such offer");
    // [[heroes required, then (kind, value) pairs] x n] as the first list of "fromItem".
    const Json from = Json::parse(TextOf(*offer, "fromItem"), nullptr, false);
    int64_t required = 0;
    // Adds up the first number of each full group of 7. A list of 14 numbers with 2 at index 0 and
    // 3 at index 7 asks for 5 heroes; a shorter rest at the end is ignored.
    if (from.is_array() && !from.empty() && from[0].is_array())
        for (size_t at = 0; at + kRequirement <= from[0].size(); at += kRequirement)
            if (from[0][at].is_number_integer()) required += from[0][at].get<int64_t>();
    const std::vector<int64_t> chosen = NumbersOf(items);
    std::vector<int64_t> heroes;
    // The choice comes as (kind, hero) pairs: "[5,101,5,102]" gives heroes 101 and 102.
    for (size_t i = 0; i + 1 < chosen.size(); i += 2) {
        if (chosen[i] != kHeroKind) return Envelope(2, "Choose heroes only");
        heroes.push_back(chosen[i + 1]);
    }
    // An odd length means a last number without a partner, which the loop above passed over, so it
    // is refused here together with a wrong count.
    if (chosen.size() % 2 != 0 || static_cast<int64_t>(heroes.size()) != required)
        return Envelope(2, "Choose " + std::to_string(required) + " heroes");
    std::lock_guard lock(m_mutex);
    // The heroes are handed over first, and the reward follows only if that worked.
    if (!m_kept->GiveEventHeroes(heroes)) return Envelope(3, "Those heroes are not yours");
    const std::vector<int64_t> granted = m_kept->GrantEventReward(Numbers(*offer, "toItem"));
    return Envelope(0, "", Json(granted).dump());
}

void AddStatueAndHeroRoutes(httplib::Server& server, std::shared_ptr<EventService> events,
                            std::shared_ptr<const SessionBook> sessions) {
    auto guarded = [sessions](EventService::Answer answer) { return EventService::Guarded(sessions, std::move(answer)); };
    // A number that doesn't fit an int becomes -1, which Statue refuses as an index.
    auto number = [](const httplib::Request& req, int i) { return ParseInt(req.matches[i].str()).value_or(-1); };
    server.Get(R"(/events/statue/([0-9]+)/([0-9]+)/(on|roll|take))",
               guarded([events, number](const httplib::Request& req) {
                   return events->Statue(number(req, 1), number(req, 2), req.matches[3].str());
               }));
    server.Get(R"(/events/heroes/([0-9]+)/([0-9]+))", guarded([events, number](const httplib::Request& req) {
                   return events->ExchangeHeroes(number(req, 1), number(req, 2), req.get_param_value("items"));
               }));
}

}  // namespace devserver
