/*
 * Ties a skeleton player to the canvas graphic it belongs to.
 */
#include "engine/CanvasSkeleton.h"

namespace engine {

CanvasSkeleton::CanvasSkeleton() : SkeletonPlayer(static_cast<Behaviour&>(*this)) {}

// The copied player is bound to this component, not to the source's.
CanvasSkeleton::CanvasSkeleton(const CanvasSkeleton& other) : Graphic(other), SkeletonPlayer(other, *this) {}

void CanvasSkeleton::Awake() { InitializeOnAwake(); }

std::unique_ptr<Component> CanvasSkeleton::Clone(CloneMap&) const {
    return std::make_unique<CanvasSkeleton>(*this);
}

}  // namespace engine
