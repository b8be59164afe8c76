#pragma once
// The login-reward list of an event (template 6): one row a day, a row's claim sent with 8002.
#include <memory>

#include "events/panels/EventListPanel.h"

class Game7DaysLoginEvent;

class Panel7DaysLoginEvent : public EventListPanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/Panel7DaysLoginEvent";

    Panel7DaysLoginEvent() : EventListPanel(ClaimFailure::ToastOnly) {}
    void LoadEventData(std::shared_ptr<Game7DaysLoginEvent> gameEvent, bool isFresh);

    std::shared_ptr<Game7DaysLoginEvent> m_GameEvent;
};
