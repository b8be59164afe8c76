/*
 * Writes one alpha into a list of graphics, either at once or on each step of a tween. Both routes
 * end in ValueAphaUpdate, which skips empty references.
 */
#include "frame/widgets/AlphaController.h"

#include "engine/Graphic.h"
#include "engine/Tween.h"

void AlphaController::SetAlpha(float aValue) { ValueAphaUpdate(aValue); }

void AlphaController::MakeAlpha(float aFrom, float aTo, float duration, engine::Ease ease) {
    engine::tween::Value(this, aFrom, aTo, duration, [this](float value) {
        ValueAphaUpdate(value);
    }).SetEase(ease);
}

void AlphaController::ValueAphaUpdate(float value) {
    for (auto& graphic : m_ListGraphic)
        if (graphic) graphic->SetAlpha(value);
}

std::unique_ptr<engine::Component> AlphaController::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<AlphaController>(*this);
    // The copied list starts with the source's references, so each entry goes through the clone
    // map.
    for (auto& graphic : copy->m_ListGraphic) map.Remap(graphic);
    return copy;
}
