#pragma once
// Class-level helpers around the scene's canvases and UI rectangles. Every helper that takes an object
// does nothing (or returns its default) when the object is null or lacks the component it needs.
#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

class CanvasHelper : public engine::Behaviour {
public:
    // Names of the scenes' canvas objects.
    static constexpr const char* CANVASBATTLE = "CanvasBattle";
    static constexpr const char* CANVASPOPUP = "CanvasPopup";
    static constexpr const char* CANVASEXPEND = "CanvasExpend";
    static constexpr const char* CANVASLOADING = "Loading";
    static constexpr const char* CANVASBEYOND = "BeyondCanvas";
    static constexpr const char* CANVASTOPMOST = "CanvasTopMost";
    static constexpr const char* CANVASVIDEO = "CanvasVideo";

    // The canvas new UI goes on: the first active object named "CanvasTopMost", "CanvasExpand",
    // "CanvasPopup" or "Canvas", in that order; null when none.
    static engine::SceneObject* GetCanvas();
    static engine::SceneObject* GetCanvasNew();

    // The canvas's size; null means the object named "Canvas". None found: an error line and (1, 1).
    static engine::Vec2 GetCanvasSize(engine::SceneObject* goCanvas = nullptr);
    // Width and height of the object's rectangle; (1, 1) without one.
    static engine::Vec2 GetSize(engine::SceneObject* go);
    static void SetSize(engine::SceneObject* go, engine::Vec2 size);
    // Anchored position; (0, 0) without a rectangle.
    static engine::Vec2 GetPosition(engine::SceneObject* go);
    static engine::Vec2 GetPosition(engine::Component* component);
    static void SetPosition(engine::SceneObject* go, engine::Vec2 position);
    static void SetPosition(engine::Component* component, engine::Vec2 position);
    // Local scale (s, s, 1) or (x, y, 1).
    static void SetScale(engine::SceneObject* go, float scale);
    static void SetScale(engine::Component* component, float scale);
    static void SetScale(engine::SceneObject* go, engine::Vec2 scale);
    static void DestroyObject(engine::SceneObject* go);
    // Destroys every child and detaches them all, so the parent counts none at once.
    static void ClearChild(engine::SceneObject* go);
    static void ClearChild(engine::Component* transform);
    // The Button on the object made (non-)interactable.
    static void DisableButton(engine::Component* component);
    static void DisableButton(engine::SceneObject* go);
    static void EnableButton(engine::Component* component);
    static void EnableButton(engine::SceneObject* go);
};
