#pragma once
// The ruin tab of the pet popup: three ruins, open once every passive skill is at 30, their stat bonus
// and the cost of raising the selected one (366, the ruin sent as 0-2).
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class AutoWarningResource;
class ButtonPetRuin;
class PetModel;
class SpineObject;

class PanelPetRuin : public MonoEventHandler {
public:
    static constexpr int ACTION_UPGRADE_RUIN = 366;

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void SetPetModel(std::shared_ptr<PetModel> pet);
    void ButtonRuinSelected(int ruinId);
    void UpdateBuffStatus(const std::shared_ptr<PetModel>& pet);
    void ShowUpgradeRequirement(int ruinId);
    void ButtonUpgradeClick();

    engine::Ref<engine::Text> m_TextGoldUpgradeCost;
    engine::Ref<engine::Text> m_TextChaosUpgradeCost;
    engine::Ref<engine::SceneObject> m_GoBoxMaxLevel;
    engine::Ref<engine::SceneObject> m_GoBoxUpgradeCost;
    engine::Ref<engine::SceneObject> m_GoBoxRuinLock;
    engine::Ref<engine::SceneObject> m_GoBtnUpgrade;
    engine::Ref<engine::Text> m_TextBuffAttack;
    engine::Ref<engine::Text> m_TextBuffHp;
    engine::Ref<engine::Text> m_TextBuffSpeed;
    std::vector<engine::Ref<ButtonPetRuin>> m_LstButtonRuin;
    std::shared_ptr<PetModel> m_PetModel;
    int m_RuinIdSelected = 1;
    engine::Ref<SpineObject> m_SpineEffectUp;
    engine::Ref<AutoWarningResource> m_WarningGoldSkill;
    engine::Ref<AutoWarningResource> m_WarningChaosStone;

private:
    engine::Routine LoadEffect();
    bool RuinsOpen() const;
};
