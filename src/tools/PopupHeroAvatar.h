#pragma once
// The second battle test editor's picture popup: the selected record's head, name and slot, its full
// figure and the static model's skills.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BattleHeroTest;
class ButtonSkillInforTest;
class CanvasHero;

class PopupHeroAvatar : public engine::Behaviour {
public:
    std::vector<engine::Ref<ButtonSkillInforTest>> m_LstSkillButton;
    engine::Ref<engine::Image> iconHero;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::SceneObject> layoutGrp;
    engine::Ref<CanvasHero> m_CanvasHero;
    std::shared_ptr<BattleHeroTest> mHero;

    void Init(std::shared_ptr<BattleHeroTest> hero);
    void setStar();
    void OnClose();
};
