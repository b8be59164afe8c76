// The sample player's shops, gold exchange and spins, priced from dataDir/devserver/player/shop.json.
// Results are dealt in a fixed order, so a walk knows what it will win.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "PlayerState.h"
#include "RequestBounds.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;

// ShopStep sends each request to one handler, which checks the request, takes the price and grants
// the goods, so a refusal changes nothing. Prices and goods are flat lists of records in
// reward-preview form, which SpendPreview and GrantPreview walk, returning records of the new
// totals. Stock, turn counters and waiting times live in m_shop, filled by LoadShop and shared by
// the handlers. The handlers take no lock and rely on the caller's; only GrantEventReward and
// SpendEventPrice lock for themselves.
constexpr int kGold = 1, kGem = 2, kMaterial = 3, kPelk = 12;
// The second number of a kMaterial record; SpendPreview and GrantPreview take no other value
// there.
constexpr int kConsumable = 1;
// The key in m_consumables that a ticket spin spends and the lucky spin replies report.
constexpr int kTicket = 10;

struct ShopActionIds {
    static constexpr int buy = 121, refresh = 122, list = 128, casinoStatus = 319, byTicket = 320,
                         byPelk = 321, ranking = 322, superRefresh = 324, superSpin = 325, superStatus = 344,
                         midasStatus = 350, midasReceive = 351;
};
using A = ShopActionIds;
// IsShopAction reads this list and ShopStep has its own switch, so a new action belongs in both:
// an id listed only here would reach ShopStep and get nullopt.
constexpr int kShopActions[] = {A::buy,       A::refresh,     A::list,        A::casinoStatus,
                                A::byTicket,  A::byPelk,      A::ranking,     A::superRefresh,
                                A::superSpin, A::superStatus, A::midasStatus, A::midasReceive};

// Gives empty bytes when the message can't be serialized.
std::vector<uint8_t> Bytes(const pbdson::Message& message) {
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(message);
    return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>();
}

pbdson::CommonVector Longs(std::vector<int64_t> numbers, std::vector<std::string> texts = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    v.aString() = std::move(texts);
    return v;
}

std::vector<uint8_t> List(std::vector<pbdson::CommonVector> vectors) {
    pbdson::ListCommonVector list;
    list.aVector() = std::move(vectors);
    return Bytes(list);
}

// Uses the wall clock, because midasFreeAt is kept as seconds since the epoch.
int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::vector<int64_t> Concat(std::vector<int64_t> a, const std::vector<int64_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A missing number reads as 0, so short requests fall to the handlers' own checks: a purchase sent
// without a count has n = 0 and is refused as an invalid number.
int64_t At(const std::vector<int64_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// Read under the caller's lock (Consumable() takes it itself).
int64_t Held(const std::map<int, int64_t>& items, int key) {
    auto it = items.find(key);
    return it == items.end() ? 0 : it->second;
}

}  // namespace

bool PlayerState::IsShopAction(int actionId) {
    for (int id : kShopActions)
        if (id == actionId) return true;
    return false;
}

// A file that is missing or isn't a JSON object leaves m_shop at its defaults: no shop is found
// and both spins answer that they are closed.
void PlayerState::LoadShop(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "devserver/player/shop.json", std::ios::binary);
    if (!in) return;
    // The last argument turns parse exceptions off; broken text gives a discarded value, which the
    // is_object test below turns away.
    const json root =
        json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr, false);
    if (!root.is_object()) return;
    auto longs = [](const json& j, const char* key) { return j.value(key, std::vector<int64_t>{}); };
    for (const json& s : root.value("shops", json::array())) {
        Shop shop{s.value("id", int64_t{0}),
                  s.value("countdown", int64_t{-1}),
                  s.value("cooldown", int64_t{0}),
                  longs(s, "refresh"),
                  {}};
        for (const json& slot : s.value("slots", json::array())) {
            // The count is stored twice: purchases lower left, and a refresh restores it from
            // startLeft.
            const int64_t left = slot.value("left", int64_t{0});
            shop.slots.push_back(
                {slot.value("id", int64_t{0}), left, left, longs(slot, "price"), longs(slot, "goods")});
        }
        m_shop.shops.push_back(std::move(shop));
    }
    const json midas = root.value("midas", json::object());
    const std::vector<int64_t> gold = longs(midas, "gold"), fees = longs(midas, "fees"),
                               buys = longs(midas, "gemBuys");
    for (size_t i = 0; i < 3; ++i) {
        m_shop.midasGold[i] = At(gold, i);
        m_shop.midasFee[i] = At(fees, i);
    }
    m_shop.midasGemBuys[0] = At(buys, 0);
    m_shop.midasGemBuys[1] = At(buys, 1);
    m_shop.midasCooldown = midas.value("cooldown", int64_t{0});
    const json casino = root.value("casino", json::object());
    m_shop.casinoCost = casino.value("costPelk", int64_t{0});
    m_shop.casinoJar = casino.value("jar", int64_t{0});
    m_shop.casinoSlots = casino.value("slots", std::vector<std::vector<int64_t>>{});
    m_shop.casinoResults = longs(casino, "results");
    // The file's tickets count only when the player has no entry for that key, even one of 0, so
    // the player's consumables have to be in place before this runs. The chips below follow the
    // same rule.
    if (!m_consumables.count(kTicket)) m_consumables[kTicket] = casino.value("tickets", int64_t{0});
    for (const json& r : casino.value("ranking", json::array()))
        m_shop.ranking.push_back({r.value("name", std::string()), r.value("level", 1),
                                  r.value("avatar", std::vector<int32_t>{}), r.value("pelk", int64_t{0}),
                                  r.value("date", int64_t{0})});
    const json super = root.value("superSpin", json::object());
    m_shop.superChipKey = super.value("chipKey", int64_t{0});
    if (!m_consumables.count(static_cast<int>(m_shop.superChipKey)))
        m_consumables[static_cast<int>(m_shop.superChipKey)] = super.value("chips", int64_t{0});
    m_shop.superChip1 = super.value("chip1", int64_t{1});
    m_shop.superChip10 = super.value("chip10", int64_t{10});
    m_shop.superCountdown = super.value("countdown", int64_t{0});
    m_shop.superGemRefresh = super.value("gemRefresh", int64_t{0});
    m_shop.superLabels = super.value("labels", std::vector<std::string>{});
    m_shop.superRates = super.value("rates", std::vector<std::string>{});
    m_shop.superSlots = super.value("slots", std::vector<std::vector<int64_t>>{});
}

std::optional<PlayerState::Reply> PlayerState::ShopStep(int actionId, const std::vector<int64_t>& asked) {
    switch (actionId) {
        case A::list:
            return ShopList(At(asked, 0));
        case A::buy:
            return ShopBuy(asked);
        case A::refresh:
            return ShopRefresh(asked);
        case A::midasStatus:
            return MidasStatus();
        case A::midasReceive:
            return MidasReceive(asked);
        case A::casinoStatus:
            return CasinoStatus();
        case A::byTicket:
        case A::byPelk:
            return CasinoSpin(actionId);
        case A::ranking:
            return CasinoRanking();
        case A::superStatus:
            return SuperStatus();
        case A::superSpin:
            return SuperSpin(asked);
        case A::superRefresh:
            return SuperRefresh();
        default:
            return std::nullopt;
    }
}

// Adds up the whole price before touching any total. With count 3, the price {1, 500, 3, 1, 10, 2}
// becomes 1500 gold and 6 of consumable 10. A count outside 1 to kMaxCount, a cut record or an
// unknown kind gives nullopt with nothing spent.
std::optional<std::vector<int64_t>> PlayerState::SpendPreview(const std::vector<int64_t>& price,
                                                              int64_t count) {
    if (count < 1 || count > RequestBounds::kMaxCount) return std::nullopt;
    int64_t gold = 0, gem = 0, pelk = 0;
    std::map<int, int64_t> items;
    // Each amount times count, summed checked: a price that leaves 64 bits is one the player cannot pay.
    auto add = [count](int64_t& to, int64_t each) {
        // An empty Product or Sum leaves the running total alone and makes the lambda return
        // false, which ends the whole price.
        const auto amount = RequestBounds::Product(each, count);
        const auto total = amount ? RequestBounds::Sum(to, *amount) : std::nullopt;
        if (total) to = *total;
        return total.has_value();
    };
    for (size_t i = 0; i < price.size();) {
        const int64_t kind = price[i];
        if ((kind == kGold || kind == kGem || kind == kPelk) && i + 1 < price.size()) {
            if (!add(kind == kGold ? gold : kind == kGem ? gem : pelk, price[i + 1])) return std::nullopt;
            // The i + 3 bound makes sure all four numbers of the record are there before they are
            // read.
            i += 2;
        } else if (kind == kMaterial && i + 3 < price.size() && price[i + 1] == kConsumable &&
                   RequestBounds::Key(price, i + 2)) {
            // Amounts for one key add up, so a price that names a consumable twice is checked
            // against the total of both.
            if (!add(items[static_cast<int>(price[i + 2])], price[i + 3])) return std::nullopt;
            i += 4;
        } else {
            return std::nullopt;  // a price this stand-in cannot take
        }
    }
    // Pelk is not among the costs Spend takes, so it has to be compared first; checked after
    // Spend, a shortage would come when gold, gems or items were already gone.
    if (pelk > m_pelk) return std::nullopt;
    auto spent = Spend(gold, gem, items);
    if (!spent) return std::nullopt;
    if (pelk > 0) {
        m_pelk -= pelk;
        // A currency record in the reply is the kind, the new total and the change, which is
        // negative for a price.
        spent->insert(spent->end(), {kPelk, m_pelk, -pelk});
    }
    return spent;
}

// Adds goods to the kept totals and reports them. Unlike SpendPreview, it works record by record:
// at a cut or unknown record it stops, and what came before stays granted and reported.
std::vector<int64_t> PlayerState::GrantPreview(const std::vector<int64_t>& goods, int64_t count) {
    std::vector<int64_t> out;
    for (size_t i = 0; i < goods.size();) {
        const int64_t kind = goods[i];
        if ((kind == kGold || kind == kGem || kind == kPelk) && i + 1 < goods.size()) {
            const int64_t n = goods[i + 1] * count;
            // A reference to the matching member, so the addition changes the player's total
            // itself and the record shows the value after it.
            int64_t& total = kind == kGold ? m_gold : kind == kGem ? m_gem : m_pelk;
            total += n;
            out.insert(out.end(), {kind, total, n});
            i += 2;
        } else if (kind == kMaterial && i + 3 < goods.size() && goods[i + 1] == kConsumable) {
            const int key = static_cast<int>(goods[i + 2]);
            const int64_t n = goods[i + 3] * count;
            // A key not held yet starts at 0. With 4 of consumable 10 held and 2 granted three
            // times, the record is 3, 1, 10, 10, 6: the new total, then the gain.
            out.insert(out.end(), {kMaterial, kConsumable, key, m_consumables[key] += n, n});
            i += 4;
        } else {
            break;
        }
    }
    return out;
}

std::vector<int64_t> PlayerState::GrantEventReward(const std::vector<int64_t>& goods) {
    // GrantPreview doesn't lock, so this entry for outside callers does; the mutex isn't
    // recursive, so code already holding it calls GrantPreview directly.
    std::lock_guard lock(m_mutex);
    return GrantPreview(goods, 1);
}

std::optional<std::vector<int64_t>> PlayerState::SpendEventPrice(const std::vector<int64_t>& price,
                                                                 int64_t count) {
    std::lock_guard lock(m_mutex);
    return SpendPreview(price, count);
}

PlayerState::Reply PlayerState::ShopList(int64_t shopId) const {
    for (const Shop& shop : m_shop.shops) {
        if (shop.id != shopId) continue;
        // The first vector describes the shop: its id, its countdown and then the refresh price,
        // with nothing after the countdown when the shop can't be refreshed.
        std::vector<pbdson::CommonVector> vectors{Longs(Concat({shop.id, shop.countdown}, shop.refresh))};
        // Price and goods vary in length, so -1 parts them. Slot 7 with 3 left, price {2, 50} and
        // goods {1, 1000} is sent as 7, 3, 2, 50, -1, 1, 1000.
        for (const ShopSlot& slot : shop.slots)
            vectors.push_back(
                Longs(Concat(Concat(Concat({slot.id, slot.left}, slot.price), {-1}), slot.goods)));
        return Reply{A::list, List(std::move(vectors))};
    }
    return Refuse("Shop not found");
}

// The request is shop id, slot id and count. Stock is compared before payment and lowered after
// it, so a refused purchase costs nothing and left doesn't drop below zero here.
PlayerState::Reply PlayerState::ShopBuy(const std::vector<int64_t>& asked) {
    const int64_t n = At(asked, 2);
    if (n < 1) return Refuse("Invalid number");
    for (Shop& shop : m_shop.shops) {
        if (shop.id != At(asked, 0)) continue;
        for (ShopSlot& slot : shop.slots) {
            if (slot.id != At(asked, 1)) continue;
            if (slot.left < n) return Refuse("Item is out of stock");
            auto spent = SpendPreview(slot.price, n);
            if (!spent) return Refuse("Not enough resources");
            slot.left -= n;
            // The spending records come first, then the grants, so when price and goods share a
            // currency the later record holds the final total.
            return Reply{A::buy, Bytes(Longs(Concat(*spent, GrantPreview(slot.goods, n))))};
        }
    }
    return Refuse("Item not found");
}

PlayerState::Reply PlayerState::ShopRefresh(const std::vector<int64_t>& asked) {
    for (Shop& shop : m_shop.shops) {
        if (shop.id != At(asked, 0)) continue;
        // This test comes before the free case, so a shop without a refresh price refuses free
        // refreshes too.
        if (shop.refresh.empty()) return Refuse("Shop can not refresh");
        std::vector<int64_t> spent;
        // Free only when the request asks for it and the countdown is exactly 0; a shop with the
        // default of -1 is always paid for.
        const bool free = At(asked, 1) == 1 && shop.countdown == 0;
        if (!free) {
            auto paid = SpendPreview(shop.refresh, 1);
            if (!paid) return Refuse("Not enough resources");
            spent = *paid;
        } else if (shop.cooldown > 0) {
            // A countdown above 0 makes the next refresh a paid one. With no cooldown it stays at
            // 0, and free refreshes go on.
            shop.countdown = shop.cooldown;
        }
        for (ShopSlot& slot : shop.slots) slot.left = slot.startLeft;
        return Reply{A::refresh, Bytes(Longs(spent))};
    }
    return Refuse("Shop not found");
}

PlayerState::Reply PlayerState::MidasStatus() const {
    // Once the free exchange is due the difference is negative, and it is sent as 0.
    const int64_t wait = std::max<int64_t>(0, m_shop.midasFreeAt - NowSeconds());
    // The free option is sent as gold and wait, then each paid option as gold, purchases left and
    // gem fee.
    return Reply{A::midasStatus, Bytes(Longs({m_shop.midasGold[0], wait, m_shop.midasGold[1],
                                              m_shop.midasGemBuys[0], m_shop.midasFee[1], m_shop.midasGold[2],
                                              m_shop.midasGemBuys[1], m_shop.midasFee[2]}))};
}

PlayerState::Reply PlayerState::MidasReceive(const std::vector<int64_t>& asked) {
    const int64_t choice = At(asked, 0);
    if (choice < 1 || choice > 3) return Refuse("Invalid option");
    // Gold and fees are indexed by choice - 1, but midasGemBuys covers the two paid options alone
    // and uses i - 1: choice 3 reads midasGold[2], midasFee[2] and midasGemBuys[1].
    const size_t i = static_cast<size_t>(choice - 1);
    std::vector<int64_t> spent;
    if (i == 0) {
        if (m_shop.midasFreeAt > NowSeconds()) return Refuse("Not available yet");
        // The wait runs from the moment of the claim, so free exchanges left unclaimed don't add
        // up.
        m_shop.midasFreeAt = NowSeconds() + m_shop.midasCooldown;
    } else {
        if (m_shop.midasGemBuys[i - 1] < 1) return Refuse("No more purchase today");
        auto paid = Spend(0, m_shop.midasFee[i], {});
        if (!paid) return Refuse("Not enough gem");
        spent = *paid;
        // Counted down only after the fee was paid, so a player short of gems keeps the purchase.
        --m_shop.midasGemBuys[i - 1];
    }
    return Reply{A::midasReceive, Bytes(Longs(Concat(spent, GrantPreview({kGold, m_shop.midasGold[i]}, 1))))};
}

PlayerState::Reply PlayerState::CasinoStatus() const {
    std::vector<pbdson::CommonVector> vectors{
        Longs({Held(m_consumables, kTicket), m_shop.casinoCost, m_shop.casinoJar, m_pelk}),
        Longs(std::vector<int64_t>(m_shop.casinoSlots.size(), 1))};
    for (const auto& slot : m_shop.casinoSlots) vectors.push_back(Longs(Concat({1}, slot)));
    return Reply{A::casinoStatus, List(std::move(vectors))};
}

PlayerState::Reply PlayerState::CasinoSpin(int actionId) {
    // Has to come before any payment, and it also guards the modulo by the number of slots below.
    if (m_shop.casinoSlots.empty()) return Refuse("Lucky spin closed");
    std::vector<int64_t> spent;
    int64_t paid = 0;
    if (actionId == A::byTicket) {
        auto s = Spend(0, 0, {{kTicket, 1}});
        if (!s) return Refuse("Not enough ticket");
        spent = *s;
    } else {
        if (m_pelk < m_shop.casinoCost) return Refuse("Not enough pelk");
        m_pelk -= m_shop.casinoCost;
        paid = m_shop.casinoCost;
    }
    // Ticket and pelk spins share this counter, so they move through one sequence of results.
    const size_t turn = m_shop.casinoTurn++;
    // The file's results repeat in order, each reduced to a valid slot: results {2, 5} with 4
    // slots give 2, 1, 2, 1. Without results the slots are dealt one after another.
    const int64_t slot = m_shop.casinoResults.empty()
                             ? static_cast<int64_t>(turn % m_shop.casinoSlots.size())
                             : m_shop.casinoResults[turn % m_shop.casinoResults.size()] %
                                   static_cast<int64_t>(m_shop.casinoSlots.size());
    const std::vector<int64_t> reward = GrantPreview(m_shop.casinoSlots[static_cast<size_t>(slot)], 1);
    // Built after the grant, so the ticket and pelk counts already include what this spin won;
    // paid is 0 for a ticket spin.
    return Reply{actionId, List({Longs({Held(m_consumables, kTicket), paid, m_shop.casinoJar, m_pelk}),
                                 Longs(Concat({slot, 0}, reward))})};
}

PlayerState::Reply PlayerState::CasinoRanking() const {
    pbdson::PbListUser list;
    // Entries keep the order of the file; nothing is sorted here, and spins don't change the list.
    for (const auto& r : m_shop.ranking) {
        pbdson::PbUser user;
        user.set_name(r.name);
        user.set_level(r.level);
        user.avatar() = r.avatar;
        user.set_info(Longs({r.pelk, r.date}));
        list.aUser().push_back(std::move(user));
    }
    return Reply{A::ranking, Bytes(list)};
}

PlayerState::Reply PlayerState::SuperStatus() const {
    std::vector<int64_t> rewards;
    // The slots' rewards are joined into one list in slot order, with no separator between them.
    for (const auto& slot : m_shop.superSlots) rewards.insert(rewards.end(), slot.begin(), slot.end());
    pbdson::CommonVector rates;
    rates.aString() = m_shop.superRates;
    return Reply{A::superStatus,
                 List({Longs({m_shop.superChip1, m_shop.superChip10, m_shop.superCountdown,
                              m_shop.superGemRefresh, m_shop.superChip1},
                             m_shop.superLabels),
                       Longs(rewards), Longs(std::vector<int64_t>(m_shop.superSlots.size(), 1)), rates})};
}

PlayerState::Reply PlayerState::SuperSpin(const std::vector<int64_t>& asked) {
    // The number of spins is also the reward's multiplier: a spin of 10 lands on one slot and
    // grants its reward ten times, for the price superChip10.
    const int64_t kind = At(asked, 0);
    if (kind != 1 && kind != 10) return Refuse("Invalid spin");
    if (m_shop.superSlots.empty()) return Refuse("Super spin closed");
    const int64_t chips = kind == 1 ? m_shop.superChip1 : m_shop.superChip10;
    auto spent = Spend(0, 0, {{static_cast<int>(m_shop.superChipKey), chips}});
    if (!spent) return Refuse("Not enough chip");
    // The turn moves on only after the chips are paid, so a refusal doesn't skip a slot. With 8
    // slots, turn 9 lands on slot 1.
    const size_t slot = m_shop.superTurn++ % m_shop.superSlots.size();
    return Reply{A::superSpin, List({Longs(Concat(Concat({static_cast<int64_t>(slot)}, *spent),
                                                  GrantPreview(m_shop.superSlots[slot], kind)))})};
}

PlayerState::Reply PlayerState::SuperRefresh() {
    auto spent = Spend(0, m_shop.superGemRefresh, {});
    if (!spent) return Refuse("Not enough gem");
    // A new order of the same rewards.
    if (!m_shop.superSlots.empty()) {
        // The first reward moves to the end, so A, B, C becomes B, C, A. The turn counter isn't
        // reset, and the next spin uses its index in the new order.
        std::rotate(m_shop.superSlots.begin(), m_shop.superSlots.begin() + 1, m_shop.superSlots.end());
        // The rates turn along with the slots to keep each beside its reward. They may be empty
        // while the slots are not, and then the middle stays at begin(), since begin() + 1 would
        // be out of range.
        std::rotate(m_shop.superRates.begin(),
                    m_shop.superRates.begin() + (m_shop.superRates.empty() ? 0 : 1), m_shop.superRates.end());
    }
    return Reply{A::superRefresh, Bytes(Longs({m_gem}))};
}

}  // namespace devserver
