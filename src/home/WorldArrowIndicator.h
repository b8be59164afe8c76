#pragma once
// The arrows at the map's edges that hint at more map to either side.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class ScrollView;
}  // namespace engine

class WorldArrowIndicator : public engine::Behaviour {
public:
    static constexpr float kLeftFrom = 0.05f;
    static constexpr float kRightUntil = 0.95f;

    void Update() override;

    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::SceneObject> m_GoArrowLeft;
    engine::Ref<engine::SceneObject> m_GoArrowRight;
};
