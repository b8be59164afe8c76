#pragma once
// The lunar-new-year event: a popup of its own that lists its tabs through one web-service call, each
// tab loading its content from the event web API. Scripts open it (ShowUp); no screen of the client does.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/base/MonoEventHandler.h"
#include "frame/timers/TimeStruct.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The web-service ids of the lunar event. They lie outside 8000-9999: the handlers toast errors and show
// rewards themselves.
namespace DefineAllSeviceLunarEvent {
constexpr int SV_GET_LUNAR_EVENT = 6130;
constexpr int SV_GET_LUNAR_EVENT_TAB1 = 6131;
constexpr int SV_BUY_LUNAR_EVENT_BAG_TAB1 = 6132;
constexpr int SV_BUY_LUNAR_EVENT_SEND_REWARD = 6133;
constexpr int SV_CELL_TAB2_LUNAR = 6134;
constexpr int SV_PANEL_TAB2_LUNAR = 6135;
constexpr int SV_PANEL_TAB3_LUNAR = 6136;
constexpr int SV_GET_LUNAR_EVENT_TAB3 = 6137;
constexpr int SV_BUY_ITEM_LUNAR_EVENT = 6138;
constexpr int SV_GET_LUNAR_EVENT_TAB4 = 6139;
constexpr int SV_GET_LUNAR_EVENT_TAB2 = 6140;
}  // namespace DefineAllSeviceLunarEvent

// One entry of the tab list.
class DataTabLunarEvent {
public:
    int m_Id = 0;
    int m_Template = 0;
    std::string m_Image;
    std::string m_Name;
    TimeStruct m_TimeRemain;
    std::string m_UrlNext;
};

// Base of the lunar tabs: each receives every server reply while it exists.
class LunarEventDefineTab : public MonoEventHandler {
public:
    void Awake() override;
    virtual void GetDataTab(const DataTabLunarEvent& data) = 0;
    virtual void ParseData(const std::string& json) = 0;
    // Asks the tab's content.
    virtual void RequestData() = 0;
    // URL_BASE + data's URL with "{userId}" and "{eventId}" filled, sent under sevice.
    void RequestTab(int sevice, const DataTabLunarEvent& data);

    std::string URL_BASE;

protected:
    // The countdown text of a tab from its entry's time left.
    static void Countdown(DataTabLunarEvent& data, const engine::Ref<engine::Text>& text);
};

class LunarNewYearPopup : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/LunarNewYear/PopupLunarEvent";
    static constexpr const char* URL_LUNAR_EVENT = "/events/type/9/serverId/{serverId}/userId/{userId}";

    static LunarNewYearPopup* ShowUp();
    static void RegisterTemplates();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ShowTab(int indexTab);
    void BtnBackHome();

    std::vector<engine::Ref<LunarEventDefineTab>> m_GoListTab;
    std::vector<engine::Ref<engine::SceneObject>> m_GoListContent;
    int m_IndexTab = -1;
    // The animation each tab's figure loops ("Idle", the open one "Run").
    std::vector<std::string> m_FigureStates;

private:
    void DisableTab();
    void ParseListRankType(const std::string& json);
};
