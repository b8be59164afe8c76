#pragma once
// The introduction of a newly opened feature: its text and building, and a Next that makes the
// feature's tutorial current and closes. The caller's close callback starts the tutorial's first step.
#include <functional>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class NewFeatureData;
class SpineObject;

class PanelNewFeatureIntro : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PanelNewFeatureIntro";

    // On the top canvas, filled with the entry; null without the template.
    static PanelNewFeatureIntro* ShowUp(const NewFeatureData* featureData);
    static void RegisterTemplate();

    // A missing entry changes nothing; else its text and, in that order of choice, its skeleton, its
    // picture, or the text alone.
    void SetFeatureData(const NewFeatureData* featureData);
    void ButtonNextClick();

    engine::Ref<engine::Text> m_TextIntro;
    engine::Ref<engine::SceneObject> m_GoButtonNext;
    engine::Ref<engine::Image> m_ImageBuilding;
    engine::Ref<SpineObject> m_SpineBuiding;
    int m_NewFeatureId = -1;
    std::function<void()> m_ButtonCloseCallback;

private:
    bool m_Closed = false;
};
