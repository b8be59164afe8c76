#pragma once
// Several events of one group behind a row of sub-tabs; the selected member's panel is shown under
// m_GoContent. Only the detail reply to the URL asked last is taken.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
}
class GameEventData;
class GameEventInfo;
class HorizontalPoolGroup;
class PopupGameEvents;

class PanelGroupEvent : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelGroupEvent";
    // The templates a group shows; any other member shows nothing.
    static bool ShownInGroup(int templateId);

    void InitGroup(const std::vector<GameEventInfo>& lstGroup, PopupGameEvents* gameEvents);
    void TabSubClick(int eventId);
    void RefreshEvent(int eventId);
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<HorizontalPoolGroup> tabSub;
    engine::Ref<engine::SceneObject> m_GoContent;
    int m_CurrentEventId = -1;
    std::vector<std::shared_ptr<GameEventInfo>> m_LstEventInfo;
    engine::Ref<engine::SceneObject> goPanelEvent;
    bool isRefresh = false;
    engine::Ref<PopupGameEvents> popupGameEvents;
    int templateId = 0;
    std::shared_ptr<GameEventInfo> eventInfo;
    std::string urlEventDetail;

private:
    void OnDetailReply(const engine::Bytes* data);
    void ShowDetail(std::shared_ptr<GameEventData> detail);
};
