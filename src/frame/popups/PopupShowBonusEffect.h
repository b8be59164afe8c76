#pragma once
// The animated reward reveal: a grid of item cells that pop up one after another (0.25 s, then one
// every 0.15 s), or all together for more than 10 items, rare items highlighted (up to 12 items), then
// the close control pops in. Closing is refused until the reveal is done or skipped. An optional second
// action button offers one more thing for a cost.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"
#include "state/models/ModelObject.h"

namespace engine {
class GridLayoutGroup;
class Image;
class SceneObject;
class ScrollView;
class Text;
class Transform;
}  // namespace engine
class BonusModel;

class PopupShowBonusEffect : public BasePopup {
public:
    using Callback = std::function<void()>;
    // Gets the popup's object right after it is filled, to animate it in.
    using TweenShowCallback = std::function<void(engine::SceneObject*)>;

    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShowBonusEffect";
    static constexpr const char* kNoBonusLog = "Buy nulll ";
    static constexpr const char* kRevealSound = "_Sfx/gui_collect";

    // Null, with the log line kNoBonusLog, when the reward is absent or empty.
    static PopupShowBonusEffect* ShowUp(std::shared_ptr<const BonusModel> bonusModel);
    // Null without a log line when the reward is absent or empty; cbTweenShow (when set) gets the
    // filled popup's object.
    static PopupShowBonusEffect* ShowUp(std::shared_ptr<const BonusModel> bonusModel,
                                        TweenShowCallback cbTweenShow);
    static void RegisterTemplate();

    // Rare enough to highlight: a hero above 4 stars, an artifact shard, a hero shard whose hero (by the
    // static tables) is above 4 stars.
    static bool CheckShouldHighlightItem(const ModelObject& item);

    // Fills the grid and starts the reveal; an absent reward does nothing.
    void SetBonusModel(std::shared_ptr<const BonusModel> bonusModel);
    void ShowActionButton2(int itemConsumeKey, int numberCost, const std::string& strAction,
                           Callback action2Cb);
    // Runs m_Action2Cb and destroys the popup, reveal done or not.
    void ButtonAction2Click();
    // Refused until showed; then m_CloseClickCb and the popup destroyed at once.
    void ButtonCloseClick();
    // Ends the reveal at once: every cell and the close control at full size, showed.
    void SkipAnim();

    engine::Ref<engine::Transform> m_TransformContent;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::SceneObject> m_CloseButton;
    Callback m_CloseClickCb;
    // Set by the event mini-game; no step of the reveal runs it.
    Callback m_CloseMiniGameCb;
    engine::Ref<engine::GridLayoutGroup> m_GridLayout;
    bool showed = false;
    engine::Ref<engine::Transform> m_RectGroupAction;
    engine::Ref<engine::SceneObject> m_GoButtonAction2;
    engine::Ref<engine::Text> m_TextCostAction2;
    engine::Ref<engine::Text> m_TextAction2;
    engine::Ref<engine::Image> m_ImageItemCostAction2;
    Callback m_Action2Cb;

private:
    engine::Routine SmallReveal();
    engine::Routine LargeReveal();
    // Shows the close control and pops it to full size.
    void PopInCloseButton();
    void LayoutActionRow();

    std::vector<engine::Ref<engine::Transform>> m_Cells;
    engine::RoutineHandle m_Reveal;
};
