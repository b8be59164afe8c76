#pragma once
// Fades its object while the pointer is over it: enter gives Fade(value), exit gives Fade(1).
#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"

class FadeUI : public engine::Behaviour,
               public engine::PointerEnterReceiver,
               public engine::PointerExitReceiver {
public:
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
    virtual void Fade(float value) = 0;

    // What Fade is given while the pointer is over the object.
    float value = 1;
};
