/*
 * Fills a row of sub-tabs from a group's events and shows the panel of the selected one.
 * Selections go through TabSubClick, which records the event in eventInfo, templateId and
 * urlEventDetail and asks for its detail. OnDetailReply checks the reply against that URL, parses
 * it by templateId and passes it to ShowDetail. isRefresh marks a repeated request for an event
 * and must last until its reply, because it decides whether the present content stays.
 */
#include "events/panels/PanelGroupEvent.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "events/ButtonTabEvent.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"

namespace {

constexpr int TAB_CLICK_EVENT = 8001;
constexpr std::array kGroupTemplates{
    GameEventInfo::EVENT_TOP_RACING_ITEM, GameEventInfo::EVENT_ACCUMULATED_ITEM,
    GameEventInfo::EVENT_FIGHT_BOSS,      GameEventInfo::EVENT_EXCHANGE_ITEM,
    GameEventInfo::EVENT_LOGIN_7_DAYS,    GameEventInfo::EVENT_DISCOUNT_ITEM,
    GameEventInfo::EVENT_SHOP_PACKAGE};

}  // namespace

bool PanelGroupEvent::ShownInGroup(int templateId) {
    return std::find(kGroupTemplates.begin(), kGroupTemplates.end(), templateId) != kGroupTemplates.end();
}

void PanelGroupEvent::InitGroup(const std::vector<GameEventInfo>& lstGroup, PopupGameEvents* gameEvents) {
    if (!popupGameEvents && gameEvents) popupGameEvents = engine::Ref<PopupGameEvents>(gameEvents);
    // An empty group removes the panel, and the return also guards the front() call at the end.
    if (lstGroup.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_EVENT_SCENE_NO_EVENT"));
        engine::Destroy(sceneObject());
        return;
    }
    m_LstEventInfo.clear();
    // The panel makes its own copies and shares them with the tabs, so the caller's list need not
    // outlive this call.
    for (const GameEventInfo& member : lstGroup)
        m_LstEventInfo.push_back(std::make_shared<GameEventInfo>(member));
    if (tabSub) {
        engine::Ref<PanelGroupEvent> self(this);
        tabSub->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* tab = go ? go->Get<ButtonTabEvent>() : nullptr;
            const auto* entry = item.As<std::shared_ptr<GameEventInfo>>();
            if (!self || !tab || !entry || !*entry) return;
            go->SetActive(true);
            tab->SetEventInfo(*entry);
            // The fill runs again when visible cells are reloaded, and the highlight follows
            // m_CurrentEventId as it is at that moment.
            tab->SetOn((*entry)->m_EventId == self->m_CurrentEventId);
            tab->m_TabClickCallback = [self](int id) {
                if (self) self->TabSubClick(id);
            };
        });
        tabSub->setAdapter(std::vector<PoolItem>(m_LstEventInfo.begin(), m_LstEventInfo.end()), true);
    }
    TabSubClick(m_LstEventInfo.front()->m_EventId);
}

void PanelGroupEvent::TabSubClick(int eventId) {
    // With event 12 selected, another click on 12 does nothing, while RefreshEvent(12) gets past
    // this test.
    if (eventId == m_CurrentEventId && !isRefresh) return;
    engine::Debug::Log("-------- event id click: " + std::to_string(eventId));
    // Set before the cells are reloaded, since their fill compares against it; the other way round
    // the old tab would stay lit.
    m_CurrentEventId = eventId;
    if (tabSub) tabSub->reloadDataToVisibleCell();
    auto it = std::find_if(m_LstEventInfo.begin(), m_LstEventInfo.end(),
                           [eventId](const auto& e) { return e && e->m_EventId == eventId; });
    if (it == m_LstEventInfo.end()) {
        isRefresh = false;
        return;
    }
    // A template the popup cannot show leaves eventInfo and the present content as they were.
    if (!PopupGameEvents::IsEventTemplateValid((*it)->m_TemplateId)) {
        isRefresh = false;
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_EVENT_SCENE_EVENT_INCOMPATIBLE"));
        return;
    }
    eventInfo = *it;
    templateId = eventInfo->m_TemplateId;
    urlEventDetail = HttpEventLoader::GetUrlEventDetail(eventInfo->m_UrlNext, eventInfo->m_EventId);
    // No request means no reply to clear isRefresh, so it is cleared here, as on the other early
    // exits.
    if (urlEventDetail.empty()) {
        isRefresh = false;
        return;
    }
    if (m_DataSender) m_DataSender->RequestEvent(TAB_CLICK_EVENT, urlEventDetail);
}

void PanelGroupEvent::RefreshEvent(int eventId) {
    // Must be set before the call, or TabSubClick would drop the current event as a repeated
    // click.
    isRefresh = true;
    TabSubClick(eventId);
}

void PanelGroupEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == TAB_CLICK_EVENT) OnDetailReply(data);
}

void PanelGroupEvent::OnDetailReply(const engine::Bytes* data) {
    // Only the reply to the URL asked last; the event centre's own detail replies go to it.
    NetworkController* net = NetworkController::GetInstance();
    // After clicks on A and then B this holds B's URL, so a late reply for A is dropped before it
    // can remove any content.
    if (!eventInfo || urlEventDetail.empty() || !net ||
        net->CurrentReplyLink() != NetworkController::ReplyLink::WebService ||
        net->CurrentReplyUrl() != urlEventDetail)
        return;
    const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
    // Active children go before the text is parsed, so a failed new selection leaves them gone and
    // shows the error toast. A refresh skips this and keeps the content even if parsing fails.
    if (!isRefresh && m_GoContent)
        for (int i = 0; i < m_GoContent->childCount(); ++i)
            if (engine::SceneObject* child = m_GoContent->GetChild(i); child->activeSelf())
                engine::Destroy(child);
    // Text that is not a JSON object never reaches the event parser and counts as a failed load.
    std::shared_ptr<GameEventData> detail =
        engine::ReadJson(text).is_object() ? HttpEventLoader::ParseEventData(templateId, text) : nullptr;
    if (!detail) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ERROR_LOAD_EVENT"));
        isRefresh = false;
        return;
    }
    // The id and time left come from the list entry, and isSub makes the panels use their layout
    // for a group.
    detail->m_EventId = eventInfo->m_EventId;
    detail->m_TimeLeft = eventInfo->m_TimeLeftInSec;
    detail->isSub = true;
    ShowDetail(std::move(detail));
    // Cleared only after ShowDetail, which passes the flag on to ShowPanel.
    isRefresh = false;
}

void PanelGroupEvent::ShowDetail(std::shared_ptr<GameEventData> detail) {
    if (!ShownInGroup(templateId)) {
        engine::Debug::Log("---- Template " + std::to_string(templateId) + " shows nothing inside a group");
        return;
    }
    if (!PopupGameEvents::ShowPanel(templateId, m_GoContent.get(), goPanelEvent, std::move(detail),
                                    urlEventDetail, isRefresh))
        return;
    if (goPanelEvent)
        if (auto* t = goPanelEvent->Get<engine::Transform>()) t->SetLocalPosition({0, 0, 0});
}
