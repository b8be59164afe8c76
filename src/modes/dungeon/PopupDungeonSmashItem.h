#pragma once
// The sweep result: the rewards as item cells, then a cell per potion gained.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BonusModel;
class DungeonLotionState;

class PopupDungeonSmashItem : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupDungeonSmashItem";
    static void RegisterTemplate();

    static PopupDungeonSmashItem* ShowUp(const std::string& title,
                                         std::shared_ptr<const BonusModel> bonusModel,
                                         std::shared_ptr<const DungeonLotionState> potionState);
    // Nothing is filled without a reward; otherwise the title, the reward cells (negative amounts left
    // out) and the potions of a count above 0.
    void SetBonusModel(const std::string& title, std::shared_ptr<const BonusModel> bonusModel,
                       std::shared_ptr<const DungeonLotionState> potionState);
    void ButtonCloseClick();

    engine::Ref<engine::SceneObject> m_TransformContent;
    std::function<void()> m_CloseClickCb;
    engine::Ref<engine::Text> m_TextTitle;
};
