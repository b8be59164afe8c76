#pragma once
// The special events (list type 4) in a window of their own, dressed from the static special-event
// art: the event tabs, the programme's countdown and the open event's panel (store packs, the travel
// event or the special check-in). Scripts open it (ShowUp); no screen of the client does.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "events/GameEventInfo.h"
#include "frame/base/BasePopup.h"
#include "frame/timers/TimeStruct.h"

namespace engine {
class Image;
class SceneObject;
class Template;
class Text;
}  // namespace engine
class GameEventData;
class VerticalPoolGroup;

class PopupSpecialEvent : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupSpecialEvent";
    static constexpr int GET_LIST_EVENT = 8000;
    static constexpr int TAB_CLICK_EVENT = 8001;
    static constexpr int UPDATE_BONUS = 116;
    static constexpr int VERIFY_IAP = 123;

    static PopupSpecialEvent* ShowUp();
    // The popup in the scene, or null.
    static PopupSpecialEvent* Find();
    static void RegisterTemplates();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void InitTabEvent(const std::vector<std::shared_ptr<GameEventInfo>>& list);
    void TabEventClick(int eventId);
    void RefreshEvent();
    void FillInfoEvent(std::shared_ptr<GameEventData> data);

    engine::Ref<VerticalPoolGroup> m_GoScrollTabContent;
    int m_CurrentEventId = -1;
    engine::Ref<engine::Image> m_Bgr_0;
    engine::Ref<engine::Image> m_Bgr_1;
    engine::Ref<engine::Image> m_ImgTitle;
    engine::Ref<engine::Text> m_TitleEvent;
    engine::Ref<engine::Text> m_TimeCountDown;
    engine::Ref<engine::SceneObject> m_PanelContent;
    std::shared_ptr<const engine::Template> m_PrefabSpecialCheckin;
    std::shared_ptr<const engine::Template> m_PrefabTravel;
    std::shared_ptr<const engine::Template> m_PrefabSpecialPack;
    engine::Ref<engine::SceneObject> goPanelEvent;
    bool isRefresh = false;
    std::shared_ptr<GameEventInfo> eventInfo;
    std::vector<std::shared_ptr<GameEventInfo>> m_LstEventInfo;
    int templateId = 0;
    std::string urlEventDetail;
    TimeStruct timeRemain;

private:
    void OnListReply(const engine::Bytes* data);
    void OnDetailReply(const engine::Bytes* data);
    void ShowCountdown();
};
