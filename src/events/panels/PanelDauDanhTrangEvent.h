#pragma once
// The two-track step-reward panel (template 17): the second reward of each row unlocks once the
// store pack is bought. After a purchase it asks for its rewards (116) one second later, then every
// two seconds, until the first 116 arrives or 60 s have passed.
#include <memory>

#include "engine/Ref.h"
#include "events/panels/EventListPanel.h"
#include "shop/store/RewardPushPoll.h"

namespace engine {
class SceneObject;
}
class GameDauDanhTrangEvent;

class PanelDauDanhTrangEvent : public EventListPanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelDauDanhTrangEvent";

    PanelDauDanhTrangEvent() : EventListPanel(ClaimFailure::NoClaims) {}
    void LoadEventData(std::shared_ptr<GameDauDanhTrangEvent> gameEvent, bool isFresh);
    void BuyClickCB();
    void StartUpdateBonus();
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::SceneObject> m_ButtonBuy;
    std::shared_ptr<GameDauDanhTrangEvent> m_GameEvent;
    bool checkBuy = false;
    RewardPushPoll m_Poll;
};
