/*
 * Registers the base layer's built-in templates and offers building blocks for others: an overlay
 * root, a full-screen image, a translated caption and a bar's fill. Work on the tree is passed as
 * callbacks to the TreeBuilder. Bindings between objects go through Link, whose callback returns
 * whether the binding succeeded.
 */
#include "frame/base/FrameTemplates.h"

#include <utility>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/popups/PanelLoading.h"
#include "frame/popups/PanelLoadingInstant.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupDimScreen.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/TextEffect.h"

namespace FrameTemplates {

void RegisterAll() {
    PanelLoading::RegisterTemplates();
    PanelLoadingInstant::RegisterTemplates();
    PopupBlockTouch::RegisterTemplate();
    PopupDimScreen::RegisterTemplate();
    TextEffect::RegisterTemplate();
    // The 18+ icon: a picture in the top-right corner.
    engine::Templates::Register("Prefabs/Common/Rate18", [](engine::TreeBuilder& b) {
        // Anchors and pivot all sit at (1, 1), so the offset counts from the parent's top-right
        // corner: the picture covers 16 to 80 units in from both edges.
        b.Rect({1, 1}, {1, 1}, {1, 1}, {-16, -16}, {64, 64}).Add<engine::Image>();
    });
}

void RegisterOverlay(const std::string& path, std::function<void(engine::TreeBuilder&)> build) {
    // The template outlives this call, so the build function is moved into the lambda instead of
    // being referenced.
    engine::Templates::Register(path, [build = std::move(build)](engine::TreeBuilder& b) {
        // Anchors from (0, 0) to (1, 1) with no extra size make the root fill its parent.
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>([](engine::Canvas& c) {
            c.SetOverrideSorting(true);
            c.SetSortingOrder(kOverlaySortingOrder);
        });
        b.Add<engine::GraphicRaycaster>();
        // Runs last, so the caller's function finds the canvas and raycaster in place and can
        // adjust them.
        build(b);
    });
}

void FullScreenImage(engine::TreeBuilder& b, engine::Color color) {
    b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Image>([color](engine::Image& image) { image.SetColor(color); });
}

void BindCaption(engine::TreeBuilder& b, const std::string& path, const char* key) {
    // The key is captured as a bare pointer and must stay valid until the link runs, as a string
    // literal does.
    b.Link(path, [key](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        // Translated when the link runs, so the caption gets the language set at that moment.
        if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
        return text != nullptr;
    });
}

void ProgressBarFill(engine::TreeBuilder& slider, const std::string& path) {
    // The house bar faces, tinted with the bar's colours.
    if (auto* image = slider.object()->Get<engine::Image>()) {
        // A track that already names a picture keeps it and is only tinted.
        if (!image->spriteNamed()) Faces::Set(*image, Faces::kBarBack);
        image->SetColor(kProgressBack);
    }
    slider.Child("FillArea", [](engine::TreeBuilder& area) {
        area.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        area.Child("Fill", [](engine::TreeBuilder& f) {
            // Both x anchors are 0, so the fill starts with no width until something stretches it.
            f.Rect({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
            f.Add<engine::Image>([](engine::Image& image) {
                Faces::Set(image, Faces::kBarFill);
                image.SetColor(kProgressFill);
                image.SetRaycastTarget(false);
            });
        });
    });
    // The path must match the child names above: for a slider at "Box/Bar" it is
    // "Box/Bar/FillArea/Fill". The link hands that rectangle to the slider as its fillRect, and
    // fails when the object has no Slider.
    slider.Link(path + "/FillArea/Fill", [owner = slider.object()](engine::SceneObject* target) {
        auto* bar = owner->Get<engine::Slider>();
        if (!bar) return false;
        bar->fillRect = engine::Ref<engine::Transform>(target->transform());
        return true;
    });
}

}  // namespace FrameTemplates
