#pragma once
// Keeps an anchored widget clear of the screen's cut-outs: when it starts, it moves the object's
// anchored position once by three quarters of the safe-area padding on the side(s) of its anchor.
#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/Ref.h"

enum class AnchorType {
    NONE = 0,
    TOP_LEFT = 1,
    TOP_RIGHT = 2,
    BOTTOM_LEFT = 3,
    BOTTOM_RIGHT = 4,
    LEFT = 5,
    RIGHT = 6,
    TOP = 7,
    BOTTOM = 8,
};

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
