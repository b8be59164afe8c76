/*
 * Shows short messages as objects that remove themselves. ShowToast records the request, loads the
 * template if it is not yet held, makes a copy under the canvas and sets its text. From there each
 * toast runs alone: Start slides it, then fades its plate, then destroys it. The loaded template,
 * the last text and the count are shared by all calls through State.
 */
#include "frame/popups/Toast.h"

#include <memory>

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"

namespace {

struct Shown {
    std::shared_ptr<const engine::Template> prefab;
    std::string lastText;
    int count = 0;
};

// The hook is registered once, with the first use. It assigns a fresh Shown, so the template is
// let go at engine shutdown and not at static destruction, and the text and count start again.
Shown& State() {
    static Shown shown;
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { State() = Shown{}; });
        return true;
    }();
    (void)registered;
    return shown;
}

// Where a toast starts, below the middle line it slides to.
constexpr engine::Vec2 kStartPosition{0, -180};

}  // namespace

engine::SceneObject* Toast::ShowToast(const std::string& text) {
    Shown& s = State();
    // Recorded before the template is looked up, so a toast that cannot be made still counts.
    s.lastText = text;
    ++s.count;
    // A failed load leaves the pointer null, so the next call tries again.
    if (!s.prefab) s.prefab = Utils::LoadPrefab(kTemplatePath);
    if (!s.prefab) return nullptr;
    engine::SceneObject* go = engine::Instantiate(s.prefab, CanvasHelper::GetCanvas(), false);
    if (Toast* toast = go->Get<Toast>()) toast->SetText(text);
    return go;
}

void Toast::SetText(const std::string& text) {
    if (m_Text) m_Text->SetText(text);
}

void Toast::Start() {
    BasePopup::Start();
    // The callbacks hold a Ref and test it, since the toast may already be gone when a tween ends.
    engine::Ref<Toast> self(this);
    engine::tween::LocalMoveY(transform(), 0.f, kSlideSeconds)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([self] {
            if (!self) return;
            // With no plate there is nothing to fade, so the toast goes as soon as the slide ends.
            if (!self->m_ImageBgr) {
                engine::Destroy(self->sceneObject());
                return;
            }
            engine::tween::Fade(self->m_ImageBgr.get(), 0.f, kFadeSeconds).OnComplete([self] {
                if (self) engine::Destroy(self->sceneObject());
            });
        });
}

void Toast::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kStartPosition, {640, 72}).Add<Toast>();
        b.Ref(&Toast::m_ImageBgr, "ImageBgr").Ref(&Toast::m_Text, "ImageBgr/Text");
        b.Child("ImageBgr", [](engine::TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // A toast never takes a touch meant for the screen under it.
            bg.Add<engine::Image>([](engine::Image& image) {
                image.SetColor({0, 0, 0, 0.75f});
                image.SetRaycastTarget(false);
            });
            bg.Child("Text", [](engine::TreeBuilder& t) {
                // Stretched over the plate but 24 narrower, which leaves 616 of the 640 for text.
                t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, 0});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(24);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                    text.SetRaycastTarget(false);
                });
            });
        });
    });
}

const std::string& Toast::LastText() { return State().lastText; }

int Toast::ShownCount() { return State().count; }
