/*
 * Compares the background's own rectangle with the canvas and applies one factor to x and y, so
 * proportions are kept. Start picks the method by everFit.
 */
#include "frame/widgets/BackgroundScaler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Debug.h"
#include "frame/base/CanvasHelper.h"

void BackgroundScaler::Start() {
    if (transform()->IsRect()) rectBgr = engine::Ref<engine::Transform>(transform());
    if (everFit) {
        Fit();
    } else {
        Fit2();
    }
}

bool BackgroundScaler::ReadSizes(engine::Vec2& own, engine::Vec2& canvas) const {
    if (!rectBgr) return false;
    own = rectBgr->rect().size();
    canvas = CanvasHelper::GetCanvasSize(m_GoCanvas.get());
    // Both sizes are divisors in the fits, so zero is refused here.
    return own.x > 0 && own.y > 0;
}

void BackgroundScaler::Fit() {
    engine::Vec2 own, canvas;
    if (!ReadSizes(own, canvas)) return;
    // A 1000x1000 background on a 1080x1920 canvas gives max(1.08, 1.92) = 1.92.
    const float s = std::max(canvas.x / own.x, canvas.y / own.y);
    rectBgr->SetLocalScale({s, s, 1});
}

void BackgroundScaler::Fit2() {
    engine::Vec2 own, canvas;
    if (!ReadSizes(own, canvas)) return;
    float s = 1;
    // Height counts only when the width already fits: 1000x1000 on 1080x1920 gives 1.08.
    if (own.x < canvas.x) {
        s = canvas.x / own.x;
    } else if (own.y < canvas.y) {
        s = canvas.y / own.y;
    }
    engine::Debug::Log(fmt::format("{}", s));
    rectBgr->SetLocalScale({s, s, 1});
}
