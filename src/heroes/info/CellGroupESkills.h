#pragma once
// One row of the e-skill popup: the group of one star (11 to 15) with a button per skill.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class ESkillInfo;
class SpineObject;

class GroupESkills {
public:
    std::string m_GroupName = "1";
    int m_GroupIndex = 0;
    std::vector<std::shared_ptr<ESkillInfo>> m_LstESkillInfo;
};

class CellGroupESkills : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/CellGroupESkills";
    static constexpr int kButtons = 3;
    // A row's height and its buttons' side: five rows fit under the popup's row of chosen skills.
    static constexpr float kRowHeight = 86;
    static constexpr float kButtonSide = 80;

    // Title from the group; the buttons are filled only when the group has one skill per button.
    void SetData(std::shared_ptr<GroupESkills> group);
    // Marks the skill at that position chosen (the others not), refills the buttons and plays the
    // activation on the chosen one.
    void SetSkillActive(int skillIndex);
    void SetButtonSkillClickDelegate(std::function<void(std::shared_ptr<ESkillInfo>)> cb);

    static void RegisterTemplate();

    std::vector<engine::Ref<engine::SceneObject>> m_LstGoSkill;
    engine::Ref<engine::Text> m_TextTitle;
    int m_GroupSkillIndex = -1;
    std::shared_ptr<GroupESkills> m_GroupESkill;
    engine::Ref<SpineObject> m_SpineEffectActivate;

private:
    void FillButton(size_t index);
};
