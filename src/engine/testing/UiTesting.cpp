/*
 * Drives the UI the way a pointer would: it finds an object, feeds raw input at its screen
 * position and runs frames so the event system handles it. Click, ClickWorld and Drag then compare
 * the target the event system recorded with the receiver they expected. The remaining methods read
 * text, sorting order and draw order without running a frame.
 */
#include "engine/testing/UiTesting.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/UiGeometry.h"

namespace engine::testing {

namespace {

// Only warns; the caller still returns its own false or empty value.
void LogMissing(std::string_view path) {
    Debug::LogWarning("UI test driver: no object at \"" + std::string(path) + "\"");
}

}  // namespace

bool UiFixture::Click(std::string_view path) {
    SceneObject* object = Find(path);
    if (!object) {
        LogMissing(path);
        return false;
    }
    // Looked up before any frame runs, because the click itself may change the hierarchy.
    const SceneObject* receiver = EventSystem::FindReceiver<ClickReceiver>(object);
    Vec2 at = Ui::ScreenCenterOf(*object->transform());
    // Forgets earlier targets, so a previous click on the same receiver cannot pass for this one.
    EventSystem::ClearLastTargets();
    PressAt(at);
    // Press and release each get their own frame, so the event system sees them as separate steps.
    RunFrames(1);
    Release();
    RunFrames(1);
    // False when another object took the click, and also when the object has no receiver, although
    // the input was sent either way.
    return receiver && EventSystem::lastClickTarget() == receiver;
}

bool UiFixture::ClickWorld(std::string_view path) {
    SceneObject* object = Find(path);
    if (!object) {
        LogMissing(path);
        return false;
    }
    Camera* camera = Camera::Main();
    if (!camera) {
        Debug::LogWarning("UI test driver: no main camera to click \"" + std::string(path) + "\" through");
        return false;
    }
    const Collider2D* collider = object->Get<Collider2D>();
    Vec3 world = object->transform()->position();
    // The collider supplies only x and y; the depth stays that of the transform.
    if (collider) world = Vec3(collider->worldCenter().x, collider->worldCenter().y, world.z);
    const SceneObject* receiver = EventSystem::FindReceiver<ClickReceiver>(object);
    EventSystem::ClearLastTargets();
    PressAt(camera->WorldToScreenPoint(world).xy());
    RunFrames(1);
    Release();
    RunFrames(1);
    return receiver && EventSystem::lastClickTarget() == receiver;
}

bool UiFixture::Drag(std::string_view path, Vec2 delta, int frames) {
    SceneObject* object = Find(path);
    if (!object) {
        LogMissing(path);
        return false;
    }
    const SceneObject* receiver = EventSystem::FindReceiver<DragReceiver>(object);
    Vec2 from = Ui::ScreenCenterOf(*object->transform());
    EventSystem::ClearLastTargets();
    PressAt(from);
    RunFrames(1);
    // At least one step, which also keeps the division below from dividing by zero.
    frames = std::max(1, frames);
    for (int i = 1; i <= frames; ++i) {
        // Each point is worked out from the start, so rounding does not build up and the last step
        // uses the full delta. A delta of 100 px in 5 frames visits 20, 40, 60, 80 and 100; with
        // press and release that makes 7 frames.
        MoveTo(from + delta * (static_cast<float>(i) / static_cast<float>(frames)));
        RunFrames(1);
    }
    Release();
    RunFrames(1);
    return receiver && EventSystem::lastDragTarget() == receiver;
}

void UiFixture::PressAt(Vec2 px, PointerButton button) { Input::FeedPress(px, button); }

void UiFixture::MoveTo(Vec2 px) { Input::FeedMove(px); }

void UiFixture::Release() { Input::FeedRelease(); }

// Gives no warning for a missing object, unlike the other path lookups here.
Vec2 UiFixture::CenterOf(std::string_view path) const {
    SceneObject* object = Find(path);
    return object ? Ui::ScreenCenterOf(*object->transform()) : Vec2{};
}

std::string UiFixture::TextOf(std::string_view path) const {
    SceneObject* object = Find(path);
    if (!object) {
        LogMissing(path);
        return {};
    }
    if (Text* t = object->Get<Text>()) return t->text();
    // Asked before the children, so a Text below an input field is not taken for the field's
    // value.
    if (InputField* f = object->Get<InputField>()) return f->text();
    if (Text* t = object->FindInChildren<Text>(true)) return t->text();
    Debug::LogWarning("UI test driver: no text at \"" + std::string(path) + "\"");
    return {};
}

std::optional<int> UiFixture::SortingOrderOf(std::string_view path) const {
    SceneObject* object = Find(path);
    if (!object) {
        LogMissing(path);
        return std::nullopt;
    }
    // Walks up from the object itself and passes over disabled canvases. The order is read from
    // the sorting canvas of the first enabled one, which need not be that canvas.
    for (const SceneObject* o = object; o; o = o->parent())
        if (Canvas* c = o->Get<Canvas>(); c && c->enabled()) return c->sortingCanvas()->sortingOrder();
    return std::nullopt;
}

// Objects that share a path appear once for each graphic.
std::vector<std::string> UiFixture::DrawOrder() const {
    std::vector<std::string> paths;
    for (Graphic* g : EventSystem::DrawOrder()) paths.push_back(g->path());
    return paths;
}

}  // namespace engine::testing
