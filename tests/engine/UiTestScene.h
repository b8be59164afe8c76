#pragma once
// Small builders for UI test scenes: a screen-filling root canvas (1136 x 640 px, scale 1, world
// units = screen px) and rectangles placed by their lower-left corner in the parent's space.
#include <string>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/UiBox.h"

namespace uitest {

inline engine::SceneObject* RootCanvas(const std::string& name = "Canvas", bool raycaster = true) {
    engine::SceneObject* o = engine::SceneObject::CreateUi(name);
    o->Add<engine::Canvas>();
    if (raycaster) o->Add<engine::GraphicRaycaster>();
    return o;
}

using engine::testing::Box;

// A box with an Image (a raycast target).
inline engine::SceneObject* Panel(const std::string& name, engine::SceneObject* parent, engine::Rect r) {
    engine::SceneObject* o = Box(name, parent, r);
    o->Add<engine::Image>();
    return o;
}

// A nested canvas with override sorting and its own raycaster.
inline engine::Canvas* OverrideCanvas(engine::SceneObject* o, int order,
                                      const std::string& layer = "Default") {
    auto* c = o->Add<engine::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingLayer(layer);
    c->SetSortingOrder(order);
    o->Add<engine::GraphicRaycaster>();
    return c;
}

}  // namespace uitest
