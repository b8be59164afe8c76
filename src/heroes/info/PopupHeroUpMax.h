#pragma once
// Raises a hero to the highest level the player can pay for in one request: the client walks the level
// rows to find the target and its costs and sends them (471); the server prices the upgrade itself.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Text;
}
class HeroModel;

class PopupHeroUpMax : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupHeroUpMax";
    // Heroes below this level stop there when their star allows it or more.
    static constexpr int kLevelGate = 100;
    static constexpr int kTopTier = 6;

    static PopupHeroUpMax* ShowUp(std::shared_ptr<HeroModel> hm);
    static void RegisterTemplate();

    void LoadUpgradeInfo(std::shared_ptr<HeroModel> hm);
    void ButtonUpgradeClick();
    void ButtonCloseClick() { ClosePopup(); }
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextLevelMax;
    engine::Ref<engine::Text> m_TextGoldCost;
    engine::Ref<engine::Text> m_TextPromotionCost;
    engine::Ref<engine::Text> m_TextSpiritCost;
    std::shared_ptr<HeroModel> m_HeroModel;
    int heroLevel = 0;
    int heroTier = 0;
    int heroTierTo = 0;
    int heroLevelTo = 0;
    int totalGoldCost = 0;
    int totalSpiritCost = 0;
    int totalPromotionStoneCost = 0;
};
