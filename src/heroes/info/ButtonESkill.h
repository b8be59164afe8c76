#pragma once
// One e-skill button: icon, cover, lock and selection frame by the skill's state; a click reports it.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class TreeBuilder;
}  // namespace engine
class ESkillInfo;

class ButtonESkill : public engine::Behaviour {
public:
    void SetSkillData(std::shared_ptr<ESkillInfo> info);
    void OnClick();

    // Builds the button's widgets under the node (a square button of that side) and adds the component,
    // its click wired.
    static void Build(engine::TreeBuilder& b, float side = 110);

    engine::Ref<engine::Image> m_ImageSkill;
    engine::Ref<engine::SceneObject> m_GoCoverOverlay;
    engine::Ref<engine::SceneObject> m_GoFrameSelected;
    engine::Ref<engine::SceneObject> m_GoIconLock;
    std::shared_ptr<ESkillInfo> m_ESkillInfo;
    std::function<void(std::shared_ptr<ESkillInfo>)> m_ButtonClickCb;
};
