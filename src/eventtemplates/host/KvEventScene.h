#pragma once
// The newer event host: three tabs (week, month, cool) of web-served events, a recycling list of their
// headline buttons and a detail area holding the panel of the selected event's template. Loaded as
// "KvEventSCene" and as "KvEventScene"; callers may set the tab (ResumeTabId) and the event
// (ResumeEventId) to open first.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
}  // namespace engine
class ActionRepeatTimer;
class KvEventHeadlineInfo;
class TabManager;
class VerticalPoolGroup;

class KvEventScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "KvEventSCene";
    static constexpr const char* kSceneNameAlias = "KvEventScene";
    static constexpr const char* kLayoutPath = "Prefabs/KvEvent/KvEventScene";
    static constexpr const char* kPanelFolder = "Prefabs/KvEvent/";

    static constexpr int TAB_EVENT_WEEK = 0;
    static constexpr int TAB_EVENT_MONTH = 1;
    static constexpr int TAB_EVENT_COOL = 2;
    // The list type asked for a tab outside 0..2.
    static constexpr int kListTypeOther = 11;
    // Listed by the service but never shown by this host.
    static constexpr int kTemplateHidden = 106;

    // The tab to open at the next start and the event to select when a list holds it; -1: none. Both
    // live for the run (reset by the engine shutdown).
    static int ResumeTabId;
    static int ResumeEventId;

    // The scene's block of web-service ids, taken the first time the class is used in a run.
    static int SV_ID_STARTER();
    static int SV_GET_LIST_EVENTS() { return SV_ID_STARTER() + 1; }

    static void RegisterScene();

    // The list type of a tab: 0 -> 1, 1 -> 3, 2 -> 2, anything else 11.
    static int ListTypeOfTab(int tabId);
    // The panel template of a template id ("Prefabs/KvEvent/" and the panel class); empty for an id
    // without a panel.
    static std::string GetPrefabEventDetail(int templateId);
    static bool IsTabIdValid(int tabId) { return static_cast<unsigned>(tabId) < 3u; }

    KvEventScene();
    ~KvEventScene() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;

    void OnTabEventClick(int tabId);
    void OnButtonEventClick(int eventIdSelected);
    void LoadEventDetail(KvEventHeadlineInfo* eventHeadlineInfo);
    void ButtonShopFeatherClick();
    void ButtonBackClick();

    engine::Ref<TabManager> m_TabMng;
    engine::Ref<engine::SceneObject> m_TfEventDetail;
    engine::Ref<VerticalPoolGroup> m_PoolEventHeadline;
    std::unique_ptr<ActionRepeatTimer> m_ActionCountdownTimeEvent;
    // The listed events in reply order; the cells and the open panel point at these records.
    std::vector<std::shared_ptr<KvEventHeadlineInfo>> _lstEventHeadlineInfo;
    // The record of the open panel, kept while the panel lives even when a later list replaced it.
    std::shared_ptr<KvEventHeadlineInfo> m_PanelHeadline;
    // The list URL asked last: only its reply is shown.
    std::string m_UrlListAsked;

private:
    void OnListReply(const engine::Bytes* data);
    void BindCells();
};
