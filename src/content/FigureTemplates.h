#pragma once
// The stored figure templates the hero and pet screens and the battle instantiate by key, one for each
// figure whose art is shipped under the resources folder:
// - "_PackHeroes/Heroes<g>/<k>/<k>" for each "_PackHeroes/Heroes<g>/<k>/Hero_<k>_SkeletonData": an
//   animated hero figure. Its animator plays one clip for each animation of the skeleton, of the
//   animation's length (idle and the two run loops loop, the others play once, the first clip is idle);
//   its skeleton shows the hero's art, posed by the clip the animator plays.
// - "_Pack/PetKestrow/Pet<s>" for each "_Pack/Monster/Ship<s>/Pet_<s>_SkeletonData": a pet figure, the
//   pet's skeleton on a canvas looping its idle.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class AnimatorController;
class CanvasSkeleton;
class SkeletonData;
class WorldSkeleton;
}  // namespace engine

// The drawing of an animated hero figure: its skeleton as a canvas graphic when the figure stands under
// a canvas, as a world renderer elsewhere, playing the animation of the animator's clip.
class FigurePose : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::CanvasSkeleton> m_CanvasSkeleton;
    engine::Ref<engine::WorldSkeleton> m_WorldSkeleton;

    void Awake() override;
    void LateUpdate() override;

private:
    std::string m_Clip;  // the clip the skeleton was last given
    float m_Played = 0;  // the animator's normalised time then: less later means the clip restarted
};

namespace FigureTemplates {

constexpr const char* kHeroRoot = "_PackHeroes";
constexpr const char* kPetFigureRoot = "_Pack/PetKestrow/Pet";
constexpr const char* kPetArtRoot = "_Pack/Monster/Ship";

// Registers a template for every hero and pet figure shipped under resourcesDir (the "resources"
// folder of the data folder).
void RegisterShipped(const std::string& resourcesDir);
// The template of the hero figure whose art is in folder ("_PackHeroes/Heroes1/3"), named by key.
void RegisterHeroFigure(const std::string& folder, const std::string& key);
// The template of the pet figure of art id artId.
void RegisterPetFigure(int artId);
// A clip for each animation of the skeleton, of its length; idle first.
std::shared_ptr<engine::AnimatorController> ClipsOf(const engine::SkeletonData& data, std::string name);

}  // namespace FigureTemplates
