#pragma once
// The plain reward list: a title and one item cell per reward at full size, with no sound and no
// animation.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class BonusModel;

class PopupShowBonus : public BasePopup {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShowBonus";

    // The popup (null when the template is missing) filled by SetBonusModel.
    static PopupShowBonus* ShowUp(const std::string& title, std::shared_ptr<const BonusModel> bonusModel);
    static void RegisterTemplate();

    // The base's start, then the scroll view's own picture turned off.
    void Start() override;

    // An absent reward does nothing.
    void SetBonusModel(const std::string& title, std::shared_ptr<const BonusModel> bonusModel);
    // m_CloseClickCb, then the popup destroyed.
    void ButtonCloseClick();

    engine::Ref<engine::Transform> m_TransformContent;
    Callback m_CloseClickCb;
    engine::Ref<engine::SceneObject> m_GoScrolView;
    engine::Ref<engine::Text> m_TextTitle;
};
