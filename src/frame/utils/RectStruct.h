#pragma once
// The six edges of a rectangle in its parent's frame, read from a rectangle transform's anchored
// position, size and pivot.
#include "engine/Transform.h"

struct RectStruct {
    float xRight = 0, xLeft = 0, xMiddle = 0, yTop = 0, yBottom = 0, yMiddle = 0;

    RectStruct() = default;
    // Implicit: a transform reads as its edges wherever a RectStruct is wanted.
    RectStruct(const engine::Transform& rt) {
        engine::Vec2 a = rt.anchoredPosition(), size = rt.rect().size(), pivot = rt.pivot();
        xRight = a.x + size.x * (1 - pivot.x);
        xLeft = a.x - size.x * pivot.x;
        xMiddle = (xRight + xLeft) / 2;
        yTop = a.y + size.y * (1 - pivot.y);
        yBottom = a.y - size.y * pivot.y;
        yMiddle = (yTop + yBottom) / 2;
    }
};
