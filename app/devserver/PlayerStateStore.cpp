// The store's part of the sample player's kept state: packs, token swaps, and the rewards of purchases
// the store told of, granted with the next 116.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;

constexpr int kRefusal = 1;
constexpr int kRewardPush = 116;
constexpr int kPackReward = 622;
constexpr int kRewardGem = 2;
constexpr int kRewardPelk = 12;

// A missing file gives null and broken JSON gives a discarded value, because the last argument
// turns parse exceptions off. Neither is an object, so the is_object checks in LoadStore treat
// both as nothing to load.
json ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return json();
    return json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr, false);
}

// A missing key or a value that isn't a number reads as 0, so an incomplete row still loads. A
// fractional number loses its fraction.
int64_t Number(const json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number() ? it->get<int64_t>() : 0;
}

// A failed serialization becomes an empty payload, the same bytes a reply without content carries.
std::vector<uint8_t> Serialized(const pbdson::Message& message) {
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(message);
    return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>();
}

std::vector<uint8_t> Vector(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Serialized(v);
}

std::vector<uint8_t> Vectors(const std::vector<std::vector<int64_t>>& rows) {
    pbdson::ListCommonVector list;
    for (const auto& numbers : rows) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        list.aVector().push_back(std::move(v));
    }
    return Serialized(list);
}

// Builds the product id that NoticePurchase compares with the one the store told of: pack 3 gives
// "kestrow.pack.3".
std::string PackProduct(int pack) { return "kestrow.pack." + std::to_string(pack); }

}  // namespace

void PlayerState::LoadStore(const std::filesystem::path& dataDir) {
    const json store = ReadFile(dataDir / "devserver/player/store.json");
    // value() throws on anything but an object, so this check has to come before the lookups.
    if (store.is_object()) {
        for (const auto& row : store.value("packs", json::array()))
            m_packs.push_back({Number(row, "itemId"), static_cast<int>(Number(row, "pack")),
                               Number(row, "limit"), Number(row, "gem")});
        for (const auto& rate : store.value("swaps", json::array()))
            if (rate.is_array() && rate.size() == 2 && rate[0].is_number() && rate[1].is_number())
                m_swaps.emplace_back(rate[0].get<int64_t>(), rate[1].get<int64_t>());
    }
    const json table = ReadFile(dataDir / "resources/_Pack/Db_En/cfg_iap_store.json");
    if (table.is_object())
        for (const auto& row : table.value("iap_android", json::array()))
            if (row.is_object() && row.contains("productID") && row["productID"].is_string())
                m_storeItems.push_back({row["productID"].get<std::string>(), Number(row, "valueIAP"),
                                        static_cast<int>(Number(row, "typeItem"))});
}

std::optional<PlayerState::Reply> PlayerState::StoreAnswer(int actionId, const std::vector<int64_t>& asked) {
    // An empty request reads as id 0, and 621 and 1003 then look up 0 like any other id.
    const int64_t first = asked.empty() ? 0 : asked[0];
    switch (actionId) {
        case 620: {
            std::vector<std::vector<int64_t>> rows;
            // Each pack becomes five numbers. Item 7, pack 3, with 2 left and worth 100 gems,
            // gives [7, 3, 2, 2, 100], where the fourth number is kRewardGem.
            for (const Pack& p : m_packs) rows.push_back({p.itemId, p.pack, p.left, kRewardGem, p.gem});
            return Reply{620, Vectors(rows)};
        }
        case 621: {
            auto it = std::find_if(m_packs.begin(), m_packs.end(),
                                   [&](const Pack& p) { return p.itemId == first; });
            const bool allowed = it != m_packs.end() && it->left > 0;
            // Remembers which pack may be bought, so that NoticePurchase can tie the purchase to
            // it. Nothing is reserved or counted down yet; that happens when 116 hands out the
            // grant.
            if (allowed) m_checkedPack = first;
            return Reply{621, Vector({allowed ? 1 : 0})};
        }
        case 1002: {
            std::vector<std::vector<int64_t>> rows;
            for (const auto& [tokens, gems] : m_swaps) rows.push_back({tokens, gems});
            return Reply{1002, Vectors(rows)};
        }
        case 1003: {
            auto it =
                std::find_if(m_swaps.begin(), m_swaps.end(), [&](const auto& r) { return r.first == first; });
            pbdson::CommonVector refusal;
            if (it == m_swaps.end()) {
                refusal.aString() = {"No such swap"};
                return Reply{kRefusal, Serialized(refusal)};
            }
            // Both refusals return before any balance changes, so a swap happens whole or not at
            // all.
            if (m_pelk < it->first) {
                refusal.aString() = {"Not enough token"};
                return Reply{kRefusal, Serialized(refusal)};
            }
            m_pelk -= it->first;
            m_gem += it->second;
            // Two records of kind, new balance and change. With 120 tokens and 5 gems, a swap of
            // 50 for 10 gives [12, 70, -50, 2, 15, 10].
            return Reply{1003, Vector({kRewardPelk, m_pelk, -it->first, kRewardGem, m_gem, it->second})};
        }
        // Each request hands out at most one waiting grant, oldest first, and pack grants go
        // before store grants. Several purchases therefore need several requests, and an empty
        // reply means nothing was waiting.
        case kRewardPush: {
            if (!m_packGrants.empty()) {
                const int64_t itemId = m_packGrants.front();
                m_packGrants.erase(m_packGrants.begin());
                auto it = std::find_if(m_packs.begin(), m_packs.end(),
                                       [&](const Pack& p) { return p.itemId == itemId; });
                if (it == m_packs.end()) return Reply{kRewardPush, {}};
                // The remaining count drops here and not at the check or the purchase, and it
                // stops at zero.
                it->left = std::max<int64_t>(0, it->left - 1);
                m_gem += it->gem;
                // A pack's reward goes out under 622 although 116 was asked; a store item's reward
                // keeps 116.
                return Reply{kPackReward, Vector({kRewardGem, m_gem, it->gem})};
            }
            if (!m_storeGrants.empty()) {
                const int64_t gems = m_storeGrants.front();
                m_storeGrants.erase(m_storeGrants.begin());
                m_gem += gems;
                return Reply{kRewardPush, Vector({kRewardGem, m_gem, gems})};
            }
            return Reply{kRewardPush, {}};
        }
        default:
            return std::nullopt;
    }
}

// Checks a purchase and queues its reward; the gems reach the balance only when StoreAnswer
// handles 116. Each refusal returns false before any state changes, with the reason in why, which
// may be null.
bool PlayerState::NoticePurchase(const std::string& productId, const std::string& transactionId,
                                 std::string* why) {
    auto fail = [why](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    std::unique_lock lock(m_mutex);
    if (transactionId.empty()) return fail("no transaction");
    // Each transaction id counts once, so a purchase told again queues no second reward. The id is
    // stored only on success, so a refused one can be told again.
    if (std::find(m_transactions.begin(), m_transactions.end(), transactionId) != m_transactions.end())
        return fail("transaction told before");
    // A pack the player was just allowed to buy; otherwise a store item.
    auto pack = std::find_if(m_packs.begin(), m_packs.end(),
                             [&](const Pack& p) { return p.itemId == m_checkedPack; });
    // The item must be the one 621 last allowed, and the product must be that pack's. Any other
    // product id is looked up among the store items.
    if (pack != m_packs.end() && PackProduct(pack->pack) == productId) {
        m_packGrants.push_back(pack->itemId);
        // One allowed check covers one purchase; the next pack needs a new 621.
        m_checkedPack = -1;
    } else {
        auto item = std::find_if(m_storeItems.begin(), m_storeItems.end(),
                                 [&](const StoreItem& i) { return i.productId == productId; });
        if (item == m_storeItems.end()) return fail("no such product");
        m_storeGrants.push_back(item->gem);
        if (item->type == 1) m_topUp.monCard100000 = true;
        if (item->type == 2) m_topUp.monCard200000 = true;
    }
    m_transactions.push_back(transactionId);
    m_topUp.firstGoldTopup = true;
    // Watchers are copied under the lock and called after it is released. A watcher can then call
    // TopUpInfo or WatchPurchases without meeting a mutex this thread holds, and a watcher added
    // meanwhile can't disturb the loop.
    const auto watchers = m_purchaseWatchers;
    lock.unlock();
    for (const auto& watcher : watchers) watcher(productId);
    return true;
}

void PlayerState::WatchPurchases(std::function<void(const std::string& productId)> watcher) {
    std::lock_guard lock(m_mutex);
    // An empty function is dropped here, because calling it in NoticePurchase would throw.
    // Purchases noticed earlier aren't replayed to a new watcher.
    if (watcher) m_purchaseWatchers.push_back(std::move(watcher));
}

PlayerState::TopUp PlayerState::TopUpInfo() const {
    // The copy is made under the lock, so the caller gets flags that belong together and later
    // purchases don't alter it.
    std::lock_guard lock(m_mutex);
    return m_topUp;
}

int64_t PlayerState::Pelk() const {
    std::lock_guard lock(m_mutex);
    return m_pelk;
}

}  // namespace devserver
