#pragma once
// The older event centre: tabs of web-served events, the selected event's detail shown in the panel of
// its template. Root of the scene "EventScene"; also opened over any screen by ShowYourself (scripts).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "events/GameEventInfo.h"
#include "frame/base/BaseScene.h"

namespace engine {
class AudioClip;
class CanvasSkeleton;
class SceneObject;
class Sprite;
}  // namespace engine
class GameEventData;
class ModelObject;
class VerticalPoolGroup;

class PopupGameEvents : public BaseScene {
public:
    static constexpr const char* kSceneName = "EventScene";
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupGameEvent";

    static constexpr int TYPE_LIMIT_EVENT = 1;
    static constexpr int TYPE_COOL_EVENT = 2;
    static constexpr int TYPE_MONTHLY_EVENT = 3;
    static constexpr int TYPE_SPECIAL_EVENT = 4;
    static constexpr int TYPE_7_DAYS_EVENT = 7;
    static constexpr int TYPE_LUNA_MOON_EVENT = 9;
    static constexpr int TYPE_SPECIAL_LOGIN_EVENT = 10;
    static constexpr int TYPE_SPECIAL_30_4_EVENT = 11;
    static constexpr int TYPE_EVENT_XMAX = 12;
    static constexpr int TYPE_SPECIAL_TAM_BAO = 13;

    // Fills a panel made from a template's stored template with a parsed detail. url is the detail URL the
    // host asked; refresh is true when the panel on show is refilled in place.
    using PanelLoader = std::function<void(engine::SceneObject* panel, std::shared_ptr<GameEventData> detail,
                                           const std::string& url, bool refresh)>;
    // One row of the template table: the panel kinds register theirs at start-up. A valid template without
    // a row requests its detail and shows nothing (with a log line).
    static void RegisterPanel(int templateId, std::string templatePath, PanelLoader load);
    // Fills one cell of the event tab list: the entry, whether it is the selected one, and the click
    // that selects it. The tab kind registers its cell template and fill at start-up.
    using TabCellFill = std::function<void(engine::SceneObject* cell, std::shared_ptr<GameEventInfo> entry,
                                           bool on, std::function<void(int)> click)>;
    static void RegisterTabCell(std::string templatePath, TabCellFill fill);
    // The panel of templateId under parent, filled with detail: the one in panel is reused when refresh
    // is set and it is still alive, else a new one is made from the row's template and kept in panel.
    // False when the template has no row.
    static bool ShowPanel(int templateId, engine::SceneObject* parent, engine::Ref<engine::SceneObject>& panel,
                          std::shared_ptr<GameEventData> detail, const std::string& url, bool refresh);
    // The stored template of the group panel, made under the content for a grouped selection.
    static constexpr const char* kGroupPanelPath = "Prefabs/GameEvent/PanelGroupEvent";
    // The fallback picture of event sprites.
    static constexpr const char* kSpriteFallback = "Images/Common/item_null";

    static int m_IdTab;
    static int m_IdTabEvent;

    static PopupGameEvents* ShowYourself();
    // The one host in the current scene, or null.
    static PopupGameEvents* Find();
    static void RegisterTemplates();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void TabClick(int tabId);
    void GetListEvent(int typeEvent);
    void InitTabEvent(const std::vector<std::shared_ptr<GameEventInfo>>& list);
    void TabEventClick(int eventId);
    void RefreshEvent();
    void FillInfoEvent(std::shared_ptr<GameEventData> detail);
    void BackButton();
    void ButtonCloseClick() {}
    void ButtonShopFeatherClick();
    std::vector<std::shared_ptr<GameEventInfo>> groupEvents() const;

    // Static helpers of the event panels. Paths named by the service are resource keys: unsafe ones are
    // refused with a log line and the fallback.
    static std::shared_ptr<engine::Sprite> LoadEventSprite(const std::string& path);
    static void LoadEventSkeleton(engine::CanvasSkeleton* skeletonGraphic, const std::string& path);
    static std::shared_ptr<engine::AudioClip> LoadEventAudioClip(const std::string& path);
    static bool IsEventTemplateValid(int templateId);
    static std::string GetPathIconMaterial(const std::shared_ptr<ModelObject>& item);

    engine::Ref<VerticalPoolGroup> m_GoScrollTabContent;
    int m_CurrentEventId = -1;
    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::SceneObject> m_TabGroup;
    std::vector<std::shared_ptr<GameEventInfo>> m_LstEventInfo;
    int templateId = 0;
    int currTypeEvent = 0;
    std::string urlEventDetail;
    std::shared_ptr<GameEventInfo> eventInfo;
    engine::Ref<engine::SceneObject> goPanelEvent;
    int currTab = -1;
    bool isRefresh = false;

private:
    void OnListReply(const engine::Bytes* data);
    void OnDetailReply(const engine::Bytes* data);
    void MarkTabCells();
    void DestroyPanels();
    void ShowGroup(const GameEventInfo& entry);
    std::shared_ptr<GameEventInfo> FindEntry(int eventId) const;
};
