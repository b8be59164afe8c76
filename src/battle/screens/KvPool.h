#pragma once
// The battle object pool: every object it ever made, by kind, handed out again while resting when its
// identity (the resource it was built from) matches the request. Objects in use hang under
// m_TransformContainer, resting ones under m_TransformPool, inactive.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class EffectInfo;
class PlayVideo;
class SkillObjectInfo;

class KvPool : public engine::Behaviour {
public:
    static constexpr const char* PATH_SKILL_SPINE_EFFECT = "Prefabs/Battle/BattleEffect/SkillSpineEffect";
    static constexpr const char* PATH_SKILL_PREFAB_EFFECT = "Prefabs/Battle/BattleEffect/SkillPrefabEffect";
    static constexpr const char* PATH_SKILL_BODY_EFFECT = "Prefabs/Battle/BattleEffect/SkillBodyEffect";
    static constexpr const char* PATH_SKILL_OBJECT = "Prefabs/Battle/BattleEffect/SkillObject";
    static constexpr const char* PATH_PLAY_VIDEO = "Prefabs/Battle/PlayVideo";

    using List = std::vector<engine::Ref<engine::SceneObject>>;

    List m_LstPoolGoVideoObject;
    List m_LstPoolGoSkillObject;
    List m_LstPoolGoSkillEffect;
    List m_LstPoolGoPrefabEffect;
    List m_LstPoolGoBodyEffect;
    List m_LstPoolGo;
    engine::Ref<engine::SceneObject> m_TransformContainer;
    engine::Ref<engine::SceneObject> m_TransformPool;

    // Each returns the object in use, or null.
    engine::SceneObject* GetSkillEffect(const EffectInfo& info);
    engine::SceneObject* GetSkillEffectPrefabPool(const EffectInfo& info);
    engine::SceneObject* GetBodyEffect(const EffectInfo& info);
    engine::SceneObject* GetBodyEffectPrefab(const EffectInfo& info);
    engine::SceneObject* GetSkillObject(const SkillObjectInfo& info);
    // The caller loads the clip.
    engine::SceneObject* GetVideoSkillObject(const PlayVideo& info);
    // Any template carrying a pool item, by its path.
    engine::SceneObject* GetPooledObject(const std::string& pathPrefab);
    void PoolObject(engine::SceneObject* go);
    // Forgets every list and destroys what rests in the pool; objects in use are left to their users
    // and are never handed out again.
    void ClearPool();
    // One skeletal skill effect made and put straight into the pool, free.
    engine::SceneObject* AddSkillEffectPool(const EffectInfo& info);

private:
    // The kind's loader on the new object; false destroys it.
    using Loader = std::function<bool(engine::SceneObject&)>;
    struct Kind {
        List& list;
        const std::string& templatePath;
        Loader loader;
        // Run once the new object is known to be a pool item (skill objects load here).
        Loader afterItem;
        // Logged when the new object has no pool item; empty: nothing logged.
        const char* missingItemError;
        bool logMisses;
        std::string rename;
    };

    engine::SceneObject* TakeFree(List& list, const std::string& key);
    engine::SceneObject* Create(const Kind& kind, const std::string& key);
    engine::SceneObject* Get(const Kind& kind, const std::string& key);
    static std::string NameOf(const EffectInfo& info);
};
