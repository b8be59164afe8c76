#pragma once
// A blessing's short explanation, opened under its icon: title, two lines, and the blessing's animation
// (its grey picture when no turn is left).
#include <functional>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class CanvasSkeleton;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class InformationBraveTrail;

class PopupInfomation : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/InformationBraveTrial";

    static PopupInfomation* ShowUp(const InformationBraveTrail& data, engine::SceneObject* parent);
    static void RegisterTemplate();

    void SetData(const InformationBraveTrail& data);
    void ClosePopup() override;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desc1;
    engine::Ref<engine::Text> desc2;
    engine::Ref<engine::Image> bgr;
    engine::Ref<engine::CanvasSkeleton> skeleton;
    std::function<void()> cbClick;
};
