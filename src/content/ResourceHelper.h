#pragma once
// Display names of hero classes and factions, and the picture loaders found by key.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"
#include "frame/texts/Language.h"
#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

enum class ModePlay;
class HeroBattleInfo;
class ModelObject;
class ItemConsumable;

namespace engine {
class AudioClip;
class CanvasSkeleton;
class Material;
class SceneObject;
class Sprite;
class Template;
class VideoClip;
class WorldSkeleton;
}  // namespace engine

class ResourceHelper {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    using MaterialPtr = std::shared_ptr<const engine::Material>;

    static constexpr const char* PATH_ITEM_NULL = "Images/Common/item_null";
    static constexpr const char* PATH_AVATAR_NULL = "Images/Common/avatar_default";
    static constexpr const char* PATH_AVATARFRAME_NULL = "_Pack/FrameAvatar/0";
    static constexpr const char* PATH_AVATARFRAMEBACKGROUND_NULL = "_Pack/FrameAvatar/bgr_1";
    static constexpr const char* PATH_HEROTHUMB_DEFAULT = "Images/Common/herothumbDefault";
    static constexpr const char* PATH_MATERIAL_GRAY = "Shaders/Mat_GreyScale";
    static constexpr const char* PATH_MATERIAL_GRAY_SCROLLVIEW = "Shaders/Mat_GreyScale_1";
    static constexpr const char* PATH_SKILL_DEFAULT = "Images/Common/skill_default";
    static constexpr const char* PATH_CAT_BODY_DEFAULT = "_PackCat/Cat/1/Body_1_1_SkeletonData";
    static constexpr const char* PATH_HERO_PREFAB_DEFAULT = "_PackHeroes/Heroes4/190/190";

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
    // The head of a hero key; the default head when the art is missing; null (logged) for a key the hero
    // table does not know.
    static SpritePtr LoadHeroHeadSprite(int heroKey);
    // The head of an art key; the default avatar when the art is missing.
    static SpritePtr LoadHeroHeadSpriteBySpineKey(int spineId);
    // The special picture avatar of that id; the default avatar when the art is missing.
    static SpritePtr LoadAvatarSprcial(int spineId);
    // Type 1: the special picture avatar of that id; any other type: the head of that art key.
    static SpritePtr LoadAvatarSprite(int typeAvatar, int key);
    // The frame, then its background; the default pair for a frame the table does not know or whose
    // art is missing.
    static std::pair<SpritePtr, SpritePtr> LoadAvatarFrameSprites(int frameId);
    // The class icon of the atlas "HeroFaction"; the neutral "faction_unknown" (logged) for other values.
    static SpritePtr LoadClassSprite(HeroClass heroClass);
    // The faction icon of the atlas "HeroFaction" ("faction_unknown" for other values); size 1: the medium
    // form, 0: the plain one.
    static SpritePtr LoadFactionSprite(HeroFaction faction, int size);
    // "Shaders/Mat_GreyScale"; null (logged) when missing.
    static MaterialPtr LoadMaterialGray();
    // "Shaders/Mat_GreyScale_1", the form for cells inside scroll views; null (logged) when missing.
    static MaterialPtr LoadMaterialGrayInScrollview();
    // Puts the two built-in grey materials in place (the app at start, tests in set-up).
    static void RegisterBuiltInMaterials();

    // ---- Data files (main thread)

    // pathInput with every "_Pack/" replaced by "_Pack2/".
    static std::string AdjustPathToPack2(const std::string& pathInput);
    // A path a loader built under "_Pack" in its newer-root form: every "_Pack" becomes "_Pack2".
    static std::string InPack2(const std::string& path);
    // One static-table file by bare name: the table bundles of the language (VI: 101, 1; other: 121, 120;
    // the first non-empty text), then the built-in "_Pack2/Db[_En]/" and "_Pack/Db[_En]/" (the first file
    // found, even empty); "" when none. A name that is no safe key is refused (logged) and gives "".
    static std::string LoadDbTextContentByLanguage(const std::string& fileDb, Language language);
    // The same for bytes: the first bundle file found (an empty one counts), else the first built-in
    // file; nothing when none.
    static std::optional<engine::Bytes> LoadDbBinContentByLanguage(const std::string& fileDb,
                                                                   Language language);
    // The two above for the client language.
    static std::string LoadDbTextContent(const std::string& fileDb);
    static std::optional<engine::Bytes> LoadDbBinContent(const std::string& fileDb);
    // One server-message file (its name carries the language): bundles 101, 1 (first non-empty text),
    // then "_Pack2/ServerLocalization/", "_Pack/ServerLocalization/"; "" when none.
    static std::string LoadServerLanguageContent(const std::string& fileName);
    // 10000 + pack for a path whose second element is a hero-pack folder ("_PackHeroes/Heroes3/190/hit");
    // -1 (logged) for a path of two elements or fewer or an unknown pack; -1 for an empty path.
    static int FindBundleIdForHeroResourcePath(const std::string& pathRes);

    // ---- Lua-feature content (bundle 115 is registered only once verified)

    // The text of fileName in bundle 115 when it is registered (a bundle without the file gives "" and
    // ends the look-up); otherwise the built-in "_Pack2/EventLua/LuaScript/" + fileName; nothing when
    // that is missing too, or when fileName is no safe key.
    static std::optional<std::string> LoadLuaScript(const std::string& fileName);
    // Bundle 115, then the built-in name itself when it contains "EventLua", else
    // "_Pack2/EventLua/Prefab/" + name; null when none or the name is no safe key.
    static std::shared_ptr<const engine::Template> LoadLuaPrefab(const std::string& name);
    // Bundle 115, then the built-in "_Pack2/EventLua/Image/" + name.
    static SpritePtr LoadLuaSprite(const std::string& name);

    // ---- Pictures by key (ResourceHelperLoaders.cpp): bundles, "_Pack2", "_Pack", default
    // Art and thumbnail of a hero key (bundles 116, 16 / 117, 17); null, logged, when missing.
    static SpritePtr LoadHeroArtSprite(int heroKey);
    static SpritePtr LoadHeroThumbSprite(int heroKey);
    static SpritePtr LoadCharacterSprite(int heroKey);
    // "Skill_" + id, "skill_e_" + id, pet skills (icon below 1: the pet's active skill); the default
    // skill icon when missing.
    static SpritePtr LoadHeroSkillSprite(int iconId);
    static SpritePtr LoadHeroSkillspriteByGen(int genId);
    static SpritePtr LoadHeroESkillSprite(int eSkillId);
    static SpritePtr LoadPetSkillSprite(int petId, int iconId);
    // "pet_thumb_" + pet id (bundles 106, 6); the empty item icon when missing.
    static SpritePtr LoadPetSprite(int petId, int petTier);
    // Bundle 15, then "_Pack/HeroBuff/" + id only, then its "icon_unknown".
    static SpritePtr LoadHeroBuffEffectSprite(int clientBuffId);
    // Type 0: the head of the hero key (the default avatar when none); else the avatar (113, 13).
    static SpritePtr LoadHeadAvatarSprite(int type, int avatarKey);
    static SpritePtr LoadRandomBattleBackground(int bgrId);
    // The mode's background (campaign: of the last level with the cleared level id); null when the
    // mode has no record.
    static SpritePtr LoadBattleModeBackground(ModePlay modeId);
    // Built in only, by the pet's art id (its battle description's, raised to 1 below 2).
    static SpritePtr LoadPetHeadSprite(int petId, int petTier);
    static SpritePtr LoadPetBackgroundSprite(int petId, int petTier);
    static std::shared_ptr<const engine::Template> LoadPetPrefab(int petId, int petTier);
    static SpritePtr LoadHeadCharacterSprite(int avatarKey);
    static SpritePtr LoadThemePrepareSprite(const std::string& nameTheme);
    // "BackgroundLogin" of bundle 18.
    static std::shared_ptr<const engine::Template> LoadPrefabBgrLogin();
    // An event picture "folder/name" (VI: bundles 112, 12; else 123, 122; then "_Pack/", "_Pack2/");
    // "Images/..." built in only; anything else nothing. The empty item icon only with loadDefaultIcon.
    static SpritePtr LoadEventSprite(const std::string& pathImage, bool loadDefaultIcon);
    // The "_big" form first (never its default), then the picture with the default.
    static SpritePtr LoadEventSpriteForNewEvent(const std::string& pathImage);

    // ---- Skeletons, templates and sounds (ResourceHelperLoaders.cpp)
    // The hero's world skeleton from its pack bundle, its pack folder, else the cat body; unknown key:
    // logged, unchanged.
    static void LoadHeroSpine(engine::WorldSkeleton& skeletonAnimation, int heroKey);
    // Data and material from the pack bundle when it has both, else both from the pack folder.
    static void LoadHeroSpineCanvas(engine::CanvasSkeleton& ani, int heroKey);
    // The art skeleton (116, 16, then built in), its first animation looping; a toast when missing.
    static void LoadHeroSkeleton(engine::CanvasSkeleton& ani, int heroKey);
    static void LoadPetSpine(engine::WorldSkeleton& skeletonAnimation, int petId, int petTier);
    // An instance of the hero's template under parent (pack bundle, pack folder, the default hero);
    // null, logged, when none.
    static engine::SceneObject* LoadHeroPrefab(int heroKey, engine::SceneObject* parent);
    static engine::SceneObject* LoadHeroPrefabBySpineKey(int spineKey, engine::SceneObject* parent);
    // Bundle 46 for "_Pack/Sounds" paths, else the path's hero-pack bundle; then built in (newer root
    // first); null, logged, when missing or the path is unsafe.
    static std::shared_ptr<engine::AudioClip> LoadSound(const std::string& pathSound);
    // Pet canvas skeletons ("Ship_" / "Shiphome_" + art id): a bundle (105, 5) only with data and
    // material, else both built in (newer root, then base root).
    static void LoadPetSpineCanvas(engine::CanvasSkeleton& ani, int petId, int petTier);
    static void LoadPetSpineHomeCanvas(engine::CanvasSkeleton& ani, int petId, int petTier);
    static void LoadHeroSpineCanvasFk(engine::CanvasSkeleton& ani, int heroKey);
    // The cat body of the weapon gene's class and pose ("_PackCat/Cat/<class>/Body_<class>_<pose>"),
    // through the cat-part look-up; a gene without a record loads nothing.
    static void LoadHeroSpineCat(engine::WorldSkeleton& skeletonAnimation, const HeroBattleInfo& mHero);
    static void LoadHeroSpineCatCanvas(engine::CanvasSkeleton& ani, const HeroBattleInfo& mHero);
    // Effect skeletons by path: the path's bundles (common skills 4, monsters 105/5, effects 114/14;
    // body effects 14/114; "_PackCat" paths the cat-part look-up), then built in (newer root first).
    static void LoadBattleSkillSpine(engine::WorldSkeleton& skeletonAnimation,
                                     const std::string& pathSkeleton);
    static void LoadHeroBodyEffectSpine(engine::WorldSkeleton& skeletonAnimation,
                                        const std::string& pathSkeleton);
    // An event skeleton: built in for "Images/" and "_Pack/" paths (graphic disabled when missing),
    // else "folder/name" from bundles 112, 12; plays "Idle" looping.
    static void LoadEventSkeleton(engine::CanvasSkeleton& ani, const std::string& pathSpine);
    // "folder/name" from bundles 113, 13; plays "animation" looping.
    static void LoadEffAvatarSpineCanvas(engine::CanvasSkeleton& ani, const std::string& pathSpine);
    // Bundles 118, 19, then "_Pack/HeroSkillVideo/" + name (newer root first).
    static std::shared_ptr<engine::VideoClip> LoadHeroSkillVideo(const std::string& strVideoSkill);
    // An instance under parent of the effect template at a path: bundle 4 for common skills, 114 and 14
    // for effects, the cat-part look-up for "_PackCat" (templates only), then built in (newer root
    // first); null when none or the path is unsafe.
    static engine::SceneObject* LoadEffectSkillPrefab(const std::string& pathPrefabEffectSkill,
                                                      engine::SceneObject* parent);
    // By path: bundle 4 for common skills, the cat-part look-up for "_PackCat", then the path itself.
    static SpritePtr LoadBattleSkillSprite(const std::string& pathSprite);
    static std::pair<SpritePtr, SpritePtr> LoadHeadAvatarFrameSprite(int avtFrameId);

    // ---- Presentation (ResourceHelperPresentation.cpp)
    static engine::Color GetHeroFactionNameColor(HeroFaction faction);
    // The name-border colour of the faction (a colour, not a picture).
    static engine::Color LoadHeroNameBorderSprite(HeroFaction heroFaction);
    // Hero head frames of the atlas "ItemInfo": "border_equipment_" / "bgr_equipment_" + quality, else
    // the quality-1 picture.
    static SpritePtr LoadHeroBoderSprite(int heroQuality);
    static SpritePtr LoadFrameQualitySpriteHead(int quality);
    static SpritePtr LoadHeroStoneSprite(int typeStone);
    // Quality 7 only; nothing without a look-up otherwise.
    static SpritePtr LoadHeroQualiySprite(int heroQuality);
    // Hero card frames of the atlas "HeroInfo2": "border_" / "fame_" + faction; null when missing.
    static SpritePtr LoadHeroBorderCellSprite(HeroFaction heroFaction);
    static SpritePtr LoadHeroBgrCellSprite(HeroFaction heroFaction);
    static SpritePtr LoadFameQualiySprite(int heroQuality);
    // The picture of an item of any kind; null for none or a kind without pictures.
    static SpritePtr LoadItemByKey(const ModelObject& item);
    // The consumable of a reward list holding exactly one reward that is a consumable; null, logged,
    // otherwise.
    static std::shared_ptr<ItemConsumable> ConvertListLongDataToOneItemConsumable(
        const std::vector<int64_t>& lstBonusData);
    static std::shared_ptr<ItemConsumable> ConvertJsonArrayToOneItemConsumable(const std::string& jarr);

private:
    static engine::SceneObject* LoadHeroPrefabOfSpineKey(int spineKey, const std::string& keyPassed,
                                                         engine::SceneObject* parent, bool logDefault);
};
