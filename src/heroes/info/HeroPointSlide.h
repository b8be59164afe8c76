#pragma once
// A stat-change label that rises or falls, fades and removes itself.
#include <string>

#include "engine/Behaviour.h"

class HeroPointSlide : public engine::Behaviour {
public:
    void SetStringPoint(const std::string& text);
};
