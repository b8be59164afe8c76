#pragma once
// When it starts, stops drawing the image on its object; the object itself stays active.
#include "engine/Behaviour.h"

class AutoDisableImage : public engine::Behaviour {
public:
    void Start() override;
};
