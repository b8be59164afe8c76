/*
 * Runs an event of four tabs: envelopes given to heroes, item exchanges, a coin shop and a pack
 * list. The constructor loads the tab files once; afterwards the templates stay as read and only
 * the counters change, so the mutex guards the counters while the templates are read without it.
 * The actions check their limits, take the price from the kept player and only then count and
 * grant, so a refused price leaves the counters as they were. There is one state for the whole
 * service, whatever event id the path holds.
 */
#include "EventServiceLunar.h"

#include <httplib.h>

#include <charconv>
#include <fstream>

#include "EventService.h"
#include "PlayerState.h"
#include "RequestBounds.h"
#include "SessionBook.h"
#include "StateTables.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

const auto Numbers = &EventService::ListNumbers;

// The whole text must be a number: "5x", an empty text or a value beyond 64 bits gives 0, which
// the buying and giving methods refuse as a count. "-3" comes through as it is and fails the same
// check.
int64_t ParseNumber(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A row or hero number of the path; -1 (which names none) outside 32 bits.
int ParseKey(const std::string& text) {
    const int64_t value = ParseNumber(text);
    return value >= 0 && value <= RequestBounds::kMaxKey ? static_cast<int>(value) : -1;
}

// Falls back to a shared empty array, so callers can hold the reference and take its size without
// a null check.
const Json& Heroes(const Json& tab) {
    static const Json none = Json::array();
    auto it = tab.find("heroes");
    return it != tab.end() && it->is_array() ? *it : none;
}

// Only the first entry of "items" counts. Its "id" list is what BuyBags grants and what Give takes
// as the price, so both must go on reading it from here. Without an item the result is an empty
// object, on which BuyBags stops.
const Json& Item(const Json& tab) {
    static const Json none = Json::object();
    auto it = tab.find("items");
    return it != tab.end() && it->is_array() && !it->empty() ? (*it)[0] : none;
}

}  // namespace

EventServiceLunar::EventServiceLunar(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept)
    : m_kept(std::move(kept)) {
    // A row's id and what is left of it; a value of another type refuses the file (FixtureError).
    const auto rows = [](const std::filesystem::path& file, Json& tab, std::map<int, int>& left) {
        // On false the caller leaves its tab an empty object, which the later methods take as a
        // tab that was not loaded.
        if (!tab.is_object() || !tab.contains("list") || !tab["list"].is_array()) return false;
        for (size_t i = 0; i < tab["list"].size(); ++i) {
            const Json& row = tab["list"][i];
            const std::string where = "list/" + std::to_string(i);
            // When two rows share an id the later one sets the count; the row search in Exchange
            // and ShopRow also ends on the last match.
            left[StateTables::Field(row, "id", 0, file, where)] =
                StateTables::Field(row, "remain", 0, file, where);
        }
        return true;
    };
    if (std::ifstream in2(folder / "lunar_tab2.json"); in2) {
        Json tab2 = Json::parse(in2, nullptr, false);
        if (rows(folder / "lunar_tab2.json", tab2, m_left)) m_tab2 = std::move(tab2);
    }
    if (std::ifstream in3(folder / "lunar_tab3.json"); in3) {
        Json tab3 = Json::parse(in3, nullptr, false);
        if (rows(folder / "lunar_tab3.json", tab3, m_left3)) m_tab3 = std::move(tab3);
    }
    if (std::ifstream packs(folder / "lunar_tab4.json"); packs) {
        Json tab4 = Json::parse(packs, nullptr, false);
        if (tab4.is_object()) m_tab4 = std::move(tab4);
    }
    // The first tab is read last because its early returns would otherwise skip the loading of the
    // other tabs.
    std::ifstream in(folder / "lunar_tab1.json");
    if (!in) return;
    Json tab = Json::parse(in, nullptr, false);
    if (!tab.is_object()) return;
    m_tab = std::move(tab);
    // m_heroes runs parallel to the "heroes" array and gets its size here, so Give may index it
    // after checking the index against that array.
    m_heroes.resize(Heroes(m_tab).size());
}

std::string EventServiceLunar::Tab1() const {
    Json tab = m_tab;
    std::lock_guard lock(m_mutex);
    tab["status"] = 0;
    tab["totalPoint"] = m_points;
    tab["totalPointDesc"] = "Points: " + std::to_string(m_points);
    Json& heroes = tab["heroes"];
    for (size_t i = 0; i < m_heroes.size() && i < heroes.size(); ++i) {
        Json& hero = heroes[i];
        hero["currentRound"] = m_heroes[i].round;
        hero["currentAffection"] = m_heroes[i].affection;
        // A hero through all its rounds takes no more.
        if (m_heroes[i].round >= hero.value("maxRound", 0)) hero["giftUrl"] = "";
    }
    return tab.dump();
}

// Sells envelopes up to "max" over the life of the service: with "max" 10 and 7 bought, 3 more
// pass and 4 are refused. Nothing sets m_bought back.
std::string EventServiceLunar::BuyBags(int64_t times) {
    const Json& item = Item(m_tab);
    if (!m_kept || times <= 0 || item.empty()) return EventService::Envelope(2, "Nothing to buy");
    std::lock_guard lock(m_mutex);
    // Compared with what is left, never summed: a huge times cannot wrap under the limit.
    if (times > item.value("max", int64_t{0}) - m_bought)
        return EventService::Envelope(2, "No more envelopes today");
    auto spent = m_kept->SpendEventPrice(Numbers(item, "cost"), times);
    if (!spent) return EventService::Envelope(4, "Not enough gems");
    std::vector<int64_t> bag = Numbers(item, "id");
    // The last number of the item's "id" list is the amount, so it alone is scaled: an amount of 1
    // bought 5 times is granted as 5.
    if (!bag.empty()) bag.back() *= times;
    const std::vector<int64_t> granted = m_kept->GrantEventReward(bag);
    spent->insert(spent->end(), granted.begin(), granted.end());
    m_bought += times;
    return EventService::Envelope(0, "", Json(*spent).dump());
}

// A gift has to fit into the current round: with "maxAffection" 10 and 8 reached, 2 are taken and
// fill the round, while 3 are refused whole and nothing carries over.
std::string EventServiceLunar::Give(int index, int64_t count) {
    const Json& heroes = Heroes(m_tab);
    if (!m_kept || index < 0 || static_cast<size_t>(index) >= heroes.size() || count <= 0 ||
        count > RequestBounds::kMaxCount)
        return EventService::Envelope(2, "This hero takes no more");
    const Json& hero = heroes[index];
    std::lock_guard lock(m_mutex);
    Hero& state = m_heroes[index];
    const int maxAffection = hero.value("maxAffection", 0);
    if (state.round >= hero.value("maxRound", 0) || count > maxAffection - state.affection)
        return EventService::Envelope(2, "This hero takes no more");
    auto spent = m_kept->SpendEventPrice(Numbers(Item(m_tab), "id"), count);
    if (!spent) return EventService::Envelope(4, "Not enough envelopes");
    std::vector<int64_t> received = std::move(*spent);
    // The cast cuts nothing off, as count is by now no larger than maxAffection, which is an int.
    state.affection += static_cast<int>(count);
    // Points add up over all heroes and stay when a hero starts its next round.
    m_points += static_cast<int>(count);
    if (state.affection >= maxAffection) {
        const Json reward = hero.value("maxAffectionReward", Json::object());
        const std::vector<int64_t> granted = m_kept->GrantEventReward(Numbers(reward, "reward"));
        received.insert(received.end(), granted.begin(), granted.end());
        // The next round starts at 0; once round reaches "maxRound", the check at the top refuses
        // further gifts to this hero.
        state.affection = 0;
        ++state.round;
    }
    return EventService::Envelope(0, "", Json(received).dump());
}

std::string EventServiceLunar::Tab2() const {
    Json tab = m_tab2;
    std::lock_guard lock(m_mutex);
    tab["status"] = 0;
    if (tab.contains("list"))
        for (Json& row : tab["list"]) {
            // A const method cannot use the map's operator[], and at() would throw on an unknown
            // id, hence the count test first.
            const int left = m_left.count(row.value("id", 0)) ? m_left.at(row.value("id", 0)) : 0;
            row["remain"] = left;
            row["sumDesc"] = "Left: " + std::to_string(left);
        }
    return tab.dump();
}

std::string EventServiceLunar::Exchange(int rowId) {
    const Json* row = nullptr;
    if (m_tab2.contains("list"))
        for (const Json& r : m_tab2["list"])
            if (r.value("id", 0) == rowId) row = &r;
    if (!row || !m_kept) return EventService::Envelope(2, "No such exchange");
    std::lock_guard lock(m_mutex);
    int& left = m_left[rowId];
    if (left <= 0) return EventService::Envelope(2, "No exchanges left");
    auto spent = m_kept->SpendEventPrice(Numbers(*row, "fromItem"), 1);
    if (!spent) return EventService::Envelope(4, "Not enough items");
    const std::vector<int64_t> granted = m_kept->GrantEventReward(Numbers(*row, "toItem"));
    spent->insert(spent->end(), granted.begin(), granted.end());
    // Reached only after the price was paid, so a refused payment does not use up an exchange.
    --left;
    return EventService::Envelope(0, "", Json(*spent).dump());
}

std::string EventServiceLunar::Tab3() const {
    // Past this check "list" is known to be an array, because the constructor keeps the tab only
    // then; the loop below needs no test of its own.
    if (m_tab3.empty()) return EventService::Envelope(2, "No shop");
    Json tab = m_tab3;
    std::lock_guard lock(m_mutex);
    tab["status"] = 0;
    for (Json& row : tab["list"]) {
        const int left = m_left3.count(row.value("id", 0)) ? m_left3.at(row.value("id", 0)) : 0;
        row["remain"] = left;
        row["sumDesc"] = "Left: " + std::to_string(left);
    }
    return tab.dump();
}

std::string EventServiceLunar::BuyCoins(int64_t times) {
    // Here "max" limits a single request; no tally runs over several, unlike in BuyBags.
    if (!m_kept || m_tab3.empty() || times <= 0 || times > m_tab3.value("max", 0))
        return EventService::Envelope(2, "Nothing to buy");
    std::lock_guard lock(m_mutex);
    auto spent = m_kept->SpendEventPrice(Numbers(m_tab3, "cost"), times);
    if (!spent) return EventService::Envelope(4, "Not enough gems");
    std::vector<int64_t> coins = Numbers(m_tab3, "itemId");
    if (!coins.empty()) coins.back() *= times;
    const std::vector<int64_t> granted = m_kept->GrantEventReward(coins);
    spent->insert(spent->end(), granted.begin(), granted.end());
    return EventService::Envelope(0, "Coins bought", Json(*spent).dump());
}

// Takes the same steps as Exchange, but on m_left3: row ids of the two tabs are counted apart, so
// buying row 1 here leaves row 1 of the other tab untouched.
std::string EventServiceLunar::ShopRow(int rowId) {
    const Json* row = nullptr;
    if (m_tab3.contains("list"))
        for (const Json& r : m_tab3["list"])
            if (r.value("id", 0) == rowId) row = &r;
    if (!row || !m_kept) return EventService::Envelope(2, "No such item");
    std::lock_guard lock(m_mutex);
    int& left = m_left3[rowId];
    if (left <= 0) return EventService::Envelope(2, "None left");
    auto spent = m_kept->SpendEventPrice(Numbers(*row, "fromItem"), 1);
    if (!spent) return EventService::Envelope(4, "Not enough coins");
    const std::vector<int64_t> granted = m_kept->GrantEventReward(Numbers(*row, "toItem"));
    spent->insert(spent->end(), granted.begin(), granted.end());
    --left;
    return EventService::Envelope(0, "", Json(*spent).dump());
}

std::string EventServiceLunar::Tab4() const {
    if (m_tab4.empty()) return EventService::Envelope(2, "No packs");
    Json tab = m_tab4;
    tab["status"] = 0;
    return tab.dump();
}

void AddLunarRoutes(httplib::Server& server, const std::filesystem::path& folder,
                    std::shared_ptr<PlayerState> kept, std::shared_ptr<const SessionBook> sessions) {
    auto lunar = std::make_shared<EventServiceLunar>(folder, std::move(kept));
    auto guarded = [sessions](EventService::Answer answer) {
        return EventService::Guarded(sessions, std::move(answer));
    };
    server.Get(R"(/events/lunar/([0-9]+)/tab1)",
               guarded([lunar](const httplib::Request&) { return lunar->Tab1(); }));
    server.Get(R"(/events/lunar/([0-9]+)/tab2)",
               guarded([lunar](const httplib::Request&) { return lunar->Tab2(); }));
    server.Get(R"(/events/lunar/([0-9]+)/exchange/([0-9]+))", guarded([lunar](const httplib::Request& req) {
                   return lunar->Exchange(ParseKey(req.matches[2].str()));
               }));
    server.Get(R"(/events/lunar/([0-9]+)/tab3)",
               guarded([lunar](const httplib::Request&) { return lunar->Tab3(); }));
    server.Get(R"(/events/lunar/([0-9]+)/coins)", guarded([lunar](const httplib::Request& req) {
                   // A missing "times" arrives as empty text, turns into 0 and is refused.
                   return lunar->BuyCoins(ParseNumber(req.get_param_value("times")));
               }));
    server.Get(R"(/events/lunar/([0-9]+)/shop/([0-9]+))", guarded([lunar](const httplib::Request& req) {
                   return lunar->ShopRow(ParseKey(req.matches[2].str()));
               }));
    server.Get(R"(/events/lunar/([0-9]+)/tab4)",
               guarded([lunar](const httplib::Request&) { return lunar->Tab4(); }));
    server.Get(R"(/events/lunar/([0-9]+)/bag)", guarded([lunar](const httplib::Request& req) {
                   return lunar->BuyBags(ParseNumber(req.get_param_value("times")));
               }));
    // The first number of this path is the hero's index in the "heroes" array, counted from 0, and
    // not an event id.
    server.Get(R"(/events/lunar/hero/([0-9]+)/give/x/([0-9]+)/)",
               guarded([lunar](const httplib::Request& req) {
                   return lunar->Give(ParseKey(req.matches[1].str()), ParseNumber(req.matches[2].str()));
               }));
}

}  // namespace devserver
