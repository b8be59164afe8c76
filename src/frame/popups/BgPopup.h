#pragma once
// When it starts, makes its parent's rectangle fill the parent's own parent: corner offsets (0, 0),
// local position (0, 0, 0) and local scale (1, 1, 1).
#include "engine/Behaviour.h"

class BgPopup : public engine::Behaviour {
public:
    void Start() override;
};
