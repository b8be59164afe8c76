/*
 * Builds two pieces for panel templates to reuse: a see-through scroll area that stacks its
 * children, and the faces of a progress bar. Both write into a TreeBuilder owned by the caller and
 * point at nodes by path, so the node names and those paths have to stay in step.
 */
#include "eventtemplates/KvTemplateParts.h"

#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"

namespace KvTemplateParts {

void BarFaces(engine::TreeBuilder& slider, const std::string& path) {
    if (auto* track = slider.object()->Get<engine::Image>()) Faces::Set(*track, Faces::kBarBack);
    // The track is on the node at hand and gets its face at once; the fill sits deeper, so it is
    // reached by path. The callback returns whether it found an Image there.
    slider.Link(path + "/FillArea/Fill", [](engine::SceneObject* fill) {
        auto* image = fill->Get<engine::Image>();
        if (image) Faces::Set(*image, Faces::kBarFill);
        return image != nullptr;
    });
}

void StackedScroll(engine::TreeBuilder& b) {
    using engine::TreeBuilder;
    b.Child("Scroll", [](TreeBuilder& view) {
        view.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        view.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        view.Add<engine::ScrollView>([](engine::ScrollView& s) {
            s.SetHorizontal(false);
            s.SetVertical(true);
        });
        // Both paths begin at "Scroll", so b has to be the template's root node.
        view.Ref(&engine::ScrollView::viewport, "Scroll/Viewport");
        view.Ref(&engine::ScrollView::content, "Scroll/Viewport/Content");
        view.Child("Viewport", [](TreeBuilder& viewport) {
            viewport.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
            viewport.Add<engine::Mask>();
            viewport.Child("Content", [](TreeBuilder& content) {
                // Anchored to the top edge with a top pivot: as the fitter raises the height, the
                // content grows downwards and its first row stays in place.
                content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                content.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
                    g.SetSpacing(10);
                    g.SetChildAlignment(engine::TextAnchor::UpperCenter);
                });
                content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                    f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                });
            });
        });
    });
}

}  // namespace KvTemplateParts
