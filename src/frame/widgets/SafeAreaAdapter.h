#pragma once
// Keeps an anchored widget clear of the screen's cut-outs: when it starts, it moves the object's
// anchored position once by three quarters of the safe-area padding on the side(s) of its anchor.
#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/Ref.h"
#include "frame/widgets/AnchorType.h"

class SafeAreaAdapter : public engine::Behaviour {
public:
    // Share of the padding applied.
    static constexpr float PADDING_FACTOR = 0.75f;

    void Start() override;
    // Without a canvas (the top canvas when unset), a rectangle or an anchor, nothing moves.
    void DoIt();

    engine::Ref<engine::Canvas> m_Canvas;
    AnchorType m_AnchorType = AnchorType::NONE;
};
