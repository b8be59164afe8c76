#pragma once
// Scales a background image to the canvas once, when it starts: Fit covers the whole canvas, Fit2
// only grows the background until its first short side fits.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

class BackgroundScaler : public engine::Behaviour {
public:
    void Start() override;
    // s = max(W / w, H / h).
    void Fit();
    // s = W / w when w < W, else H / h when h < H, else 1; the scale is logged.
    void Fit2();

    // The canvas; the object named "Canvas" when unset.
    engine::Ref<engine::SceneObject> m_GoCanvas;
    bool everFit = false;
    // Its own rectangle, found when it starts.
    engine::Ref<engine::Transform> rectBgr;

private:
    // Its own size and the canvas's; false without a rectangle or for an empty one.
    bool ReadSizes(engine::Vec2& own, engine::Vec2& canvas) const;
};
