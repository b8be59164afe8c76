#pragma once
// The seven-day programme: day tabs from list 7, the mission tabs of the chosen day (lists 71-77), and
// the open mission tab's missions (template 15) or discount offer (template 7). Scripts open it
// (ShowUp); no screen of the client does.
//
// m_PositonTarget is the client-wide go-to target a mission's "goto:" action sets; the screen it leads to
// reads it to point at the right button, then sets it back to NONE.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "events/GameEventInfo.h"
#include "frame/base/BasePopup.h"
#include "frame/timers/TimeStruct.h"
#include "items/DropPositionType.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HorizontalPoolGroup;
class MissionItem;
class PanelDiscount7Days;
class VerticalPoolGroup;

class Popup7Days : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/SpecialEvent/Popup7DaysEvent";
    static constexpr int GET_LIST_EVENT = 8000;
    static constexpr int GET_REWARD = 8002;
    static constexpr int GET_LIST_TAB_MISSION = 8009;
    static constexpr int GET_DETAIL_MISSION = 8010;

    static DropPositionType m_PositonTarget;

    static Popup7Days* ShowUp();
    static void RegisterTemplates();

    void Awake() override;
    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void InitPool();
    void ItemDayClick();
    void ItemTabMissionClick();
    // Follows a "goto:N" action: N must be a positive decimal number; anything else does nothing.
    void MissionGotoClick(const std::string& url);

    engine::Ref<HorizontalPoolGroup> m_PoolDay;
    engine::Ref<VerticalPoolGroup> m_PoolTabMission;
    engine::Ref<VerticalPoolGroup> m_PoolMission;
    engine::Ref<engine::Text> m_TimeCountDown;
    engine::Ref<PanelDiscount7Days> m_PanelDiscount;
    engine::Ref<engine::SceneObject> m_PanelMission;
    engine::Ref<engine::SceneObject> m_PanelDiscountHolder;

    std::vector<std::shared_ptr<GameEventInfo>> m_LstEventInfo;
    std::vector<std::shared_ptr<GameEventInfo>> m_LstTabMission;
    int m_CurrDay = 1;
    int m_CurrIndexTab = -1;
    int m_CurrIdTab = -1;
    int m_TempId = -1;
    TimeStruct timeRemain;
    // The detail URL asked last: only its reply fills the views.
    std::string m_UrlDetail;

private:
    void OnListReply(const engine::Bytes* data);
    void OnTabMissionReply(const engine::Bytes* data);
    void OnDetailReply(const engine::Bytes* data);
    void MissionAction(const MissionItem& mission);
    void ShowCountdown();
};
