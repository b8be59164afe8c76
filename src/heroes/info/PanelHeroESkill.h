#pragma once
// The five e-skill groups of a hero of 10 stars or more (stars 11 to 15), one button each, with a
// detail panel for the pressed skill and the button that opens the switch popup.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine
class ESkillInfo;
class ESkillModel;
class HeroModel;

class PanelHeroESkill : public MonoEventHandler {
public:
    static constexpr int kGroups = 5;
    static constexpr int kFirstGroupStar = 11;

    // The row with its switch button and detail panel under the node being built, and this component:
    // the hero screen's template calls it for its e-skill object.
    static void BuildTab(engine::TreeBuilder& b);
    // The same row without the switch button (the switch popup embeds it).
    static void BuildRow(engine::TreeBuilder& b);

    void Start() override;
    void SetHeroModel(std::shared_ptr<HeroModel> model);
    // The skill of that group's star at the chosen index (activated), or its first skill (locked) when
    // the index is negative or past the group; null when the group has no rows.
    static std::shared_ptr<ESkillInfo> GetESkillInfo(int heroStarOfGroupSkill, int skillIndexActive);
    // The static e-skill rows of a group's star, by skill order (table order among equals).
    static std::vector<std::shared_ptr<ESkillModel>> SkillsOfStar(int heroStarOfGroupSkill);
    // Opens the switch popup; a switch reported on close asks for the hero's fresh record (207).
    void ButtonSwitchSkillClick();

    std::shared_ptr<HeroModel> m_HeroModel;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoButtonESkill;
    engine::Ref<engine::SceneObject> m_GoPanelDetail;

private:
    static void Build(engine::TreeBuilder& b, bool withSwitch);
    void ShowDetail(std::shared_ptr<ESkillInfo> info);
};
