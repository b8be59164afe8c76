#pragma once
// The accumulation list of an event (templates 2, 102 and 202, each with its row look).
#include <memory>

#include "events/panels/EventListPanel.h"

namespace engine {
class SceneObject;
}
class GameAccumulatedEvent;

class PanelAccumulatedEvent : public EventListPanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelAccumulatedEvent";
    static constexpr int TYPE_ACCUMULATED_1 = 0;
    static constexpr int TYPE_ACCUMULATED_2 = 1;
    static constexpr int TYPE_ACCUMULATED_3 = 2;
    static constexpr float kRowWidth = 540;
    static constexpr float kRowHeight = 160;
    static constexpr float kSubListHeight = 170;

    PanelAccumulatedEvent() : EventListPanel(ClaimFailure::MessageThenReload) {}
    void LoadEventData(std::shared_ptr<GameAccumulatedEvent> gameEvent, int typeAccumulate, bool isPopup);
    void CloseClick();
    // The row template of a look: 0, 1, and 2 for any other value.
    static int RowTemplateOf(int typeAccumulate);

    engine::Ref<engine::SceneObject> m_BgrPopup;
    std::shared_ptr<GameAccumulatedEvent> m_GameEvent;
    int m_TypeAccumulate = TYPE_ACCUMULATED_1;
};
