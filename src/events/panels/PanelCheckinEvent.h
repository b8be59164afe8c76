#pragma once
// The daily check-in popup: it finds the check-in event (template 106) in the cool-events list (kept
// 600 s in the cache), loads its detail, focuses the day to claim and claims it with 8002. It takes
// only replies it is waiting for, and of its detail requests only the last one's.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "events/GameEventInfo.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Button;
}
class BoxGameEventInfo;
class GameCheckinEvent;
class GridPoolGroup;

class PanelCheckinEvent : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupCheckin";
    static constexpr int POPUP_CHECK_IN_LIST_EVENT = 3;
    static constexpr float kListCacheSeconds = 600;
    static constexpr int kCheckinNotifyId = 13;
    static constexpr int kListType = 2;

    static PanelCheckinEvent* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void CheckinClick();
    void CloseClick();
    // The row to show first: the first claimable, else the first counting down, else 0.
    static int FocusRow(const GameCheckinEvent& gameEvent);

    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<GridPoolGroup> m_PoolGroup;
    // The close button the hub's tutorial points at.
    engine::Ref<engine::Button> m_BtnCloseTutorial;
    bool m_InitPool = false;
    std::shared_ptr<GameCheckinEvent> m_GameEvent;
    GameEventInfo eventChekinInfo;
    bool m_HasCheckinEvent = false;
    std::string urlEventDetail;

private:
    void RequestList();
    void ProcessListText(const std::string& text);
    void RequestDetail();
    void LoadEvent(std::shared_ptr<GameCheckinEvent> gameEvent);
    // Outstanding requests: a reply of that id is taken only while one is awaited, so the lists,
    // details and claims of an event centre open beside the popup pass it by.
    int m_PendingList = 0;
    int m_PendingDetail = 0;
    int m_PendingClaim = 0;
};
