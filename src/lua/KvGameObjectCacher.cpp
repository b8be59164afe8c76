/*
 * Keeps deactivated scene objects under one root that survives scene loads, and finds them again
 * by key. Put appends at the back and evicts from the front, and Get does not reorder, so age in
 * the list means time of insertion. One shared instance lives in an engine slot, and its root is
 * made together with it.
 */
#include "lua/KvGameObjectCacher.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"
#include "frame/utils/Utils.h"

namespace {
std::unique_ptr<KvGameObjectCacher>& Slot() { return engine::InstanceSlot<KvGameObjectCacher>(); }
}  // namespace

KvGameObjectCacher& KvGameObjectCacher::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<KvGameObjectCacher>();
        slot->Root();
    }
    return *slot;
}

// Empties the slot; the next Instance() call builds a fresh cache with a new root and the default
// limit.
void KvGameObjectCacher::ResetInstance() { Slot().reset(); }

engine::SceneObject* KvGameObjectCacher::Root() {
    if (!_tfRoot) {
        engine::SceneObject* root = engine::SceneObject::Create("GOCacher");
        engine::DontDestroyOnLoad(root);
        _tfRoot = engine::Ref<engine::SceneObject>(root);
    }
    return _tfRoot.get();
}

// Only stores the number, so surplus entries stay until the next Put trims them. SetLimit(2)
// stores 4.
void KvGameObjectCacher::SetLimit(int limit) { m_limitCache = std::max(limit, kMinLimit); }

void KvGameObjectCacher::Put(const std::string& key, engine::SceneObject* gameObject) {
    // A known key keeps its first object. The one passed in is neither deactivated nor moved, so
    // it remains the caller's concern.
    if (ContainsKey(key)) {
        engine::Debug::Log("------ Already in cache: " + key);
        return;
    }
    if (!gameObject) return;
    gameObject->SetActive(false);
    gameObject->SetParent(Root());
    while (static_cast<int>(_listCache.size()) > m_limitCache) {
        engine::Destroy(_listCache.front().m_gameObject.get());
        _listCache.erase(_listCache.begin());
    }
    _listCache.push_back({key, engine::Ref<engine::SceneObject>(gameObject),
                          static_cast<float>(engine::Time::realtimeSinceStartup()), false});
}

// The object comes back as Put left it, inactive and under the root, and its entry stays listed.
// The caller has to activate and place it.
engine::SceneObject* KvGameObjectCacher::Get(const std::string& key) {
    for (GameObjectCacheItem& item : _listCache) {
        if (item.m_key != key) continue;
        item.m_inUse = true;
        return item.m_gameObject.get();
    }
    return nullptr;
}

bool KvGameObjectCacher::ContainsKey(const std::string& key) const {
    return std::any_of(_listCache.begin(), _listCache.end(),
                       [&](const auto& item) { return item.m_key == key; });
}

std::vector<std::string> KvGameObjectCacher::GetRandomItemKey(
    int number, const std::vector<std::string>& lstIgnore) const {
    std::vector<std::string> keys;
    for (const GameObjectCacheItem& item : _listCache)
        if (std::find(lstIgnore.begin(), lstIgnore.end(), item.m_key) == lstIgnore.end())
            keys.push_back(item.m_key);
    // Shuffling before the cut makes the kept keys a random pick without repeats. Fewer than
    // number come back when too few remain, and a negative number gives none.
    Utils::ShuffleList(keys);
    if (number < 0) number = 0;
    if (keys.size() > static_cast<size_t>(number)) keys.resize(static_cast<size_t>(number));
    return keys;
}

void KvGameObjectCacher::Clear() {
    for (GameObjectCacheItem& item : _listCache) engine::Destroy(item.m_gameObject.get());
    _listCache.clear();
}
