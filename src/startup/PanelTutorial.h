#pragma once
// The helper's speech box of an NPC-say step: one text per Next, and after the last text the box goes
// and the completion callback gets the step's action id. The box slides in from m_GoPointHideBox.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class CanvasSkeleton;
class Image;
class Text;
}  // namespace engine
class TutorialActionNPCSay;

class PanelTutorial : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PanelTutorial";

    // The box on the top canvas showing the step's first text; null without the template. The caller
    // sets m_RunTextCompleteCb.
    static PanelTutorial* ShowPanelTutorial(std::shared_ptr<TutorialActionNPCSay> tutData);
    static void RegisterTemplate();

    // Starts the box over with this step.
    void SetTutorialData(std::shared_ptr<TutorialActionNPCSay> tutData);
    // The next text; past the last one, with a callback set, closes the box and calls it.
    void MoveToNextTutorial();
    void ButtonNextClick() { MoveToNextTutorial(); }

    void Start() override;

    engine::Ref<engine::Text> m_TextTutorial;
    engine::Ref<engine::SceneObject> m_GoButtonNext;
    engine::Ref<engine::SceneObject> m_GoPointHideBox;
    engine::Ref<engine::SceneObject> m_GoBox;
    engine::Ref<engine::Image> m_ImageHelper;
    engine::Ref<engine::CanvasSkeleton> m_SkeletonGraphic;
    std::shared_ptr<TutorialActionNPCSay> m_TutoritalData;
    int m_TextIdx = -1;
    std::function<void(int)> m_RunTextCompleteCb;

private:
    bool m_Closed = false;
};
