#pragma once
// The area behind the team cells of the older line-up editor: a team released on it, outside every
// cell, runs OnDropEvent.
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

class DropOutArea : public engine::Behaviour, public engine::DropReceiver {
public:
    void OnDrop(const engine::PointerEvent& e) override;

    engine::Event<> OnDropEvent;
};
