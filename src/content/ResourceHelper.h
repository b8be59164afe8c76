#pragma once
// Display names of hero classes and factions, and the picture loaders found by key.
#include <memory>
#include <string>
#include <utility>

#include "state/HeroClass.h"
#include "state/HeroFaction.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

class ResourceHelper {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // The fixed English name ("Assassin" ... "Warrior"); "Unknown" otherwise.
    static std::string GetHeroClassname(HeroClass heroClass);
    // The translated faction name; "Unknown" otherwise.
    static std::string GetHeroFactionName(HeroFaction faction);

    // Item icons by key; the empty item icon when the art is missing (never null once it exists).
    static SpritePtr LoadItemConsumableSprite(int itemKey);
    static SpritePtr LoadItemEquipmentSprite(int itemKey);
    static SpritePtr LoadItemArtifactSprite(int itemKey);
    static SpritePtr LoadItemShardSprite(int itemKey);
    static SpritePtr LoadItemGemSprite(int setType);
    // The head of a hero key; the default head when the art is missing.
    static SpritePtr LoadHeroHeadSprite(int heroKey);
    // Type 1: the special picture avatar of that id; any other type: the head of that hero key.
    static SpritePtr LoadAvatarSprite(int typeAvatar, int key);
    // The frame, then its background.
    static std::pair<SpritePtr, SpritePtr> LoadAvatarFrameSprites(int frameId);
    static SpritePtr LoadClassSprite(HeroClass heroClass);
    // size 1: the medium form; 0: the plain one.
    static SpritePtr LoadFactionSprite(HeroFaction faction, int size);
    // "Shaders/Mat_GreyScale".
    static std::shared_ptr<const engine::Material> LoadMaterialGray();
};
