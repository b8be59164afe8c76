/*
 * Declares a reward popup that owns its title, its parent object for cells and the list of cells
 * created so far, all filled through ShowBonus.
 */
#pragma once
// A titled list of rewards, optionally marked as received.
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

class PopupShowListReward : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/PopupShowListRewards";

    static PopupShowListReward* ShowUp(const std::string& tiltle, const std::vector<BonusModel>& lstBonus,
                                       bool chekReceived);
    static void RegisterTemplate();

    void ShowBonus(const std::string& tiltle, const std::vector<BonusModel>& lstItemBonus, bool chekReceived);
    void ButtonCloseClick();

    engine::Ref<engine::SceneObject> m_TfGroupRewards;
    engine::Ref<engine::Text> m_Tiltle;
    // Cells made by earlier ShowBonus calls, in display order. It only grows; entry i shows item i
    // or is hidden.
    std::vector<engine::Ref<GameItem>> m_ListGoGameItem;
};
