/*
 * RegisterAll fills the engine's registries with skeleton data and templates, keyed by the path
 * constants here or by KvPool's own path constants. MakePool then builds a bare KvPool, and
 * SpineEffect and PrefabEffect describe an effect by one of those same paths. Call RegisterAll
 * before a path is loaded, since the pool and the descriptions carry no content of their own. The
 * templates differ on purpose in the components they hold, so that different kinds of effect can
 * be asked for by path.
 */
#pragma once
// The pooled battle templates, a skeleton and an effect template, as the battle scene's content would
// give them, and a pool with its two parents.
#include <string>

#include "battle/screens/KvPool.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/PlayVideo.h"
#include "battle/skills/SkillBodyEffect.h"
#include "battle/skills/SkillObject.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillSpineEffect.h"
#include "battle/units/BlackVeilEffect.h"
#include "battle/units/PrefabEffectCallBack.h"
#include "battle/units/PrefabsEffect.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/WorldSkeleton.h"

namespace battleobjects {

// "hit" 0.5 s once, "loop" 1 s.
inline constexpr const char* kSkeletonJson = R"({
  "bones": [{"name": "root"}],
  "animations": [{"name": "hit", "duration": 0.5}, {"name": "loop", "duration": 1}]
})";
inline constexpr const char* kFire = "Skills/Fire";
inline constexpr const char* kIce = "Skills/Ice";
inline constexpr const char* kBoom = "Effects/Boom";          // returns itself after 0.5 s
inline constexpr const char* kStill = "Effects/Still";        // no callback: never returns itself
inline constexpr const char* kBodyBoom = "Effects/BodyBoom";  // body form, 0.4 s
inline constexpr const char* kVeil = "Prefabs/Battle/BattleEffect/BlackVeilEffect";
inline constexpr const char* kPlain = "Prefabs/Battle/Plain";  // no pool item

// T needs members m_GoScale and m_GoMesh. The Ref paths repeat the child names given just above
// them, and the callers' own "Scale/Mesh" refs rely on them too, so a renamed node has to change
// in all of these places.
template <typename T>
void MeshAndScale(engine::TreeBuilder& b) {
    b.Child("Scale", [](engine::TreeBuilder& s) {
        s.Child("Mesh", [](engine::TreeBuilder& m) { m.Add<engine::WorldSkeleton>(); });
    });
    b.Ref(&T::m_GoScale, "Scale");
    b.Ref(&T::m_GoMesh, "Scale/Mesh");
}

inline void RegisterAll() {
    // The registry key carries a suffix that the constant lacks: kFire is stored as
    // "Skills/Fire_SkeletonData", while the skeleton itself is named "Skills/Fire".
    for (const char* path : {kFire, kIce}) {
        engine::Resources::Register<engine::SkeletonData>(std::string(path) + "_SkeletonData",
                                                          engine::SkeletonJson::Read(kSkeletonJson, path));
    }
    engine::Templates::Register(KvPool::PATH_SKILL_SPINE_EFFECT, [](engine::TreeBuilder& b) {
        b.Add<SkillSpineEffect>();
        MeshAndScale<SkillSpineEffect>(b);
        // This is the node m_GoMesh points to as well: one member reaches its WorldSkeleton, the
        // other the object that holds it.
        b.Ref(&SkillSpineEffect::m_SkeletonAnimation, "Scale/Mesh");
    });
    engine::Templates::Register(KvPool::PATH_SKILL_PREFAB_EFFECT, [](engine::TreeBuilder& b) {
        b.Add<PrefabsEffect>();
        MeshAndScale<PrefabsEffect>(b);
    });
    engine::Templates::Register(KvPool::PATH_SKILL_BODY_EFFECT, [](engine::TreeBuilder& b) {
        b.Add<SkillBodyEffect>();
        MeshAndScale<SkillBodyEffect>(b);
        b.Ref(&SkillBodyEffect::m_SkeletonAnimation, "Scale/Mesh");
    });
    engine::Templates::Register(KvPool::PATH_SKILL_OBJECT, [](engine::TreeBuilder& b) {
        b.Add<SkillObject>();
        MeshAndScale<SkillObject>(b);
        // The sprite sits beside "Scale" and not under it, so a scale set on m_GoScale does not
        // reach the sprite.
        b.Child("Sprite", [](engine::TreeBuilder& s) { s.Add<engine::SpriteRenderer>(); });
        b.Ref(&SkillObject::m_SkeletonAnimation, "Scale/Mesh");
        b.Ref(&SkillObject::m_SpriteRender, "Sprite");
    });
    engine::Templates::Register(kBoom, [](engine::TreeBuilder& b) {
        // The setup function runs on the component being added, which is how this template gets a
        // duration different from that of kBodyBoom.
        b.Add<PrefabEffectCallBack>([](PrefabEffectCallBack& c) { c.timeAnimDone = 0.5f; });
    });
    // An empty builder still registers the path, so loading it gives an object, only one without a
    // component from here.
    engine::Templates::Register(kStill, [](engine::TreeBuilder&) {});
    engine::Templates::Register(kBodyBoom, [](engine::TreeBuilder& b) {
        b.Add<PrefabEffectBodyCallback>([](PrefabEffectBodyCallback& c) { c.timeAnimDone = 0.4f; });
    });
    engine::Templates::Register(kVeil, [](engine::TreeBuilder& b) { b.Add<BlackVeilEffect>(); });
    engine::Templates::Register(kPlain, [](engine::TreeBuilder&) {});
}

// "Pool" with "Container" (in use) and "Rest" (resting).
inline KvPool* MakePool() {
    // Both parents are made as children of the pool's object, so they move and go inactive
    // together with it. They are assigned after Add, so the pool is ready for use only once this
    // function returns.
    engine::SceneObject* go = engine::SceneObject::Create("Pool");
    auto* pool = go->Add<KvPool>();
    pool->m_TransformContainer =
        engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Container", go));
    pool->m_TransformPool = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Rest", go));
    return pool;
}

// Sets the path type together with the one path field that belongs to it; everything else keeps
// EffectInfo's defaults. The path goes in as given, so pass kFire or kIce without the
// "_SkeletonData" suffix.
inline EffectInfo SpineEffect(const std::string& path, std::string name = {}) {
    EffectInfo info;
    info.m_PathType = PathType::SPINE;
    info.m_PathSpineSkeleton = path;
    info.m_EffectName = std::move(name);
    return info;
}

// The prefab counterpart of SpineEffect: the path lands in m_PathPrefab and m_PathSpineSkeleton
// stays at its default.
inline EffectInfo PrefabEffect(const std::string& path, std::string name = {}) {
    EffectInfo info;
    info.m_PathType = PathType::PREFABS;
    info.m_PathPrefab = path;
    info.m_EffectName = std::move(name);
    return info;
}

}  // namespace battleobjects
