// Skeleton data loaders of Utils.
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SkeletonData.h"
#include "engine/WorldSkeleton.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/EquipSystem.h"
#include "state/cells/ItemGemUI.h"

namespace Utils {

namespace {

// Animation names by hero quality 1..7 and by faction 1..6.
constexpr const char* kRankAnimations[] = {"D", "C", "B", "A", "S", "SS", "SSS"};
// Used for any quality outside 1 to 7, so 0 and 8 both show "SSS".
constexpr const char* kRankFallback = "SSS";
constexpr const char* kFactionAnimations[] = {"3", "6", "5", "4", "1", "2"};
// The same name as faction 3, used for any value outside 1 to 6.
constexpr const char* kFactionFallback = "5";

template <size_t N>
const char* Pick(const char* const (&names)[N], int oneBased, const char* fallback) {
    // Game values count from 1 and the array from 0: quality 5 reads index 4, "S". The range is
    // tested before the index is used, and N comes from the array, so a longer table widens the
    // range by itself.
    return oneBased >= 1 && oneBased <= static_cast<int>(N) ? names[oneBased - 1] : fallback;
}

// Shared by UI and world skeletons. The data is set before Initialize, so the player is
// initialised with the new asset.
void LoadInto(engine::SkeletonPlayer& player, const std::string& pathSkeletonData) {
    player.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(pathSkeletonData));
    player.Initialize();
}

}  // namespace

void LoadSpineSkeletonCanvas(engine::CanvasSkeleton* ani, const std::string& asset,
                             const std::string& animation, bool loop) {
    if (!ani) return;
    LoadInto(*ani, asset + "_SkeletonData");
    // A blank name, including one of white space only, leaves the skeleton loaded with no
    // animation chosen.
    if (IsStringEmpty(animation)) return;
    ani->SetStartingAnimation(animation);
    ani->SetStartingLoop(loop);
    // LoadInto has already initialised the skeleton, so the animation is also put on track 0
    // directly. Without a state only this step is skipped; the starting values stay set.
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
    // Clearing comes first; done after the assignments below, it could undo them.
    equipSystem->Clear();
    // Class 3 with pose 2 gives "_PackCat/Cat/3/Body_3_2", to which each asset adds its own
    // ending.
    const std::string path = "_PackCat/Cat/" + std::to_string(typeClass) + "/Body_" +
                             std::to_string(typeClass) + "_" + std::to_string(poseId);
    // Only the two assets are assigned here; unlike LoadInto, this method makes no Initialize
    // call.
    equipSystem->skeletonDataAsset = engine::Resources::Load<engine::SkeletonData>(path + "_SkeletonData");
    equipSystem->sourceMaterial = engine::Resources::Load<engine::Material>(path + "_Material");
}

std::string SpineRankHeroAnimation(int heroQuality) {
    return Pick(kRankAnimations, heroQuality, kRankFallback);
}

std::string SpineFactionAnimation(HeroFaction faction) {
    // The cast relies on the enum's numbers following the table order: value 2 reads the second
    // entry, "6".
    return Pick(kFactionAnimations, static_cast<int>(faction), kFactionFallback);
}

void LoadSpineRankHero(SpineObject* spine, int heroQuality) {
    if (spine) spine->PlayAnimationLoop(SpineRankHeroAnimation(heroQuality));
}

void LoadSpineFaction(SpineObject* spine, HeroFaction faction) {
    if (spine) spine->PlayAnimationLoop(SpineFactionAnimation(faction));
}

void LoadGemSpine(SpineObject* spineObject, int setType) {
    // The name table for gem sets lives in ItemGemUI, so changes to those names belong there.
    if (spineObject) spineObject->PlayAnimationLoop(ItemGemUI::GemSpineAnimation(setType));
}

}  // namespace Utils
