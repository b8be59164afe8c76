#pragma once
// A skeleton unit as battle loading would leave it: mesh node, skeleton view with the hero animations,
// a description, the pool, and a health bar on a battle canvas.
#include <memory>
#include <string>

#include "BattleObjectsSupport.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHero.h"
#include "battle/units/HealthBar.h"
#include "engine/AnimationState.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace battleunits {

// Idling 1 s, Damage 0.4 s, Dead 0.8 s, Run 0.5 s.
inline constexpr const char* kHeroJson = R"({
  "bones": [{"name": "root"}],
  "animations": [{"name": "Idling", "duration": 1}, {"name": "Damage", "duration": 0.4},
                 {"name": "Dead", "duration": 0.8}, {"name": "Run", "duration": 0.5}]
})";

inline BattleHero* MakeHero(KvPool* pool) {
    auto data = engine::SkeletonJson::Read(kHeroJson, "hero");
    engine::SceneObject* go = engine::SceneObject::Create("Hero");
    auto* hero = go->Add<BattleHero>();
    engine::SceneObject* mesh = engine::SceneObject::Create("Mesh", go);
    engine::SceneObject* view = engine::SceneObject::Create("Spine", mesh);
    auto* skeleton = view->Add<engine::WorldSkeleton>();
    skeleton->SetSkeletonData(data);
    skeleton->Initialize();
    hero->m_GoMesh = engine::Ref<engine::SceneObject>(mesh);
    hero->m_AnimHeroSpine = engine::Ref<engine::SceneObject>(view);
    hero->m_SkeletonAnimation = engine::Ref<engine::WorldSkeleton>(skeleton);
    hero->m_HeroBattleInfo = std::make_shared<HeroBattleInfo>();
    hero->m_PoolObject = engine::Ref<KvPool>(pool);
    hero->PlayAniIdle();
    return hero;
}

inline std::string Track0(const BattleHero& hero) {
    engine::AnimationState* state = hero.SpineState();
    engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : "";
}

}  // namespace battleunits
