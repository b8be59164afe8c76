#pragma once
// A button of the battle test scenes that leads to the balancing tool through its gateway.
#include "engine/Behaviour.h"

class ButtonGoBattleTest : public engine::Behaviour {
public:
    void Awake() override;
    void OnClick();
};
