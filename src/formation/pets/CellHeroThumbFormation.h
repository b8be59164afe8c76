#pragma once
// The hero cell of the line-up popup's picker: a thumbnail (or, in HeroHeadClickableRule, a head) with
// the rule marks, the team number and the check and lock marks.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HeroHeadClickable;
class HeroRuleModel;
class HeroThumbClickAble;
class RuleUI;

class CellHeroThumbFormation : public engine::Behaviour {
public:
    void SetRule(const HeroRuleModel& data);
    // teamID 0 or more shows "teamID + 1"; the lock shows exactly when the check is hidden; a shown
    // check hides the team number.
    void SetCheckTeam(int teamID);
    void OnClick();

    engine::Ref<HeroThumbClickAble> m_HeroThumbClickAble;
    engine::Ref<engine::Text> m_TxtTeamIndex;
    engine::Ref<RuleUI> m_RuleUI;
    engine::Ref<engine::SceneObject> m_GoCheckTeam;
    engine::Ref<engine::SceneObject> m_GoCheck;
    engine::Ref<engine::SceneObject> m_GoLock;
    std::function<void()> m_CallBack;
};

class HeroHeadClickableRule : public engine::Behaviour {
public:
    void SetRule(const HeroRuleModel& data);
    // Steps one and two of the thumbnail cell's.
    void SetCheckTeam(int teamID);
    void OnClick();

    engine::Ref<HeroHeadClickable> m_heroheadClickable;
    engine::Ref<engine::Text> txtTeamIndex;
    engine::Ref<RuleUI> ruleUI;
    engine::Ref<engine::SceneObject> goCheckTeam;
    engine::Ref<engine::SceneObject> go_Check;
    engine::Ref<engine::SceneObject> go_Lock;
    std::function<void()> callback;
};
