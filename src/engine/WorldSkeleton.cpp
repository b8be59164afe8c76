/*
 * Joins Renderer and SkeletonPlayer in one component; a copy hands the player base itself, not the
 * source, as its Behaviour.
 */
#include "engine/WorldSkeleton.h"

namespace engine {

WorldSkeleton::WorldSkeleton() : SkeletonPlayer(static_cast<Behaviour&>(*this)) {}

WorldSkeleton::WorldSkeleton(const WorldSkeleton& other) : Renderer(other), SkeletonPlayer(other, *this) {}

void WorldSkeleton::Awake() { InitializeOnAwake(); }

std::unique_ptr<Component> WorldSkeleton::Clone(CloneMap&) const {
    return std::make_unique<WorldSkeleton>(*this);
}

}  // namespace engine
