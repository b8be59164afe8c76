// The kept player's side of the event host's exchanges: a price and goods that may hold equipment.
#include <map>

#include "PlayerState.h"

namespace devserver {

namespace {

constexpr int64_t kGold = 1, kGem = 2, kMaterial = 3, kEquipment = 6, kPelk = 12;

// The numbers one record of that kind takes in reward-preview form; 0 for a kind not kept here.
size_t RecordSize(int64_t kind) {
    if (kind == kGold || kind == kGem || kind == kPelk) return 2;
    if (kind == kMaterial) return 4;
    if (kind == kEquipment) return 3;
    return 0;
}

// The records split into equipment (key -> pieces) and the rest; false for a cut or unknown record.
bool Split(const std::vector<int64_t>& list, std::map<int, int64_t>& pieces, std::vector<int64_t>& rest) {
    for (size_t i = 0; i < list.size();) {
        const size_t size = RecordSize(list[i]);
        if (size == 0 || i + size > list.size()) return false;
        if (list[i] == kEquipment) {
            if (list[i + 2] < 0) return false;
            pieces[static_cast<int>(list[i + 1])] += list[i + 2];
        } else {
            rest.insert(rest.end(), list.begin() + static_cast<std::ptrdiff_t>(i),
                        list.begin() + static_cast<std::ptrdiff_t>(i + size));
        }
        i += size;
    }
    return true;
}

}  // namespace

std::optional<std::vector<int64_t>> PlayerState::TradeEventGoods(const std::vector<int64_t>& price,
                                                                 const std::vector<int64_t>& goods,
                                                                 int64_t count) {
    if (count < 1) return std::nullopt;
    std::map<int, int64_t> paidPieces, givenPieces;
    std::vector<int64_t> paidRest, givenRest;
    if (!Split(price, paidPieces, paidRest) || !Split(goods, givenPieces, givenRest)) return std::nullopt;
    std::lock_guard lock(m_mutex);
    for (const auto& [key, n] : paidPieces)
        if (m_bag.Equipment(key) < n * count) return std::nullopt;
    // Checks and spends the currencies and consumables together; nothing is taken when one falls short.
    auto received = SpendPreview(paidRest, count);
    if (!received) return std::nullopt;
    for (const auto& [key, n] : paidPieces) {
        if (n == 0) continue;
        const int64_t total = m_bag.AddEquipment(key, -n * count);
        received->insert(received->end(), {kEquipment, key, total, -n * count});
    }
    const std::vector<int64_t> granted = GrantPreview(givenRest, count);
    received->insert(received->end(), granted.begin(), granted.end());
    for (const auto& [key, n] : givenPieces) {
        if (n == 0) continue;
        const int64_t total = m_bag.AddEquipment(key, n * count);
        received->insert(received->end(), {kEquipment, key, total, n * count});
    }
    return received;
}

}  // namespace devserver
