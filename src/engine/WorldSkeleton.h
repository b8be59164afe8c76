#pragma once
// A skeleton drawn in the world by a renderer (sorting layer and order, material). Set skeletonData,
// then Initialize(); one made with data (a template, a copy) initialises itself on Awake. Advances in
// phase 9 (see SkeletonPlayer); while disabled it is frozen and not drawn.
#include "engine/Renderer.h"
#include "engine/SkeletonPlayer.h"

namespace engine {

class WorldSkeleton : public Renderer, public SkeletonPlayer {
public:
    WorldSkeleton();
    WorldSkeleton(const WorldSkeleton& other);

    void Awake() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;
};

}  // namespace engine
