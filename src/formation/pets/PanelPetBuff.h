/*
 * Exposes the panel's widgets as public references, so that a template can bind them before Awake
 * copies the four skill buttons into one list. SetPetModel starts the display for a pet, while
 * UpdateSkillStatus redraws it after a level change without moving the selection. The pet is held
 * by shared pointer, so a level written here is seen by every other holder of that model.
 */
#pragma once
// The passive-skill tab of the pet popup: the four skills, the sum of what the open ones grant and the
// cost of raising the selected one (364, the skill sent as 1-4).
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class Template;
class Text;
}  // namespace engine
class AutoWarningResource;
class ButtonPetSkillInfo;
class PanelPetRuin;
class PetModel;
class SpineObject;

class PanelPetBuff : public MonoEventHandler {
public:
    static constexpr int ACTION_UPGRADE_SKILL = 364;
    static constexpr const char* kEffectPath = "Spine/Misc2/Upgrade_item1";

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void SetPetModel(std::shared_ptr<PetModel> pet);
    void UpdateSkillStatus(const std::shared_ptr<PetModel>& pet);
    void ButtonSkillSelected(int skillId);
    void ShowUpgradeRequirement(ButtonPetSkillInfo* button);
    void ButtonUpSkillClick();

    engine::Ref<engine::Text> m_TextBuffSum;
    engine::Ref<engine::Text> m_TextGoldUpgradeCost;
    engine::Ref<engine::Text> m_TextChaosUpgradeCost;
    engine::Ref<engine::SceneObject> m_GoBoxMaxLevel;
    engine::Ref<engine::SceneObject> m_GoBoxUpgradeCost;
    engine::Ref<engine::SceneObject> m_GoBoxRequireTier;
    engine::Ref<engine::Text> m_TextRequireTier;
    engine::Ref<engine::SceneObject> m_GoBoxSkillDesc;
    engine::Ref<ButtonPetSkillInfo> m_ButtonSkill1;
    engine::Ref<ButtonPetSkillInfo> m_ButtonSkill2;
    engine::Ref<ButtonPetSkillInfo> m_ButtonSkill3;
    engine::Ref<ButtonPetSkillInfo> m_ButtonSkill4;
    engine::Ref<engine::SceneObject> m_TransformGridAura;
    static constexpr const char* kCellAuraPointPath = "Prefabs/Misc/CellPetAuraPoint";

    // The buff-line template.
    std::shared_ptr<const engine::Template> m_PrefabCellAuraPoint;
    // Filled by Awake in skill order, index 0 holding skill 1. Entries can be empty, so each loop
    // tests them.
    std::vector<engine::Ref<ButtonPetSkillInfo>> m_LstButtonSkill;
    std::shared_ptr<PetModel> m_PetModel;
    // Names the skill that ButtonUpSkillClick sends; it changes when a button with the chosen id
    // is found.
    int m_SkillIdSelected = 1;
    engine::Ref<SpineObject> m_SpineEffectUp;
    // Given the pet again once all four skills reach 30.
    engine::Ref<PanelPetRuin> m_PanelRuin;
    engine::Ref<AutoWarningResource> m_WarningGoldSkill;
    engine::Ref<AutoWarningResource> m_WarningChaosStone;

private:
    engine::Routine LoadEffect();
    ButtonPetSkillInfo* ButtonOf(int skillId) const;
    // The grid lines built by the last UpdateSkillStatus, kept so that the next one can destroy
    // them.
    std::vector<engine::Ref<engine::SceneObject>> m_LstCell;
};
