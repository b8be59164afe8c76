#pragma once
// A stat-change label that rises or falls, fades and removes itself.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class HeroPointSlide : public engine::Behaviour {
public:
    void SetStringPoint(const std::string& text);
    // The end of the motion: the label goes.
    void AnimationDone();

    // The motion starts from wherever the screen placed the label, so it begins at Start.
    void Start() override;

    engine::Ref<engine::Text> m_TextPoint;
    // Units moved over the motion: positive rises, negative falls.
    float m_Move = 60;
    float m_Seconds = 1.2f;
};
