#pragma once
// A short hero sheet: head, name, tier pips, level and class, the main stats and power, the four skills
// shown as unlocked (a pressed skill keeps its description open until the box is clicked) and the
// panel of all thirteen stats.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HeroHeadUI;
class HeroModel;
class HorizontalSlotPoint;
class PanelHeroPoint;

class PopupHeroBriefInfo : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupHeroBriefInfo";

    // On the top canvas, filled with the hero; null when the template is missing.
    static PopupHeroBriefInfo* ShowUp(std::shared_ptr<HeroModel> hm);
    static void RegisterTemplate();

    void SetHeroModel(std::shared_ptr<HeroModel> model);
    // Shows the point detail panel filled with the hero.
    void ButtonPointDetailClick();
    void ButtonCloseClicked() { ClosePopup(); }
    void Start() override;

    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::Text> m_TextAttack;
    engine::Ref<engine::Text> m_TextHp;
    engine::Ref<engine::Text> m_TextArmor;
    engine::Ref<engine::Text> m_TextSpeed;
    engine::Ref<engine::Text> m_TextHeroName;
    engine::Ref<HorizontalSlotPoint> m_SlotTier;
    std::vector<engine::Ref<engine::SceneObject>> m_LstSkillButton;
    engine::Ref<engine::SceneObject> m_GoBoxSkillDesc;
    std::shared_ptr<HeroModel> m_HeroModel;
    engine::Ref<engine::SceneObject> m_GoPanelPointDetail;
    engine::Ref<engine::SceneObject> m_TransfromGroupButtonSkill;
    engine::Ref<HeroHeadUI> m_HeroHeadUI;
    engine::Ref<PanelHeroPoint> m_PanelHeroPoint;  // may be absent
};
