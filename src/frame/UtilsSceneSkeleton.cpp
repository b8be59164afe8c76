// Skeleton data loaders of Utils.
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SkeletonData.h"
#include "engine/WorldSkeleton.h"
#include "frame/Utils.h"
#include "frame/UtilsScene.h"
#include "heroes/EquipSystem.h"

namespace Utils {

namespace {

// The data is set before Initialize so that the player is built from the new skeleton rather than
// the previous one.
void LoadInto(engine::SkeletonPlayer& player, const std::string& pathSkeletonData) {
    player.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(pathSkeletonData));
    player.Initialize();
}

}  // namespace

void LoadSpineSkeletonCanvas(engine::CanvasSkeleton* ani, const std::string& asset,
                             const std::string& animation, bool loop) {
    if (!ani) return;
    // The asset name comes without its suffix here, unlike in the two loaders below, which take
    // the complete path.
    LoadInto(*ani, asset + "_SkeletonData");
    // Without an animation name the skeleton is still loaded, but the starting animation and loop
    // flag stay as they were.
    if (IsStringEmpty(animation)) return;
    ani->SetStartingAnimation(animation);
    ani->SetStartingLoop(loop);
    // The player is already initialised by now, so the animation is also started directly on track
    // 0 of the running state, if there is one.
    if (engine::AnimationState* state = ani->state()) state->SetAnimation(0, animation, loop);
}

void LoadSpineSkeletonGraphic(engine::CanvasSkeleton* ani, const std::string& pathSkeletonData) {
    if (ani) LoadInto(*ani, pathSkeletonData);
}

void LoadSpineSkeleton(engine::WorldSkeleton* ani, const std::string& pathSkeletonData) {
    if (ani) LoadInto(*ani, pathSkeletonData);
}

void LoadSpineCatForEquipSystem(EquipSystem* equipSystem, int typeClass, int poseId) {
    if (!equipSystem) return;
    equipSystem->Clear();
    // Class 2 with pose 1 gives "_PackCat/Cat/2/Body_2_1", to which the skeleton and material
    // suffixes are added.
    const std::string path = "_PackCat/Cat/" + std::to_string(typeClass) + "/Body_" + std::to_string(typeClass) +
                             "_" + std::to_string(poseId);
    equipSystem->skeletonDataAsset = engine::Resources::Load<engine::SkeletonData>(path + "_SkeletonData");
    equipSystem->sourceMaterial = engine::Resources::Load<engine::Material>(path + "_Material");
}

}  // namespace Utils
