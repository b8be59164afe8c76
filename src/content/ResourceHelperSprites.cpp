// Placeholder loaders: every picture reads as missing until the content look-up lands.
#include "content/ResourceHelper.h"

ResourceHelper::SpritePtr ResourceHelper::LoadItemConsumableSprite(int) { return nullptr; }
ResourceHelper::SpritePtr ResourceHelper::LoadItemEquipmentSprite(int) { return nullptr; }
ResourceHelper::SpritePtr ResourceHelper::LoadItemArtifactSprite(int) { return nullptr; }
ResourceHelper::SpritePtr ResourceHelper::LoadItemShardSprite(int) { return nullptr; }
ResourceHelper::SpritePtr ResourceHelper::LoadItemGemSprite(int) { return nullptr; }
ResourceHelper::SpritePtr ResourceHelper::LoadHeroHeadSprite(int) { return nullptr; }
ResourceHelper::SpritePtr ResourceHelper::LoadAvatarSprite(int, int) { return nullptr; }
std::pair<ResourceHelper::SpritePtr, ResourceHelper::SpritePtr> ResourceHelper::LoadAvatarFrameSprites(int) {
    return {};
}
ResourceHelper::SpritePtr ResourceHelper::LoadClassSprite(HeroClass) { return nullptr; }
ResourceHelper::SpritePtr ResourceHelper::LoadFactionSprite(HeroFaction, int) { return nullptr; }
std::shared_ptr<const engine::Material> ResourceHelper::LoadMaterialGray() { return nullptr; }
