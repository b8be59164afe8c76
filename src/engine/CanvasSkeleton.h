#pragma once
// A skeleton drawn on a canvas. Set skeletonData (and material), then Initialize(); one made with data
// (a template, a copy) initialises itself on Awake. Advances in phase 9 (see SkeletonPlayer); while
// disabled it is frozen and not drawn.
#include "engine/Graphic.h"
#include "engine/SkeletonPlayer.h"

namespace engine {

class CanvasSkeleton : public Graphic, public SkeletonPlayer {
public:
    CanvasSkeleton();
    CanvasSkeleton(const CanvasSkeleton& other);

    void Awake() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;
};

}  // namespace engine
