/*
 * Passes the battle's loading calls on to ResourceHelper, after filtering out a null skeleton and
 * an empty template path.
 */
#include "battle/BattleResourceHelper.h"

#include "content/ResourceHelper.h"
#include "engine/Sprite.h"
#include "engine/WorldSkeleton.h"

// A null skeleton makes the call do nothing; ResourceHelper takes a reference and so must not be
// reached with null.
void BattleResourceHelper::LoadBattleSkillSpine(engine::WorldSkeleton* skeleton, const std::string& path) {
    if (skeleton) ResourceHelper::LoadBattleSkillSpine(*skeleton, path);
}

void BattleResourceHelper::LoadHeroBodyEffectSpine(engine::WorldSkeleton* skeleton, const std::string& path) {
    if (skeleton) ResourceHelper::LoadHeroBodyEffectSpine(*skeleton, path);
}

engine::SceneObject* BattleResourceHelper::LoadEffectSkillPrefab(const std::string& path,
                                                                 engine::SceneObject* parent) {
    // No look-up for an empty path. The picture loader below has no such check and hands its path
    // on as it is.
    if (path.empty()) return nullptr;
    return ResourceHelper::LoadEffectSkillPrefab(path, parent);
}

std::shared_ptr<const engine::Sprite> BattleResourceHelper::LoadBattleSkillSprite(const std::string& path) {
    return ResourceHelper::LoadBattleSkillSprite(path);
}

std::shared_ptr<const engine::Sprite> BattleResourceHelper::LoadHeroBuffEffectSprite(int clientBuffId) {
    return ResourceHelper::LoadHeroBuffEffectSprite(clientBuffId);
}
