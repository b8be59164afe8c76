/*
 * Value types that carry a spin-wheel detail from PanelEventMiniGame::ParseData to its SetData and
 * on to the level cells.
 */
#pragma once
// The spin-wheel detail: the wheel's prizes, the turn item and its purchase, the level rewards of
// accumulated turns and the day's gift.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/models/ModelObject.h"

class BonusModel;
class ItemConsumable;

class LevelRewardMiniGameData {
public:
    LevelRewardMiniGameData() = default;
    LevelRewardMiniGameData(std::vector<ModelObject> listObj, std::string textLevelReward, bool received)
        : listObj(std::move(listObj)), textLevelReward(std::move(textLevelReward)), received(received) {}

    // Returns a reversed copy and leaves the input alone: levels 10, 20, 30 come back as 30, 20,
    // 10.
    static std::vector<LevelRewardMiniGameData> Reverse(const std::vector<LevelRewardMiniGameData>& list) {
        return std::vector<LevelRewardMiniGameData>(list.rbegin(), list.rend());
    }

    std::vector<ModelObject> listObj;
    std::string textLevelReward;
    bool received = false;
};

class DataMiniGameEvent {
public:
    std::shared_ptr<ItemConsumable> itemConsumableCost;
    std::shared_ptr<ItemConsumable> iconTurn;
    std::string rightImage;
    std::string leftImage;
    std::string help;
    std::string desc2;
    std::string ExchangeUrl;
    std::string spinUrl;
    std::string totalTurn;
    std::string dailyDesc;
    int m_Id = 0;
    int m_EventID = 0;
    // Both counts start at -1, so a detail without a purchasable item leaves -1 - (-1) = 0 turns
    // to buy.
    int maxItem = -1;
    int exchangerNumber = -1;
    std::vector<ModelObject> lstObjectRoll;
    std::shared_ptr<BonusModel> m_TypeItemExchange;
    // SetData treats an unset list and an empty one alike: the daily item is hidden.
    std::optional<std::vector<int64_t>> lstDailyReward;
    std::vector<LevelRewardMiniGameData> lstLevelReward;
};
