/*
 * Plays pack events on top of detail templates loaded from disk: exchanges, equipment sets, a boss
 * to wear down, fund rewards and gift codes. The templates are not written after the constructor,
 * so pointers into them stay valid and need no lock; what has been used up lives in separate maps
 * and sets under the mutex. Detail and FundStatus lay those records over a copy of the template.
 * The actions check the records, charge or reward the kept player and update the records under one
 * lock, so two requests cannot both take the last item.
 */
#include "EventServicePacks.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <fstream>

#include "EventService.h"
#include "PlayerState.h"
#include "SessionBook.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

constexpr int kBoss = 3;
constexpr int kGiftCode = 24;
constexpr int kFundTabs = 114;
constexpr int kEquip = 11;

// Prices and rewards are stored as JSON inside a string, such as "[1,200]", so they are parsed a
// second time. A missing key or unreadable text gives an empty list, and entries that are not
// whole numbers are passed over.
std::vector<int64_t> ArrayText(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return {};
    const Json list = Json::parse(it->get<std::string>(), nullptr, false);
    std::vector<int64_t> out;
    if (list.is_array())
        for (const Json& n : list)
            if (n.is_number_integer()) out.push_back(n.get<int64_t>());
    return out;
}

// Wraps the text in an object so that a request's list goes through the same rules as one from a
// template.
std::vector<int64_t> ArrayOfText(const std::string& text) { return ArrayText(Json{{"v", text}}, "v"); }

// A missing or non-integer field reads as 0. This matters for "remain", where 0 means none left
// and only a negative number means no limit.
int64_t Value(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// All of the text must be one number; "12a", an empty text or an overflow gives no value, and the
// caller picks the fallback.
std::optional<int64_t> Whole(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The amounts of a reward list (gold, gems, tokens and consumables) times n.
std::vector<int64_t> Times(std::vector<int64_t> goods, int64_t n) {
    for (size_t i = 0; i < goods.size();) {
        // An entry of kind 3 takes four numbers with the amount last, the others take two:
        // [2,50,3,1,7,2] times 3 becomes [2,150,3,1,7,6].
        if (goods[i] == 3 && i + 3 < goods.size()) {
            goods[i + 3] *= n;
            i += 4;
        } else if (i + 1 < goods.size()) {
            goods[i + 1] *= n;
            i += 2;
        } else {
            break;
        }
    }
    return goods;
}

std::string Ok(const std::vector<int64_t>& received) {
    return EventService::Envelope(0, "", Json(received).dump());
}

}  // namespace

EventServicePacks::EventServicePacks(const std::filesystem::path& folder, std::shared_ptr<PlayerState> kept)
    : m_kept(std::move(kept)) {
    // Only these ids are served. A file that is absent or not a JSON object leaves its id without
    // a template, so requests for it are refused later while the start goes on.
    for (int id : {1, 3, 4, 5, 9, 10, 11, 24, 104, 109, 114, 302, 602}) {
        std::ifstream in(folder / ("template_" + std::to_string(id) + ".json"));
        if (!in) continue;
        Json detail = Json::parse(in, nullptr, false);
        if (detail.is_object()) m_templates.emplace(id, std::move(detail));
    }
}

const Json* EventServicePacks::TemplateOf(int templateId) const {
    auto it = m_templates.find(templateId);
    return it == m_templates.end() ? nullptr : &it->second;
}

const Json* EventServicePacks::RowOf(int templateId, int row) const {
    const Json* detail = TemplateOf(templateId);
    if (!detail || !detail->contains("list") || !(*detail)["list"].is_array()) return nullptr;
    for (const Json& r : (*detail)["list"])
        if (r.is_object() && Value(r, "id") == row) return &r;
    return nullptr;
}

// The caller must hold m_mutex. Until a first hit is stored for the event, the loss is the
// template's "totalHit"; the 0 stored after a claimed reward is a stored value and does not fall
// back to it.
int64_t EventServicePacks::BossLostLocked(int eventId) const {
    auto it = m_bossLost.find(eventId);
    if (it != m_bossLost.end()) return it->second;
    const Json* boss = TemplateOf(kBoss);
    return boss ? Value(*boss, "totalHit") : 0;
}

// For callers without the lock; a method that already holds it must use BossLostLocked, since the
// mutex is not recursive.
int64_t EventServicePacks::BossLost(int eventId) const {
    std::lock_guard lock(m_mutex);
    return BossLostLocked(eventId);
}

std::string EventServicePacks::Detail(int templateId, int eventId) const {
    const Json* found = TemplateOf(templateId);
    if (!found) return EventService::Envelope(2, "This event has ended");
    Json detail = *found;
    detail["status"] = 0;
    detail["desc"] = detail.value("desc", "");
    // GiftCode and FundStatus read these two from the template itself. Left in the answer, they
    // would show the player the codes and the contents of the fund tabs.
    detail.erase("standInCodes");
    detail.erase("funds");
    std::lock_guard lock(m_mutex);
    if (detail.contains("list") && detail["list"].is_array())
        for (Json& row : detail["list"]) {
            if (!row.is_object() || Value(row, "remain") < 0) continue;
            // The key is event and row, so two events on the same template use up their rows
            // separately. With "remain" 5 and 2 bought, the row shows 3.
            auto bought = m_bought.find({eventId, static_cast<int>(Value(row, "id"))});
            if (bought != m_bought.end())
                row["remain"] = std::max<int64_t>(0, Value(row, "remain") - bought->second);
        }
    if (templateId == kBoss) {
        const int64_t lost = BossLostLocked(eventId);
        detail["totalHit"] = lost;
        const std::vector<int64_t> feat = ArrayText(detail, "featItem");
        // "featItem" is the price of a hit; its third number names the consumable whose held
        // amount goes out as "sum".
        if (m_kept && feat.size() == 4) detail["sum"] = m_kept->Consumable(static_cast<int>(feat[2]));
        // BossReward tests the same condition, so the link stays only while the reward can be
        // claimed.
        if (lost < Value(detail, "monsterHP")) detail["urlNext"] = "";
    }
    return detail.dump();
}

std::string EventServicePacks::Exchange(int eventId, int rowId, int64_t times) {
    const Json* row = nullptr;
    // The path carries no template id, so the row is looked up in template 4 first and then in
    // 104; an id found in both means the row of 4.
    for (int tpl : {4, 104})
        if (!row) row = RowOf(tpl, rowId);
    if (!row || times < 1 || times > 999) return EventService::Envelope(1, "Nothing to exchange");
    std::lock_guard lock(m_mutex);
    int64_t& bought = m_bought[{eventId, rowId}];
    const int64_t remain = Value(*row, "remain");
    // A "remain" of 5 with 3 bought lets 2 more through and refuses 3.
    if (remain >= 0 && bought + times > remain) return EventService::Envelope(1, "Not that many left");
    if (!m_kept) return EventService::Envelope(1, "Nothing to exchange");
    auto spent = m_kept->SpendEventPrice(ArrayText(*row, "fromItem"), times);
    if (!spent) return EventService::Envelope(1, "Not enough resources");
    bought += times;
    // SpendEventPrice gets the factor as an argument, while GrantEventReward takes none, so the
    // goods are multiplied beforehand.
    const std::vector<int64_t> granted = m_kept->GrantEventReward(Times(ArrayText(*row, "toItem"), times));
    spent->insert(spent->end(), granted.begin(), granted.end());
    return Ok(*spent);
}

std::string EventServicePacks::ExchangeEquip(int eventId, int rowId, const std::string& selected) {
    const Json* row = RowOf(kEquip, rowId);
    if (!row) return EventService::Envelope(1, "Nothing to exchange");
    const std::vector<int64_t> sets = ArrayText(*row, "toItem");
    const std::vector<int64_t> chosen = ArrayOfText(selected);
    bool isSet = false;
    // "toItem" holds sets of 12 numbers back to back: 24 numbers are two sets, starting at 0 and
    // 12. The choice must equal one of them in full and in order, so a request cannot name goods
    // the row does not offer.
    for (size_t at = 0; at + 12 <= sets.size() && !isSet; at += 12)
        isSet = chosen.size() == 12 &&
                std::equal(chosen.begin(), chosen.end(), sets.begin() + static_cast<std::ptrdiff_t>(at));
    if (!isSet) return EventService::Envelope(1, "Choose a set first");
    std::lock_guard lock(m_mutex);
    int64_t& bought = m_bought[{eventId, rowId}];
    const int64_t remain = Value(*row, "remain");
    if (remain >= 0 && bought >= remain) return EventService::Envelope(1, "Not that many left");
    auto spent = m_kept ? m_kept->SpendEventPrice(ArrayText(*row, "fromItem"), 1) : std::nullopt;
    if (!spent) return EventService::Envelope(1, "Not enough resources");
    ++bought;
    // The stand-in player keeps no equipment: the set is paid for and counted only.
    return Ok(*spent);
}

std::string EventServicePacks::Hit(int eventId) {
    const Json* boss = TemplateOf(kBoss);
    if (!boss || !m_kept) return EventService::Envelope(1, "There is no boss");
    std::lock_guard lock(m_mutex);
    const int64_t total = Value(*boss, "monsterHP");
    const int64_t lost = BossLostLocked(eventId);
    if (lost >= total) return EventService::Envelope(1, "The boss is down: claim its reward");
    auto spent = m_kept->SpendEventPrice(ArrayText(*boss, "featItem"), 1);
    if (!spent) return EventService::Envelope(1, "Not enough hammers");
    // The loss stops at "monsterHP": 95 of 100 lost plus a "damage" of 10 is stored as 100, not
    // 105.
    m_bossLost[eventId] = std::min(total, lost + Value(*boss, "damage"));
    return Ok(*spent);
}

std::string EventServicePacks::BossReward(int eventId) {
    const Json* boss = TemplateOf(kBoss);
    if (!boss || !m_kept) return EventService::Envelope(1, "There is no boss");
    std::lock_guard lock(m_mutex);
    if (BossLostLocked(eventId) < Value(*boss, "monsterHP"))
        return EventService::Envelope(1, "The boss still stands");
    // The loss is cleared under the same lock as the check, so a second claim finds the boss
    // standing again, and the next fight starts from zero.
    m_bossLost[eventId] = 0;
    return Ok(m_kept->GrantEventReward(ArrayText(*boss, "reward")));
}

std::string EventServicePacks::FundStatus(int tab) const {
    const Json* tabs = TemplateOf(kFundTabs);
    const Json* funds = tabs && tabs->contains("funds") ? &(*tabs)["funds"] : nullptr;
    const std::string key = std::to_string(tab);
    if (!funds || !funds->is_object() || !funds->contains(key))
        return EventService::Envelope(2, "No such fund");
    Json status = (*funds)[key];
    status["status"] = 0;
    std::lock_guard lock(m_mutex);
    if (status.contains("accumulatedRewardList") && status["accumulatedRewardList"].is_array())
        for (Json& row : status["accumulatedRewardList"])
            if (row.is_object() && m_fundClaimed.count({tab, static_cast<int>(Value(row, "id"))})) {
                row["urlNext"] = "";
                row["buttonLabel"] = "Claimed";
            }
    return status.dump();
}

std::string EventServicePacks::FundClaim(int tab, int rowId) {
    const Json* tabs = TemplateOf(kFundTabs);
    const std::string key = std::to_string(tab);
    const Json* fund =
        tabs && tabs->contains("funds") && (*tabs)["funds"].contains(key) ? &(*tabs)["funds"][key] : nullptr;
    const Json* row = nullptr;
    if (fund && fund->contains("accumulatedRewardList") && (*fund)["accumulatedRewardList"].is_array())
        for (const Json& r : (*fund)["accumulatedRewardList"])
            if (r.is_object() && Value(r, "id") == rowId) row = &r;
    if (!row) return EventService::Envelope(2, "No such reward");
    std::lock_guard lock(m_mutex);
    // Claims are kept per tab and row, without an event id. This test comes before the threshold,
    // so a repeated claim is told status 3.
    if (m_fundClaimed.count({tab, rowId})) return EventService::Envelope(3, "Already claimed");
    // "sum" comes from the template, and equality counts as reached: 500 of 500 passes, 499 does
    // not.
    if (Value(*row, "sum") < Value(*row, "threshold")) return EventService::Envelope(2, "Not reached yet");
    // Without a kept player the claim is still recorded, and the answer holds an empty list.
    m_fundClaimed.insert({tab, rowId});
    return Ok(m_kept ? m_kept->GrantEventReward(ArrayText(*row, "reward")) : std::vector<int64_t>{});
}

std::string EventServicePacks::GiftCode(const std::string& code) {
    const Json* gift = TemplateOf(kGiftCode);
    const Json* codes = gift && gift->contains("standInCodes") ? &(*gift)["standInCodes"] : nullptr;
    if (codes && codes->is_array())
        for (const Json& entry : *codes) {
            if (!entry.is_object() || entry.value("code", "") != code) continue;
            std::lock_guard lock(m_mutex);
            // The insert tests and marks in one step: second is false when the code was there
            // already. A code works once for the whole service, not once per event.
            if (!m_usedCodes.insert(code).second)
                return EventService::Envelope(2, "This gift code has been used");
            const std::vector<int64_t> granted =
                m_kept ? m_kept->GrantEventReward(ArrayText(entry, "reward")) : std::vector<int64_t>{};
            return EventService::Envelope(0, entry.value("desc", "Gift code redeemed"), Json(granted).dump());
        }
    return EventService::Envelope(3, "This gift code is not valid");
}

void AddPackEventRoutes(httplib::Server& server, std::shared_ptr<EventServicePacks> packs,
                        std::shared_ptr<const SessionBook> sessions) {
    // Only the player's session is answered, as the rest of the event service does.
    auto guarded = [sessions](EventService::Answer answer) { return EventService::Guarded(sessions, std::move(answer)); };
    auto n = [](const httplib::Request& req, int i) {
        return static_cast<int>(Whole(req.matches[i].str()).value_or(0));
    };
    // The digits-only segments keep this pattern from matching the named paths below, such as
    // exchange or fundclaim.
    server.Get(R"(/events/packs/([0-9]+)/([0-9]+))", guarded([packs, n](const httplib::Request& req) {
                   return packs->Detail(n(req, 1), n(req, 2));
               }));
    server.Get(
        R"(/events/packs/exchange/([0-9]+)/([0-9]+))", guarded([packs, n](const httplib::Request& req) {
            // An absent or malformed "times" becomes 0, which Exchange refuses; it is not taken as
            // 1.
            return packs->Exchange(n(req, 1), n(req, 2), Whole(req.get_param_value("times")).value_or(0));
        }));
    server.Get(R"(/events/packs/equip/([0-9]+)/([0-9]+))", guarded([packs, n](const httplib::Request& req) {
                   return packs->ExchangeEquip(n(req, 1), n(req, 2), req.get_param_value("selected"));
               }));
    server.Get(R"(/events/packs/boss/hit/([0-9]+))",
               guarded([packs, n](const httplib::Request& req) { return packs->Hit(n(req, 1)); }));
    server.Get(R"(/events/packs/boss/reward/([0-9]+))",
               guarded([packs, n](const httplib::Request& req) { return packs->BossReward(n(req, 1)); }));
    server.Get(R"(/events/packs/fund/([0-9]+))",
               guarded([packs, n](const httplib::Request& req) { return packs->FundStatus(n(req, 1)); }));
    server.Get(
        R"(/events/packs/fundclaim/([0-9]+)/([0-9]+))",
        guarded([packs, n](const httplib::Request& req) { return packs->FundClaim(n(req, 1), n(req, 2)); }));
    server.Get("/events/packs/giftcode", guarded([packs](const httplib::Request& req) {
                   return packs->GiftCode(req.get_param_value("code"));
               }));
}

}  // namespace devserver
