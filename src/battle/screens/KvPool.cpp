/*
 * Hands out battle objects by kind and key, reusing a resting one before building another from its
 * template. The getters describe a request in a short-lived Kind; TakeFree searches that kind's
 * list, and on a miss Create instantiates, loads, tags and lists a new object. Objects come back
 * through PoolThis or PoolObject, which hide them and set m_Available, the flag that permits
 * reuse. A list entry stays put whether its object is in use or resting, so returning an object
 * changes no list. Without m_TransformPool nothing can be returned.
 */
#include "battle/screens/KvPool.h"

#include "battle/screens/MonoPoolItem.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/PlayVideo.h"
#include "battle/skills/SkillBodyEffect.h"
#include "battle/skills/SkillObject.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillSpineEffect.h"
#include "battle/units/PrefabsEffect.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"

using engine::SceneObject;

// Goes back to the pool that Create recorded in m_KvPool. An item with no pool to return to is
// destroyed instead, so callers must not use the object afterwards.
void MonoPoolItem::PoolThis() {
    if (KvPool* pool = m_KvPool.get()) {
        pool->PoolObject(sceneObject());
        return;
    }
    engine::Debug::Log("----- Can not POOL go. KvPool is NULL");
    engine::Destroy(sceneObject());
}

namespace {

// Kind stores its template path by reference, so these strings have to outlive the Kinds that
// point at them.
const std::string kSpinePath = KvPool::PATH_SKILL_SPINE_EFFECT;
const std::string kPrefabPath = KvPool::PATH_SKILL_PREFAB_EFFECT;
const std::string kBodyPath = KvPool::PATH_SKILL_BODY_EFFECT;
const std::string kObjectPath = KvPool::PATH_SKILL_OBJECT;
const std::string kVideoPath = KvPool::PATH_PLAY_VIDEO;

constexpr const char* kNotPoolItem = "---- Pool Item is not MonoPoolItem";

// The loader of an effect whose picture a component of the new object loads from a path.
template <class Fx>
std::function<bool(SceneObject&)> LoadWith(bool (Fx::*load)(const std::string&, const std::string&),
                                           std::string path, std::string key) {
    // The lambda owns copies of path and key. A template without the Fx component counts as a
    // failed load, which makes Create destroy the new object.
    return [load, path = std::move(path), key = std::move(key)](SceneObject& go) {
        auto* fx = go.Get<Fx>();
        return fx && (fx->*load)(path, key);
    };
}

}  // namespace

std::string KvPool::NameOf(const EffectInfo& info) {
    return Utils::IsStringEmpty(info.m_EffectName) ? std::string() : info.m_EffectName;
}

// Linear search for the first live, available item with an equal key. With entries {empty
// reference, "a" in use, "b" free}, a request for "a" skips all three and returns null, and Create
// then appends a fourth. Empty references are skipped, not erased.
SceneObject* KvPool::TakeFree(List& list, const std::string& key) {
    for (const auto& ref : list) {
        SceneObject* go = ref.get();
        if (!go) continue;
        auto* item = go->Get<MonoPoolItem>();
        if (!item || !item->m_Available || item->m_ItemIdentity != key) continue;
        go->SetActive(true);
        go->SetParent(m_TransformContainer.get());
        // Cleared before the hook runs, so a request made from inside OnActiveFromPool cannot take
        // this same object.
        item->m_Available = false;
        item->OnActiveFromPool();
        return go;
    }
    return nullptr;
}

SceneObject* KvPool::Create(const Kind& kind, const std::string& key) {
    auto tpl = Utils::LoadPrefab(kind.templatePath);
    if (!tpl) {
        if (kind.logMisses) engine::Debug::Log("------ Not found prefab: " + kind.templatePath);
        return nullptr;
    }
    SceneObject* go = engine::Instantiate(tpl, m_TransformContainer.get());
    if (!go) return nullptr;
    // Loading comes before the object is renamed, activated or listed, so a failed load leaves no
    // entry behind and the caller gets null.
    if (kind.loader && !kind.loader(*go)) {
        engine::Destroy(go);
        return nullptr;
    }
    if (!kind.rename.empty()) go->SetName(kind.rename);
    go->SetActive(true);
    auto* item = go->Get<MonoPoolItem>();
    // An object without a pool item is still returned, active and usable, but it is in no list and
    // so is not reused; PoolObject destroys it when handed back.
    if (!item) {
        if (kind.missingItemError) engine::Debug::LogError(kind.missingItemError);
        return go;
    }
    // The result of afterItem is ignored, unlike the loader's: it cannot cancel the creation.
    if (kind.afterItem) kind.afterItem(*go);
    item->m_KvPool = engine::Ref<KvPool>(this);
    item->m_ItemIdentity = key;
    kind.list.emplace_back(go);
    return go;
}

SceneObject* KvPool::Get(const Kind& kind, const std::string& key) {
    if (SceneObject* go = TakeFree(kind.list, key)) return go;
    return Create(kind, key);
}

SceneObject* KvPool::GetSkillEffect(const EffectInfo& info) {
    const std::string key = info.GetKeyToStoreInPool();
    Kind kind{m_LstPoolGoSkillEffect,
              kSpinePath,
              LoadWith(&SkillSpineEffect::LoadSpine, info.m_PathSpineSkeleton, key),
              {},
              nullptr,
              false,
              NameOf(info)};
    return Get(kind, key);
}

SceneObject* KvPool::GetSkillEffectPrefabPool(const EffectInfo& info) {
    const std::string key = info.GetKeyToStoreInPool();
    Kind kind{m_LstPoolGoPrefabEffect,
              kPrefabPath,
              LoadWith(&PrefabsEffect::LoadPrefabEffect, info.m_PathPrefab, key),
              {},
              kNotPoolItem,
              false,
              NameOf(info)};
    return Get(kind, key);
}

SceneObject* KvPool::GetBodyEffect(const EffectInfo& info) {
    const std::string key = info.GetKeyToStoreInPool();
    Kind kind{m_LstPoolGoBodyEffect,
              kBodyPath,
              LoadWith(&SkillBodyEffect::LoadSpine, info.m_PathSpineSkeleton, key),
              {},
              nullptr,
              false,
              NameOf(info)};
    return Get(kind, key);
}

// Shares its list with GetBodyEffect, so a free object with an equal key is reused whichever of
// the two built it, without running this loader.
SceneObject* KvPool::GetBodyEffectPrefab(const EffectInfo& info) {
    const std::string key = info.GetKeyToStoreInPool();
    Kind kind{m_LstPoolGoBodyEffect,
              kBodyPath,
              LoadWith(&SkillBodyEffect::LoadPrefabEffect, info.m_PathPrefab, key),
              {},
              kNotPoolItem,
              false,
              NameOf(info)};
    return Get(kind, key);
}

SceneObject* KvPool::GetSkillObject(const SkillObjectInfo& info) {
    const std::string key = info.GetKeyToStoreInPool();
    // Searched here and not through Get so that the miss can be logged; Create then follows
    // directly, without a second search. A reused object skips LoadSkillData and keeps what it
    // loaded when it was built.
    if (SceneObject* go = TakeFree(m_LstPoolGoSkillObject, key)) return go;
    engine::Debug::Log("--------- Load Skill Object since not found in pool: " + key);
    Kind kind{m_LstPoolGoSkillObject,
              kObjectPath,
              {},
              [info](SceneObject& go) {
                  if (auto* obj = go.Get<SkillObject>()) obj->LoadSkillData(info);
                  return true;
              },
              "---- 111 Pool Item is not MonoPoolItem",
              true,
              {}};
    return Create(kind, key);
}

SceneObject* KvPool::GetVideoSkillObject(const PlayVideo& info) {
    const std::string key = info.GetKeyToStoreInPool();
    Kind kind{m_LstPoolGoVideoObject, kVideoPath, {}, {}, kNotPoolItem, true, {}};
    return Get(kind, key);
}

// The path serves as both template and key. Objects made here live in m_LstPoolGo alone, so asking
// for the PlayVideo path does not find one made by GetVideoSkillObject.
SceneObject* KvPool::GetPooledObject(const std::string& pathPrefab) {
    Kind kind{m_LstPoolGo, pathPrefab, {}, {}, kNotPoolItem, false, {}};
    return Get(kind, pathPrefab);
}

// With no pool container the object is left as it is, active and unavailable.
void KvPool::PoolObject(SceneObject* go) {
    SceneObject* pool = m_TransformPool.get();
    if (!pool) {
        engine::Debug::LogError("---- NULL Pool GO Container");
        return;
    }
    if (!go) return;
    auto* item = go->Get<MonoPoolItem>();
    if (!item) {
        engine::Debug::LogError("---- 222 Pool Item is not MonoPoolItem");
        engine::Destroy(go);
        return;
    }
    go->SetActive(false);
    go->SetParent(pool);
    item->OnGoIntoPool();
    // Set last, so the object cannot be handed out again while OnGoIntoPool is still running.
    item->m_Available = true;
}

// An object in use keeps its m_KvPool link, so it can still be returned later. It then rests under
// m_TransformPool with no list entry until the next ClearPool destroys it.
void KvPool::ClearPool() {
    for (List* list : {&m_LstPoolGoVideoObject, &m_LstPoolGoSkillObject, &m_LstPoolGoSkillEffect,
                       &m_LstPoolGoPrefabEffect, &m_LstPoolGoBodyEffect, &m_LstPoolGo}) {
        list->clear();
    }
    SceneObject* pool = m_TransformPool.get();
    if (!pool) return;
    std::vector<SceneObject*> resting;
    // The children are collected first because detaching empties the container, and destroying
    // them while walking it by index could shift the positions.
    for (int i = 0; i < pool->childCount(); ++i) resting.push_back(pool->GetChild(i));
    pool->DetachChildren();
    for (SceneObject* go : resting) engine::Destroy(go);
}

// Calls Create without looking for a free object, so two calls with the same info leave two
// resting copies. The returned object is normally already inactive and available to the next
// GetSkillEffect with that key; one without a pool item stays active.
SceneObject* KvPool::AddSkillEffectPool(const EffectInfo& info) {
    const std::string key = info.GetKeyToStoreInPool();
    Kind kind{m_LstPoolGoSkillEffect,
              kSpinePath,
              LoadWith(&SkillSpineEffect::LoadSpine, info.m_PathSpineSkeleton, key),
              {},
              nullptr,
              false,
              NameOf(info)};
    SceneObject* go = Create(kind, key);
    if (go) {
        if (auto* item = go->Get<MonoPoolItem>()) item->PoolThis();
    }
    return go;
}
