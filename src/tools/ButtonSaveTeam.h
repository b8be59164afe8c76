#pragma once
// A saved-team button of the test screens: the empty mark for a team without heroes, the tick for one
// with heroes.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

class ButtonSaveTeam : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_GoNull;
    engine::Ref<engine::SceneObject> m_GoTick;

    void SetInforButton(const std::vector<int>& listHeroIdTeam);
};
