/*
 * Shows one pack and carries its purchase from the button press to the reward push. SetBoxData
 * stores the pack and paints the widgets; BuyPack looks up the store product and starts the
 * payment, whose callback starts m_Poll. While the poll runs, Update asks the server for the
 * bonus, and the UPDATE_BONUS event in ProcessKEvent stops it and calls m_PurchaseSuccessCb. Awake
 * has to run before the first SetBoxData, which may put back the look saved there.
 */
#include "eventtemplates/special/BoxPurchasePackage.h"

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "events/EventUtils.h"
#include "events/LibEvent.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

void BoxPurchasePackage::Awake() {
    MonoEventHandler::Awake();
    // Saved before SetBoxData can grey the button; without this copy a pack that is back on sale
    // would have no sprite or colour to return to.
    if (m_ImageButtonPurchase) m_ButtonSprite = m_ImageButtonPurchase->sprite();
    if (m_TextButtonAction) m_ButtonTextColor = m_TextButtonAction->color();
}

void BoxPurchasePackage::SetBoxData(PackageDetail detail) {
    m_PackageDetail = std::move(detail);
    // Refers to the stored member, because the parameter has been moved from by now.
    const PackageDetail& pack = m_PackageDetail;
    if (m_ImageBanner) m_ImageBanner->SetSprite(ResourceHelper::LoadEventSprite(pack.m_PathBanner, true));
    if (m_TextVipExp) m_TextVipExp->SetText("+" + std::to_string(pack.m_VipExp));
    if (m_TextLimit)
        m_TextLimit->SetText(I2LanguagesHelper::GetTranslation("LBL_LIMIT_BUY") + ":" +
                             std::to_string(pack.m_NumberPurchaseLeft));
    if (m_TextButtonAction) m_TextButtonAction->SetText(EventUtils::GetIapPriceLocalized(pack.m_IapProductId));
    const std::vector<ModelObject> models =
        pack.m_BonusReward ? pack.m_BonusReward->ToListModelObject(false) : std::vector<ModelObject>{};
    EventUtils::FillListItemModelToListGameItem(models, m_LstGoGameItem, m_TfItemContainer.get(), kItemScale);
    const bool soldOut = pack.m_NumberPurchaseLeft < 1;
    if (m_ImageButtonPurchase)
        m_ImageButtonPurchase->SetSprite(soldOut ? engine::Resources::TryLoad<engine::Sprite>(kButtonGray)
                                                 : m_ButtonSprite);
    if (m_TextButtonAction)
        m_TextButtonAction->SetColor(soldOut ? engine::Color{58 / 255.f, 58 / 255.f, 58 / 255.f, 1}
                                             : m_ButtonTextColor);
}

void BoxPurchasePackage::BuyPack() {
    const PackageDetail& pack = m_PackageDetail;
    if (pack.m_NumberPurchaseLeft == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    // The store entry is keyed by the price as text, so a price of 99 looks up "99". Its productID
    // is what gets paid for; the pack's own m_IapProductId serves the price label.
    const auto store = DbManager::GetInstance().GetIAPItem(std::to_string(pack.m_Price));
    if (!store) {
        engine::Debug::LogWarning("---- No store pack for the key " + std::to_string(pack.m_Price));
        return;
    }
    // The payment may finish after the box is gone, so the callback holds a Ref and checks it.
    engine::Ref<BoxPurchasePackage> self(this);
    Utils::callWimoPaymentIAP(store->productID, LibEvent::PaymentExtraInfo(pack.m_IapData), [self] {
        if (self) self->StartUpdateBonus();
    });
}

void BoxPurchasePackage::StartUpdateBonus() { m_Poll.Start(); }

void BoxPurchasePackage::Update() {
    if (m_Poll.Tick(engine::Time::deltaTime()) && m_DataSender) m_DataSender->UpdateBonus();
}

void BoxPurchasePackage::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(serviceId, data);
    // A box that is not polling ignores the push, so a purchase made in another box does not
    // trigger its callback.
    if (serviceId != DataSender::UPDATE_BONUS || !m_Poll.IsPolling()) return;
    // The reward came: the poll ends and the panel shows the purchases left.
    m_Poll.Stop();
    // Calls a copy, so the function object stays alive even if the callback replaces the member.
    if (auto done = m_PurchaseSuccessCb) done();
}
