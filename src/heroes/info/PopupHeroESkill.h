#pragma once
// The e-skill switch popup: the five groups of a hero above 10 stars, each with its skills, the chosen
// one marked and a chi star on it; a skill of an unlocked group can be made the chosen one (243).
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class CellGroupESkills;
class ESkillInfo;
class HeroModel;
class PanelHeroESkill;
class SpineObject;

class PopupHeroESkill : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupHeroESkill";
    static constexpr int kGroups = 5;
    static constexpr int kChiPointsPerGroup = 3;

    // The open popup; null when none.
    static PopupHeroESkill* Instance;

    // On the top canvas, loaded with the hero; null when the template is missing. The caller sets
    // m_CloseClickCb.
    static PopupHeroESkill* ShowUp(std::shared_ptr<HeroModel> hm);
    static void RegisterTemplate();

    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadSkillData(std::shared_ptr<HeroModel> hm);
    // Reports whether a skill was switched, then closes.
    void ButtonCloseClick();
    void ShowSkillDetail(std::shared_ptr<ESkillInfo> info);
    void SetSkillActive(int groupSkillIdx, int skillIdx);
    void SetChiPointActive(int group, int skill, bool playAnimation);

    std::function<void(bool)> m_CloseClickCb;
    bool m_HasSwitchSkill = false;
    std::shared_ptr<HeroModel> m_HeroModel;
    std::shared_ptr<const engine::Template> m_PrefabCellGroupSkills;
    engine::Ref<engine::SceneObject> m_TfScrollContent;
    engine::Ref<engine::SceneObject> m_GoPanelSkillDetail;
    std::vector<engine::Ref<CellGroupESkills>> m_ListCellSkillGroup;
    int m_SwitchSkillGroupIndex = -1;
    int m_SwitchSkillIndex = -1;
    engine::Ref<engine::SceneObject> m_GoGroupChiPoint;
    std::vector<engine::Ref<engine::SceneObject>> m_ListGoChiPoint;
    engine::Ref<SpineObject> m_SpineStarFlash;
    engine::Ref<engine::SceneObject> m_GoPrefabChiStar;
    engine::Ref<engine::SceneObject> m_TfGroupStar;
    engine::Ref<PanelHeroESkill> m_PanelHeroESkill;
    std::vector<engine::Ref<engine::SceneObject>> m_ListGoChiStar;

private:
    void OnSkillSelected(int groupIndex, int skillOrder);
};
