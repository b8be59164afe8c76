#pragma once
// A two-state look: one object shown while on, another while off (either may be absent).
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace engine {
class Sprite;
}

class ToggleScript : public engine::Behaviour {
public:
    void SetOn();
    void SetOff();
    // Puts the sprites on the images of the on and the off object, where they have one.
    void SetSprite(std::shared_ptr<const engine::Sprite> spriteOn,
                   std::shared_ptr<const engine::Sprite> spriteOff);

    bool m_IsOn = false;
    engine::Ref<engine::SceneObject> m_GoOn;
    engine::Ref<engine::SceneObject> m_GoOff;
};
