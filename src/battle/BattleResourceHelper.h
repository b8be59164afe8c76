#pragma once
// Loaders of the battle's effect art: skill and body-effect skeletons, effect templates, skill pictures
// and buff icons. Each asks the asset bundles that hold its kind of path first, then the built-in packs
// (ResourceHelper's content look-up).
#include <memory>
#include <string>

namespace engine {
class SceneObject;
class Sprite;
class WorldSkeleton;
}  // namespace engine

class BattleResourceHelper {
public:
    // The skeleton data path + "_SkeletonData" into the skeleton, initialised; missing data leaves it
    // without an animation state.
    static void LoadBattleSkillSpine(engine::WorldSkeleton* skeleton, const std::string& path);
    static void LoadHeroBodyEffectSpine(engine::WorldSkeleton* skeleton, const std::string& path);
    // The effect template at path instantiated under parent; null when it cannot be found.
    static engine::SceneObject* LoadEffectSkillPrefab(const std::string& path, engine::SceneObject* parent);
    // The skill picture; null (logged) when missing.
    static std::shared_ptr<const engine::Sprite> LoadBattleSkillSprite(const std::string& path);
    // The icon of the client buff id, else "_Pack/HeroBuff/icon_unknown".
    static std::shared_ptr<const engine::Sprite> LoadHeroBuffEffectSprite(int clientBuffId);
};
