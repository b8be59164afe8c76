/*
 * Declares the cache and the record it keeps per object. Callers go through Instance() and then
 * work by key; look-ups scan a vector, which stays short because Put trims it.
 */
#pragma once
// A cache of inactive objects by key under the persistent "GOCacher" root, oldest first.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

struct GameObjectCacheItem {
    std::string m_key;
    engine::Ref<engine::SceneObject> m_gameObject;
    float m_lastUsed = 0;
    bool m_inUse = false;
};

class KvGameObjectCacher {
public:
    static constexpr const char* PREFIX_HERO_AVATAR = "HeroAvatar_";
    static constexpr const char* PREFIX_HERO_SKIN = "HeroSkin_";
    // The floor applied by SetLimit. Writing m_limitCache directly bypasses it.
    static constexpr int kMinLimit = 4;

    static KvGameObjectCacher& Instance();
    static void ResetInstance();

    void SetLimit(int limit);
    void Put(const std::string& key, engine::SceneObject* gameObject);
    engine::SceneObject* Get(const std::string& key);
    bool ContainsKey(const std::string& key) const;
    std::vector<std::string> GetRandomItemKey(int number, const std::vector<std::string>& lstIgnore) const;
    void Clear();

    int m_limitCache = 6;
    const std::vector<GameObjectCacheItem>& items() const { return _listCache; }
    // Null until Root() has run, which Instance() sees to for the shared cache.
    engine::SceneObject* root() const { return _tfRoot.get(); }

private:
    engine::SceneObject* Root();
    engine::Ref<engine::SceneObject> _tfRoot;
    // Keys are unique because Put refuses a key already present. The front is the next entry to be
    // evicted.
    std::vector<GameObjectCacheItem> _listCache;
};
