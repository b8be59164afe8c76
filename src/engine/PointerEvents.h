#pragma once
// Pointer events and the receiver interfaces. A behaviour implements the interfaces it wants; the event
// system gives each event to the nearest object at or above the hit that has an enabled behaviour
// implementing that kind, and calls every such behaviour of that object.
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class SceneObject;

enum class PointerButton { Left, Right };

struct PointerEvent {
    Vec2 position;       // screen px, lower-left origin
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous frame
    PointerButton button = PointerButton::Left;
    // The object that took the press: its press receiver, else its click receiver (null: none).
    Ref<SceneObject> pressTarget;
    // True once the pointer moved past the drag threshold with a drag, drag-begin or drag-end receiver
    // under the press.
    bool dragging = false;
};

class PointerDownReceiver {
public:
    virtual ~PointerDownReceiver() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class PointerUpReceiver {
public:
    virtual ~PointerUpReceiver() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

class ClickReceiver {
public:
    virtual ~ClickReceiver() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class PointerEnterReceiver {
public:
    virtual ~PointerEnterReceiver() = default;
    virtual void OnPointerEnter(const PointerEvent& e) = 0;
};

class PointerExitReceiver {
public:
    virtual ~PointerExitReceiver() = default;
    virtual void OnPointerExit(const PointerEvent& e) = 0;
};

class DragBeginReceiver {
public:
    virtual ~DragBeginReceiver() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};

// The object of the nearest enabled DragReceiver at or above the press hit takes the whole drag:
// OnBeginDrag and OnEndDrag go to its DragBeginReceiver / DragEndReceiver behaviours. With no
// DragReceiver there, they go to the nearest DragBeginReceiver / DragEndReceiver instead.
class DragReceiver {
public:
    virtual ~DragReceiver() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};

class DragEndReceiver {
public:
    virtual ~DragEndReceiver() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

// Under the release point of a drag; runs before the dragged object's OnEndDrag.
class DropReceiver {
public:
    virtual ~DropReceiver() = default;
    virtual void OnDrop(const PointerEvent& e) = 0;
};

}  // namespace engine
