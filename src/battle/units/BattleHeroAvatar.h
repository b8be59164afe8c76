#pragma once
// Dresses a common cat skeleton from a hero's genes: one coloured sprite per layer group of each part,
// handed part by part to the equip system, which repacks the skin at the end. The work is spread over
// frames (the body one layer group a frame, every other part in a frame of its own) so a replay does
// not stall while a cat is dressed.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasSkeleton;
class Sprite;
class WorldSkeleton;
}  // namespace engine
class EquipSystem;
class HeroBattleInfo;
class PartCat;

class BattleHeroAvatar : public engine::Behaviour {
public:
    engine::Ref<EquipSystem> equipSystem;
    // Copies of the gene records; none for an id the part table lacks.
    std::shared_ptr<const PartCat> genEar, genHat, genMouth, genTail, genEye, genWeapon;
    int bodyColor = -1;
    int shirtID = -1;
    int faction = 0;
    int maxShirt = 4;
    bool isStarted = false;
    engine::Ref<engine::CanvasSkeleton> m_SkeletonLoading;
    bool isMixGen = false;

    void Awake() override;
    void Start() override;

    // The equip system dresses this skeleton, from the skeleton renderer's material.
    void SetGen(engine::WorldSkeleton& skeleton, const HeroBattleInfo& heroInfo);
    void SetGen(engine::CanvasSkeleton& skeleton, const HeroBattleInfo& heroInfo);
    // Takes the genes and, once the component exists, (re)starts the dressing.
    void SetGen(const HeroBattleInfo& mHeroInfo);
    // Starts the dressing routine; a run in progress is dropped first, so two never interleave.
    void ChangeBody();
    // Builds and equips one part now.
    void ChangeGen(const PartCat& part);
    bool IsDressing() const { return m_Dressing.valid() && !m_Dressing.done(); }

private:
    engine::Routine Dress();
    std::shared_ptr<engine::Sprite> MakeSprite(const PartCat& part, int groupIndex) const;
    void OnSkinReady();

    engine::RoutineHandle m_Dressing;
    // Set while a step calls into the equip system: a ready callback from there is the routine's own
    // doing and must not start it again.
    bool m_InStep = false;
};
