/*
 * Puts a timed warning strip under the top canvas and slides it into view. ShowUp makes the panel
 * from the template that RegisterTemplate stores under the same path, and Start does the rest: it
 * moves the strip to the hidden point, slides it back and books the end of the whole panel. A
 * caller therefore has nothing to close.
 */
#include "frame/popups/PanelWarningTime.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"

PanelWarningTime* PanelWarningTime::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    return go ? go->Get<PanelWarningTime>() : nullptr;
}

void PanelWarningTime::Start() {
    if (m_GoWarning && m_GoPointHide) {
        engine::Transform* strip = m_GoWarning->transform();
        // Read before the strip is moved: this is the slide's target, and read after SetPosition
        // it would make the slide end where it begins.
        engine::Vec3 shown = strip->localPosition();
        strip->SetPosition(m_GoPointHide->transform()->position());
        engine::tween::LocalMove(strip, shown, kSlideSeconds).SetEase(engine::Ease::Linear);
    }
    // Outside the check, so a panel that lacks either reference still goes away.
    engine::Destroy(sceneObject(), kLifeSeconds);
}

void PanelWarningTime::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<PanelWarningTime>();
        b.Ref(&PanelWarningTime::m_GoWarning, "Warning").Ref(&PanelWarningTime::m_GoPointHide, "PointHide");
        // Shown at the top of the screen; hidden just above it.
        b.Child("Warning", [](engine::TreeBuilder& w) {
            w.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {720, 64});
            w.Add<engine::Image>([](engine::Image& image) {
                image.SetColor({0.5f, 0.08f, 0.08f, 0.85f});
                image.SetRaycastTarget(false);
            });
            w.Child("Text", [](engine::TreeBuilder& t) {
                t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, 0});
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(24);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                    text.SetRaycastTarget(false);
                });
            });
        });
        b.Child("PointHide", [](engine::TreeBuilder& p) {
            // Same anchor and pivot as the strip, so the 64-high strip placed here spans 96 down
            // to 32 above the top edge.
            p.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 96}, {0, 0});
        });
    });
}
