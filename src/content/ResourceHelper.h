#pragma once
// Display names of hero classes and factions, and the picture loaders found by key.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Types.h"
#include "frame/Language.h"
#include "state/HeroClass.h"
#include "state/HeroFaction.h"

namespace engine {
class Material;
class Sprite;
class Template;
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
    // Hero head frames of the atlas "ItemInfo": "border_equipment_" / "bgr_equipment_" + quality, else
    // the quality-1 picture.
    static SpritePtr LoadHeroBoderSprite(int heroQuality);
    static SpritePtr LoadFrameQualitySpriteHead(int quality);
    // Hero card frames of the atlas "HeroInfo2": "border_" / "fame_" + faction; null when missing.
    static SpritePtr LoadHeroBorderCellSprite(HeroFaction heroFaction);
    static SpritePtr LoadHeroBgrCellSprite(HeroFaction heroFaction);
    // The outline colour of hero names of that faction (a colour, not a picture).
    static engine::Color LoadHeroNameBorderSprite(HeroFaction heroFaction);
    // "Shaders/Mat_GreyScale"; null (logged) when missing.
    static MaterialPtr LoadMaterialGray();
    // "Shaders/Mat_GreyScale_1", the form for cells inside scroll views; null (logged) when missing.
    static MaterialPtr LoadMaterialGrayInScrollview();
    // Puts the two built-in grey materials in place (the app at start, tests in set-up).
    static void RegisterBuiltInMaterials();

    // ---- Data files (main thread)

    // pathInput with every "_Pack/" replaced by "_Pack2/".
    static std::string AdjustPathToPack2(const std::string& pathInput);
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
};
