#pragma once
// What a bought quick reward gave: the item cells and the VIP bonus. Closing asks for the quick-reward
// status.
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

class PopupCampaignQuickReward : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/PopupCampaignQuickReward";

    static PopupCampaignQuickReward* ShowUp(std::shared_ptr<const BonusModel> bonus);
    static void RegisterTemplate();

    void LoadData(std::shared_ptr<const BonusModel> bm);
    void ButtonCloseClick();

    void Start() override;
    void Update() override;

    engine::Ref<engine::SceneObject> m_TransformLoot;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    std::function<void()> m_CloseClickCb;
    engine::Ref<engine::Text> m_TextTimeAfk;
    // The template's start values of the idle counter.
    int m_CountTimeAfk = 0;
    engine::Ref<engine::Text> m_TextContent;
    CampaignRewardTexts::IdleCounter m_TimerCounter;
    int m_MaxSecAfk = 0;
};
