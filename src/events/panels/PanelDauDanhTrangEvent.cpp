/*
 * Fills the two-track reward panel from a loaded event and sells its store pack. LoadEventData
 * draws the header, sets the buy button and hands the reward rows to the pool, whose cells are
 * given checkBuy along with their row. A purchase runs from BuyClickCB to the payment call, whose
 * callback starts m_Poll. From then on Update sends the bonus requests and ProcessKEvent ends
 * them.
 */
#include "events/panels/PanelDauDanhTrangEvent.h"

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Url.h"
#include "events/BoxGameEventInfo.h"
#include "events/GameEventData.h"
#include "events/cells/EventCells.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"

void PanelDauDanhTrangEvent::LoadEventData(std::shared_ptr<GameDauDanhTrangEvent> gameEvent, bool isFresh) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const GameDauDanhTrangEvent& e = *m_GameEvent;
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetInfo(e.m_EventTitle, 0, e.m_DescTimeLeft, e.m_FeatDesc, e.m_PathImageFeat, "",
                                e.isSub);
        m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
        // The event's price number, turned into text, is the key of the store product. Without a
        // product under that key the header gets no buy callback and no price label here.
        if (auto iap = DbManager::GetInstance().GetIAPItem(std::to_string(e.m_Price))) {
            engine::Ref<PanelDauDanhTrangEvent> self(this);
            m_BoxEventInfo->SetActionClickCallback(
                [self] {
                    if (self) self->BuyClickCB();
                },
                iap->m_StrLocalizedPrice);
        }
    }
    // An empty buyUrlNext counts as bought: the button turns gray and stops taking clicks. This
    // must be set before setAdapter below, because the cells read it while they are filled.
    checkBuy = e.buyUrlNext.empty();
    if (m_ButtonBuy) {
        if (auto* image = m_ButtonBuy->Get<engine::Image>())
            image->SetSprite(engine::Resources::TryLoad<engine::Sprite>(
                checkBuy ? "Images/Common/button_gray" : "Images/Common/btn_yellow_md"));
        if (auto* button = m_ButtonBuy->Get<engine::Button>()) button->SetInteractable(!checkBuy);
    }
    if (!m_PoolGroup) return;
    // The cell binder is installed once. It reads checkBuy through self at binding time, so a
    // later load changes what the cells get without a new binder.
    if (!m_InitPool) {
        m_InitPool = true;
        engine::Ref<PanelDauDanhTrangEvent> self(this);
        const int eventId = e.m_EventId;
        m_PoolGroup->howToUseCellData([self, eventId](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellRewardDauDanhTrangEvent>() : nullptr;
            const auto* row = item.As<DauDanhTrangReward>();
            if (!cell || !row || !self) return;
            go->SetActive(true);
            cell->ShowData(eventId, *row, self->checkBuy);
        });
    }
    m_PoolGroup->setAdapter(std::vector<PoolItem>(e.m_LstRewardData.begin(), e.m_LstRewardData.end()),
                            !isFresh);
}

void PanelDauDanhTrangEvent::BuyClickCB() {
    if (!m_GameEvent) return;
    auto iap = DbManager::GetInstance().GetIAPItem(std::to_string(m_GameEvent->m_Price));
    if (!iap) return;
    engine::Debug::Log("-------- Purchase product: " + iap->productID);
    engine::Ref<PanelDauDanhTrangEvent> self(this);
    Utils::callWimoPaymentIAP(iap->productID, engine::EscapeURL(m_GameEvent->m_Data), [self] {
        if (self) self->StartUpdateBonus();
    });
}

void PanelDauDanhTrangEvent::StartUpdateBonus() { m_Poll.Start(); }

void PanelDauDanhTrangEvent::Update() {
    // Tick stands first so that the poll's clock advances on every frame, even while there is no
    // sender.
    if (m_Poll.Tick(engine::Time::deltaTime()) && m_DataSender) m_DataSender->UpdateBonus();
}

void PanelDauDanhTrangEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    EventListPanel::ProcessKEvent(eventId, data);
    // Any bonus reply ends the polling, whichever request it answers.
    if (eventId == DataSender::UPDATE_BONUS) m_Poll.Stop();
}
