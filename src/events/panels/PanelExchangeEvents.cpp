/*
 * Runs three exchange panels on one shared cycle of sending, matching the reply and reloading. A
 * panel's LoadEvent fills the header and the pool, and a click in a cell ends in SendExchange with
 * a finished URL. ExchangePanel::ProcessKEvent matches replies by URL, asks for the event's detail
 * again after an exchange, and passes the parsed detail to the panel's Refill. Refill carries over
 * what the shown event knew and calls the load path again. LoadEventData must come first, since it
 * stores the URL that the reload needs.
 */
#include "events/panels/PanelExchangeEvents.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/LayoutElement.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "events/BoxGameEventInfo.h"
#include "events/GameEventData.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventItemCells.h"
#include "events/panels/EventPanelSupport.h"
#include "events/panels/PopupSelectMaterial.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

std::string Tr(const char* key) { return I2LanguagesHelper::GetTranslation(key); }

// Both the link kind and the URL must match, since event ids are shared with other requests.
// Without a network controller nothing counts as a reply.
bool IsReplyTo(const std::string& url) {
    NetworkController* net = NetworkController::GetInstance();
    return net && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService &&
           net->CurrentReplyUrl() == url;
}

// Wraps the rows in pool items in their order; the binders get the row back with item.As and skip
// an item of another type.
template <class Row>
std::vector<PoolItem> Items(const std::vector<Row>& rows) {
    return std::vector<PoolItem>(rows.begin(), rows.end());
}

// The reloaded detail keeps the shown one's id, the header's countdown and its place in a group.
template <class Detail>
std::shared_ptr<Detail> Reloaded(std::shared_ptr<GameEventData> detail, const GameEventData* shown,
                                 const BoxGameEventInfo* box) {
    // A null detail and one of another record type both give null here, which Refill reports as
    // false, so the shown event stays in place.
    auto typed = std::dynamic_pointer_cast<Detail>(detail);
    if (!typed) return nullptr;
    if (shown) {
        typed->m_EventId = shown->m_EventId;
        typed->isSub = shown->isSub;
    }
    // The countdown is taken from the header and not from the old event. Without a header the
    // reloaded detail keeps its own value.
    if (box) typed->m_TimeLeft = box->m_TimeLeft;
    return typed;
}

}  // namespace

// ---- Shared.

void ExchangePanel::SendExchange(const std::string& url) {
    if (url.empty() || !m_DataSender) return;
    // The URL is noted before sending so that its reply can be recognised. The same URL sent twice
    // is stored twice, and each reply removes one entry.
    m_SentExchanges.push_back(url);
    m_DataSender->RequestEvent(DataSender::CELL_EVENT_CLICK, url);
}

void ExchangePanel::ReloadEvent() {
    if (m_UrlEventDetail.empty() || !m_DataSender) return;
    // One reload URL is remembered at a time. If two reloads go out before a reply, the first
    // matching reply clears it and the second is ignored.
    m_SentReload = m_UrlEventDetail;
    m_DataSender->RequestEvent(DataSender::RELOAD_EVENT, m_UrlEventDetail);
}

void ExchangePanel::ButtonHelpClick() {
    if (GameEventData* shown = Shown()) PopupHelp::showYourself(shown->m_Desc);
}

// Shrinks the panel for an event shown inside a group. With listHeightOnly the list's preferred
// height changes and its width is left to the layout; otherwise the scroll view gets a fixed size
// and list is not used, which is why callers may pass null.
void ExchangePanel::SubSize(engine::SceneObject* list, bool listHeightOnly) {
    if (listHeightOnly) {
        if (auto* layout = list ? list->Get<engine::LayoutElement>() : nullptr)
            layout->SetPreferredHeight(kSubHeight);
        return;
    }
    if (m_ScrollRect)
        if (auto* t = m_ScrollRect->sceneObject()->Get<engine::Transform>())
            t->SetSizeDelta({kSubWidth, kSubHeight});
}

void ExchangePanel::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::CELL_EVENT_CLICK) {
        NetworkController* net = NetworkController::GetInstance();
        const std::string url = net ? net->CurrentReplyUrl() : std::string();
        auto sent = std::find(m_SentExchanges.begin(), m_SentExchanges.end(), url);
        // As url is the current reply's own, IsReplyTo tests the link kind here, while the search
        // in m_SentExchanges decides whether this panel sent it.
        if (!IsReplyTo(url) || sent == m_SentExchanges.end()) return;
        m_SentExchanges.erase(sent);
        const EventPanelSupport::WebReply reply = EventPanelSupport::ReadReply(data);
        if (reply.status == 1) PopupMessage::ShowUp(reply.desc, Tr("LBL_CLOSE"));
        // The reload follows every matched reply, whatever its status; status 1 merely adds the
        // message.
        ReloadEvent();
        return;
    }
    // The empty check comes first so that a reply with an empty URL cannot match when no reload is
    // awaited.
    if (eventId != DataSender::RELOAD_EVENT || m_SentReload.empty() || !IsReplyTo(m_SentReload)) return;
    // Cleared before parsing, so a reply that cannot be used still ends the wait and a later
    // exchange can start a new reload.
    m_SentReload.clear();
    const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
    if (!Refill(HttpEventLoader::ParseEventData(ReloadTemplate(), text)))
        engine::Debug::Log("---- Reload reply of another kind: ignored");
}

// ---- Equipment.

void PanelExchangeEquipEvent::LoadEventData(const std::string& urlEventDetail,
                                            std::shared_ptr<GameExchangeEquipEvent> gameEvent) {
    m_UrlEventDetail = urlEventDetail;
    LoadEvent(std::move(gameEvent), false);
}

// Shared by the first load and the refill. The reload flag affects just the last argument of
// setAdapter, which is true on a first load and false on a reload.
void PanelExchangeEquipEvent::LoadEvent(std::shared_ptr<GameExchangeEquipEvent> gameEvent, bool reload) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const GameExchangeEquipEvent& e = *m_GameEvent;
    if (e.isSub) SubSize(nullptr, false);
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetShowGoFeat(false);
        m_BoxEventInfo->SetInfo(e.m_EventTitle, 0, e.m_DescTimeLeft, e.m_FeatDesc, e.m_PathImageFeat,
                                e.m_Desc, e.isSub);
        m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
    }
    if (!m_PoolGroup) return;
    if (!m_InitPool) {
        // The binder is installed once and serves later loads too, so it reaches the panel through
        // self and takes the row from the item it is given.
        m_InitPool = true;
        engine::Ref<PanelExchangeEquipEvent> self(this);
        m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellExchangeEquipEvent>() : nullptr;
            const auto* row = item.As<ExchangeEquipItem>();
            if (!self || !cell || !row) return;
            go->SetActive(true);
            // The cell receives the address of the panel's own selection list, so the cells share
            // one list and ChooseSet must change it in place.
            cell->ShowData(*row, &self->dataSetItemChoose);
            // Copied because the click comes after this binding call, when the row pointer may no
            // longer be valid. The event id, by contrast, is read from m_GameEvent at the click.
            const std::string action = row->m_UrlAction;
            cell->actionCb = [self, action](const std::string& selection) {
                if (self && self->m_GameEvent)
                    self->SendExchange(HttpEventLoader::GetUrlExchangeItemEvent(
                        action, self->m_GameEvent->m_EventId, selection));
            };
            cell->chooseSetCb = [self](const std::vector<int64_t>& list) {
                if (self) self->ChooseSet(list);
            };
            // The picker answers later, so its callback holds a Ref to the cell and tests it
            // before handing over the chosen ids.
            engine::Ref<CellExchangeEquipEvent> owner(cell);
            cell->openSetPicker = [owner](const std::vector<int64_t>& targets, int64_t current) {
                PopupSelectMaterial* picker =
                    PopupSelectMaterial::ShowUpSetItem(targets, static_cast<int>(current));
                if (!picker) return;
                picker->m_ItemSelectedCb = [owner](const std::vector<int64_t>& chosen) {
                    if (owner) owner->ChooseSetCallback(chosen);
                };
            };
        });
    }
    m_PoolGroup->setAdapter(Items(e.m_ListExchangeItem), !reload);
}

void PanelExchangeEquipEvent::ChooseSet(const std::vector<int64_t>& data) {
    dataSetItemChoose.clear();
    dataSetItemChoose = data;
}

GameEventData* PanelExchangeEquipEvent::Shown() const { return m_GameEvent.get(); }

bool PanelExchangeEquipEvent::Refill(std::shared_ptr<GameEventData> detail) {
    auto typed = Reloaded<GameExchangeEquipEvent>(std::move(detail), m_GameEvent.get(), m_BoxEventInfo.get());
    if (!typed) return false;
    LoadEvent(std::move(typed), true);
    return true;
}

// ---- Currency for items, as a list.

void PanelExchangeGemEvent::LoadEventData(const std::string& urlEventDetail,
                                          std::shared_ptr<GameExchangeGemEvent> gameEvent, bool isPopup) {
    m_UrlEventDetail = urlEventDetail;
    // The popup background is only ever switched on here; passing false leaves it as it is.
    if (isPopup && m_BgrPopup) m_BgrPopup->SetActive(true);
    LoadEvent(std::move(gameEvent));
}

void PanelExchangeGemEvent::LoadEvent(std::shared_ptr<GameExchangeGemEvent> gameEvent) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    // Not const, unlike in the other two panels, because an empty background path is replaced in
    // the event itself.
    GameExchangeGemEvent& e = *m_GameEvent;
    if (e.isSub) SubSize(m_PoolGroup ? m_PoolGroup->sceneObject() : nullptr, true);
    if (e.m_PathImageBgr.empty()) e.m_PathImageBgr = kDefaultBgr;
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetShowGoFeat(true);
        m_BoxEventInfo->SetInfo(e.m_EventTitle, 0, e.m_DescTimeLeft,
                                std::make_shared<BonusModel>(e.m_TypeItemExchange), e.m_PathImageFeat,
                                e.m_Desc, e.isSub);
        m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
    }
    if (!m_PoolGroup) return;
    if (!m_InitPool) {
        m_InitPool = true;
        engine::Ref<PanelExchangeGemEvent> self(this);
        m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellExchangeGem>() : nullptr;
            const auto* row = item.As<ExchangeGemItem>();
            if (!self || !cell || !row || !self->m_GameEvent) return;
            go->SetActive(true);
            // The event id is read from the current event at each binding, so rows bound after a
            // refill use the event then on show.
            cell->ShowData(self->m_GameEvent->m_EventId, *row);
            cell->itemBuyCB = [self](const ExchangeGemItem& r) {
                if (self) self->ItemBuyClick(r);
            };
        });
    }
    m_PoolGroup->setAdapter(Items(e.m_ListReward), true);
}

void PanelExchangeGemEvent::ItemBuyClick(const ExchangeGemItem& item) {
    if (!m_GameEvent) return;
    // The URL is built for a count of 1 before the question is shown, so the confirmation sends
    // exactly the row that was clicked, even if the panel is refilled meanwhile.
    const std::string url = HttpEventLoader::GetUrlGetRewardExchangeItemEvent(
        item.m_UrlAction, m_GameEvent->m_EventId, item.m_ItemId, 1);
    engine::Ref<PanelExchangeGemEvent> self(this);
    PopupMessage::ShowUp(
        Tr("MSG_NOTI_BUY_ITEM"), Tr("LBL_BUY"),
        [self, url] {
            if (self) self->SendExchange(url);
        },
        Tr("LBL_CLOSE"));
}

GameEventData* PanelExchangeGemEvent::Shown() const { return m_GameEvent.get(); }

bool PanelExchangeGemEvent::Refill(std::shared_ptr<GameEventData> detail) {
    auto typed = Reloaded<GameExchangeGemEvent>(std::move(detail), m_GameEvent.get(), m_BoxEventInfo.get());
    if (!typed) return false;
    // The stored URL is passed back unchanged, and false leaves the popup background visible if it
    // already was.
    LoadEventData(m_UrlEventDetail, std::move(typed), false);
    return true;
}

// ---- Currency for items, as a grid.

void PanelExchangeItemEvent::LoadEventData(const std::string& urlEventDetail,
                                           std::shared_ptr<GameExchangeGemEvent> gameEvent) {
    m_UrlEventDetail = urlEventDetail;
    LoadEvent(std::move(gameEvent));
}

void PanelExchangeItemEvent::LoadEvent(std::shared_ptr<GameExchangeGemEvent> gameEvent) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    const GameExchangeGemEvent& e = *m_GameEvent;
    if (e.isSub) SubSize(nullptr, false);
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetShowGoFeat(true);
        // One bonus object made from the event's currency serves both the header's purchase data
        // and its display.
        auto feat = std::make_shared<BonusModel>(e.m_TypeItemExchange);
        m_BoxEventInfo->SetDataBuyItem(feat, e.exchangeUrl, e.m_EventId, "", e.maxItem, e.strCost);
        m_BoxEventInfo->SetInfo(e.m_EventTitle, 0, e.m_DescTimeLeft, feat, e.m_PathImageFeat, e.m_Desc,
                                e.isSub);
        m_BoxEventInfo->SetBackground(e.m_PathImageBgr);
    }
    if (!m_PoolGroup) return;
    if (!m_InitPool) {
        m_InitPool = true;
        engine::Ref<PanelExchangeItemEvent> self(this);
        m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellExchangeItemEvent>() : nullptr;
            const auto* row = item.As<ExchangeGemItem>();
            if (!self || !cell || !row) return;
            go->SetActive(true);
            cell->ShowData(*row);
            // The callback keeps its own copy of the row, since a click can come long after the
            // pool item passed to this call is gone.
            const ExchangeGemItem copy = *row;
            cell->itemCb = [self, copy](int64_t price, int remain) {
                if (self) self->ItemExchange(copy, price, remain);
            };
        });
    }
    m_PoolGroup->setAdapter(Items(e.m_ListReward), true);
}

int PanelExchangeItemEvent::LimitOf(int64_t price, int remain, int64_t owned) {
    // A row with its own limit returns it without looking at the funds: remain 3 gives 3 whatever
    // is owned.
    if (remain != -1) return remain;
    // A free row would divide by zero: it is capped like an unlimited purchase.
    if (price <= 0) return kNoLimit;
    // Integer division drops the part that does not pay for a whole exchange: 220 owned at a price
    // of 50 gives 4. With 100000 owned the quotient is 2000 and is cut to 999, and the cut is made
    // in 64 bits before narrowing to int.
    return static_cast<int>(std::min<int64_t>(owned / price, kNoLimit));
}

// Checks that one exchange can be paid, then asks for a quantity where more than one is possible.
// Both ways end in Confirm, which asks once more before sending.
void PanelExchangeItemEvent::ItemExchange(const ExchangeGemItem& row, int64_t price, int remain) {
    if (!m_GameEvent) return;
    auto offer = BonusModel::ParseBonusPreview(row.m_ListToItem);
    const auto currency = m_GameEvent->m_TypeItemExchange.GetFirstItemConsumable();
    // An event without a consumable currency counts as owning 0, so a row with a positive price
    // stops at the toast, while a price of 0 passes.
    const int64_t owned =
        currency ? PlayerInventory::GetInstance().CountItemConsumable(currency->m_ItemKey) : 0;
    auto icon = PopupGameEvents::LoadEventSprite(row.m_PathIconFeat);
    if (owned < price) {
        Toast::ShowToast(Tr("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    // A remain of 1 leaves no quantity to choose, so it skips the popup and goes to Confirm with a
    // count of 1.
    if (remain == -1 || remain > 1) {
        PopupBuyItem* popup = PopupBuyItem::ShowUp(*offer, price, owned, icon, LimitOf(price, remain, owned));
        if (!popup) return;
        engine::Ref<PanelExchangeItemEvent> self(this);
        // The row is captured by value because the popup answers after this call has returned,
        // when the reference may no longer hold.
        popup->SetBuyClickCallback([self, row](int count) {
            if (self) self->Confirm(row, count);
        });
        return;
    }
    Confirm(row, 1);
}

// Turns the row and count into an exchange URL and sends it once the player agrees. It can be
// called from the quantity popup later on, hence the new check of m_GameEvent; the id comes from
// the event shown at that time.
void PanelExchangeItemEvent::Confirm(const ExchangeGemItem& row, int count) {
    if (!m_GameEvent) return;
    const std::string url = HttpEventLoader::GetUrlGetRewardExchangeItemEvent(
        row.m_UrlAction, m_GameEvent->m_EventId, row.m_ItemId, count);
    engine::Ref<PanelExchangeItemEvent> self(this);
    PopupMessage::ShowUp(
        Tr("MSG_EXCHANGE_ITEM"), Tr("LBL_CHANGE"),
        [self, url] {
            if (self) self->SendExchange(url);
        },
        Tr("LBL_CLOSE"));
}

GameEventData* PanelExchangeItemEvent::Shown() const { return m_GameEvent.get(); }

// Goes straight to LoadEvent, as the stored detail URL stays valid for the next reload. A false
// result leaves the panel untouched.
bool PanelExchangeItemEvent::Refill(std::shared_ptr<GameEventData> detail) {
    auto typed = Reloaded<GameExchangeGemEvent>(std::move(detail), m_GameEvent.get(), m_BoxEventInfo.get());
    if (!typed) return false;
    LoadEvent(std::move(typed));
    return true;
}
