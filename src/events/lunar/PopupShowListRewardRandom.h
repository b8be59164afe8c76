/*
 * Declares a popup that is opened through the static ShowUp and keeps its cells in two lists, one
 * per row. RegisterTemplate has to run before the first ShowUp, since the popup is loaded by
 * kTemplatePath.
 */
#pragma once
// The reward preview of a lunar hero: the fixed rewards and, below, the chance rewards with their odds.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BonusModel;
class GameItem;

class PopupShowListRewardRandom : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/LunarNewYear/PopupShowListRewardRandom";
    static constexpr const char* kCellPath = "Prefabs/ItemInfo/GameItem";

    static PopupShowListRewardRandom* ShowUp(const std::string& tiltle, const std::vector<BonusModel>& lstBonus,
                                             const std::vector<BonusModel>& lstBonusRandom,
                                             const std::vector<std::string>& lstTextItem);
    static void RegisterTemplate();

    // Can be called again on an open popup: the title is replaced and the cells are reused.
    void ShowBonus(const std::string& tiltle, const std::vector<BonusModel>& lstBonus,
                   const std::vector<BonusModel>& lstBonusRandom, const std::vector<std::string>& lstTextItem);

    engine::Ref<engine::SceneObject> m_TfGroupRewards;
    engine::Ref<engine::SceneObject> m_TfGroupRewardsRandom;
    engine::Ref<engine::Text> m_Tiltle;
    // Grows to the largest number of models shown so far; surplus cells stay in it, hidden.
    std::vector<engine::Ref<GameItem>> m_ListGoGameItem;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItemRandom;
};
