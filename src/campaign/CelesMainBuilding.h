#pragma once
// The home island's main tower: its name; its look does not change with its level.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class CelesMainBuilding : public engine::Behaviour {
public:
    void Start() override;
    void LoadBuildingSpine(int level);

    engine::Ref<engine::SceneObject> m_SkeletonBuilding;
    engine::Ref<engine::Text> m_TextName;
};
