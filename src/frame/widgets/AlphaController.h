#pragma once
// Fades a set of graphics (images and texts) together: each keeps its colour and takes the alpha.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Ref.h"

namespace engine {
class Graphic;
}

class AlphaController : public engine::Behaviour {
public:
    // Set in the template.
    std::vector<engine::Ref<engine::Graphic>> m_ListGraphic;

    // Every graphic takes alpha aValue at once.
    void SetAlpha(float aValue);
    // A value tween from aFrom to aTo on game time, applied to every graphic on each step. It does not
    // jump to aFrom itself: call SetAlpha(aFrom) first where that matters.
    void MakeAlpha(float aFrom, float aTo, float duration, engine::Ease ease);
    void ValueAphaUpdate(float value);

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
};
