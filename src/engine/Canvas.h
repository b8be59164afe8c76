#pragma once
// A canvas draws the graphics below it. Root canvases (no canvas above) and override canvases sort
// against each other by (render mode: Overlay above Camera/World, sorting layer index, sorting order,
// then tree order: later on top); a nested canvas without override sorting draws inside its parent's
// place, in hierarchy order. A root Overlay or Camera canvas fills the screen: its rectangle is
// screen / scaleFactor. An Overlay canvas (and a Camera canvas without a camera) has scale
// scaleFactor, so its world units are screen pixels. A Camera canvas with a world camera lives in
// that camera's world: planeDistance in front of it, scaled to fill its view, following it every
// frame. A World canvas is placed by its own transform and seen through its world camera (the main
// camera when none is set). Hit tests and rectangle centres go through that camera.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Camera;

enum class RenderMode { Overlay, Camera, World };

class Canvas : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    // Nested canvases follow their root canvas's mode.
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);

    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool on) { m_overrideSorting = on; }
    // Sorting layer by name; an undefined name becomes "Default" with a warning.
    const std::string& sortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(const std::string& name);
    int sortingLayerIndex() const;
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // The camera a Camera canvas is drawn by, or a World canvas is seen through (null: none).
    Camera* worldCamera() const { return m_worldCamera.get(); }
    void SetWorldCamera(Camera* camera);
    // World units in front of the world camera where a Camera canvas sits.
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d);
    // The camera screen points go through for this canvas's tree: null for Overlay (and for a Camera
    // canvas without a live, enabled camera); for World the world camera, else the main camera.
    Camera* eventCamera() const;

    // Scaling of a root canvas: scaleFactor = 2^lerp(log2(W / refW), log2(H / refH), match).
    Vec2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vec2 r);
    float match() const { return m_match; }
    void SetMatch(float m);
    // The root canvas's factor (nested canvases share it).
    float scaleFactor() const;
    // Size of the canvas rectangle; for a root Overlay/Camera canvas: screen / scaleFactor.
    Vec2 size() const;

    bool isRootCanvas() const;
    // The top-most enabled canvas at or above this one.
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when root or override, else the parent's.
    Canvas* sortingCanvas() const;

    // Brings the root canvases' rectangles in line with the screen and rebuilds dirty layouts now.
    static void UpdateAll();
    // Layout modules register their "rebuild dirty layouts now" here; UpdateAll runs them.
    static void AddUpdateHandler(std::function<void()> fn);

    void Awake() override;
    void OnEnable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

    // Places a root Overlay/Camera canvas over the screen (no change when it already fits).
    void FitToScreen();

private:
    RenderMode m_renderMode = RenderMode::Overlay;
    bool m_overrideSorting = false;
    std::string m_sortingLayer = "Default";
    int m_sortingOrder = 0;
    Vec2 m_referenceResolution{1136, 640};
    float m_match = 0;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100;
};

}  // namespace engine
