/*
 * Passes pointer events to one touch handler, with the screen position first turned into a canvas
 * or world point. One of the two mode setters has to run first; until then Handler gives null and
 * events are dropped. The start of a drag leaves its time behind, from which the end works out the
 * swipe's duration.
 */
#include "modes/labyrinth/ITouchProcessor.h"

#include "engine/Camera.h"
#include "engine/Time.h"
#include "frame/base/CanvasHelper.h"
#include "modes/labyrinth/ITouchHandler.h"

void ITouchProcessor::SetTouchInCanvasMode(engine::SceneObject* canvas, ITouchHandler* touchHandler) {
    m_InitProcessor = true;
    m_TouchMode = ITouchMode::CANVAS_MODE;
    _sizeCanvas = CanvasHelper::GetCanvasSize(canvas);
    // ITouchHandler is not a behaviour itself, so the cast goes through the object's real class; a
    // handler that is no behaviour becomes null and gets no events.
    m_TouchHandler = engine::Ref<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(touchHandler));
}

void ITouchProcessor::SetTouchInWorldMode(ITouchHandler* touchHandler) {
    m_InitProcessor = true;
    m_TouchMode = ITouchMode::WORLD_MODE;
    m_TouchHandler = engine::Ref<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(touchHandler));
}

ITouchHandler* ITouchProcessor::Handler() const {
    return m_InitProcessor ? dynamic_cast<ITouchHandler*>(m_TouchHandler.get()) : nullptr;
}

engine::Vec2 ITouchProcessor::PointOf(engine::Vec2 screen) const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return screen;
    if (m_TouchMode == ITouchMode::CANVAS_MODE) {
        const engine::Vec3 v = camera->ScreenToViewportPoint({screen.x, screen.y, 0});
        // On a 1000 by 600 canvas the viewport point (0.75, 0.5) gives 750 - 500 = 250 and 300 -
        // 300 = 0.
        return {v.x * _sizeCanvas.x - _sizeCanvas.x / 2, v.y * _sizeCanvas.y - _sizeCanvas.y / 2};
    }
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

void ITouchProcessor::OnPointerDown(const engine::PointerEvent& e) {
    if (ITouchHandler* handler = Handler()) handler->OnPointerDown(PointOf(e.position));
}

void ITouchProcessor::OnBeginDrag(const engine::PointerEvent& e) {
    ITouchHandler* handler = Handler();
    if (!handler) return;
    handler->OnBeginDrag(PointOf(e.position));
    _timeStartDrag = engine::Time::unscaledTimeAsDouble();
}

void ITouchProcessor::OnDrag(const engine::PointerEvent& e) {
    if (ITouchHandler* handler = Handler()) handler->OnDrag(PointOf(e.position));
}

void ITouchProcessor::OnEndDrag(const engine::PointerEvent& e) {
    ITouchHandler* handler = Handler();
    if (!handler) return;
    const engine::Vec2 p = PointOf(e.position);
    // The last drag brings the handler to the release point before the swipe is judged.
    handler->OnDrag(p);
    handler->OnEndDrag(p, static_cast<float>(engine::Time::unscaledTimeAsDouble() - _timeStartDrag));
}
