#pragma once
// The detail of one e-skill: picture, name and description, and the activate button for a skill of an
// unlocked group that is not the chosen one.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class ESkillInfo;

class PanelESkillDetail : public engine::Behaviour {
public:
    void SetSkillInfo(std::shared_ptr<ESkillInfo> info);
    // Hides the panel and reports (group index, skill order).
    void ButtonActivateClick();
    void BackgroundClick();

    // Builds the panel's widgets under the node (a full-area background that closes it) and adds the
    // component, its clicks wired.
    static void Build(engine::TreeBuilder& b);

    engine::Ref<engine::SceneObject> m_GoGroupAction;
    engine::Ref<engine::Image> m_ImageSkill;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextDesc;
    std::shared_ptr<ESkillInfo> m_ESkillInfo;
    std::function<void(int groupIndex, int skillOrder)> m_ESkillSelectCb;
};
