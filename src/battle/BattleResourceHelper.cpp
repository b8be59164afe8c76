#include "battle/BattleResourceHelper.h"

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonPlayer.h"
#include "engine/Sprite.h"
#include "engine/Template.h"

namespace {

void LoadSkeleton(engine::SkeletonPlayer* skeleton, const std::string& path) {
    if (!skeleton) return;
    skeleton->SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(path + "_SkeletonData"));
    skeleton->Initialize();
}

}  // namespace

void BattleResourceHelper::LoadBattleSkillSpine(engine::SkeletonPlayer* skeleton, const std::string& path) {
    LoadSkeleton(skeleton, path);
}

void BattleResourceHelper::LoadHeroBodyEffectSpine(engine::SkeletonPlayer* skeleton,
                                                   const std::string& path) {
    LoadSkeleton(skeleton, path);
}

engine::SceneObject* BattleResourceHelper::LoadEffectSkillPrefab(const std::string& path,
                                                                 engine::SceneObject* parent) {
    if (path.empty()) return nullptr;
    auto tpl = engine::Resources::LoadTemplate(path);
    if (!tpl) return nullptr;
    return engine::Instantiate(tpl, parent);
}

std::shared_ptr<engine::Sprite> BattleResourceHelper::LoadBattleSkillSprite(const std::string& path) {
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) engine::Debug::Log("------ ERROR load skill sprite :" + path);
    return sprite;
}

std::shared_ptr<engine::Sprite> BattleResourceHelper::LoadHeroBuffEffectSprite(int clientBuffId) {
    if (auto sprite =
            engine::Resources::TryLoad<engine::Sprite>("_Pack/HeroBuff/" + std::to_string(clientBuffId))) {
        return sprite;
    }
    return engine::Resources::TryLoad<engine::Sprite>("_Pack/HeroBuff/icon_unknown");
}
