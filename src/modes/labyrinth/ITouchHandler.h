#pragma once
// Receiver of the pointer events a touch processor turns into canvas or world points.
#include "engine/Types.h"

class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;
    virtual void OnClick(engine::Vec2 point) = 0;
    virtual void OnPointerDown(engine::Vec2 point) = 0;
    virtual void OnEndDrag(engine::Vec2 point, float durationSwipe) = 0;
    virtual void OnDrag(engine::Vec2 point) = 0;
    virtual void OnBeginDrag(engine::Vec2 point) = 0;
};
