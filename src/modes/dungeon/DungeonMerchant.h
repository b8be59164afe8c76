#pragma once
// The dungeon's traders as records: the merchant waiting at a stage with his one offer, and one offer of
// the merchants' shop. Both read their numbers from the server's vectors, split at the first -1: the
// price before it, the goods after it, each a reward list in preview form.
#include <cstdint>
#include <memory>
#include <vector>

namespace pbdson {
class ListCommonVector;
}
class BonusModel;

class DungeonMerchant {
public:
    DungeonMerchant() = default;
    DungeonMerchant(int merchantId, std::shared_ptr<BonusModel> bonusItem,
                    std::shared_ptr<BonusModel> bonusPrize);

    // A developer's merchant: id 1, one random gold reward as goods and one as price.
    static std::shared_ptr<DungeonMerchant> GenRandomMerchant();
    // The merchant of the status's first vector: [3] his id (none at 0 or below), from [4] the price,
    // -1, the goods. Numbers from [4] without a -1 give an offer that cannot be bought (no price, no
    // goods), logged.
    static std::shared_ptr<DungeonMerchant> FromStatusVector(const std::vector<int64_t>& vector0);

    int m_MerchantId = -1;
    std::shared_ptr<BonusModel> m_BonusItem;
    std::shared_ptr<BonusModel> m_BonusPrize;
};

class MerchantShopItem {
public:
    MerchantShopItem(int itemId, std::shared_ptr<BonusModel> bonusItem,
                     std::shared_ptr<BonusModel> bonusPrice);

    // One offer per vector of reply 506, its id its position: [0] unread, [1] up to the first -1 the
    // price, after it the goods. A vector without -1 is skipped (logged).
    static std::vector<MerchantShopItem> ParseShop(const pbdson::ListCommonVector& reply);

    int m_ItemId = 0;
    std::shared_ptr<BonusModel> m_BonusItem;
    std::shared_ptr<BonusModel> m_BonusPrice;
};
