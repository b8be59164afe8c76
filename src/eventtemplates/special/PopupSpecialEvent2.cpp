/*
 * Shows a list of special events as a column of tabs and opens one panel per event on demand.
 * ShowUp builds the list URL and LoadEventList requests it; ProcessKEvent accepts the matching
 * reply, OnListReply fills m_ListEventInfo, and ShowTabs builds the tabs and opens the first.
 * OnTabActive creates an event's panel the first time it is needed and later only shows it again.
 * The event id ties the parts together: it is the tab id, the key of m_DictGoEvent and the id
 * given to the panel.
 */
#include "eventtemplates/special/PopupSpecialEvent2.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "content/ResourceHelper.h"
#include "content/ScriptBundles.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "eventtemplates/special/MapTempateEventWithPrefab.h"
#include "eventtemplates/special/SpEventPanelBase.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "eventtemplates/special/TabButtonEventSpecial.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }

constexpr float kTabSpacing = 8;

// The countdown takes an int while the server's time is 64-bit: 3000000000 becomes 2147483647
// instead of wrapping to a negative number.
int Clamped(int64_t seconds) {
    return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

// Defaulted here, where ActionRepeatTimer is a complete type, as destroying a unique_ptr to it
// requires.
PopupSpecialEvent2::PopupSpecialEvent2() = default;
PopupSpecialEvent2::~PopupSpecialEvent2() = default;

PopupSpecialEvent2* PopupSpecialEvent2::ShowUp(const std::string& urlListEvent) {
    auto* popup = ShowPopup<PopupSpecialEvent2>(kTemplatePath);
    if (popup) popup->LoadEventList(urlListEvent);
    return popup;
}

PopupSpecialEvent2* PopupSpecialEvent2::ShowUp() { return ShowUp(ListUrl(11)); }

PopupSpecialEvent2* PopupSpecialEvent2::ShowUp(int eventGroupType) { return ShowUp(ListUrl(eventGroupType)); }

// With type 11 the path starts "/events/type/11/", or "events/type/11/" when the root already ends
// with a slash. An empty root keeps the leading slash. The names in braces are left for EventUtils
// to replace.
std::string PopupSpecialEvent2::ListUrl(int eventGroupType) {
    std::string path = "/events/type/" + std::to_string(eventGroupType) + "/serverId/{serverId}/userId/{userId}";
    // The path starts with a separator: a root that ends with one would double it.
    const std::string& root = GameContext::GetIntance().m_UrlBase;
    if (!root.empty() && root.back() == '/') path.erase(0, 1);
    return EventUtils::ReplaceUrlEventCommonParameters(path);
}

// Returns null for an empty path, which is what an unmapped template has. Panels without scripts
// load by their full path. For script-driven ones the bundle is asked by bare name, so
// "Prefabs/SpecialEvent2/PanelEventXmasWish" becomes "PanelEventXmasWish".
std::shared_ptr<const engine::Template> PopupSpecialEvent2::LoadPanelTemplate(int eventTemplateId,
                                                                               const std::string& path) {
    if (path.empty()) return nullptr;
    if (!MapTempateEventWithPrefab::IsScriptDriven(eventTemplateId)) return Utils::LoadPrefab(path);
    // A panel whose scripts run comes from a bundle only once the bundle passed its check.
    const std::string name = path.substr(path.rfind('/') + 1);
    // The bundle's template wins when there is one; an unusable bundle or one without this panel
    // falls through to the lookup by path below.
    if (ScriptBundles::Usable(ScriptBundles::kLuaContentBundle))
        if (auto tpl = ScriptBundles::Source()->LoadTemplate(ScriptBundles::kLuaContentBundle, name)) return tpl;
    return engine::Templates::Find(path);
}

void PopupSpecialEvent2::Awake() {
    BasePopup::Awake();
    if (m_TabManager) m_TabManager->m_Listener = this;
    if (m_PrefabTabButton) m_PrefabTabButton->sceneObject()->SetActive(false);
    // Counts down in the stored list, not just in the visible text, so a tab opened later starts
    // from the right value: 120 seconds in the reply, opened 30 seconds on, starts at 90. It stops
    // at 0. Capturing this is fine as the popup owns the timer and runs it from its own Update.
    m_TimerCountDownTime = std::make_unique<ActionRepeatTimer>(1.0f, [this] {
        for (SpEventInfo& info : m_ListEventInfo)
            if (info.m_TimeRemain > 0) --info.m_TimeRemain;
    });
}

void PopupSpecialEvent2::Start() {
    BasePopup::Start();
    if (m_TextCountdown) m_TextCountdown->SetText("");
    if (m_TextTitle) m_TextTitle->SetText("");
}

void PopupSpecialEvent2::Update() {
    if (m_TimerCountDownTime) m_TimerCountDownTime->UpdateTimer(engine::Time::deltaTime());
}

void PopupSpecialEvent2::LoadEventList(const std::string& url) {
    // Remembered before sending, because ProcessKEvent compares the reply's URL with it. Asking
    // for another URL makes a late reply to the earlier one be ignored.
    m_UrlList = url;
    if (m_DataSender && m_DataSender->m_NetworkController)
        m_DataSender->m_NetworkController->SendHttpRequest(SpEventServiceDefine::SV_LOAD_EVENT_LIST, url);
}

void PopupSpecialEvent2::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(serviceId, data);
    if (serviceId != SpEventServiceDefine::SV_LOAD_EVENT_LIST) return;
    // Only the web reply to the list this popup asked for.
    const NetworkController* net = m_DataSender ? m_DataSender->m_NetworkController.get() : nullptr;
    // The service id alone does not identify the reply: it also has to come over the web link and
    // carry the requested URL.
    if (!net || net->CurrentReplyLink() != NetworkController::ReplyLink::WebService ||
        net->CurrentReplyUrl() != m_UrlList)
        return;
    OnListReply(data);
}

void PopupSpecialEvent2::OnListReply(const engine::Bytes* data) {
    const nlohmann::json reply = engine::ReadJson(Body(data));
    std::vector<SpEventInfo> list;
    // A reply without an eventList array leaves the list empty, and ShowTabs then removes the old
    // tabs and builds none.
    if (const nlohmann::json* entries = EventJsonReader::Array(reply, "eventList"))
        for (const nlohmann::json& entry : *entries) {
            SpEventInfo info;
            info.m_EventId = EventJsonReader::Int(entry, "id");
            info.m_EventTemplate = EventJsonReader::Int(entry, "template");
            info.m_PathIcon = EventJsonReader::Text(entry, "image");
            info.m_EventName = EventJsonReader::Text(entry, "name");
            info.m_TimeRemain = EventJsonReader::Long(entry, "timeRemain");
            info.m_UrlNextRaw = EventJsonReader::Text(entry, "urlNext");
            engine::Debug::Log("Event :" + std::to_string(info.m_EventTemplate));
            list.push_back(std::move(info));
        }
    // Replaced in one step after the whole reply is read, then shown; OnTabActive looks events up
    // in this list.
    m_ListEventInfo = std::move(list);
    ShowTabs();
}

void PopupSpecialEvent2::ShowTabs() {
    // A later list replaces the tabs of the one before.
    for (auto& copy : m_TabCopies)
        if (copy) engine::Destroy(copy.get());
    m_TabCopies.clear();
    if (m_ListEventInfo.empty() || !m_PrefabTabButton || !m_TfTabContainer) return;
    std::vector<engine::Ref<TabButtonEventSpecial>> buttons;
    for (const SpEventInfo& info : m_ListEventInfo) {
        engine::SceneObject* go = engine::Instantiate(*m_PrefabTabButton->sceneObject(), m_TfTabContainer.get());
        if (!go) continue;
        go->SetName(kTabButtonName + std::to_string(info.m_EventId));
        // Stacked from the container's top in list order.
        engine::Transform* rect = go->transform();
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 1});
        // The offset uses the number of tabs already placed: with a height of 100 and a spacing of
        // 8 the tabs sit at 0, -108 and -216. Anchors and pivot at the top centre make these
        // distances from the container's top edge.
        rect->SetAnchoredPosition({0, -static_cast<float>(m_TabCopies.size()) * (rect->sizeDelta().y + kTabSpacing)});
        go->SetActive(true);
        // Counted before the component check below, so an object without TabButtonEventSpecial
        // still takes up its slot and is destroyed with the next list.
        m_TabCopies.emplace_back(go);
        auto* tab = go->Get<TabButtonEventSpecial>();
        if (!tab) continue;
        tab->m_ButtonTabId = info.m_EventId;
        tab->SetImageEvent(ResourceHelper::LoadEventSprite(info.m_PathIcon, true));
        buttons.emplace_back(tab);
    }
    // The container is as tall as its tabs, so the column scrolls over all of them.
    if (engine::Transform* rect = m_TfTabContainer->transform(); rect && !m_TabCopies.empty()) {
        // Uses the first tab's height for all, as they are copies of one prefab: three tabs of 100
        // give 3 * 108 = 324.
        const float tab = m_TabCopies.front()->transform()->sizeDelta().y + kTabSpacing;
        rect->SetSizeDelta({rect->sizeDelta().x, tab * static_cast<float>(m_TabCopies.size())});
    }
    const int first = m_ListEventInfo.front().m_EventId;
    if (m_TabManager) m_TabManager->SetListButtonTab(buttons);
    // The first event's panel is opened directly here, so it does not depend on the tab manager
    // being set.
    OnTabActive(m_TabManager ? m_TabManager->m_TabId : 0, first);
    if (m_TabManager) m_TabManager->SetTabActive(first);
}

// The first argument is unused; buttonTabId is the event id ShowTabs put on the tab. An id that is
// not in the current list changes nothing.
void PopupSpecialEvent2::OnTabActive(int, int buttonTabId) {
    engine::Debug::Log("------- Tab event click:" + std::to_string(buttonTabId));
    const auto info = std::find_if(m_ListEventInfo.begin(), m_ListEventInfo.end(),
                                   [buttonTabId](const SpEventInfo& e) { return e.m_EventId == buttonTabId; });
    if (info == m_ListEventInfo.end()) return;
    // Starts from the stored remaining time, which the repeat timer keeps lowering while other
    // tabs are open.
    if (m_TextCountdown) m_TextCountdown->SetCountdownTime(Clamped(info->m_TimeRemain), "", "", false);
    if (m_TextTitle) m_TextTitle->SetText(info->m_EventName);
    const std::string path = MapTempateEventWithPrefab::Instance().GetPathPanelEventPrefab(info->m_EventTemplate);
    engine::Debug::Log("---- Path prefab event: " + path);

    const int eventId = info->m_EventId;
    auto existing = m_DictGoEvent.find(eventId);
    // The entry exists but its panel has been destroyed, so the Ref reads as null. Dropping it
    // lets the code below build the panel anew.
    if (existing != m_DictGoEvent.end() && !existing->second) {
        m_DictGoEvent.erase(existing);
        existing = m_DictGoEvent.end();
    }
    bool created = false;
    if (existing == m_DictGoEvent.end()) {
        auto tpl = LoadPanelTemplate(info->m_EventTemplate, path);
        engine::SceneObject* go = tpl && m_TfEventContainer ? engine::Instantiate(tpl, m_TfEventContainer.get()) : nullptr;
        if (go) {
            // The panel may start requests at once: copy what it needs before the list can change.
            const std::string url = EventUtils::ReplaceUrlEventParametersWithEventId(info->m_UrlNextRaw, eventId);
            go->SetName(kPanelName + std::to_string(eventId));
            // Registered before LoadEventDetail runs, so the dictionary already knows the panel if
            // that call leads back here.
            m_DictGoEvent[eventId] = engine::Ref<engine::SceneObject>(go);
            created = true;
            if (auto* panel = go->Get<SpEventPanelBase>()) {
                // Despite its name this hands the id to the panel, and it does so before the
                // detail request goes out.
                panel->GetEventId(eventId);
                panel->LoadEventDetail(url);
            } else {
                engine::Debug::LogError("----- Found no script on panel event: SpEventPanelBase");
            }
        } else {
            // Nothing is stored for a panel that could not be built, so the next press on the tab
            // tries again. The loop below still hides the other panels.
            engine::Debug::LogError("------- INVALID PREFAB EVENT: " + path);
        }
    }
    // Leaves just the chosen event's panel active. Hidden panels are kept, so going back to one
    // needs no new instance.
    for (auto& [id, go] : m_DictGoEvent) {
        if (!go) continue;
        const bool shown = id == eventId;
        go->SetActive(shown);
        // A panel created in this call has just been told to load its detail, so only one that
        // existed before gets OnEventResume.
        if (shown && !created)
            if (auto* panel = go->Get<SpEventPanelBase>()) panel->OnEventResume();
    }
}
