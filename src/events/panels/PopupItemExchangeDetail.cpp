/*
 * Shows one exchangeable reward with its cost and sends the exchange when the button is clicked.
 * The URL sent is kept in m_SentUrl, which is both the mark of a pending request and the key that
 * recognises its reply. That reply may show a message and then reloads the panel the popup was
 * opened from; the popup itself stays until it is closed.
 */
#include "events/panels/PopupItemExchangeDetail.h"

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/panels/EventPanelSupport.h"
#include "events/panels/PanelExchangeEvents.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/TweenPopup.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/cells/GameItem.h"

PopupItemExchangeDetail* PopupItemExchangeDetail::ShowYourSelf(int eventId,
                                                               PanelExchangeItemEvent* panelEvent,
                                                               const ItemExchangeReward& itemExchange) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    auto* popup = go ? go->Get<PopupItemExchangeDetail>() : nullptr;
    if (popup) popup->fillData(eventId, panelEvent, itemExchange);
    return popup;
}

void PopupItemExchangeDetail::Start() {
    MonoEventHandler::Start();
    if (m_Tween) m_Tween->onShow();
}

void PopupItemExchangeDetail::fillData(int eventId, PanelExchangeItemEvent* panelEvent,
                                       const ItemExchangeReward& itemExchange) {
    m_EventId = eventId;
    m_PanelEvent = engine::Ref<PanelExchangeItemEvent>(panelEvent);
    // Kept as a copy, so the popup does not depend on the caller's row, which a panel reload may
    // replace.
    m_ItemExchange = itemExchange;
    if (m_ItemRewardScript)
        m_ItemRewardScript->SetItem(m_ItemExchange.m_RewardModel.GetFirstGameItem(), false);
    if (m_TextCost) m_TextCost->SetText(std::to_string(m_ItemExchange.m_Cost));
    if (m_ImageFeat) m_ImageFeat->SetSprite(PopupGameEvents::LoadEventSprite(m_ItemExchange.m_PathIconFeat));
}

void PopupItemExchangeDetail::buttonExchangeCLick() {
    // Stored before sending so the reply can be matched. An empty URL sends nothing and leaves no
    // request pending, and a later click replaces the URL awaited.
    m_SentUrl = HttpEventLoader::GetUrlGetRewardExchangeItemEvent(m_ItemExchange.m_UrlAction, m_EventId,
                                                                  m_ItemExchange.m_ItemId, 1);
    if (!m_SentUrl.empty() && m_DataSender)
        m_DataSender->RequestEvent(DataSender::CELL_EVENT_CLICK, m_SentUrl);
}

void PopupItemExchangeDetail::buttonCloseClick() { engine::Destroy(sceneObject()); }

void PopupItemExchangeDetail::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::CELL_EVENT_CLICK || m_SentUrl.empty()) return;
    NetworkController* net = NetworkController::GetInstance();
    // The event id alone does not identify this exchange; the reply must also come from the web
    // service and carry the very URL sent.
    if (!net || net->CurrentReplyLink() != NetworkController::ReplyLink::WebService ||
        net->CurrentReplyUrl() != m_SentUrl)
        return;
    // Cleared once matched, so a second reply to the same URL is stopped by the empty test above
    // and does not reload the panel again.
    m_SentUrl.clear();
    const EventPanelSupport::WebReply reply = EventPanelSupport::ReadReply(data);
    if (reply.status == 1) PopupMessage::ShowUp(reply.desc, I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
    // Reloads whatever the status, while the message is for status 1 alone. The panel may have
    // closed meanwhile, hence the test.
    if (m_PanelEvent) m_PanelEvent->ReloadEvent();
}
