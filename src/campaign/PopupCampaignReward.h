#pragma once
// What a collect of the campaign chest gave: the item cells, the idle time counting up to its cap,
// the idle income per minute of the stage and the VIP bonus. Closing asks for the campaign status.
#include <functional>
#include <memory>

#include "campaign/CampaignRewardTexts.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BonusModel;

class PopupCampaignReward : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/PopupCampaignReward";

    static PopupCampaignReward* ShowUp(std::shared_ptr<const BonusModel> bonus, int secAfk, int maxSecAfk,
                                       int levelCampaignId);
    static void RegisterTemplate();

    void LoadData(std::shared_ptr<const BonusModel> bm, int secAfk, int maxSecAfk, int levelCampaignId);
    static int GetRewardForVip(int vip) { return CampaignRewardTexts::GetRewardForVip(vip); }
    void ButtonCloseClick();

    void Start() override;
    void Update() override;

    engine::Ref<engine::SceneObject> m_TransformLoot;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    std::function<void()> m_CloseClickCb;
    engine::Ref<engine::Text> m_TextTimeAfk;
    int m_CountTimeAfk = 0;
    engine::Ref<engine::Text> m_TextSpiritPerMin;
    engine::Ref<engine::Text> m_TextExpPerMin;
    engine::Ref<engine::Text> m_TextContent;
    CampaignRewardTexts::IdleCounter m_TimerCounter;
    int m_MaxSecAfk = 0;
};
