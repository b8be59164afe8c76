/*
 * Shows the check-in popup: it finds the check-in event in the event list, loads that event's
 * detail into a grid of rewards and sends the claim for a day. The list text, cached or fresh,
 * gives the event's id and detail URL, and the detail can't be requested before that. Replies come
 * back through one handler that other screens' replies also reach, so counters of pending requests
 * decide which ones belong here. A successful claim asks for the detail and the list again, which
 * brings the grid up to date.
 */
#include "events/panels/PanelCheckinEvent.h"

#include <any>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "events/BoxGameEventInfo.h"
#include "events/EventJsonReader.h"
#include "events/GameEventData.h"
#include "events/HttpEventLoader.h"
#include "events/cells/EventCells.h"
#include "events/panels/EventPanelSupport.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/popups/TweenPopup.h"
#include "frame/settings/CacheManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"

PanelCheckinEvent* PanelCheckinEvent::ShowUp() { return ShowPopup<PanelCheckinEvent>(kTemplatePath); }

void PanelCheckinEvent::Start() {
    BasePopup::Start();
    const std::any cached = CacheManager::Instance().GetCacheData(POPUP_CHECK_IN_LIST_EVENT);
    // The pointer form of any_cast gives null for an empty cache entry or another type, so a miss
    // falls through to the request instead of throwing. A hit saves the list request; the detail
    // is still asked for.
    if (const auto* text = std::any_cast<std::string>(&cached)) {
        ProcessListText(*text);
        return;
    }
    RequestList();
}

void PanelCheckinEvent::RequestList() {
    if (!m_DataSender) return;
    // Counted before sending, so a reply that arrives during the call is already expected.
    ++m_PendingList;
    m_DataSender->RequestEvent(DataSender::GET_LIST_EVENT, HttpEventLoader::GetUrlListEvents(kListType));
}

void PanelCheckinEvent::RequestDetail() {
    if (!m_DataSender || urlEventDetail.empty()) return;
    ++m_PendingDetail;
    m_DataSender->RequestEvent(DataSender::TAB_CLICK_EVENT, urlEventDetail);
}

void PanelCheckinEvent::ProcessListText(const std::string& text) {
    using namespace EventJsonReader;
    const nlohmann::json json = engine::ReadJson(text);
    const Json* list = Array(json, "eventList");
    engine::Debug::Log("-- num event:" + std::to_string(list ? list->size() : 0));
    m_HasCheckinEvent = false;
    if (list)
        for (const Json& entry : *list) {
            // The loop doesn't stop at a match, so with several check-in entries the last one is
            // kept.
            if (Int(entry, "template") != GameEventInfo::EVENT_CHECK_IN) continue;
            eventChekinInfo =
                GameEventInfo(Int(entry, "id"), GameEventInfo::EVENT_CHECK_IN, Text(entry, "name"),
                              Long(entry, "timeRemain"), Text(entry, "image"), Text(entry, "urlNext"),
                              Text(entry, "group"), "");
            m_HasCheckinEvent = true;
        }
    if (!m_HasCheckinEvent) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ERROR_LOAD_EVENT"));
        return;
    }
    urlEventDetail = HttpEventLoader::GetUrlEventDetail(eventChekinInfo.m_UrlNext, eventChekinInfo.m_EventId);
    RequestDetail();
}

void PanelCheckinEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
    if (eventId == DataSender::GET_LIST_EVENT) {
        if (m_PendingList <= 0) return;  // another screen's list
        --m_PendingList;
        // The raw text is cached, not the parsed event, so Start can feed it through the same
        // parsing as a fresh reply.
        CacheManager::Instance().AddCacheItem(POPUP_CHECK_IN_LIST_EVENT, text, kListCacheSeconds);
        ProcessListText(text);
    } else if (eventId == DataSender::TAB_CLICK_EVENT) {
        // Only the reply to the URL asked last: the event centre's details pass by.
        const NetworkController* net = NetworkController::GetInstance();
        if (m_PendingDetail <= 0 || !net || net->CurrentReplyUrl() != urlEventDetail) return;
        --m_PendingDetail;
        // After a claim the detail is asked for at once and again when the new list arrives. If
        // both are under way the count is 2: the first reply lowers it to 1 and is skipped, the
        // second lowers it to 0 and is shown.
        if (m_PendingDetail > 0) return;  // an earlier request's reply; the last one follows
        auto detail = std::dynamic_pointer_cast<GameCheckinEvent>(
            HttpEventLoader::ParseEventData(eventChekinInfo.m_TemplateId, text));
        if (!detail) {
            Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ERROR_LOAD_EVENT"));
            return;
        }
        // The id and remaining time come from the list entry; the claim URL is later built with
        // this id.
        detail->m_EventId = eventChekinInfo.m_EventId;
        detail->m_TimeLeft = eventChekinInfo.m_TimeLeftInSec;
        LoadEvent(std::move(detail));
    } else if (eventId == DataSender::CELL_EVENT_CLICK) {
        if (m_PendingClaim <= 0) return;  // another panel's claim
        --m_PendingClaim;
        const EventPanelSupport::WebReply reply = EventPanelSupport::ReadReply(data);
        const std::string desc = ServerLocalization::Instance().BuildMessage(reply.desc);
        if (reply.status != 0)
            PopupMessage::ShowUp(desc, I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
        else
            RequestDetail();
        // Runs after a refused claim too, because the else covers just the detail request.
        RequestList();
    }
}

// Prefers the first row that can be claimed, then the first one waiting, then 0, which is also the
// result for an empty list. With rows claimed, waiting, claimable the answer is 2, not 1.
int PanelCheckinEvent::FocusRow(const GameCheckinEvent& gameEvent) {
    const auto& rows = gameEvent.m_LstRewardData;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].AvaiableToCheckIn()) return static_cast<int>(i);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].CheckInWaiting()) return static_cast<int>(i);
    return 0;
}

// Needs a non-null event, which it dereferences at once. The rows reference stays valid because
// m_GameEvent holds the event.
void PanelCheckinEvent::LoadEvent(std::shared_ptr<GameCheckinEvent> gameEvent) {
    m_GameEvent = std::move(gameEvent);
    const auto& rows = m_GameEvent->m_LstRewardData;
    if (m_PoolGroup) {
        if (!m_InitPool) {
            m_InitPool = true;
            engine::Ref<PanelCheckinEvent> self(this);
            // Set once, before the first adapter. It reads m_GameEvent when a cell is filled, so a
            // later reload needs no new callback.
            m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
                auto* cell = go ? go->Get<CellCheckinEvent>() : nullptr;
                const auto* row = item.As<CheckinReward>();
                if (!cell || !row || !self || !self->m_GameEvent) return;
                go->SetActive(true);
                cell->ShowData(self->m_GameEvent->m_EventId, *row,
                               self->m_PoolGroup ? self->m_PoolGroup->m_ScrollRect.get() : nullptr);
            });
        }
        m_PoolGroup->setAdapter(std::vector<PoolItem>(rows.begin(), rows.end()), true);
    }
    const int focus = FocusRow(*m_GameEvent);
    engine::Debug::LogError("------ First Index avail checkin: " + std::to_string(focus));
    if (m_PoolGroup) m_PoolGroup->scrollTo(focus, 0, false, false);
    const bool claimable =
        std::any_of(rows.begin(), rows.end(), [](const CheckinReward& r) { return r.AvaiableToCheckIn(); });
    // With nothing left to claim, the check-in notification is removed and, below, the action
    // button hidden.
    if (!claimable) NotificationManager::Instance().RemoveNotifyId(kCheckinNotifyId);
    if (!m_BoxEventInfo) return;
    if (!claimable) {
        if (m_BoxEventInfo->m_GoButtonAction) m_BoxEventInfo->m_GoButtonAction->SetActive(false);
        return;
    }
    engine::Ref<PanelCheckinEvent> self(this);
    m_BoxEventInfo->SetActionClickCallback(
        [self] {
            if (self) self->CheckinClick();
        },
        ServerLocalization::Instance().BuildMessage(m_GameEvent->m_ReceiveButtonLabel));
}

// Claims one row per click, the first available. The count rises just for a claim that was sent,
// so a failed send leaves no reply expected.
void PanelCheckinEvent::CheckinClick() {
    if (!m_GameEvent || !m_DataSender) return;
    for (const CheckinReward& row : m_GameEvent->m_LstRewardData) {
        if (!row.AvaiableToCheckIn()) continue;
        if (EventPanelSupport::SendAction(m_DataSender.get(), DataSender::CELL_EVENT_CLICK,
                                          HttpEventLoader::GetUrlGetRewardEventCommon(
                                              row.m_UrlAction, m_GameEvent->m_EventId, row.m_IndexReward)))
            ++m_PendingClaim;
        return;
    }
}

void PanelCheckinEvent::CloseClick() { ClosePopup(); }
