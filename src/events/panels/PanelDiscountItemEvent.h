#pragma once
// The discount list of an event (template 7): a row's purchase sent with 8002.
#include <memory>

#include "events/panels/EventListPanel.h"

class GameDiscountItemEvent;

class PanelDiscountItemEvent : public EventListPanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelDiscountItemEvent";

    PanelDiscountItemEvent() : EventListPanel(ClaimFailure::ToastThenReload) {}
    void LoadEventData(std::shared_ptr<GameDiscountItemEvent> gameEvent, bool isFresh);

    std::shared_ptr<GameDiscountItemEvent> m_GameEvent;
};
