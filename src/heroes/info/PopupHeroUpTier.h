#pragma once
// Raises a hero's tier: its cost, the stats now and, once the preview (239) arrives, after; the skill
// the new tier unlocks.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class AutoWarningResource;
class ButtonSkillInfo;
class HeroModel;
class UpgradeHeroData;

class PopupHeroUpTier : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupHeroUpTier";
    // The consumable whose sources open when promotion stones stay short.
    static constexpr int kPromotionStoneItemKey = 2;

    static PopupHeroUpTier* ShowUp(std::shared_ptr<HeroModel> hm);
    static void RegisterTemplate();

    void LoadUpgradeInfo(std::shared_ptr<HeroModel> hm);
    void ButtonUpTierClick();
    void ButtonCloseClick() { ClosePopup(); }
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::SceneObject> m_TransformBoxInfo;
    engine::Ref<engine::SceneObject> m_GoBoxSkill;
    engine::Ref<engine::Text> m_TextLevelFrom;
    engine::Ref<engine::Text> m_TextLevelTo;
    engine::Ref<engine::Text> m_TextAtkFrom;
    engine::Ref<engine::Text> m_TextAtkTo;
    engine::Ref<engine::Text> m_TextHpFrom;
    engine::Ref<engine::Text> m_TextHpTo;
    engine::Ref<engine::Text> m_TextArmorFrom;
    engine::Ref<engine::Text> m_TextArmorTo;
    engine::Ref<engine::Text> m_TextSpeedFrom;
    engine::Ref<engine::Text> m_TextSpeedTo;
    engine::Ref<engine::Text> m_TextPromotionCost;
    engine::Ref<ButtonSkillInfo> m_ButtonSkillUnlock;
    std::shared_ptr<HeroModel> m_HeroModel;
    std::shared_ptr<UpgradeHeroData> upLevelDataRequire;
    engine::Ref<AutoWarningResource> m_WarningGold;
    engine::Ref<AutoWarningResource> m_WarningPromotionStone;
    int m_PromotionCost = 0;
};
