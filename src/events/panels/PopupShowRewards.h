#pragma once
// The reward overview of the boss event: normal rewards, and special ones each with its note. A row
// scrolls only when its content is wider than its viewport; its width is the content's + 20, at most 320.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class ScrollView;
}  // namespace engine
class ItemModel;

class PopupShowRewards : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupShowRewards";
    static constexpr const char* kItemCellPath = "Prefabs/GameEvent/GameItemEvent";
    // Four items show at once, in the 600-wide popup; a cell holds an item cell (120 wide) whole.
    static constexpr float MAX_WITH = 540.0f;
    static constexpr float OFFSET_WITH = 20.0f;
    static constexpr float kItemWidth = 130.0f;

    static PopupShowRewards* ShowYourSelf(
        const std::vector<std::shared_ptr<ItemModel>>& lstRewardModel,
        const std::vector<std::shared_ptr<ItemModel>>& lstSpecialRewardModel);
    // The row's preferred width for a content of that width.
    static float RowWidth(float contentWidth);
    void Fill(const std::vector<std::shared_ptr<ItemModel>>& rewards,
              const std::vector<std::shared_ptr<ItemModel>>& specials);
    void buttonCloseClick();

    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::ScrollView> m_ScrollRect1;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::SceneObject> m_TfRewards2;
};
