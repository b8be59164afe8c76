#pragma once
// The campaign screen's quick-reward panel: the next purchase's gem price, the purchases left, the
// time to local midnight, and the buy button. Locked until the campaign screen unlocks it.
#include <optional>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/timers/ActionRepeatTimer.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class QuickRewardTitleIfor;

class PopupCampaignQuickRewardTitle : public BasePopup {
public:
    static constexpr int kSecondsPerDay = 86400;

    // Seconds from the local clock's time of day to the next midnight.
    static int SecondsToMidnight();

    void Start() override;
    void Update() override;

    void UpdateUi(const QuickRewardTitleIfor& quickRewardTitleIfor);
    void ButtonQuickRewardTittleClick();
    void ButtonQuickAwardClick();
    // Hides the panel; the open button shows it again.
    void ButtonCloseClick();

    engine::Ref<engine::Text> m_TextTimeCountDown;
    engine::Ref<engine::Text> m_PriceText;
    engine::Ref<engine::Text> m_RemainingPurchases;
    engine::Ref<engine::SceneObject> m_DiamondIcont;
    engine::Ref<engine::Button> m_RewardButton;
    bool m_IsUnLock = false;
    int m_Price = 0;
    int m_CountDownTime = 0;
    std::optional<ActionRepeatTimer> m_TimerCounDownAction;

private:
    void Tick();
};
