/*
 * Places an object at either of two markers, or slides it from the first to the second. The
 * markers are read at the moment of the call, so moving one later does not redirect a running
 * tween.
 */
#include "frame/texts/TranslateController.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace {

void PlaceAt(engine::SceneObject* go, engine::SceneObject* marker) {
    if (go && marker) go->transform()->SetAnchoredPosition(marker->transform()->anchoredPosition());
}

}  // namespace

void TranslateController::SetToPoint1() { PlaceAt(m_GoTranslate.get(), m_GoPoint1.get()); }

void TranslateController::SetToPoint2() { PlaceAt(m_GoTranslate.get(), m_GoPoint2.get()); }

void TranslateController::MakeTranslate(float duration, engine::Ease ease) {
    // The first marker is optional: without it the slide starts from where the object stands.
    if (!m_GoTranslate || !m_GoPoint2) return;
    SetToPoint1();
    engine::Vec2 end = m_GoPoint2->transform()->anchoredPosition();
    engine::tween::LocalMove(m_GoTranslate->transform(), {end.x, end.y, 0}, duration).SetEase(ease);
}

std::unique_ptr<engine::Component> TranslateController::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<TranslateController>(*this);
    // The copied references still name the original's objects until they go through the map.
    map.Remap(copy->m_GoTranslate);
    map.Remap(copy->m_GoPoint1);
    map.Remap(copy->m_GoPoint2);
    return copy;
}
