#pragma once
// A marker of the play field's map grid; no behaviour.
#include <memory>

#include "engine/Behaviour.h"

class MapGameSaveDog : public engine::Behaviour {
public:
    std::unique_ptr<Component> Clone(engine::CloneMap&) const override {
        return std::make_unique<MapGameSaveDog>(*this);
    }
};
