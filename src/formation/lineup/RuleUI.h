#pragma once
// The rule marks of a hero cell: why a hero may not be used (the not-authorized mark with the hero,
// class or faction that the rule excludes) and the support mark of a lent hero.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class HeroRuleModel;

class RuleUI : public engine::Behaviour {
public:
    void SetRuleShowCondition(const HeroRuleModel& hero);
    void SetRuleNormarl(const HeroRuleModel&) { HideAll(); }
    void SetSp() { HideAll(); }
    void HideAll();

    engine::Ref<engine::Image> m_ImgFaction;
    engine::Ref<engine::Image> m_ImgClass;
    engine::Ref<engine::SceneObject> m_GoHero;
    engine::Ref<engine::SceneObject> m_GoSupport;
    engine::Ref<engine::SceneObject> m_GoNotAuthorized;
};
