#pragma once
// Small builders for UI test scenes: a screen-filling root canvas (1136 x 640 px, scale 1, world
// units = screen px) and rectangles placed by their lower-left corner in the parent's space.
#include <string>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace uitest {

inline engine::SceneObject* RootCanvas(const std::string& name = "Canvas", bool raycaster = true) {
    engine::SceneObject* o = engine::SceneObject::CreateUi(name);
    o->Add<engine::Canvas>();
    if (raycaster) o->Add<engine::GraphicRaycaster>();
    return o;
}

// A rectangle at (x, y, w, h) from the parent rectangle's lower-left corner.
inline engine::SceneObject* Box(const std::string& name, engine::SceneObject* parent, engine::Rect r) {
    engine::SceneObject* o = engine::SceneObject::CreateUi(name, parent);
    engine::Transform* t = o->transform();
    t->SetAnchorMin({0, 0});
    t->SetAnchorMax({0, 0});
    t->SetPivot({0, 0});
    t->SetSizeDelta({r.width, r.height});
    t->SetAnchoredPosition({r.x, r.y});
    return o;
}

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
