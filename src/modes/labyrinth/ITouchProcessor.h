#pragma once
// Turns the pointer events of its UI area into canvas points (centred on the canvas) or world points
// for a touch handler: down, begin drag, drag, and end drag (a last drag, then the swipe's duration).
#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
}
class ITouchHandler;

enum class ITouchMode { WORLD_MODE = 1, CANVAS_MODE = 2 };

class ITouchProcessor : public engine::Behaviour,
                        public engine::PointerDownReceiver,
                        public engine::DragBeginReceiver,
                        public engine::DragReceiver,
                        public engine::DragEndReceiver {
public:
    // The handler is a behaviour (the map view); it is dropped once destroyed.
    void SetTouchInCanvasMode(engine::SceneObject* canvas, ITouchHandler* touchHandler);
    void SetTouchInWorldMode(ITouchHandler* touchHandler);

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

    // The point a screen position gives in the current mode.
    engine::Vec2 PointOf(engine::Vec2 screen) const;

    ITouchMode m_TouchMode = ITouchMode::WORLD_MODE;
    bool m_InitProcessor = false;
    engine::Vec2 _sizeCanvas{0, 0};

private:
    ITouchHandler* Handler() const;
    engine::Ref<engine::Behaviour> m_TouchHandler;
    double _timeStartDrag = 0;
};
