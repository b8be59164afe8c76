#pragma once
// The built-in templates of the frame's scene and popup bases and its input blockers, and the small
// builders they share. RegisterAll puts them in place (the app at start, tests in their set-up).
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Types.h"
#include "frame/base/Faces.h"

namespace FrameTemplates {

// Loading overlays sort above every popup a scene can open (popups take 101, 201, ...).
inline constexpr int kOverlaySortingOrder = 30000;

// PanelLoading, PanelLoadingSkeleton, PanelLoadingInstant, PanelLoadingFk, PopupBlockTouch,
// PopupDimScreen and Rate18 under "Prefabs/Common/".
void RegisterAll();

// A template whose root stretches over the canvas with a sorting canvas of its own (order
// kOverlaySortingOrder) and a raycaster, so it draws and takes touches above everything; build adds the rest.
void RegisterOverlay(const std::string& path, std::function<void(engine::TreeBuilder&)> build);
// Makes the node a rectangle stretched over its parent with an Image of that colour; the image takes
// every touch that reaches it.
void FullScreenImage(engine::TreeBuilder& b, engine::Color color);

// The loading bars' colours, tinting the house bar faces: the empty track and the filled part.
inline constexpr engine::Color kProgressBack{0.8f, 0.8f, 0.85f, 1};
inline constexpr engine::Color kProgressFill{1, 0.85f, 0.45f, 1};
// Makes the slider node at path (from the template root) a loading bar: its image the track and, drawn
// over it, a "FillArea/Fill" rectangle wired as its fillRect, so the bar fills with its value.
void ProgressBarFill(engine::TreeBuilder& slider, const std::string& path);

// The Text at path (from the template root) shows the translation of key.
void BindCaption(engine::TreeBuilder& b, const std::string& path, const char* key);

// Binds the click of the Button at path (from the template root) to method of the nearest T at or
// above it, for as long as that T lives.
template <class T>
void BindClick(engine::TreeBuilder& b, const std::string& path, void (T::*method)()) {
    b.Link(path, [method](engine::SceneObject* target) {
        auto* button = target->Get<engine::Button>();
        engine::Ref<T> owner(target->FindInParents<T>());
        if (!button || !owner) return false;
        button->onClick.AddListener([owner, method] {
            if (owner) (owner.get()->*method)();
        });
        return true;
    });
}

// A plain popup: a root stretched over the canvas carrying T (a BasePopup) and, under it, a "Content"
// panel wired as the popup's animated content; setup fills the rest.
template <class T>
void RegisterPopup(const std::string& path, std::function<void(engine::TreeBuilder&)> setup = {}) {
    engine::Templates::Register(path, [setup = std::move(setup)](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).template Add<T>();
        b.Ref(&T::m_GoContent, "Content");
        b.Child("Content", [](engine::TreeBuilder& content) {
            content.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
            Faces::Add(content, Faces::kPanel, true);
        });
        if (setup) setup(b);
    });
}

}  // namespace FrameTemplates
