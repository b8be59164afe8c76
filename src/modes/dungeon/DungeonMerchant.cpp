/*
 * Turns flat number lists from the server into merchant offers. FromStatusVector and ParseShop
 * both cut their list with SplitAt, then hand the two halves to BonusModel::ParseBonusPreview.
 * They differ on a list that cannot be cut: the stage merchant is still returned with empty
 * bonuses, while a shop entry is dropped.
 */
#include "modes/dungeon/DungeonMerchant.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "net/proto/Messages.h"
#include "state/bonus/BonusModel.h"

namespace {

constexpr int64_t kSeparator = -1;
constexpr size_t kMerchantIdAt = 3;
constexpr size_t kMerchantOfferAt = 4;
constexpr size_t kShopPriceAt = 1;

using Longs = std::vector<int64_t>;

// The numbers of v from `from` split at the first -1: before and after it; nothing without a -1.
bool SplitAt(const Longs& v, size_t from, Longs& before, Longs& after) {
    // A start equal to the size is allowed and ends in false at the search; a larger one would
    // form an iterator past the end.
    if (from > v.size()) return false;
    auto begin = v.begin() + static_cast<std::ptrdiff_t>(from);
    auto mark = std::find(begin, v.end(), kSeparator);
    if (mark == v.end()) return false;
    before.assign(begin, mark);
    // Later separators stay in the second half, and a separator in last place leaves that half
    // empty.
    after.assign(mark + 1, v.end());
    return true;
}

}  // namespace

DungeonMerchant::DungeonMerchant(int merchantId, std::shared_ptr<BonusModel> bonusItem,
                                 std::shared_ptr<BonusModel> bonusPrize)
    : m_MerchantId(merchantId), m_BonusItem(std::move(bonusItem)), m_BonusPrize(std::move(bonusPrize)) {}

std::shared_ptr<DungeonMerchant> DungeonMerchant::GenRandomMerchant() {
    return std::make_shared<DungeonMerchant>(1, BonusModel::RandomBonus(1), BonusModel::RandomBonus(1));
}

std::shared_ptr<DungeonMerchant> DungeonMerchant::FromStatusVector(const Longs& vector0) {
    const auto merchantId = static_cast<int>(Utils::GetListValue(vector0, static_cast<int>(kMerchantIdAt)));
    // The id is tested before the offer is cut, so a status without a merchant logs no warning.
    // With {60, 4, 0, 2, 7, 9, -1, 5} the id is 2, the price {7, 9} and the goods {5}.
    if (merchantId <= 0) return nullptr;
    engine::Debug::Log("------- Has merchant in battle");
    Longs price, goods;
    if (!SplitAt(vector0, kMerchantOfferAt, price, goods)) {
        // His offer cannot be read: it shows without a price, so it cannot be bought; he can be sent away.
        engine::Debug::LogWarning("------- Merchant offer without -1: " + Utils::JoinTexts(vector0));
        return std::make_shared<DungeonMerchant>(merchantId, std::make_shared<BonusModel>(),
                                                 std::make_shared<BonusModel>());
    }
    engine::Debug::LogError("-------- Data bonus merchant: " + Utils::JoinTexts(vector0));
    engine::Debug::LogError("-------- Data bonus merchant item: " + Utils::JoinTexts(goods));
    engine::Debug::LogError("-------- Data cost merchant item: " + Utils::JoinTexts(price));
    return std::make_shared<DungeonMerchant>(merchantId, BonusModel::ParseBonusPreview(goods),
                                             BonusModel::ParseBonusPreview(price));
}

MerchantShopItem::MerchantShopItem(int itemId, std::shared_ptr<BonusModel> bonusItem,
                                   std::shared_ptr<BonusModel> bonusPrice)
    : m_ItemId(itemId), m_BonusItem(std::move(bonusItem)), m_BonusPrice(std::move(bonusPrice)) {}

std::vector<MerchantShopItem> MerchantShopItem::ParseShop(const pbdson::ListCommonVector& reply) {
    engine::Debug::Log("------- Count item merchant: " + std::to_string(reply.aVector().size()));
    std::vector<MerchantShopItem> items;
    for (size_t i = 0; i < reply.aVector().size(); ++i) {
        engine::Debug::Log("------- Item Id:" + std::to_string(i));
        Longs price, goods;
        // The item id is the position in the reply, not in the result: when the second of three
        // vectors is skipped, the remaining ids are 0 and 2.
        if (!SplitAt(reply.aVector()[i].aLong(), kShopPriceAt, price, goods)) {
            engine::Debug::LogError("----- ERROR invalid merchant shop item");
            continue;
        }
        items.emplace_back(static_cast<int>(i), BonusModel::ParseBonusPreview(goods),
                           BonusModel::ParseBonusPreview(price));
    }
    return items;
}
