/*
 * Builds the reward for winning a tower stage: a preview parsed from the stage's reward list, with
 * the fixed items looked up in DbManager attached as extra models.
 */
#include "state/models/TowerLevelInfo.h"

#include "content/DbManager.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemShard.h"

std::shared_ptr<BonusModel> TowerLevelInfo::GetRewardWinning() const {
    // An empty reward list still gets a BonusModel, so the extras have somewhere to go.
    auto bm = m_LstDataBonusWin.empty() ? std::make_shared<BonusModel>()
                                        : BonusModel::ParseBonusPreview(m_LstDataBonusWin);
    const DbManager& db = DbManager::GetInstance();
    std::vector<ModelObject> extras;
    auto addConsumable = [&](int key, int number) {
        if (auto item = db.GetItemConsumableCopy(key)) {
            item->m_Number = number;
            extras.emplace_back(item);
        }
    };
    auto addShard = [&](int key, int type, int number) {
        if (auto item = db.GetItemShardCopy(key, type)) {
            item->m_Number = number;
            extras.emplace_back(item);
        }
    };

    // Gold and promotion stones are gated by their amount, the others by their key, whose default
    // of -1 means none. A shard with a valid key and number 0 is therefore still added, with a
    // count of 0.
    if (m_Gold > 0) addConsumable(ItemConsumable::ITEM_KEY_GOLD, m_Gold);
    if (m_PromotionStone > 0) addConsumable(ItemConsumable::ITEM_KEY_PROMOTION_STONE, m_PromotionStone);
    if (m_HeroShardKey > 0) addShard(m_HeroShardKey, ItemShard::TYPE_SHARD_HERO, m_HeroShardNumber);
    if (m_EquipmentKey > 0) {
        if (auto item = db.GetItemEquipmentCopy(m_EquipmentKey)) {
            item->m_Number = 1;
            extras.emplace_back(item);
        }
    }
    if (m_ItemShardKey > 0) addShard(m_ItemShardKey, ItemShard::TYPE_SHARD_ARTIFACT, m_ItemShardNumber);
    if (m_ItemConsumableKey > 0) addConsumable(m_ItemConsumableKey, m_ItemConsumableNumber);

    bm->SetListObjectModelExtra(std::move(extras));
    return bm;
}
