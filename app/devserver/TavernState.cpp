/*
 * Runs a board of timed quests. Answer first brings the board up to the given clock with Advance
 * and then calls one handler, so quests whose time is over are already marked as done. A quest
 * goes from state 0, waiting, to 1, running, to 2, done, and leaves the board when its reward is
 * taken; cancelling returns it from 1 to 0. Load reads the first quests and the templates from
 * which Draw makes further ones. Where a request changes more of the board than its own reply
 * tells, WithStatus attaches the full status.
 */
#include "TavernState.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "StateTables.h"
#include "net/proto/Envelope.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using Reply = TavernState::Reply;
using StateTables::Bytes;
using StateTables::Cell;

constexpr int kPush = 1;
constexpr int kStatus = 222, kGenerate = 223, kRefresh = 224, kSpeedUp = 225, kLock = 226, kStart = 227;
constexpr int kComplete = 228, kCancel = 229;
constexpr int64_t kRewardGold = 1, kRewardGem = 2, kRewardMaterial = 3, kMaterialConsumable = 1;
// Kinds of demand. The second number of a demand is the least star, the faction or the class, and
// is not read for the last kind.
constexpr int kStarry = 1, kFaction = 2, kClass = 3, kAny = 4;

Reply Refuse(const std::string& text) { return StateTables::RefusalReply<Reply>(text); }

Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    return StateTables::NumbersReply<Reply>(actionId, std::move(numbers));
}

std::vector<int64_t> Longs(const json& node) {
    std::vector<int64_t> out;
    if (node.is_array())
        for (const auto& n : node)
            if (n.is_number()) out.push_back(n.get<int64_t>());
    return out;
}

TavernState::Template TemplateOf(const json& row) {
    TavernState::Template t;
    t.star = static_cast<int>(Cell(row, "star"));
    t.seconds = Cell(row, "seconds");
    t.gem = Cell(row, "gem");
    t.reward = Longs(row.value("reward", json::array()));
    for (const auto& pair : row.value("requirements", json::array())) {
        const std::vector<int64_t> p = Longs(pair);
        // A requirement that is not two numbers is dropped, and the quest then takes one hero
        // fewer.
        if (p.size() == 2) t.demands.emplace_back(p[0], p[1]);
    }
    return t;
}

// Whether a hero of that key and star meets the demand (kind, value).
bool Meets(const std::pair<int64_t, int64_t>& demand, const HeroState::Hero& hero, const HeroState& heroes) {
    switch (demand.first) {
        case kStarry:
            return hero.star >= demand.second;
        case kFaction:
            return heroes.ServerFactionOf(hero.heroKey) == demand.second;
        case kClass:
            return heroes.ServerClassOf(hero.heroKey) == demand.second;
        case kAny:
            return true;
        default:
            // No hero meets an unknown kind, so such a quest cannot be started.
            return false;
    }
}

}  // namespace

void TavernState::Load(const std::filesystem::path& dataDir, std::map<int, int64_t>& consumables,
                       int64_t nowSeconds) {
    const json file = StateTables::ReadJson(dataDir / "devserver/player/tavern.json");
    if (!file.is_object()) return;
    // At least one second, or the refresh time would never lie ahead and the board would be
    // redrawn at every request.
    m_refreshSeconds = std::max<int64_t>(1, file.value("refreshSeconds", int64_t{10800}));
    m_gemsPerQuest = file.value("gemsPerQuest", int64_t{5});
    m_seed = file.value("seed", uint32_t{51});
    for (const auto& row : file.value("templates", json::array())) m_templates.push_back(TemplateOf(row));
    for (const auto& row : file.value("quests", json::array())) {
        Quest q;
        q.id = m_nextId++;
        q.shape = TemplateOf(row);
        q.locked = row.value("locked", false);
        m_quests.push_back(std::move(q));
    }
    const json scrolls = file.value("scrolls", json::object());
    for (const auto& [key, count] : scrolls.items())
        if (count.is_number()) consumables[std::stoi(key)] += count.get<int64_t>();
    m_nextRefreshAt = nowSeconds + m_refreshSeconds;
}

uint32_t TavernState::NextRandom() {
    // The board's own generator, so the draws repeat from run to run.
    m_seed = m_seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after few steps, so bits 16 to 30 are used, giving 0
    // to 32767.
    return (m_seed >> 16) & 0x7fff;
}

// Replaces out by a fresh quest with a new id, or leaves it untouched when no template has a star
// in the range. After a redraw the old id is therefore no longer found.
bool TavernState::Draw(int low, int high, Quest& out) {
    std::vector<const Template*> fits;
    for (const Template& t : m_templates)
        if (t.star >= low && t.star <= high) fits.push_back(&t);
    if (fits.empty()) return false;
    out = Quest{};
    out.id = m_nextId++;
    out.shape = *fits[NextRandom() % fits.size()];
    return true;
}

// Points into m_quests, so the result is stale once a quest is added or erased.
TavernState::Quest* TavernState::Find(int id) {
    for (Quest& q : m_quests)
        if (q.id == id) return &q;
    return nullptr;
}

// The state is not tested: a finished quest keeps its heroes busy until Complete erases it.
bool TavernState::Busy(int64_t heroId) const {
    for (const Quest& q : m_quests)
        for (const auto& hero : q.heroes)
            if (hero.second == heroId) return true;
    return false;
}

void TavernState::Advance(int64_t now) {
    for (Quest& q : m_quests)
        if (q.state == 1 && now >= q.startedAt + q.shape.seconds) q.state = 2;
    if (now < m_nextRefreshAt) return;
    // A waiting quest that is not locked is redrawn at one to three stars, even one a senior
    // scroll gave at four or five.
    for (Quest& q : m_quests)
        if (q.state == 0 && !q.locked) Draw(1, 3, q);
    // Counted from now, so a long pause brings one refresh, not several: with 10800 seconds
    // between them, due at 10800 but asked at 30000, the next comes at 40800.
    m_nextRefreshAt = now + m_refreshSeconds;
}

Reply TavernState::Status(const Purse& purse, int64_t now) const {
    pbdson::ListCommonVector list;
    auto count = [&purse](int key) {
        auto it = purse.consumables.find(key);
        return it == purse.consumables.end() ? int64_t{0} : it->second;
    };
    pbdson::CommonVector head;
    head.aLong() = {count(kBasicScroll), count(kSeniorScroll), std::max<int64_t>(0, m_nextRefreshAt - now),
                    m_gemsPerQuest};
    list.aVector().push_back(std::move(head));
    for (const Quest& q : m_quests) {
        const int64_t total = q.shape.seconds;
        const int64_t remaining = q.state == 0   ? total
                                  : q.state == 1 ? std::max<int64_t>(0, q.startedAt + total - now)
                                                 : 0;
        pbdson::CommonVector quest;
        quest.aLong() = {q.id, q.shape.star, q.state, q.locked ? 1 : 0, total, remaining, q.shape.gem};
        quest.aLong().insert(quest.aLong().end(), q.shape.reward.begin(), q.shape.reward.end());
        pbdson::CommonVector demands;
        const size_t n = q.shape.demands.size();
        // The count leads because the vector's length depends on it: n pairs of hero key and id,
        // -1 where none was sent, then n pairs of kind and value. One open demand for four stars
        // gives {1, -1, -1, 1, 4}.
        demands.aLong().push_back(static_cast<int64_t>(n));
        for (size_t i = 0; i < n; ++i) {
            const bool sent = i < q.heroes.size();
            demands.aLong().push_back(sent ? q.heroes[i].first : -1);
            demands.aLong().push_back(sent ? q.heroes[i].second : -1);
        }
        for (const auto& [kind, value] : q.shape.demands)
            demands.aLong().insert(demands.aLong().end(), {kind, value});
        list.aVector().push_back(std::move(quest));
        list.aVector().push_back(std::move(demands));
    }
    return Reply{kStatus, Bytes(list)};
}

Reply TavernState::WithStatus(Reply reply, const Purse& purse, int64_t now) const {
    // A refusal has changed nothing on the board, so it goes without a status.
    if (reply.actionId == kPush) return reply;
    reply.after.emplace_back(kStatus, Status(purse, now).payload);
    return reply;
}

Reply TavernState::Generate(int64_t scroll, Purse& purse, int64_t now) {
    if (scroll != kBasicScroll && scroll != kSeniorScroll) return Refuse("Invalid quest scroll");
    int64_t& held = purse.consumables[static_cast<int>(scroll)];
    if (held < 1) return Refuse("Not enough quest scrolls");
    Quest q;
    if (!(scroll == kBasicScroll ? Draw(1, 3, q) : Draw(4, 5, q))) return Refuse("No quest to draw");
    // Taken only after a draw succeeded, so a refusal costs no scroll.
    --held;
    m_quests.push_back(std::move(q));
    return WithStatus(Numbers(kGenerate, {kRewardMaterial, kMaterialConsumable, scroll, held, -1}), purse,
                      now);
}

Reply TavernState::Refresh(Purse& purse, int64_t now) {
    // The same test as in the redraw loop below. Each quest counted is charged: three at 5 gems
    // cost 15.
    const auto waiting = std::count_if(m_quests.begin(), m_quests.end(),
                                       [](const Quest& q) { return q.state == 0 && !q.locked; });
    if (waiting == 0) return Refuse("No quest to refresh");
    const int64_t price = m_gemsPerQuest * waiting;
    if (purse.gem < price) return Refuse("Not enough gems");
    purse.gem -= price;
    for (Quest& q : m_quests)
        if (q.state == 0 && !q.locked) Draw(1, 3, q);
    return WithStatus(Numbers(kRefresh, {kRewardGem, purse.gem, -price}), purse, now);
}

Reply TavernState::SpeedUp(int id, Purse& purse) {
    Quest* q = Find(id);
    if (!q || q->state != 1) return Refuse("This quest is not running");
    if (purse.gem < q->shape.gem) return Refuse("Not enough gems");
    purse.gem -= q->shape.gem;
    q->state = 2;
    return Numbers(kSpeedUp, {id, 2, kRewardGem, purse.gem, -q->shape.gem});
}

Reply TavernState::SwitchLock(int id) {
    Quest* q = Find(id);
    if (!q) return Refuse("Quest not found");
    q->locked = !q->locked;
    return Numbers(kLock, {id, q->locked ? 1 : 0});
}

Reply TavernState::Start(const std::vector<int64_t>& asked, const Purse& purse, int64_t now) {
    if (asked.empty()) return Refuse("Invalid request");
    Quest* q = Find(static_cast<int>(asked[0]));
    if (!q || q->state != 0) return Refuse("This quest cannot be started");
    const std::vector<int64_t> ids(asked.begin() + 1, asked.end());
    if (ids.size() != q->shape.demands.size()) return Refuse("Put a hero in every slot");
    std::vector<const HeroState::Hero*> sent;
    for (int64_t id : ids) {
        const HeroState::Hero* hero = purse.heroes.Find(id);
        // The count catches a hero put in two slots, which Busy cannot see because the quest has
        // not stored its team yet.
        if (!hero || Busy(id) || std::count(ids.begin(), ids.end(), id) > 1)
            return Refuse("This hero cannot go on the quest");
        sent.push_back(hero);
    }
    // Each demand needs some hero of the team, whatever the slot; one hero can meet several, such
    // as five stars and a faction.
    for (const auto& demand : q->shape.demands)
        if (std::none_of(sent.begin(), sent.end(),
                         [&](const HeroState::Hero* h) { return Meets(demand, *h, purse.heroes); }))
            return Refuse("The heroes do not meet the quest's requirements");
    q->state = 1;
    q->startedAt = now;
    q->heroes.clear();
    // Key first, id second: Status sends them in this order and Busy compares the second.
    for (const HeroState::Hero* h : sent) q->heroes.emplace_back(h->heroKey, h->id);
    return Numbers(kStart, {q->id});
}

Reply TavernState::Complete(int id, Purse& purse) {
    Quest* q = Find(id);
    if (!q || q->state != 2) return Refuse("This quest is not complete");
    std::vector<int64_t> out = {id};
    const std::vector<int64_t>& r = q->shape.reward;
    // A reward is {1 or 2, amount} or {3, 1, item, amount}; another shape pays nothing, and the
    // reply holds just the id. With 100 gold held, {1, 50} answers {id, 1, 150, 50}.
    if (r.size() >= 2 && (r[0] == kRewardGold || r[0] == kRewardGem)) {
        int64_t& total = r[0] == kRewardGold ? purse.gold : purse.gem;
        total += r[1];
        out.insert(out.end(), {r[0], total, r[1]});
    } else if (r.size() >= 4 && r[0] == kRewardMaterial && r[1] == kMaterialConsumable) {
        const int64_t total = purse.consumables[static_cast<int>(r[2])] += r[3];
        out.insert(out.end(), {kRewardMaterial, kMaterialConsumable, r[2], total, r[3]});
    }
    // The offset from data() turns the pointer into the iterator erase needs. It comes last, as q
    // and r are invalid afterwards.
    m_quests.erase(m_quests.begin() + (q - m_quests.data()));
    return Numbers(kComplete, std::move(out));
}

Reply TavernState::Cancel(int id, const Purse& purse, int64_t now) {
    Quest* q = Find(id);
    if (!q || q->state != 1) return Refuse("This quest is not running");
    q->state = 0;
    // Frees the heroes for other quests; the time already run is lost, as Start sets startedAt
    // anew.
    q->heroes.clear();
    return WithStatus(Numbers(kCancel, {id}), purse, now);
}

Reply TavernState::Answer(int actionId, const std::vector<int64_t>& asked, Purse purse, int64_t nowSeconds) {
    // Must come first: a quest that has just run out can be completed only once this marks it
    // done.
    Advance(nowSeconds);
    const int id = asked.empty() ? 0 : static_cast<int>(asked[0]);
    switch (actionId) {
        case kStatus:
            return Status(purse, nowSeconds);
        case kGenerate:
            return Generate(asked.empty() ? 0 : asked[0], purse, nowSeconds);
        case kRefresh:
            return Refresh(purse, nowSeconds);
        case kSpeedUp:
            return SpeedUp(id, purse);
        case kLock:
            return SwitchLock(id);
        case kStart:
            return Start(asked, purse, nowSeconds);
        case kComplete:
            return Complete(id, purse);
        case kCancel:
            return Cancel(id, purse, nowSeconds);
        default:
            return Refuse("Invalid request");
    }
}

}  // namespace devserver
