/*
 * Sells daffodils for gems while purchases are left. Start draws the price, the gems held and the
 * purchases left. BuyDaffodil sends the request or, with none left, shows a message; the reply
 * reaches ProcessKEvent, which applies the rewards and closes the popup.
 */
#include "campaign/island/PopupBuyDaffodil.h"

#include "campaign/CelestialModel.h"
#include "campaign/island/IslandPopupCommon.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

PopupBuyDaffodil* PopupBuyDaffodil::ShowUp() { return ShowPopup<PopupBuyDaffodil>(kTemplatePath); }

// m_LimitBuyDaffodil counts the purchases left: with a fee of 10, a maximum of 5 and 3 left, the
// next one is the third and costs 10 * (5 - 3 + 1) = 30. Widening the fee first makes the product
// 64-bit.
int64_t PopupBuyDaffodil::PriceOfNext(const CelestialModel& island) {
    return int64_t{island.m_FeeBuyDaffodil} * (island.m_MaxBuyDaffodil - island.m_LimitBuyDaffodil + 1);
}

void PopupBuyDaffodil::Start() {
    BasePopup::Start();
    IslandPopupCommon::Island();
    celestial = GameContext::GetIntance().m_CelestialIsland;
    const std::string gems = std::to_string(GameContext::GetIntance().m_Gem);
    // With none left PriceOfNext would price a purchase past the maximum, so 0 is shown.
    const bool left = celestial->m_LimitBuyDaffodil > 0;
    if (m_FeeBuy) m_FeeBuy->SetText((left ? std::to_string(PriceOfNext(*celestial)) : "0") + " / " + gems);
    if (m_LimitBuy)
        m_LimitBuy->SetText(I2LanguagesHelper::GetTranslation("LBL_LIMIT_BUY") + ": " +
                            std::to_string(celestial->m_LimitBuyDaffodil));
    if (m_BuyGray) m_BuyGray->SetActive(!left);
}

void PopupBuyDaffodil::BuyDaffodil() {
    if (celestial && celestial->m_LimitBuyDaffodil > 0) {
        if (m_DataSender) m_DataSender->BuyDaffofil();
        return;
    }
    PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
}

void PopupBuyDaffodil::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::CELESTIAL_BUY_DAFFODIL) return;
    IslandPopupCommon::ApplyRewards(IslandPopupCommon::Longs(data), 0);
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_BUY_SUCCESS"));
    ClosePopup();
}

void PopupBuyDaffodil::CloseClick() { ClosePopup(); }
