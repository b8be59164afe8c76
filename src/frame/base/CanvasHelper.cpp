/*
 * Finds the canvas that new UI is put under, and reads or changes the rectangles, scales, children
 * and buttons of UI objects. The component overloads turn their argument into its object and pass
 * it to the object overloads, which deal with null. Size and position go through RectOf, so an
 * object with a plain transform is treated like a missing one. No state is kept between calls.
 */
#include "frame/base/CanvasHelper.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

// Searched in this order; "CanvasExpand" is the scenes' spelling, unlike CANVASEXPEND.
constexpr const char* kCanvasNames[] = {"CanvasTopMost", "CanvasExpand", "CanvasPopup", "Canvas"};

// One null result covers both a missing object and one without a rectangle, so callers need a
// single test.
engine::Transform* RectOf(engine::SceneObject* go) {
    if (!go || !go->transform()->IsRect()) return nullptr;
    return go->transform();
}

engine::SceneObject* ObjectOf(engine::Component* component) {
    return component ? component->sceneObject() : nullptr;
}

void SetButtonInteractable(engine::SceneObject* go, bool interactable) {
    if (!go) return;
    if (auto* button = go->Get<engine::Button>()) button->SetInteractable(interactable);
}

}  // namespace

engine::SceneObject* CanvasHelper::GetCanvas() {
    // The order is a priority: with both "CanvasPopup" and "Canvas" present, "CanvasPopup" is
    // returned. The search runs anew on every call, so the result follows the scene that is
    // loaded.
    for (const char* name : kCanvasNames)
        if (engine::SceneObject* found = engine::SceneObject::Find(name)) return found;
    return nullptr;
}

engine::SceneObject* CanvasHelper::GetCanvasNew() { return GetCanvas(); }

engine::Vec2 CanvasHelper::GetCanvasSize(engine::SceneObject* goCanvas) {
    // The default is the object named "Canvas", which differs from GetCanvas when a canvas earlier
    // in that list exists.
    if (!goCanvas) goCanvas = engine::SceneObject::Find("Canvas");
    if (!goCanvas) {
        engine::Debug::LogError("----- Can not find canvas on scene");
        // A size of 1 rather than 0 lets a caller divide by it.
        return {1, 1};
    }
    if (auto* canvas = goCanvas->Get<engine::Canvas>()) return canvas->size();
    return GetSize(goCanvas);
}

engine::Vec2 CanvasHelper::GetSize(engine::SceneObject* go) {
    engine::Transform* rt = RectOf(go);
    return rt ? rt->rect().size() : engine::Vec2{1, 1};
}

void CanvasHelper::SetSize(engine::SceneObject* go, engine::Vec2 size) {
    if (engine::Transform* rt = RectOf(go)) {
        rt->SetSize(engine::Transform::Axis::Horizontal, size.x);
        rt->SetSize(engine::Transform::Axis::Vertical, size.y);
    }
}

engine::Vec2 CanvasHelper::GetPosition(engine::SceneObject* go) {
    engine::Transform* rt = RectOf(go);
    return rt ? rt->anchoredPosition() : engine::Vec2{};
}

engine::Vec2 CanvasHelper::GetPosition(engine::Component* component) {
    return GetPosition(ObjectOf(component));
}

void CanvasHelper::SetPosition(engine::SceneObject* go, engine::Vec2 position) {
    if (engine::Transform* rt = RectOf(go)) rt->SetAnchoredPosition(position);
}

void CanvasHelper::SetPosition(engine::Component* component, engine::Vec2 position) {
    SetPosition(ObjectOf(component), position);
}

void CanvasHelper::SetScale(engine::SceneObject* go, float scale) {
    SetScale(go, engine::Vec2{scale, scale});
}

void CanvasHelper::SetScale(engine::Component* component, float scale) {
    SetScale(ObjectOf(component), scale);
}

void CanvasHelper::SetScale(engine::SceneObject* go, engine::Vec2 scale) {
    // Needs no rectangle, so plain transforms are scaled too; whatever z scale the object had
    // becomes 1.
    if (go) go->transform()->SetLocalScale({scale.x, scale.y, 1});
}

void CanvasHelper::DestroyObject(engine::SceneObject* go) {
    if (go) engine::Destroy(go);
}

void CanvasHelper::ClearChild(engine::SceneObject* go) {
    if (!go) return;
    // Counting upwards relies on Destroy leaving the child attached for now. If children left the
    // list during the loop, the indexes would shift and every second one would be skipped, so
    // detaching waits until the loop is done.
    for (int i = 0; i < go->childCount(); ++i) engine::Destroy(go->GetChild(i));
    go->DetachChildren();
}

// Any component of the parent object will do, not just its transform.
void CanvasHelper::ClearChild(engine::Component* transform) { ClearChild(ObjectOf(transform)); }

void CanvasHelper::DisableButton(engine::Component* component) { DisableButton(ObjectOf(component)); }

void CanvasHelper::DisableButton(engine::SceneObject* go) { SetButtonInteractable(go, false); }

void CanvasHelper::EnableButton(engine::Component* component) { EnableButton(ObjectOf(component)); }

void CanvasHelper::EnableButton(engine::SceneObject* go) { SetButtonInteractable(go, true); }
