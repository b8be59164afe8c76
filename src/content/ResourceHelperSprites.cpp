// The picture loaders found by key and the grey materials. Each picture is one look-up over an ordered
// list of places: the content bundles of its kind (by bare asset name), then the built-in newer root
// "_Pack2", then the base root "_Pack", then the kind's default.
#include <array>
#include <string>
#include <vector>

#include "content/AssetBundleManager.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "frame/utils/UtilsScene.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/models/HeroModel.h"

namespace {

using SpritePtr = ResourceHelper::SpritePtr;

// One picture kind of the look-up: the bundles asked first (in order), the base-root folder the key is
// appended to, and the default (empty: none).
struct SpriteKind {
    // The array always holds two ids. A row written with one would get 0 as its second, and
    // LoadByKey would ask bundle 0 as well.
    std::array<int, 2> bundleIds;
    // Must end in a slash, since the key is appended directly.
    const char* packFolder;
    // Must not be null, because LoadByKey reads its first character to see whether it is empty.
    const char* defaultPath;
};

// Key 1001 is asked of bundle 108, then of bundle 8, then at the "_Pack2" form of
// "_Pack/ItemConsumable/1001", then at that path itself, and last PATH_ITEM_NULL is loaded.
constexpr SpriteKind kItemConsumable{{108, 8}, "_Pack/ItemConsumable/", ResourceHelper::PATH_ITEM_NULL};
constexpr SpriteKind kItemEquipment{{109, 9}, "_Pack/ItemEquipment/", ResourceHelper::PATH_ITEM_NULL};
constexpr SpriteKind kItemArtifact{{107, 7}, "_Pack/ItemArtifact/", ResourceHelper::PATH_ITEM_NULL};
constexpr SpriteKind kItemShard{{110, 10}, "_Pack/ItemShard/", ResourceHelper::PATH_ITEM_NULL};
constexpr SpriteKind kItemGem{{210, 211}, "_Pack/ItemGem/", ResourceHelper::PATH_ITEM_NULL};
constexpr SpriteKind kHeroHead{{102, 2}, "_Pack/HeroHead/", ResourceHelper::PATH_HEROTHUMB_DEFAULT};
// Shares bundles and folder with kHeroHead; only the picture shown for a missing key differs.
constexpr SpriteKind kHeroHeadBySpineKey{{102, 2}, "_Pack/HeroHead/", ResourceHelper::PATH_AVATAR_NULL};
// Bundle 13 is asked before 113 here, while the hero head rows ask the larger id first. The order
// decides which picture wins when both have the key.
constexpr SpriteKind kAvatarSpecial{{13, 113}, "_Pack/Avatar/", ResourceHelper::PATH_AVATAR_NULL};

// The built-in places of a base-root path, newer root first.
std::vector<std::string> BuiltInPlaces(const std::string& packPath) {
    return {ResourceHelper::InPack2(packPath), packPath};
}

// The first sprite found at the built-in places, in order.
SpritePtr FirstSprite(const std::vector<std::string>& places) {
    for (const std::string& path : places) {
        if (auto sprite = engine::Resources::Probe<engine::Sprite>(path)) return sprite;
    }
    // One line for the whole look-up rather than one per place tried.
    if (!places.empty())
        engine::Debug::LogWarning("---- No picture at \"" + places.front() + "\" or after it");
    // An empty list ends here without a warning. Otherwise null means that every place failed, the
    // default included.
    return nullptr;
}

// Bundles know a picture by its bare name, the built-in roots by folder plus name. The default is
// simply the last place in the list, so a key without its own picture shows the default and logs
// no warning here.
SpritePtr LoadByKey(const SpriteKind& kind, const std::string& name) {
    const auto& bundles = AssetBundleManager::GetInstance();
    for (int id : kind.bundleIds) {
        if (auto sprite = bundles.LoadSprite(id, name)) return sprite;
    }
    std::vector<std::string> places = BuiltInPlaces(kind.packFolder + name);
    if (*kind.defaultPath) places.emplace_back(kind.defaultPath);
    return FirstSprite(places);
}

SpritePtr LoadByKey(const SpriteKind& kind, int key) { return LoadByKey(kind, std::to_string(key)); }

// A missing material is logged but still returned as null, so callers must check.
ResourceHelper::MaterialPtr LoadGreyMaterial(const char* path) {
    auto material = engine::Resources::Load<engine::Material>(path);
    if (!material) engine::Debug::LogError("MaterialGreyScale not found");
    return material;
}

// The order must follow HeroFaction, whose values count from 1: LoadFactionSprite reads entry
// value minus one.
constexpr const char* kFactionSprites[] = {"faction_dark",     "faction_light",  "faction_shadow",
                                           "faction_fortress", "faction_forest", "faction_abyss"};
// Follows HeroClass in the same way, with class 1 at entry 0.
constexpr const char* kClassSprites[] = {"class_assassin", "class_mage", "class_ranger", "class_support",
                                         "class_warrior"};
// Stands in for an unknown class as well as an unknown faction.
constexpr const char* kUnknownSprite = "faction_unknown";
constexpr const char* kHeroFactionAtlas = "HeroFaction";

}  // namespace

SpritePtr ResourceHelper::LoadItemConsumableSprite(int itemKey) {
    return LoadByKey(kItemConsumable, itemKey);
}
SpritePtr ResourceHelper::LoadItemEquipmentSprite(int itemKey) { return LoadByKey(kItemEquipment, itemKey); }
SpritePtr ResourceHelper::LoadItemArtifactSprite(int itemKey) { return LoadByKey(kItemArtifact, itemKey); }
SpritePtr ResourceHelper::LoadItemShardSprite(int itemKey) { return LoadByKey(kItemShard, itemKey); }
SpritePtr ResourceHelper::LoadItemGemSprite(int setType) { return LoadByKey(kItemGem, setType); }

// Head pictures are filed under the spine key, so the hero record is needed first to translate
// heroKey. An unknown hero gives null, while a known hero without a picture gets
// PATH_HEROTHUMB_DEFAULT.
SpritePtr ResourceHelper::LoadHeroHeadSprite(int heroKey) {
    const DbManager& db = DbManager::GetInstance();
    auto hero = db.GetHeroModelCopy(heroKey);
    if (!hero) {
        engine::Debug::Log("-------- Hero key not existed : " + std::to_string(heroKey) + "/" +
                           std::to_string(db.m_ListHeroModel.size()));
        return nullptr;
    }
    return LoadByKey(kHeroHead, hero->m_SpineKey);
}

// Takes a spine key directly and so needs no hero record.
SpritePtr ResourceHelper::LoadHeroHeadSpriteBySpineKey(int spineId) {
    return LoadByKey(kHeroHeadBySpineKey, spineId);
}

SpritePtr ResourceHelper::LoadAvatarSprcial(int spineId) { return LoadByKey(kAvatarSpecial, spineId); }

SpritePtr ResourceHelper::LoadAvatarSprite(int typeAvatar, int key) {
    return typeAvatar == 1 ? LoadAvatarSprcial(key) : LoadHeroHeadSpriteBySpineKey(key);
}

// Returns the frame first and its background second. The background's id is stored in the frame's
// record, so an unknown frameId goes straight to the default pair.
std::pair<SpritePtr, SpritePtr> ResourceHelper::LoadAvatarFrameSprites(int frameId) {
    // Kept as a lambda so that the default pictures are loaded only on the two paths that need
    // them.
    auto defaults = [] {
        return std::pair<SpritePtr, SpritePtr>{FirstSprite({PATH_AVATARFRAME_NULL}),
                                               FirstSprite({PATH_AVATARFRAMEBACKGROUND_NULL})};
    };
    auto record = DbManager::GetInstance().GetAvatarFrameCopy(frameId);
    if (!record) {
        engine::Debug::Log("-------- Hero key not existed : " + std::to_string(frameId) + "/");
        return defaults();
    }
    // The first bundle that has either picture supplies both.
    const auto& bundles = AssetBundleManager::GetInstance();
    for (int id : {AssetBundleManager::BUNDLE_HERO_HEAD_EX, AssetBundleManager::BUNDLE_HERO_HEAD}) {
        // With frameId 12 and m_BgrId 3, a bundle is asked for "12" and "3", while the built-in
        // folder holds "12" and "bgr_3".
        auto frameSprite = bundles.LoadSprite(id, std::to_string(frameId));
        auto backgroundSprite = bundles.LoadSprite(id, std::to_string(record->m_BgrId));
        // One half may be null here, as the pair is not completed from the other bundle or the
        // built-in roots.
        if (frameSprite || backgroundSprite) return {frameSprite, backgroundSprite};
    }
    // The pair comes from one root: the one that has the frame.
    const std::string frame = "_Pack/FrameAvatar/" + std::to_string(frameId);
    const std::string background = "_Pack/FrameAvatar/bgr_" + std::to_string(record->m_BgrId);
    // Only the frame decides the root. Once it is found, a background missing from that root stays
    // null and is not taken from the other one.
    for (const bool newer : {true, false}) {
        if (auto sprite =
                engine::Resources::Probe<engine::Sprite>(newer ? ResourceHelper::InPack2(frame) : frame))
            return {sprite, FirstSprite({newer ? ResourceHelper::InPack2(background) : background})};
    }
    engine::Debug::LogWarning("---- No picture at \"" + frame + "\" in either root");
    return defaults();
}

// The bounds test must come before the table read, since the enum value may be 0 or beyond the
// last class.
SpritePtr ResourceHelper::LoadClassSprite(HeroClass heroClass) {
    const int index = static_cast<int>(heroClass) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kClassSprites))) {
        engine::Debug::LogError(std::string("Class not define :") + HeroClassName(heroClass));
        return Utils::LoadSprite(kHeroFactionAtlas, kUnknownSprite);
    }
    return Utils::LoadSprite(kHeroFactionAtlas, kClassSprites[index]);
}

SpritePtr ResourceHelper::LoadFactionSprite(HeroFaction faction, int size) {
    const int index = static_cast<int>(faction) - 1;
    std::string name = index >= 0 && index < static_cast<int>(std::size(kFactionSprites))
                           ? kFactionSprites[index]
                           : kUnknownSprite;
    // The suffix goes on after the name is chosen, so it applies to the unknown picture too:
    // faction 2 at size 1 gives "faction_light_md", faction 0 gives "faction_unknown_md".
    if (size == 1) name += "_md";
    return Utils::LoadSprite(kHeroFactionAtlas, name);
}

ResourceHelper::MaterialPtr ResourceHelper::LoadMaterialGray() {
    return LoadGreyMaterial(PATH_MATERIAL_GRAY);
}

ResourceHelper::MaterialPtr ResourceHelper::LoadMaterialGrayInScrollview() {
    return LoadGreyMaterial(PATH_MATERIAL_GRAY_SCROLLVIEW);
}

// Registers a material under the same two paths that LoadMaterialGray and
// LoadMaterialGrayInScrollview ask for, so it belongs before their first call.
void ResourceHelper::RegisterBuiltInMaterials() {
    for (const char* path : {PATH_MATERIAL_GRAY, PATH_MATERIAL_GRAY_SCROLLVIEW}) {
        // Keeps what follows the last slash, so "A/B" gives "B". Without a slash, rfind gives
        // npos, adding 1 wraps to 0 and the whole path is the name.
        const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
        engine::Resources::Register(path, std::make_shared<engine::Material>(name));
    }
}
