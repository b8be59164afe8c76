#pragma once
// The team tabs of the line-up popup: one numbered tab per team (none for a single team), the shown
// team's tab on, and a has-room mark on every team below its maximum.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class FormationButton;
class HeroesFormation;

class FormationButtonManeger : public engine::Behaviour {
public:
    // Hides the template tab; with two teams or more makes one tab per team, whose press calls
    // callback(index) and then OnTab(index).
    void Init(int numberButtton, std::optional<std::vector<int32_t>> arrCountHeroPerTeam);
    void OnTab(int id);
    // Each tab's mark shows while its team holds fewer heroes than the team's maximum.
    void UpdateNoty();

    engine::Ref<engine::SceneObject> tf_GroupButton;
    engine::Ref<engine::SceneObject> tbutton;
    std::function<void(int)> callback;
    std::vector<engine::Ref<FormationButton>> lstbtn;
    std::shared_ptr<HeroesFormation> m_formation;
    std::optional<std::vector<int32_t>> arrCountHeroPerTeam;
    // The maximum of a team when there are no per-team maxima.
    int m_CountMaxHeroInTeam = 6;
};
