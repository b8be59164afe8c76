#pragma once
// The level and tier tab of the hero screen: stats and skills, level-up by one, by ten or held, the
// up-to-max and tier popups, and the spirit-item offer. The brief hero sheet uses it with fewer
// widgets: every widget is optional and only filled when present.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class AutoWarningResource;
class ButtonHoldEvent;
class HeroModel;
class HorizontalSlotPoint;
class PanelPointDetail;

class PanelHeroPoint : public MonoEventHandler {
public:
    // The consumables offered when spirit is short.
    static constexpr int kSpiritItemKeys[] = {66, 67, 68, 69, 70, 71};
    static constexpr const char* kNotEnoughToast = "Materials are not enough!";

    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    void SetHeroModel(std::shared_ptr<HeroModel> model);
    // Releases the held level-up buttons.
    void ResetHoldToUpLevel();
    void ResetPanel() { ResetHoldToUpLevel(); }

    void ButtonUpLevelClick();
    void ButtonUpLevelX10Click();
    void ButtonUpLevelMaxClick();
    void ButtonUpTierClick();
    void ButtonPointDetailClick();
    void ButtonOnClickPopupHowGetItem();
    void ShowInfoDropPositionIfNeed() {}

    void Start() override;
    void OnEnable() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // A level-up in flight that was refused or answered unreadably: the hero's record is asked again
    // and the level buttons are free. Nothing when no level-up is in flight.
    void LevelUpUnanswered();

    std::shared_ptr<HeroModel> m_HeroModel;
    int level = 0;
    int maxLevel = 0;
    int m_SpiritCost = 0;
    int m_SpiritCostX10 = 0;
    // No level-up request is in flight.
    bool m_ReceivedHeroUpLevelData = true;
    bool m_CheckItemInPlayerInventory = false;
    // The held press already acted; its release's click (in that frame) does not act again.
    bool m_HoldFired = false;
    int m_SkipClickFrame = -1;

    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextMaxLevel;
    engine::Ref<engine::Text> m_TextAttack;
    engine::Ref<engine::Text> m_TextHp;
    engine::Ref<engine::Text> m_TextArmor;
    engine::Ref<engine::Text> m_TextSpeed;
    engine::Ref<engine::Image> m_ImageClass;
    engine::Ref<engine::Text> m_TextClass;
    engine::Ref<engine::Text> m_TextSpiritCost;
    engine::Ref<HorizontalSlotPoint> m_SlotTier;
    engine::Ref<engine::SceneObject> m_GoHeroPicture;
    engine::Ref<engine::SceneObject> m_GoBoxMaxLevel;
    engine::Ref<engine::SceneObject> m_GoBoxUpgradeCost;
    engine::Ref<engine::SceneObject> m_GoNotifyLevelUp;
    engine::Ref<engine::SceneObject> m_GoNotifyLevelUpX10;
    engine::Ref<engine::SceneObject> m_GoNotifyTierUp;
    engine::Ref<engine::SceneObject> m_GoButtonTierUp;
    std::vector<engine::Ref<engine::SceneObject>> m_LstSkillButton;
    engine::Ref<engine::SceneObject> m_TransformGroupSkill;
    engine::Ref<engine::SceneObject> m_GoBoxSkillDesc;
    engine::Ref<PanelPointDetail> m_PanelPointDetail;
    std::vector<engine::Ref<ButtonHoldEvent>> m_LstButtonHold;
    engine::Ref<AutoWarningResource> m_WarningSpirit;
    engine::Ref<AutoWarningResource> m_WarningGold;
    engine::Ref<engine::SceneObject> m_GoBoxHowToGet;
    engine::Ref<engine::SceneObject> m_TransformItemSource;

private:
    bool IsHoldDown() const;
    void UpLevel(int count, int spiritCost, const char* logLine);
    void OfferSpiritItem(int spiritCost);
    void LoadSkills();
};
