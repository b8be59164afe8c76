#pragma once
// A side or corner of the screen a widget is anchored to (the slide-in direction of
// STranslateController, the inset side of the safe-area adapter).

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
