#pragma once
// The short message that slides to the middle of the screen and fades away by itself: from its start
// it moves its own local y to 0 in 1 s (out-circular), then fades its background plate out in 0.3 s
// and destroys itself. There is no queue: toasts shown together run side by side, each a popup of its
// own sorted above the one before.
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class Toast : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/Toast";
    static constexpr float kSlideSeconds = 1.f;
    static constexpr float kFadeSeconds = 0.3f;

    // A new toast under the top canvas showing text; null when the template is missing (logged). The
    // template is loaded on the first call and kept for the run.
    static engine::SceneObject* ShowToast(const std::string& text);
    static void RegisterTemplate();

    void SetText(const std::string& text);
    // The popup's start, then the slide and the fade.
    void Start() override;

    engine::Ref<engine::Text> m_Text;
    // The only part that fades; the text keeps its colour.
    engine::Ref<engine::Image> m_ImageBgr;

    // The last text asked for and how many toasts were asked for this run (tests read them).
    static const std::string& LastText();
    static int ShownCount();
};
