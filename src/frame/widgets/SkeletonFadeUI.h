#pragma once
// Fades a canvas skeleton under the pointer: only the skeleton tint's opacity changes.
#include "engine/CanvasSkeleton.h"
#include "engine/Ref.h"
#include "frame/widgets/FadeUI.h"

class SkeletonFadeUI : public FadeUI {
public:
    // Tints the skeleton (1, 1, 1, value); nothing without a built skeleton.
    void Fade(float value) override;

    engine::Ref<engine::CanvasSkeleton> m_skeleton;
};
