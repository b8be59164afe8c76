#pragma once
// Scales an object from one size to another on game time.
#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class ScaleController : public engine::Behaviour {
public:
    // The object to scale; set in the template.
    engine::Ref<engine::SceneObject> m_GoTranslate;

    // Jumps to scaleFrom on every axis, then tweens to scaleTo on every axis.
    void MakeScale(float scaleFrom, float scaleTo, float duration, engine::Ease ease);
    // Jumps to (scaleXFrom, 1, 1), then tweens to (scaleXTo, 1, 1).
    void MakeScaleX(float scaleXFrom, float scaleXTo, float duration, engine::Ease ease);

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
};
