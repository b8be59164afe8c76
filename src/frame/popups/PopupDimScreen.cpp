/*
 * Puts a full-screen black image under the top canvas, fades it through an AlphaController and
 * removes it by a timer of its own. Fade and timer get the same duration but do not wait for each
 * other, so the object still goes when no controller is bound.
 */
#include "frame/popups/PopupDimScreen.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/AlphaController.h"

PopupDimScreen* PopupDimScreen::ShowUp(float alphaFrom, float alphaTo, float duration) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    PopupDimScreen* dim = go ? go->Get<PopupDimScreen>() : nullptr;
    if (dim) dim->MakeAlpha(alphaFrom, alphaTo, duration);
    return dim;
}

void PopupDimScreen::MakeAlpha(float from, float to, float duration) {
    if (m_AniAlpha) {
        m_AniAlpha->SetAlpha(from);
        m_AniAlpha->MakeAlpha(from, to, duration, engine::Ease::Linear);
    }
    DelayFunctionCalling(
        this, [this] { DestroyPopup(); }, duration)
        .DoIt();
}

void PopupDimScreen::DestroyPopup() { engine::Destroy(sceneObject()); }

std::unique_ptr<engine::Component> PopupDimScreen::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<PopupDimScreen>(*this);
    // The copied reference still names the source's controller; Remap moves it to the one in the
    // cloned tree, so that a clone fades itself.
    map.Remap(copy->m_AniAlpha);
    return copy;
}

void PopupDimScreen::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, engine::Color::black());
        b.Add<AlphaController>().Add<PopupDimScreen>();
        b.Ref(&PopupDimScreen::m_AniAlpha, "");
        // The controller works on its m_ListGraphic, so the object's own image is entered there.
        b.Link("", [](engine::SceneObject* self) {
            self->Get<AlphaController>()->m_ListGraphic.emplace_back(self->Get<engine::Image>());
            return true;
        });
    });
}
