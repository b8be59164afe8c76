/*
 * Loads the list of lunar events and spreads it over the popup's tabs. Start requests the list,
 * ProcessKEvent passes the reply to ParseListRankType, and that gives the tabs their data by
 * position and opens the first one. Tabs share a base that builds their request URLs and counts
 * down their remaining time.
 */
#include "events/lunar/LunarNewYearPopup.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/HttpEventLoader.h"
#include "events/LibEvent.h"
#include "frame/gates/Teleport.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {


// Null data reads as an empty string, so callers need no test of their own.
std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }

void Send(int service, const std::string& url) {
    const auto& sender = GameContext::GetIntance().dataSender;
    NetworkController* net = sender ? sender->m_NetworkController.get() : nullptr;
    // Without a network controller or a URL the request is dropped silently, and no reply follows.
    if (net && !url.empty()) net->SendHttpRequest(service, url);
}

}  // namespace

// ---- The tab base

void LunarEventDefineTab::Awake() {
    MonoEventHandler::Awake();
    // RequestTab resolves a tab's relative URL against this base.
    URL_BASE = HttpEventLoader::URL_BASE;
}

void LunarEventDefineTab::RequestTab(int sevice, const DataTabLunarEvent& data) {
    // A tab that was given no data has no URL and requests nothing.
    if (data.m_UrlNext.empty()) return;
    std::string url = HttpEventLoader::ResolveUrl(URL_BASE, data.m_UrlNext);
    if (url.empty()) return;
    // Only these two: the tab's URL names nothing else.
    HttpEventLoader::FillPlaceholders(url, {{"{userId}", std::to_string(GameContext::GetIntance().m_UserId)},
                                            {"{eventId}", std::to_string(data.m_Id)}});
    Send(sevice, url);
}

void LunarEventDefineTab::Countdown(DataTabLunarEvent& data, const engine::Ref<engine::Text>& text) {
    if (!text) return;
    if (data.m_TimeRemain <= 0) {
        text->SetText("00:00:00");
        return;
    }
    // Nothing is redrawn or subtracted until at least one unit has passed, so this can be called
    // every frame.
    const int64_t pass = Timer::calculatingTimePass(data.m_TimeRemain.timeNow);
    if (pass < 1) return;
    // Written back into the caller's data, which carries the countdown from call to call: 10 left
    // and 3 passed stores 7. When nothing is left the text stays at zero.
    data.m_TimeRemain = data.m_TimeRemain - pass;
    text->SetText(data.m_TimeRemain <= 0 ? "00:00:00"
                                         : Timer::calculatingTimeDisplay(data.m_TimeRemain.time, "hh/mm/ss", "", "", ""));
}

// ---- The popup

LunarNewYearPopup* LunarNewYearPopup::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    return go ? go->Get<LunarNewYearPopup>() : nullptr;
}

void LunarNewYearPopup::Start() {
    BasePopup::Start();
    // Comes before the request so that no tab content shows while the list is on its way.
    DisableTab();
    // The path starts with a separator: a root that ends with one would double it.
    std::string path = URL_LUNAR_EVENT;
    const std::string root = LibEvent::URL_BASE();
    if (!root.empty() && root.back() == '/') path.erase(0, 1);
    Send(DefineAllSeviceLunarEvent::SV_GET_LUNAR_EVENT, LibEvent::ConvertUrlAllEvents(path, "", "", "", "", "", ""));
}

void LunarNewYearPopup::DisableTab() {
    for (const auto& content : m_GoListContent)
        if (content) content->SetActive(false);
    // Gives the states the same length as the tab list; ShowTab depends on that when it writes by
    // tab index.
    m_FigureStates.assign(m_GoListTab.size(), "Idle");
}

void LunarNewYearPopup::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DefineAllSeviceLunarEvent::SV_GET_LUNAR_EVENT) ParseListRankType(Body(data));
}

void LunarNewYearPopup::ParseListRankType(const std::string& json) {
    const nlohmann::json reply = engine::ReadJson(json);
    const nlohmann::json* list = EventJsonReader::Array(reply, "eventList");
    // Leaves the tabs as they are when the reply has no eventList array.
    if (!list) {
        engine::Debug::LogWarning("---- Lunar event list without tabs");
        return;
    }
    std::vector<DataTabLunarEvent> tabs;
    for (const nlohmann::json& entry : *list) {
        DataTabLunarEvent tab;
        tab.m_Id = EventJsonReader::Int(entry, "id");
        tab.m_Template = EventJsonReader::Int(entry, "template");
        tab.m_Image = EventJsonReader::Text(entry, "image");
        tab.m_Name = EventJsonReader::Text(entry, "name");
        tab.m_TimeRemain = TimeStruct(EventJsonReader::Long(entry, "timeRemain"));
        tab.m_UrlNext = EventJsonReader::Text(entry, "urlNext");
        tabs.push_back(std::move(tab));
    }
    // Tabs the list does not name stay empty.
    auto give = [&](size_t i) {
        // Entries and tabs are paired by index and either side may be longer: with 3 entries and 5
        // tabs the last two get nothing, with 5 entries and 3 tabs the last two entries are
        // dropped.
        if (i < tabs.size() && i < m_GoListTab.size() && m_GoListTab[i]) m_GoListTab[i]->GetDataTab(tabs[i]);
    };
    // The first tab needs its data before ShowTab, which at once asks it to request its content.
    // The others only store theirs until they are opened.
    give(0);
    ShowTab(0);
    for (size_t i = 1; i < m_GoListTab.size(); ++i) give(i);
}

void LunarNewYearPopup::ShowTab(int indexTab) {
    // Checked before anything is hidden, so a bad index or a click on the open tab leaves the
    // popup unchanged and sends no second request.
    if (indexTab == m_IndexTab || indexTab < 0 || indexTab >= static_cast<int>(m_GoListTab.size()) ||
        !m_GoListTab[indexTab])
        return;
    DisableTab();
    m_FigureStates[indexTab] = "Run";
    m_IndexTab = indexTab;
    if (m_GoListTab[indexTab]) m_GoListTab[indexTab]->RequestData();
}

void LunarNewYearPopup::BtnBackHome() { TeleportEx::Teleport::To(TeleportEx::GateWayID::Home2Scene); }
