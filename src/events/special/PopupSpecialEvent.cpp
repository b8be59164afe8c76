/*
 * Shows the special events as tabs with one open panel, filled by two requests in a row. Start
 * asks for the list, OnListReply turns it into m_LstEventInfo, and InitTabEvent opens the first
 * entry through TabEventClick, which asks for that event's detail. OnDetailReply parses the answer
 * by templateId and FillInfoEvent creates the matching panel or refills the open one. isRefresh
 * tells a reload of the same event from a change of tab, and urlEventDetail ties a reply to the
 * latest request.
 */
#include "events/EventUtils.h"
#include "events/special/PopupSpecialEvent.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/ButtonTabEvent.h"
#include "events/CfgSpecialEvent.h"
#include "events/EventJsonReader.h"
#include "events/GameEventData.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/special/SpecialEventPanels.h"
#include "events/travel/PanelTravelEvent.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"

namespace {

// Holds the popup that woke last, for Find to return. Being a function-local static, it is built
// on first use, whatever the order of other static objects.
engine::Ref<PopupSpecialEvent>& Current() {
    static engine::Ref<PopupSpecialEvent> current;
    return current;
}
// The comma expression registers the hook while static objects are set up and then yields true;
// the constant exists only for that side effect. The hook empties the reference at engine shutdown
// instead of leaving it to static destruction.
const bool kReset = (engine::RegisterShutdownHook([] { Current() = {}; }), true);

std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }

}  // namespace

PopupSpecialEvent* PopupSpecialEvent::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    return go ? go->Get<PopupSpecialEvent>() : nullptr;
}

PopupSpecialEvent* PopupSpecialEvent::Find() {
    const auto& current = Current();
    // A popup already on its way out counts as absent, so callers don't refresh a window that is
    // being destroyed.
    return current && !current.IsDestroying() ? current.get() : nullptr;
}

void PopupSpecialEvent::Awake() {
    BasePopup::Awake();
    Current() = engine::Ref<PopupSpecialEvent>(this);
    // Templates that are already set are kept; only empty ones are loaded from their default path.
    if (!m_PrefabSpecialCheckin) m_PrefabSpecialCheckin = engine::Resources::LoadTemplate(PanelSpecialCheckin::kTemplatePath);
    if (!m_PrefabTravel) m_PrefabTravel = engine::Resources::LoadTemplate(PanelTravelEvent::kTemplatePath);
    if (!m_PrefabSpecialPack) m_PrefabSpecialPack = engine::Resources::LoadTemplate(PanelSpecialPack::kTemplatePath);
}

void PopupSpecialEvent::OnDestroy() {
    BasePopup::OnDestroy();
    // A newer popup may have taken the slot in its own Awake, and the older one must not clear it.
    if (Current().get() == this) Current() = {};
}

void PopupSpecialEvent::Start() {
    BasePopup::Start();
    if (const auto& cfg = DbManager::GetInstance().cfgSpecialEvent) {
        for (auto* bgr : {&m_Bgr_0, &m_Bgr_1})
            if (*bgr) (*bgr)->SetSprite(PopupGameEvents::LoadEventSprite(cfg->m_PathImgBgr));
        if (m_ImgTitle) m_ImgTitle->SetSprite(PopupGameEvents::LoadEventSprite(cfg->m_PathImgTitle));
        if (m_TitleEvent) m_TitleEvent->SetText(cfg->m_TitleEvent);
    }
    // The answer comes back through ProcessKEvent under the same id, GET_LIST_EVENT.
    if (m_DataSender)
        m_DataSender->RequestEvent(GET_LIST_EVENT,
                                   HttpEventLoader::GetUrlListEvents(PopupGameEvents::TYPE_SPECIAL_EVENT));
}

void PopupSpecialEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    switch (eventId) {
        case GET_LIST_EVENT:
            OnListReply(data);
            break;
        case TAB_CLICK_EVENT:
            OnDetailReply(data);
            break;
        // A received bonus or a verified purchase can change what the open event shows, so its
        // detail is asked for again.
        case UPDATE_BONUS:
        case VERIFY_IAP:
            RefreshEvent();
            break;
        default:
            break;
    }
}

void PopupSpecialEvent::OnListReply(const engine::Bytes* data) {
    const nlohmann::json reply = engine::ReadJson(Body(data));
    const nlohmann::json* list = EventJsonReader::Array(reply, "eventList");
    // Cleared before the array is looked at: a reply without eventList leaves the list empty, and
    // InitTabEvent then shows the no-event message.
    m_LstEventInfo.clear();
    if (list)
        for (const nlohmann::json& entry : *list) {
            const int id = EventJsonReader::Int(entry, "id");
            if (GameEventInfo::IsEventBreak(id)) continue;
            const int tpl = EventJsonReader::Int(entry, "template");
            // FillInfoEvent has no panel for this template, so the entry gets no tab.
            if (tpl == GameEventInfo::EVENT_CHECK_IN) continue;
            m_LstEventInfo.push_back(std::make_shared<GameEventInfo>(
                id, tpl, EventJsonReader::Text(entry, "name"), EventJsonReader::Long(entry, "timeRemain"),
                EventJsonReader::Text(entry, "image"), EventJsonReader::Text(entry, "urlNext"),
                EventJsonReader::Text(entry, "group"), ""));
        }
    InitTabEvent(m_LstEventInfo);
}

void PopupSpecialEvent::InitTabEvent(const std::vector<std::shared_ptr<GameEventInfo>>& list) {
    if (list.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_EVENT_SCENE_NO_EVENT"));
        if (goPanelEvent) engine::Destroy(goPanelEvent.get());
        if (m_GoScrollTabContent) m_GoScrollTabContent->setAdapter({}, true);
        return;
    }
    engine::Ref<PopupSpecialEvent> self(this);
    if (m_GoScrollTabContent) {
        // The pool runs this whenever it fills a cell, so the selected state is worked out again
        // from m_CurrentEventId for each cell.
        m_GoScrollTabContent->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            const auto* entry = item.As<std::shared_ptr<GameEventInfo>>();
            auto* tab = go ? go->Get<ButtonTabEvent>() : nullptr;
            if (!self || !entry || !*entry || !tab) return;
            tab->SetEventInfo(*entry);
            tab->SetOn((*entry)->m_EventId == self->m_CurrentEventId);
            tab->m_TabClickCallback = [self](int eventId) {
                if (self) self->TabEventClick(eventId);
            };
        });
        m_GoScrollTabContent->setAdapter(std::vector<PoolItem>(list.begin(), list.end()), true);
    }
    // The window has a single countdown, taken from the first entry; changing tabs doesn't alter
    // it.
    timeRemain = list.front()->m_TimeLeftInSec;
    ShowCountdown();
    TabEventClick(list.front()->m_EventId);
}

// Opens an event's tab, or reloads the open one when isRefresh is set. The early exits after the
// selection clear isRefresh, because no reply will come to do it in OnDetailReply.
void PopupSpecialEvent::TabEventClick(int eventId) {
    // A click on the open tab is dropped, which saves a request and keeps the panel; a refresh
    // uses the same id and has to pass.
    if (eventId == m_CurrentEventId && !isRefresh) return;
    if (m_GoScrollTabContent)
        for (auto* tab : m_GoScrollTabContent->sceneObject()->FindAllInChildren<ButtonTabEvent>())
            tab->SetOn(tab->m_EventId == eventId);
    m_CurrentEventId = eventId;
    // On a change of tab the old panel goes at once, before the new detail arrives. A refresh
    // leaves it standing so that FillInfoEvent can refill it without a gap. Inactive children are
    // left alone.
    if (!isRefresh && m_PanelContent)
        for (int i = 0; i < m_PanelContent->childCount(); ++i)
            if (engine::SceneObject* child = m_PanelContent->GetChild(i); child->activeSelf()) engine::Destroy(child);
    for (const auto& entry : m_LstEventInfo)
        if (entry && entry->m_EventId == eventId) {
            eventInfo = entry;
            break;
        }
    if (!eventInfo) {
        isRefresh = false;
        return;
    }
    if (!PopupGameEvents::IsEventTemplateValid(eventInfo->m_TemplateId)) {
        // A refresh that meets no detail to ask ends here too.
        isRefresh = false;
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_EVENT_SCENE_EVENT_INCOMPATIBLE"));
        return;
    }
    // The URL is kept to recognise the reply, and templateId beside it because OnDetailReply needs
    // it to choose how to parse. Both must belong to the same request.
    urlEventDetail = HttpEventLoader::GetUrlEventDetail(eventInfo->m_UrlNext, eventId);
    templateId = eventInfo->m_TemplateId;
    if (urlEventDetail.empty()) {
        isRefresh = false;
        return;
    }
    if (m_DataSender) m_DataSender->RequestEvent(TAB_CLICK_EVENT, urlEventDetail);
}

void PopupSpecialEvent::RefreshEvent() {
    // Set before the call, or TabEventClick would take it for a repeated click and return.
    isRefresh = true;
    TabEventClick(m_CurrentEventId);
}

void PopupSpecialEvent::OnDetailReply(const engine::Bytes* data) {
    // Only the reply to the URL asked last: a late one of an earlier tab would fill the open panel.
    NetworkController* net = NetworkController::GetInstance();
    if (!net || net->CurrentReplyLink() != NetworkController::ReplyLink::WebService ||
        net->CurrentReplyUrl() != urlEventDetail) {
        engine::Debug::Log("---- Drop a special event detail of an earlier request");
        return;
    }
    const std::string text = Body(data);
    // A body that isn't a JSON object gives no detail, and the panel is left as it is; an empty
    // body also shows the load error.
    std::shared_ptr<GameEventData> detail =
        engine::ReadJson(text).is_object() ? HttpEventLoader::ParseEventData(templateId, text) : nullptr;
    if (text.empty()) Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ERROR_LOAD_EVENT"));
    if (detail && eventInfo) {
        // The id and the time left come from the list entry, not from the detail reply; the
        // check-in panel later needs the id to build its claim URL.
        detail->m_EventId = eventInfo->m_EventId;
        detail->m_TimeLeft = eventInfo->m_TimeLeftInSec;
        FillInfoEvent(std::move(detail));
    }
    isRefresh = false;
}

void PopupSpecialEvent::FillInfoEvent(std::shared_ptr<GameEventData> data) {
    std::shared_ptr<const engine::Template> prefab;
    switch (templateId) {
        case GameEventInfo::EVENT_SHOP_PACKAGE:
            prefab = m_PrefabSpecialPack;
            break;
        case GameEventInfo::EVENT_TRAVEL:
            prefab = m_PrefabTravel;
            break;
        case GameEventInfo::EVENT_SPECIAL_CHECKIN:
            prefab = m_PrefabSpecialCheckin;
            break;
        default:
            return;
    }
    // The open panel is reused only for a refresh, and only while it isn't being destroyed;
    // otherwise a new one is made from the template.
    engine::SceneObject* panel = isRefresh && goPanelEvent && !goPanelEvent.IsDestroying() ? goPanelEvent.get() : nullptr;
    if (!panel) {
        if (!prefab || !m_PanelContent) return;
        panel = engine::Instantiate(prefab, m_PanelContent.get());
        if (!panel) return;
        goPanelEvent = engine::Ref<engine::SceneObject>(panel);
    }
    panel->SetActive(true);
    // The panel is recognised by its component and the data by a dynamic cast, which yields null
    // if the two don't match. The pack and check-in panels then return without filling anything.
    if (auto* pack = panel->Get<PanelSpecialPack>())
        pack->LoadEventData(std::dynamic_pointer_cast<GamePackValueEvent>(data), false);
    else if (auto* travel = panel->Get<PanelTravelEvent>())
        travel->LoadEventData(std::dynamic_pointer_cast<TravelEvent>(data));
    else if (auto* checkin = panel->Get<PanelSpecialCheckin>())
        checkin->LoadEventData(std::dynamic_pointer_cast<GameCheckinEvent>(data));
}

void PopupSpecialEvent::ShowCountdown() {
    if (m_TimeCountDown) m_TimeCountDown->SetText(EventUtils::EndCountdownText(timeRemain));
}

void PopupSpecialEvent::Update() {
    // The label is written again only when the tick reports a change, not on every frame.
    if (EventUtils::TickCountdown(timeRemain)) ShowCountdown();
}
