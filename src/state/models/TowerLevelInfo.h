#pragma once
// One tower stage (a static-table row): the enemies, the daily and win rewards in reward-list form,
// and the fixed items a win gives besides.
#include <cstdint>
#include <memory>
#include <vector>

class BonusModel;

class TowerLevelInfo {
public:
    int m_TypeTower = 1;
    int m_LevelId = 1;
    int m_HeroLevel = 20;  // level of the enemy heroes
    int64_t m_limitPower = 0;
    int m_PowerLevel = 1000;  // enemy power
    std::vector<int> m_LstMonsterId;
    std::vector<int> m_LstMonsterId2;  // the second enemy team
    std::vector<int64_t> m_LstDataBonusDaily;
    std::vector<int64_t> m_LstDataBonusWin;
    int m_Gold = 0;
    int m_PromotionStone = 0;
    int m_HeroShardKey = -1;
    int m_HeroShardNumber = 0;
    int m_EquipmentKey = -1;  // one piece
    int m_ItemConsumableKey = -1;
    int m_ItemConsumableNumber = 0;
    int m_ItemShardKey = -1;  // an artifact shard
    int m_ItemShardNumber = 0;

    // The win reward's preview with the fixed items as its extra models (gold, promotion stones, hero
    // shard, equipment, artifact shard, consumable); keys the static tables lack add nothing.
    std::shared_ptr<BonusModel> GetRewardWinning() const;
};
