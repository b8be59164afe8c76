#pragma once
// A box that starts hidden: when it starts it remembers where it is shown and jumps to the anchored
// position of m_GoPointHide; ShowBoxObjects slides it back in 0.5 s.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Types.h"

class BoxHideAtFirst : public engine::Behaviour {
public:
    static constexpr float DURATION_SHOW = 0.5f;

    void Start() override;
    void ShowBoxObjects();

    engine::Ref<engine::SceneObject> m_GoPointHide;
    engine::Ref<engine::SceneObject> m_GoBoxObjects;
    engine::Vec2 m_PointShow;
};
