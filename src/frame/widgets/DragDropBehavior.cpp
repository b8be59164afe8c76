/*
 * Turns pointer positions into canvas coordinates and does its press, click and drag arithmetic in
 * them. The start of a drag stores both the pointer and the item position, OnDrag applies the
 * pointer's offset to the latter, and the end reports where the item lies. The click test looks
 * only at the distance between press and release, not at the path between them.
 */
#include "frame/widgets/DragDropBehavior.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "frame/widgets/TweenHelper.h"

void DragDropBehavior::Start() {
    if (auto* canvas = engine::SceneObject::Find("Canvas")) {
        const engine::Rect r = canvas->transform()->rect();
        // Read once, so conversions keep using the canvas size found at start.
        mSizeCanvas = {r.width, r.height};
    }
    // For an object without a rectangle this stays unset, which keeps CanDrag false and makes
    // MoveToPosition and SetPosition do nothing.
    if (transform()->IsRect()) mRectTransform = transform();
}

engine::Vec2 DragDropBehavior::ConvertMousePointerToCanvasPosition(engine::Vec2 mousePointer) const {
    engine::Vec2 v;
    if (auto* camera = engine::Camera::Main()) {
        const engine::Vec3 p = camera->ScreenToViewportPoint({mousePointer.x, mousePointer.y, 0});
        v = {p.x, p.y};
    } else {
        // Without a camera the viewport is the screen.
        v = {mousePointer.x / static_cast<float>(engine::Screen::width()),
             mousePointer.y / static_cast<float>(engine::Screen::height())};
    }
    // The viewport runs from 0 to 1, so subtracting a half puts the origin at the centre: (0.75,
    // 0.5) on a 1000x2000 canvas becomes (250, 0).
    return (v - engine::Vec2{0.5f, 0.5f}) * mSizeCanvas;
}

void DragDropBehavior::OnPointerDown(const engine::PointerEvent& e) {
    sceneObject()->MoveToLast();
    mPointDown = ConvertMousePointerToCanvasPosition(e.position);
}

void DragDropBehavior::OnPointerUp(const engine::PointerEvent& e) {
    const engine::Vec2 up = ConvertMousePointerToCanvasPosition(e.position);
    const engine::Vec2 d = up - mPointDown;
    // Squares are compared to avoid a root: a move of (12, 15) gives 369 < 400 and is a click,
    // while (12, 16) gives exactly 400 and is not.
    if (d.x * d.x + d.y * d.y < kClickDistance * kClickDistance) OnItemClick();
}

void DragDropBehavior::OnBeginDrag(const engine::PointerEvent& e) {
    if (!CanDrag()) return;
    mPointBeginDrag = ConvertMousePointerToCanvasPosition(e.position);
    mPosContentBeginDrag = mRectTransform->anchoredPosition();
}

void DragDropBehavior::OnDrag(const engine::PointerEvent& e) {
    if (!CanDrag()) return;
    const engine::Vec2 p = ConvertMousePointerToCanvasPosition(e.position);
    // Working from the stored start keeps the grabbed point under the pointer instead of snapping
    // the item's origin to it, and errors do not add up over many events.
    mRectTransform->SetAnchoredPosition(mPosContentBeginDrag + (p - mPointBeginDrag));
}

void DragDropBehavior::OnEndDrag(const engine::PointerEvent&) {
    if (!CanDrag()) return;
    OnItemDrop(mRectTransform->anchoredPosition());
}

void DragDropBehavior::MoveToPosition(engine::Vec2 pos) {
    if (mRectTransform) TweenHelper::MoveGameObject(sceneObject(), pos, 0.2f);
}

void DragDropBehavior::SetPosition(engine::Vec2 pos) {
    if (mRectTransform) mRectTransform->SetAnchoredPosition(pos);
}

engine::Vec2 DragDropBehavior::GetPosition() const {
    return mRectTransform ? mRectTransform->anchoredPosition() : engine::Vec2{};
}
