#pragma once
// Loaders of the battle's effect art: skill and body-effect skeletons, effect templates and skill
// pictures. They read the built-in packs; the effect bundles are not consulted yet.
#include <memory>
#include <string>

namespace engine {
class SceneObject;
class SkeletonPlayer;
class Sprite;
}  // namespace engine

class BattleResourceHelper {
public:
    // The skeleton data path + "_SkeletonData" into the skeleton, initialised; missing data leaves it
    // without an animation state.
    static void LoadBattleSkillSpine(engine::SkeletonPlayer* skeleton, const std::string& path);
    static void LoadHeroBodyEffectSpine(engine::SkeletonPlayer* skeleton, const std::string& path);
    // The effect template at path instantiated under parent; null when it cannot be found.
    static engine::SceneObject* LoadEffectSkillPrefab(const std::string& path, engine::SceneObject* parent);
    // The skill picture; null (logged) when missing.
    static std::shared_ptr<engine::Sprite> LoadBattleSkillSprite(const std::string& path);
    // "_Pack/HeroBuff/" + the client buff id, else "_Pack/HeroBuff/icon_unknown".
    static std::shared_ptr<engine::Sprite> LoadHeroBuffEffectSprite(int clientBuffId);
};
