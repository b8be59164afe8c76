/*
 * Drives the quick-reward panel: a once-a-second countdown to local midnight, the price and
 * purchases left, and the buttons that open, buy and hide. Start computes the seconds left and
 * creates the repeating timer, Update feeds it frame time, and Tick lowers the count. UpdateUi
 * stores the price that the buy button later checks against the player's gems.
 */
#include "campaign/PopupCampaignQuickRewardTitle.h"

#include <chrono>

#include "campaign/QuickRewardTitleIfor.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/Utils.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

// Subtracts the whole seconds since the day began from 86400. At 23:59:30 that is 86400 - 86370 =
// 30; exactly at midnight it is 86400, so the result runs from 1 to 86400 and is not 0.
int PopupCampaignQuickRewardTitle::SecondsToMidnight() {
    const auto now = std::chrono::floor<std::chrono::seconds>(Timer::LocalNow());
    const auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
    return kSecondsPerDay - static_cast<int>(sinceMidnight.count());
}

void PopupCampaignQuickRewardTitle::Start() {
    BasePopup::Start();
    m_CountDownTime = SecondsToMidnight();
    // The callback captures this; that holds because the timer is a member and goes away with the
    // popup.
    m_TimerCounDownAction.emplace(1.0f, [this] { Tick(); });
    m_TimerCounDownAction->m_IgnoreTimeScale = true;
}

void PopupCampaignQuickRewardTitle::Update() {
    // The timer is empty until Start has created it.
    if (m_TimerCounDownAction) m_TimerCounDownAction->UpdateTimer(engine::Time::deltaTime());
}

void PopupCampaignQuickRewardTitle::Tick() {
    // Stops at 0, and then asks for the new day's status once.
    if (m_CountDownTime <= 0) return;
    --m_CountDownTime;
    if (m_TextTimeCountDown) m_TextTimeCountDown->SetText(Utils::FormatHourFromSec(m_CountDownTime));
    if (m_CountDownTime == 0)
        if (auto sender = GameContext::GetIntance().dataSender) sender->CampaignCollectGetQuickBonusStatus();
}

void PopupCampaignQuickRewardTitle::UpdateUi(const QuickRewardTitleIfor& info) {
    // Kept besides being shown, because ButtonQuickAwardClick compares the gems with this number.
    m_Price = info.m_Price;
    if (m_PriceText) m_PriceText->SetText(std::to_string(info.m_Price));
    if (m_DiamondIcont) m_DiamondIcont->SetActive(info.m_Numbuy > 0);
    if (m_RemainingPurchases)
        m_RemainingPurchases->SetText("<color=FF6E04> " + std::to_string(info.m_RemainingNumbuy) +
                                      " </color>");
}

void PopupCampaignQuickRewardTitle::ButtonQuickRewardTittleClick() {
    // While locked, a click only shows the requirement toast: the panel stays as it is and no
    // request goes out.
    if (!m_IsUnLock) {
        Toast::ShowToast(
            I2LanguagesHelper::GetTranslationFormat("MSG_CAMPAIGN_QUICK_REWARD_REQUIRE", {"4 - 8"}));
        return;
    }
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    if (auto sender = GameContext::GetIntance().dataSender) sender->CampaignCollectGetQuickBonusStatus();
}

void PopupCampaignQuickRewardTitle::ButtonQuickAwardClick() {
    // Having exactly the price is enough; only fewer gems stop the purchase before a request is
    // sent.
    if (GameContext::GetIntance().m_Gem < m_Price) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGH_GEM"));
        return;
    }
    if (auto sender = GameContext::GetIntance().dataSender) sender->CampaignCollectGetQuickBonus();
    SoundManager::GetInstance().PlaySound("_Sfx/open_box");
}

// Deactivates instead of destroying, so the price and the unlock flag are still there when the
// panel is shown again.
void PopupCampaignQuickRewardTitle::ButtonCloseClick() { sceneObject()->SetActive(false); }
