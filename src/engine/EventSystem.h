#pragma once
// Pointer dispatch over the UI. Each frame (phase 5) it turns the polled primary pointer into events:
// - the top hit of RaycastAll takes the event, whether or not anything there handles it, so a
//   full-screen panel swallows touches; raycastTarget off lets them through; with no UI hit, the
//   world collider nearest the main camera under the point takes it (Physics2D::ObjectAtScreenPoint);
// - an event goes to the nearest object at or above the hit with an enabled receiver of its kind;
// - down to the press receiver; after dragThreshold px of movement with a drag receiver under the
//   press, DragBegin, Drag on each moving frame, and on release Drop (under the release point) then
//   DragEnd, to the drag receiver's object (none there: begin and end to the nearest receivers of
//   those kinds); up to the up receiver under the press; a click on release
//   when no drag began and the release hits the same click receiver as the press;
// - enter / exit when the hovered receiver changes.
#include <cstdint>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Types.h"

namespace engine {

class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
};

class EventSystem {
public:
    // Graphics under the screen point, top first: by canvas sort, then hierarchy (later on top).
    // A graphic counts when enabled, active, raycastTarget, on a canvas with a GraphicRaycaster,
    // inside its rectangle and every Mask above, with no CanvasGroup above blocking raycasts.
    static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
    // Every drawn graphic, bottom first (hit tests walk it from the end).
    static std::vector<Graphic*> DrawOrder();

    static float dragThreshold();
    static void SetDragThreshold(float px);

    // Nearest object at or above hit whose enabled behaviours implement Receiver (null: none).
    template <typename Receiver>
    static SceneObject* FindReceiver(SceneObject* hit);

    // The hovered receiver object (null: none).
    static SceneObject* hovered();
    // The objects the last click and the last drag went to, for the test drivers: identities only,
    // to compare with; the object may be gone (a click that closed its popup).
    static const SceneObject* lastClickTarget();
    static const SceneObject* lastDragTarget();
    static void ClearLastTargets();

    // Frame phase 5.
    static void Process();
    // Registers the frame hooks (input snapshot at the frame begin, dispatch in the pointer phase) once.
    static void EnsureHooked();
    static void Reset();

    // An enabled behaviour on an active object (or another component on an active object).
    static bool IsLiveReceiver(const Component& c);
};

template <typename Receiver>
SceneObject* EventSystem::FindReceiver(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        for (Component* c : o->components())
            if (dynamic_cast<Receiver*>(c) && IsLiveReceiver(*c)) return o;
    return nullptr;
}

}  // namespace engine
