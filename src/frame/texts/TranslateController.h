#pragma once
// Moves an object between two marker objects' anchored positions.
#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class TranslateController : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<engine::SceneObject> m_GoTranslate;
    engine::Ref<engine::SceneObject> m_GoPoint1;
    engine::Ref<engine::SceneObject> m_GoPoint2;

    void SetToPoint1();
    void SetToPoint2();
    // Places the object at the first marker, then tweens its local position to the second marker's
    // anchored position (z 0).
    void MakeTranslate(float duration, engine::Ease ease);

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
};
