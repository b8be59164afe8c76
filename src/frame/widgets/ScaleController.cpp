#include "frame/widgets/ScaleController.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace {

void ScaleBetween(engine::SceneObject* go, engine::Vec3 from, engine::Vec3 to, float duration, engine::Ease ease) {
    if (!go) return;
    go->transform()->SetLocalScale(from);
    engine::tween::Scale(go->transform(), to, duration).SetEase(ease);
}

}  // namespace

void ScaleController::MakeScale(float scaleFrom, float scaleTo, float duration, engine::Ease ease) {
    ScaleBetween(m_GoTranslate.get(), {scaleFrom, scaleFrom, scaleFrom}, {scaleTo, scaleTo, scaleTo}, duration, ease);
}

void ScaleController::MakeScaleX(float scaleXFrom, float scaleXTo, float duration, engine::Ease ease) {
    ScaleBetween(m_GoTranslate.get(), {scaleXFrom, 1, 1}, {scaleXTo, 1, 1}, duration, ease);
}

std::unique_ptr<engine::Component> ScaleController::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<ScaleController>(*this);
    map.Remap(copy->m_GoTranslate);
    return copy;
}
