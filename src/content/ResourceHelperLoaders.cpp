// The loaders of skill, pet, hero-art, event and background pictures, hero and pet skeletons, hero
// templates and sounds. Each follows the content look-up: its bundles in order, then the built-in newer
// root "_Pack2", then "_Pack", then its default.
#include <array>
#include <string>
#include <vector>

#include "battle/record/DbBattlePets.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/PetBattleInfo.h"
#include "content/AssetBundleManager.h"
#include "content/DbManager.h"
#include "content/HeroPackMapper.h"
#include "content/ResourceHelper.h"
#include "content/ZuboResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/AudioClip.h"
#include "engine/Bundle.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/VideoClip.h"
#include "engine/WorldSkeleton.h"
#include "frame/popups/Toast.h"
#include "heroes/PartCat.h"
#include "state/context/Constants.h"
#include "state/context/StaticData.h"
#include "state/models/BackgroundBattleModeModel.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"

namespace {

using SpritePtr = ResourceHelper::SpritePtr;
using engine::Resources;

// The shared walk behind the typed finders: the bundles are asked in the order given, then the
// built-in paths, and the first asset found ends it. Either list may be empty, which lets callers
// run the bundle half and the built-in half separately. The bundle call is passed in because each
// asset type has its own loader method.
template <class T, class BundleLoad>
std::shared_ptr<T> Find(std::initializer_list<int> bundleIds, const std::string& name,
                        BundleLoad&& fromBundle, const std::vector<std::string>& builtIn) {
    for (int id : bundleIds)
        if (auto asset = fromBundle(AssetBundleManager::GetInstance(), id, name)) return asset;
    // Empty paths are skipped, so a caller may leave a place blank.
    for (const auto& path : builtIn)
        if (!path.empty())
            if (auto asset = Resources::Probe<T>(path)) return asset;
    return nullptr;
}

// Builds the built-in places for Find. For packPath "_Pack/SkillIcon/Skill_7" these are
// "_Pack2/SkillIcon/Skill_7", then the path itself, then the fallback. The fallback is simply the
// last place, so without one a missing picture gives null.
SpritePtr FindSprite(std::initializer_list<int> bundleIds, const std::string& name,
                     const std::string& packPath, const char* fallback = nullptr, bool newerRoot = true) {
    std::vector<std::string> places;
    if (newerRoot) places.push_back(ResourceHelper::InPack2(packPath));
    places.push_back(packPath);
    if (fallback) places.emplace_back(fallback);
    return Find<engine::Sprite>(
        bundleIds, name, [](const auto& b, int id, const std::string& n) { return b.LoadSprite(id, n); },
        places);
}

// Adds no newer-root form by itself; callers list every built-in path they want, in order.
std::shared_ptr<engine::SkeletonData> FindSkeleton(std::initializer_list<int> bundleIds,
                                                   const std::string& name,
                                                   const std::vector<std::string>& builtIn) {
    return Find<engine::SkeletonData>(
        bundleIds, name,
        [](const auto& b, int id, const std::string& n) { return b.LoadSkeletonData(id, n); }, builtIn);
}

// Gives null both for a bundle that is not available and for one without the material, so callers
// need only one test.
std::shared_ptr<const engine::Material> BundleMaterial(int bundleId, const std::string& name) {
    auto bundle = AssetBundleManager::GetInstance().GetAssetBundle(bundleId);
    return bundle ? bundle->Load<engine::Material>(name) : nullptr;
}

// A hero's pack folder: "_PackHeroes/Heroes" + pack, or the bare folder when the key has no pack.
std::string PackFolder(int spineKey) {
    // Pack 4 gives "_PackHeroes/Heroes4"; an id below 1 means no pack and adds no number.
    int pack = HeroPackMapper::Instance().GetHeroPackIdByHeroSpineKey(spineKey);
    return std::string("_PackHeroes/Heroes") + (pack < 1 ? "" : std::to_string(pack));
}

// The cat-part look-up of a typed asset (defined with the cat-body loaders below).
template <class T>
std::shared_ptr<T> CatAsset(const std::string& path, const std::string& extension);

int PackBundle(int spineKey) { return HeroPackMapper::Instance().GetBundleIdByHeroSpineKey(spineKey); }

// A pet's art id: its battle description's, raised to 1 when below 2.
int PetArtId(int petId) {
    // A pet without a battle description counts as art 0 and so ends at 1; art 7 stays 7. Pet file
    // names built from this number therefore never carry 0 or a negative value.
    auto info = DbBattlePets::GetInstance().GetPetInfo(petId, true);
    int spine = info ? info->m_SpineId : 0;
    return spine < 2 ? 1 : spine;
}

// Data must be set before Initialize, which builds the skeleton from it. The data may be null when
// a caller's look-up failed, so skeleton() is tested before it is posed. Only LoadHeroSpine asks
// for the setup pose.
void GiveWorld(engine::WorldSkeleton& skeleton, std::shared_ptr<const engine::SkeletonData> data,
               bool setupPose) {
    skeleton.SetSkeletonData(std::move(data));
    skeleton.Initialize();
    if (setupPose && skeleton.skeleton()) skeleton.skeleton()->SetToSetupPose();
}

// Data and material are both in place before Initialize runs, so the graphic is built once with
// the matching pair. Either may be null when the caller found nothing.
void GiveCanvas(engine::CanvasSkeleton& graphic, std::shared_ptr<const engine::SkeletonData> data,
                std::shared_ptr<const engine::Material> material) {
    graphic.SetSkeletonData(std::move(data));
    graphic.SetMaterial(std::move(material));
    graphic.Initialize();
}

// Bundle assets are asked for by this bare name: "_Pack/Effects/Fire/hit" gives "hit". A path
// without a slash is returned whole.
std::string LastElement(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Empty pieces are kept, so the count of parts can be used to check the shape of a path:
// "boss/dragon" gives two, "boss/dragon/" gives three, and an empty path gives one empty part.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = path.find('/');; at = path.find('/', start)) {
        parts.push_back(path.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

// ---- Pictures by key

SpritePtr ResourceHelper::LoadHeroArtSprite(int heroKey) {
    // Art is filed under the hero's m_SpineKey, not under the hero key, so the hero table has to
    // be asked first.
    auto hero = DbManager::GetInstance().GetHeroModel(heroKey);
    if (!hero) {
        engine::Debug::LogError("-------- Hero key not existed : " + std::to_string(heroKey));
        return nullptr;
    }
    const std::string key = std::to_string(hero->m_SpineKey);
    // No fallback is passed, so missing art really comes back as null and can be logged below.
    auto sprite = FindSprite({116, 16}, key, "_Pack/Art/" + key);
    if (!sprite) {
        engine::Debug::LogError("---------- Hero image art not found for key: " + std::to_string(heroKey));
        engine::Debug::LogError("----- Load art: _Pack/Art/" + key +
                                " for hero key:" + std::to_string(heroKey));
    }
    return sprite;
}

SpritePtr ResourceHelper::LoadHeroThumbSprite(int heroKey) {
    auto hero = DbManager::GetInstance().GetHeroModel(heroKey);
    if (!hero) {
        engine::Debug::LogError("-------- Hero key not existed : " + std::to_string(heroKey));
        return nullptr;
    }
    const std::string key = std::to_string(hero->m_SpineKey);
    // The same walk as for the full art, with its own bundles and folder and again without a
    // fallback.
    auto sprite = FindSprite({117, 17}, key, "_Pack/HeroThumb/" + key);
    if (!sprite) {
        engine::Debug::LogError("---------- Hero image thumb not found for key: " + std::to_string(heroKey));
        engine::Debug::LogError("----- Load thumb: _Pack/HeroThumb/" + key +
                                " for hero key:" + std::to_string(heroKey));
    }
    return sprite;
}

SpritePtr ResourceHelper::LoadCharacterSprite(int heroKey) { return LoadHeroHeadSprite(heroKey); }

SpritePtr ResourceHelper::LoadHeroSkillSprite(int iconId) {
    const std::string name = "Skill_" + std::to_string(iconId);
    // The default icon is itself a built-in place, so null is possible only when that picture is
    // missing as well.
    return FindSprite({111, 11}, name, "_Pack/SkillIcon/" + name, PATH_SKILL_DEFAULT);
}

SpritePtr ResourceHelper::LoadHeroSkillspriteByGen(int genId) { return LoadHeroSkillSprite(genId); }

SpritePtr ResourceHelper::LoadHeroESkillSprite(int eSkillId) {
    const std::string name = "skill_e_" + std::to_string(eSkillId);
    return FindSprite({111, 11}, name, "_Pack/SkillIcon/" + name, PATH_SKILL_DEFAULT);
}

SpritePtr ResourceHelper::LoadPetSkillSprite(int petId, int iconId) {
    // Pet 3 with icon 0 gives "skill_pet3_active"; with icon 12 it gives "skill_pet_passive_12",
    // where the pet id plays no part.
    const std::string name = iconId < 1 ? "skill_pet" + std::to_string(petId) + "_active"
                                        : "skill_pet_passive_" + std::to_string(iconId);
    return FindSprite({111, 11}, name, "_Pack/SkillIcon/" + name, PATH_SKILL_DEFAULT);
}

SpritePtr ResourceHelper::LoadPetSprite(int petId, int /*petTier*/) {
    const std::string name = "pet_thumb_" + std::to_string(petId);
    // The name comes from the pet id itself, not from PetArtId as in the other pet pictures, and
    // the tier does not change the result.
    return FindSprite({106, 6}, name, "_Pack/MonsterHead/" + name, PATH_ITEM_NULL);
}

SpritePtr ResourceHelper::LoadHeroBuffEffectSprite(int clientBuffId) {
    const std::string id = std::to_string(clientBuffId);
    // The last argument turns the newer root off, so "_Pack2" is not probed for buff icons.
    return FindSprite({15}, id, "_Pack/HeroBuff/" + id, "_Pack/HeroBuff/icon_unknown", false);
}

SpritePtr ResourceHelper::LoadHeadAvatarSprite(int type, int avatarKey) {
    if (type == 0) {
        auto head = LoadHeroHeadSprite(avatarKey);
        // LoadHeroHeadSprite gives null for a key the hero table does not know; this puts a
        // picture in its place so that an avatar slot is not left empty.
        return head ? head : Resources::TryLoad<engine::Sprite>(PATH_AVATAR_NULL);
    }
    const std::string key = std::to_string(avatarKey);
    return FindSprite({113, 13}, key, "_Pack/Avatar/" + key, PATH_AVATAR_NULL);
}

SpritePtr ResourceHelper::LoadRandomBattleBackground(int bgrId) {
    const std::string id = std::to_string(bgrId);
    // Names differ by place: background 12 is plain "12" inside the bundle but "BattleArena12" in
    // the built-in folder.
    return FindSprite({50}, id, "_Pack/Battle/Background/BattleArena" + id);
}

SpritePtr ResourceHelper::LoadBattleModeBackground(ModePlay modeId) {
    const DbManager& db = DbManager::GetInstance();
    std::string name;
    // The campaign takes two steps: the level gives a background name, and the record of that name
    // gives the art name used for the file. Other modes have a record of their own that holds the
    // art name directly.
    if (static_cast<int>(modeId) == 2) {
        bool found = false;
        for (const auto& level : db.m_ListCampaignLevelInfo) {
            // The loop has no early exit, so when several entries share the level id the last one
            // decides.
            if (level && level->m_LevelId == StaticData::m_LastCampaignLevelId) {
                name = level->m_Background;
                found = true;
            }
        }
        if (!found) engine::Debug::LogError("Null here !");
        auto record = db.GetBgrbyBgrName(name);
        if (!record) return nullptr;
        name = record->m_Background;
    } else {
        auto record = db.GetBackgroundMode(modeId);
        if (!record) return nullptr;
        name = record->m_BackgroundID;
    }
    // Both branches end with an art name in the form LoadRandomBattleBackground uses for its ids,
    // so the same bundle and folder serve both.
    return FindSprite({50}, name, "_Pack/Battle/Background/BattleArena" + name);
}

SpritePtr ResourceHelper::LoadPetHeadSprite(int petId, int /*petTier*/) {
    // Goes straight to one built-in path: no bundle, no newer root and no default picture take
    // part.
    return Resources::TryLoad<engine::Sprite>("_Pack/PetKestrow/PetHead" + std::to_string(PetArtId(petId)));
}

SpritePtr ResourceHelper::LoadPetBackgroundSprite(int petId, int /*petTier*/) {
    return Resources::TryLoad<engine::Sprite>("_Pack/PetKestrow/PetBgr" + std::to_string(PetArtId(petId)));
}

std::shared_ptr<const engine::Template> ResourceHelper::LoadPetPrefab(int petId, int /*petTier*/) {
    return Resources::LoadTemplate("_Pack/PetKestrow/Pet" + std::to_string(PetArtId(petId)));
}

SpritePtr ResourceHelper::LoadHeadCharacterSprite(int avatarKey) {
    // Probes only the base root, then the default avatar; the avatar bundles used by
    // LoadHeadAvatarSprite are not asked.
    auto sprite = Resources::Probe<engine::Sprite>("_Pack/Avatar/" + std::to_string(avatarKey));
    return sprite ? sprite : Resources::TryLoad<engine::Sprite>(PATH_AVATAR_NULL);
}

SpritePtr ResourceHelper::LoadThemePrepareSprite(const std::string& nameTheme) {
    return Resources::TryLoad<engine::Sprite>("_Pack/ThemePrepare/" + nameTheme);
}

std::shared_ptr<const engine::Template> ResourceHelper::LoadPrefabBgrLogin() {
    // The bundle is the only source, with no built-in template to fall back on, so callers must
    // handle null.
    return AssetBundleManager::GetInstance().LoadPrefab(18, "BackgroundLogin");
}

// ---- Event pictures

SpritePtr ResourceHelper::LoadEventSprite(const std::string& pathImage, bool loadDefaultIcon) {
    if (pathImage.empty()) return nullptr;
    // This test has to come before the two-part check: "Images/Common/item_null" has three parts
    // and would be rejected there. The default icon is not applied on this branch.
    if (pathImage.starts_with("Images/")) return Resources::TryLoad<engine::Sprite>(pathImage);
    const auto parts = Split(pathImage);
    // Exactly "folder/name" is accepted. A path of another shape gives null even when
    // loadDefaultIcon is set, because the default stands only for a well-formed picture that was
    // not found.
    if (parts.size() != 2 || !Resources::IsSafePath(pathImage)) return nullptr;
    const bool vi = Constants::DEFAULT_LANGUAGE == Language::VI;
    const auto& bundles = AssetBundleManager::GetInstance();
    // The language picks one pair of bundles and the other pair is not tried. Inside a bundle the
    // picture is asked for by its name alone; the folder part matters only for the built-in roots.
    const std::array<int, 2> ids = vi ? std::array<int, 2>{112, 12} : std::array<int, 2>{123, 122};
    for (int id : ids)
        if (auto sprite = bundles.LoadSprite(id, parts[1])) return sprite;
    // Here the base root comes first.
    for (const char* root : {"_Pack/", "_Pack2/"})
        if (auto sprite = Resources::Probe<engine::Sprite>(root + parts[0] + "/" + parts[1])) return sprite;
    return loadDefaultIcon ? Resources::TryLoad<engine::Sprite>(PATH_ITEM_NULL) : nullptr;
}

SpritePtr ResourceHelper::LoadEventSpriteForNewEvent(const std::string& pathImage) {
    // The default must stay off here: with it on, a missing "_big" form would return the empty
    // item icon and the plain picture would not be tried. For "event/banner" the order is
    // "event/banner_big", then "event/banner".
    if (auto big = LoadEventSprite(pathImage + "_big", false)) return big;
    return LoadEventSprite(pathImage, true);
}

// ---- Skeletons and templates

void ResourceHelper::LoadHeroSpine(engine::WorldSkeleton& skeletonAnimation, int heroKey) {
    auto hero = DbManager::GetInstance().GetHeroModel(heroKey);
    if (!hero) {
        engine::Debug::LogError("-------- Hero key not existed: " + std::to_string(heroKey));
        return;
    }
    const std::string key = std::to_string(hero->m_SpineKey);
    const std::string name = "Hero_" + key + "_SkeletonData";
    const int bundle = PackBundle(hero->m_SpineKey);
    // The hero-pack bundle is asked first and apart from the built-in places, so the id of the
    // bundle that served the data can be logged.
    auto data = AssetBundleManager::GetInstance().LoadSkeletonData(bundle, name);
    if (data) {
        engine::Debug::Log("-- Load hero spine success in asset bundle: " + std::to_string(bundle));
    } else {
        // The empty bundle list makes this a built-in walk. Key 190 in pack 4 gives
        // "_PackHeroes/Heroes4/190/Hero_190_SkeletonData"; the cat body comes last, so an unknown
        // skeleton still shows a figure.
        data = FindSkeleton({}, name,
                            {PackFolder(hero->m_SpineKey) + "/" + key + "/" + name, PATH_CAT_BODY_DEFAULT});
    }
    GiveWorld(skeletonAnimation, std::move(data), true);
}

void ResourceHelper::LoadHeroSpineCanvas(engine::CanvasSkeleton& ani, int heroKey) {
    auto hero = DbManager::GetInstance().GetHeroModel(heroKey);
    if (!hero) {
        engine::Debug::LogError("-------- Hero key not existed: " + std::to_string(heroKey));
        return;
    }
    const std::string key = std::to_string(hero->m_SpineKey);
    const std::string dataName = "Hero_" + key + "_SkeletonData";
    const std::string materialName = "Hero_" + key + "_Material";
    const int bundle = PackBundle(hero->m_SpineKey);
    auto data = AssetBundleManager::GetInstance().LoadSkeletonData(bundle, dataName);
    // The material is looked up only once the data is found, since one without the other is not
    // used.
    auto material = data ? BundleMaterial(bundle, materialName) : nullptr;
    if (data && material) {
        engine::Debug::Log("-- Load hero spine success in asset bundle: " + std::to_string(bundle));
    } else {
        // Data and material come from one place: both built in when the bundle lacks either.
        const std::string folder = PackFolder(hero->m_SpineKey) + "/" + key + "/";
        // Overwrites whatever the bundle gave, so data from the bundle is dropped when only its
        // material was missing. Skeleton data refers to regions of its own atlas, and a material
        // from another place could carry a different texture. There is no cat-body default here,
        // unlike in LoadHeroSpine.
        data = Resources::TryLoad<engine::SkeletonData>(folder + dataName);
        material = Resources::TryLoad<engine::Material>(folder + materialName);
    }
    GiveCanvas(ani, std::move(data), std::move(material));
}

void ResourceHelper::LoadHeroSkeleton(engine::CanvasSkeleton& ani, int heroKey) {
    auto hero = DbManager::GetInstance().GetHeroModel(heroKey);
    // A key the hero table does not know is used as the art key itself, so this method also
    // accepts an art key directly.
    const std::string key = hero ? std::to_string(hero->m_SpineKey) : std::to_string(heroKey);
    const std::string name = "Art_" + key + "_SkeletonData";
    const std::string path = "_Pack/Art/" + name;
    auto data = FindSkeleton({116, 16}, name, {ResourceHelper::InPack2(path), path});
    // Leaves before ani is touched, so the graphic keeps what it showed before.
    if (!data) {
        Toast::ShowToast("This hero not have animation");
        engine::Debug::Log("---------- Hero Spine art not found for key: " + std::to_string(heroKey));
        engine::Debug::Log("----- Load art: " + path + " for hero key:" + std::to_string(heroKey));
        return;
    }
    // A skeleton may hold no animations; front() must not be called then, and the empty name also
    // keeps SetAnimation below from running.
    const std::string first = data->animations().empty() ? std::string() : data->animations().front().name;
    ani.SetSkeletonData(data);
    // The starting animation and loop flag are set before Initialize so that they are in place
    // when the graphic is built.
    ani.SetStartingAnimation(first);
    ani.SetStartingLoop(true);
    ani.Initialize();
    if (ani.state() && !first.empty()) ani.state()->SetAnimation(0, first, true);
}

void ResourceHelper::LoadPetSpine(engine::WorldSkeleton& skeletonAnimation, int petId, int /*petTier*/) {
    const std::string s = std::to_string(PetArtId(petId));
    const std::string name = "Pet_" + s + "_SkeletonData";
    const std::string path = "_Pack/Monster/Ship" + s + "/" + name;
    // Only the bundles are asked here; keeping the built-in walk separate lets the log show when
    // it is used.
    auto data = FindSkeleton({105, 5}, name, {});
    if (!data) {
        engine::Debug::Log("------ Load pet in app's resource :" + path);
        // Art 3 gives "_Pack2/Monster/Ship3/Pet_3_SkeletonData" and then the same path under
        // "_Pack".
        data = FindSkeleton({}, name, {ResourceHelper::InPack2(path), path});
    }
    GiveWorld(skeletonAnimation, std::move(data), false);
}

engine::SceneObject* ResourceHelper::LoadHeroPrefab(int heroKey, engine::SceneObject* parent) {
    auto hero = DbManager::GetInstance().GetHeroModel(heroKey);
    // An unknown hero key is tried as a spine key instead of failing. The original key is passed
    // along as text so that the error names what the caller asked for.
    const int spineKey = hero ? hero->m_SpineKey : heroKey;
    return LoadHeroPrefabOfSpineKey(spineKey, std::to_string(heroKey), parent, true);
}

engine::SceneObject* ResourceHelper::LoadHeroPrefabBySpineKey(int spineKey, engine::SceneObject* parent) {
    // Here the key is already a spine key, so the hero table is not consulted; the fall to the
    // default hero is not logged on this route.
    return LoadHeroPrefabOfSpineKey(spineKey, std::to_string(spineKey), parent, false);
}

engine::SceneObject* ResourceHelper::LoadHeroPrefabOfSpineKey(int spineKey, const std::string& keyPassed,
                                                              engine::SceneObject* parent, bool logDefault) {
    const std::string key = std::to_string(spineKey);
    // The template is called by the bare key in the bundle, while the built-in path repeats it as
    // folder and file: key 190 in pack 4 is "_PackHeroes/Heroes4/190/190".
    auto tpl = AssetBundleManager::GetInstance().LoadPrefab(PackBundle(spineKey), key);
    if (!tpl) tpl = Resources::LoadTemplate(PackFolder(spineKey) + "/" + key + "/" + key);
    if (!tpl) {
        if (logDefault) engine::Debug::Log(PATH_HERO_PREFAB_DEFAULT);
        // The default hero stands in for a missing template, so null comes back only when the
        // default cannot be loaded either.
        tpl = Resources::LoadTemplate(PATH_HERO_PREFAB_DEFAULT);
    }
    if (!tpl) {
        engine::Debug::LogError("----- ERROR: Could not load prefab hero key:" + keyPassed);
        return nullptr;
    }
    // Each call makes a new instance under parent; the template itself is shared and stays
    // unchanged.
    return engine::Instantiate(tpl, parent);
}

// ---- Sounds

std::shared_ptr<engine::AudioClip> ResourceHelper::LoadSound(const std::string& pathSound) {
    // Checked before anything else because the path is used below as a resource path as given.
    if (!Resources::IsSafePath(pathSound)) return nullptr;
    // "_Pack/Sounds/click" selects bundle 46 and asks it for "click". Other paths are read as
    // hero-pack paths, where the second part, such as "Heroes3", decides the bundle; a path that
    // fits neither yields -1 and is left to the built-in places.
    const int bundle =
        pathSound.find("_Pack/Sounds") != std::string::npos ? 46 : FindBundleIdForHeroResourcePath(pathSound);
    auto clip = AssetBundleManager::GetInstance().LoadAudioClip(bundle, LastElement(pathSound));
    // Only paths holding "_Pack/" change here. A "_PackHeroes/..." path stays as it is, so this
    // step and the next ask for the same file.
    if (!clip) clip = Resources::TryLoad<engine::AudioClip>(AdjustPathToPack2(pathSound));
    if (!clip) clip = Resources::TryLoad<engine::AudioClip>(pathSound);
    if (!clip) engine::Debug::LogError("------ ERROR load sound :" + pathSound);
    return clip;
}

// ---- Pet, effect and event skeletons, skill videos and pictures by path

namespace {

// Data and material of a canvas skeleton: a bundle counts only when it has both; otherwise both from
// the newer root, and both from the base root when either is missing there.
void PetCanvas(engine::CanvasSkeleton& ani, int petId, const std::string& prefix, bool logBuiltIn) {
    // With art 3 and the prefix "Shiphome_" the pair is "Shiphome_3_SkeletonData" and
    // "Shiphome_3_Material". The built-in folder is "Ship3" for both prefixes.
    const std::string s = std::to_string(PetArtId(petId));
    const std::string dataName = prefix + s + "_SkeletonData";
    const std::string materialName = prefix + s + "_Material";
    const auto& bundles = AssetBundleManager::GetInstance();
    for (int id : {105, 5}) {
        auto data = bundles.LoadSkeletonData(id, dataName);
        auto material = data ? BundleMaterial(id, materialName) : nullptr;
        // A bundle with only one half is passed over, and its half is not carried into the next
        // round.
        if (data && material) return GiveCanvas(ani, std::move(data), std::move(material));
    }
    const std::string folder = "_Pack/Monster/Ship" + s + "/";
    if (logBuiltIn) engine::Debug::Log("------ Load pet by in-app resource: " + folder + dataName);
    auto data = Resources::TryLoad<engine::SkeletonData>(ResourceHelper::InPack2(folder + dataName));
    auto material = Resources::TryLoad<engine::Material>(ResourceHelper::InPack2(folder + materialName));
    // One missing half discards the other, so data of the newer root is not combined with a
    // material of the base root. After this last place the pair is handed over as it is, even if
    // incomplete.
    if (!data || !material) {
        data = Resources::TryLoad<engine::SkeletonData>(folder + dataName);
        material = Resources::TryLoad<engine::Material>(folder + materialName);
    }
    GiveCanvas(ani, std::move(data), std::move(material));
}

// Data, and the material beside it, asked of the bundles in order (the first bundle for whichever part
// is still missing).
void BundleSkeleton(engine::CanvasSkeleton& ani, std::initializer_list<int> bundleIds,
                    const std::string& name, const char* animation) {
    // Used for event and avatar effects, which have no built-in place on this route: when the
    // bundles hold nothing, the graphic is initialized with null data.
    const auto& bundles = AssetBundleManager::GetInstance();
    std::shared_ptr<const engine::SkeletonData> data;
    std::shared_ptr<const engine::Material> material;
    // Each half keeps the first match because of its own test, so the two can come from different
    // bundles, unlike in PetCanvas.
    for (int id : bundleIds) {
        if (!data) data = bundles.LoadSkeletonData(id, name + "_SkeletonData");
        if (!material) material = BundleMaterial(id, name + "_Material");
    }
    ani.SetSkeletonData(std::move(data));
    ani.SetMaterial(std::move(material));
    ani.Initialize();
    // The animation name is fixed by the caller, so it is looked up first and a skeleton without
    // it stays in its initial pose. skeletonData() is tested because neither bundle may have had
    // the data.
    if (ani.state() && ani.skeletonData() && ani.skeletonData()->FindAnimation(animation))
        ani.state()->SetAnimation(0, animation, true);
}

}  // namespace

void ResourceHelper::LoadPetSpineCanvas(engine::CanvasSkeleton& ani, int petId, int /*petTier*/) {
    // The two canvas forms differ in the name prefix and in whether the turn to the built-in files
    // is logged.
    PetCanvas(ani, petId, "Ship_", true);
}

void ResourceHelper::LoadPetSpineHomeCanvas(engine::CanvasSkeleton& ani, int petId, int /*petTier*/) {
    PetCanvas(ani, petId, "Shiphome_", false);
}

void ResourceHelper::LoadHeroSpineCanvasFk(engine::CanvasSkeleton& ani, int heroKey) {
    // Simply forwards, so a change to LoadHeroSpineCanvas also changes this form.
    LoadHeroSpineCanvas(ani, heroKey);
}

void ResourceHelper::LoadBattleSkillSpine(engine::WorldSkeleton& skeletonAnimation,
                                          const std::string& pathSkeleton) {
    if (!Resources::IsSafePath(pathSkeleton)) return;
    const std::string name = LastElement(pathSkeleton) + "_SkeletonData";
    std::shared_ptr<engine::SkeletonData> data;
    // The folder marker in the path chooses the bundles, and at most one branch runs.
    // "_Pack/Effects/Fire/hit" asks bundles 114 and 14 for "hit_SkeletonData". A path without a
    // known marker skips the bundles.
    if (pathSkeleton.find("_Pack/HeroCommonSkill") != std::string::npos) {
        data = FindSkeleton({4}, name, {});
    } else if (pathSkeleton.find("_Pack/Monster") != std::string::npos) {
        data = FindSkeleton({105, 5}, name, {});
    } else if (pathSkeleton.find("_Pack/Effects") != std::string::npos) {
        data = FindSkeleton({114, 14}, name, {});
    } else if (pathSkeleton.find("_PackCat") != std::string::npos) {
        // The cat look-up needs the full path, since it derives the bundle name and the built-in
        // places from it.
        data = CatAsset<engine::SkeletonData>(pathSkeleton + "_SkeletonData", "asset");
    }
    if (!data) {
        const std::string path = pathSkeleton + "_SkeletonData";
        // AdjustPathToPack2 is required rather than InPack2: the path may begin with "_PackCat",
        // which has to stay unchanged, while InPack2 would make "_Pack2Cat" of it. If nothing is
        // found, the skeleton is given null data, replacing the old one.
        data = FindSkeleton({}, name, {AdjustPathToPack2(path), path});
    }
    GiveWorld(skeletonAnimation, std::move(data), false);
}

void ResourceHelper::LoadHeroBodyEffectSpine(engine::WorldSkeleton& skeletonAnimation,
                                             const std::string& pathSkeleton) {
    if (!Resources::IsSafePath(pathSkeleton)) return;
    const std::string path = pathSkeleton + "_SkeletonData";
    // The bundles are asked in the reverse order of the effect branch in LoadBattleSkillSpine, so
    // a name held by both can resolve differently in the two methods.
    auto data =
        FindSkeleton({14, 114}, LastElement(pathSkeleton) + "_SkeletonData", {AdjustPathToPack2(path), path});
    GiveWorld(skeletonAnimation, std::move(data), false);
}

void ResourceHelper::LoadEventSkeleton(engine::CanvasSkeleton& ani, const std::string& pathSpine) {
    if (pathSpine.empty() || !Resources::IsSafePath(pathSpine)) return;
    // These prefixes mark full built-in paths, which are loaded exactly as written; they are
    // sorted out before the two-part check, which deeper paths would fail.
    if (pathSpine.starts_with("Images/") || pathSpine.starts_with("_Pack/")) {
        engine::Debug::Log("------- Load Spine path: " + pathSpine + "_SkeletonData");
        auto data = Resources::TryLoad<engine::SkeletonData>(pathSpine + "_SkeletonData");
        if (!data) {
            // Hides the graphic so that the skeleton of an earlier event does not stay on screen.
            ani.SetEnabled(false);
            return;
        }
        ani.SetSkeletonData(std::move(data));
        ani.SetMaterial(Resources::TryLoad<engine::Material>(pathSpine + "_Material"));
        ani.Initialize();
        // Reads the data back from ani because the local pointer was moved into it above.
        if (ani.state() && ani.skeletonData()->FindAnimation("Idle"))
            ani.state()->SetAnimation(0, "Idle", true);
        return;
    }
    const auto parts = Split(pathSpine);
    // A bundle skeleton is written "folder/name", and only the name reaches the bundles.
    if (parts.size() != 2) return;
    engine::Debug::Log("------- Load Spine boss: " + parts[1] + "_SkeletonData");
    BundleSkeleton(ani, {112, 12}, parts[1], "Idle");
}

void ResourceHelper::LoadEffAvatarSpineCanvas(engine::CanvasSkeleton& ani, const std::string& pathSpine) {
    const auto parts = Split(pathSpine);
    // Checks the shape before parts[1] is read; with another count of parts ani is left untouched.
    if (pathSpine.empty() || parts.size() != 2) return;
    BundleSkeleton(ani, {113, 13}, parts[1], "animation");
}

std::shared_ptr<engine::VideoClip> ResourceHelper::LoadHeroSkillVideo(const std::string& strVideoSkill) {
    // The name is appended to a folder below, so an unsafe one is refused before any bundle is
    // asked.
    if (!Resources::IsSafePath(strVideoSkill)) return nullptr;
    const auto& bundles = AssetBundleManager::GetInstance();
    for (int id : {118, 19})
        if (auto clip = bundles.LoadVideo(id, strVideoSkill)) return clip;
    const std::string path = "_Pack/HeroSkillVideo/" + strVideoSkill;
    // For the clip "190" the built-in order is "_Pack2/HeroSkillVideo/190", then
    // "_Pack/HeroSkillVideo/190"; no default clip exists, so null means there is no video to play.
    if (auto clip = Resources::TryLoad<engine::VideoClip>(ResourceHelper::InPack2(path))) return clip;
    return Resources::TryLoad<engine::VideoClip>(path);
}

SpritePtr ResourceHelper::LoadBattleSkillSprite(const std::string& pathSprite) {
    if (!Resources::IsSafePath(pathSprite)) return nullptr;
    SpritePtr sprite;
    if (pathSprite.find("_Pack/HeroCommonSkill") != std::string::npos)
        sprite = AssetBundleManager::GetInstance().LoadSprite(4, LastElement(pathSprite));
    else if (pathSprite.find("_PackCat") != std::string::npos)
        sprite = ZuboResourceHelper::LoadSpriteByPath(pathSprite);
    // Runs for paths of unknown kind and after a failed bundle or cat look-up. The path is probed
    // as given, without a newer-root form.
    if (!sprite) sprite = Resources::Probe<engine::Sprite>(pathSprite);
    if (!sprite) engine::Debug::LogError("------ ERROR load skill sprite :" + pathSprite);
    return sprite;
}

std::pair<SpritePtr, SpritePtr> ResourceHelper::LoadHeadAvatarFrameSprite(int avtFrameId) {
    return LoadAvatarFrameSprites(avtFrameId);
}

// ---- Cat-body skeletons

namespace {

// The class folder of a weapon gene record: 1 unless the record is a weapon of a known class (the
// canvas form also knows "priest").
int CatClassFolder(const PartCat& record, bool canvas) {
    // Parts other than weapons do not carry a body class here, so they use folder 1, the same
    // folder as a mage and as an unknown class.
    if (record.mPart != "weapon") return 1;
    const std::string& c = record.mClass;
    if (c == "warrior") return 2;
    if (c == "ranger") return 4;
    if (c == "mage") return 1;
    if (c == "assassin") return 5;
    // The two forms part only here: a "priest" weapon gives folder 3 for a canvas and falls
    // through to 1 for a world skeleton.
    if (c == "support" || (canvas && c == "priest")) return 3;
    return 1;
}

// The cat-part look-up of a typed asset: bundle 201 by its lower-case name, then "_PackCat2", "_PackCat".
template <class T>
std::shared_ptr<T> CatAsset(const std::string& path, const std::string& extension) {
    // The extension serves only the bundle name; the built-in look-ups below use the path without
    // it. An absent bundle or an asset of another type falls through to them.
    if (auto bundle = AssetBundleManager::GetInstance().GetAssetBundle(ZuboResourceHelper::BUNDLE_CAT_EX))
        if (auto asset = bundle->Load<T>(ZuboResourceHelper::BundleAssetName(path, "." + extension)))
            return asset;
    if (auto asset = Resources::Probe<T>(ZuboResourceHelper::GetPathPackCartEx(path))) return asset;
    // The base path is the last place, so its result is returned even when it is null.
    return Resources::TryLoad<T>(path);
}

const PartCat* WeaponRecord(const HeroBattleInfo& mHero, bool canvas) {
    const DbManager& db = DbManager::GetInstance();
    std::shared_ptr<HeroModel> hero;
    if (mHero.isNFTHeroes) {
        // Such a hero is not looked up by key; a temporary model carrying its own weapon gene
        // takes the place of the table entry.
        hero = std::make_shared<HeroModel>();
        hero->genWeapon = mHero.genWeapon;
    } else {
        hero = db.GetHeroModel(mHero.m_HeroKey);
    }
    // The forms differ for negative genes: with -1 the world form looks up -1, while the canvas
    // form turns to the gene of the hero table.
    const bool own = canvas ? mHero.genWeapon >= 1 : mHero.genWeapon != 0;
    // The battle record's own gene wins; the hero's default fills in only when there is none. Gene
    // 0 with a table gene of 305 looks up 305, and gene 0 without a known hero looks up 0. Testing
    // hero first also keeps the null pointer from being read.
    const int gene = own || !hero ? mHero.genWeapon : hero->genWeapon;
    const PartCat* record = db.GetPartCatByGen(gene);
    if (!record && canvas) engine::Debug::LogError(std::to_string(hero ? hero->genWeapon : gene));
    return record;
}

// A ranger weapon with pose 2 gives "_PackCat/Cat/4/Body_4_2_SkeletonData". The canvas flag must
// be the one given to WeaponRecord, since it also affects the class folder.
std::string CatBodyPath(const PartCat& record, bool canvas) {
    const std::string c = std::to_string(CatClassFolder(record, canvas));
    return "_PackCat/Cat/" + c + "/Body_" + c + "_" + std::to_string(record.poseID) + "_SkeletonData";
}

}  // namespace

void ResourceHelper::LoadHeroSpineCat(engine::WorldSkeleton& skeletonAnimation, const HeroBattleInfo& mHero) {
    const PartCat* record = WeaponRecord(mHero, false);
    // Without a record there is no class or pose to build a path from, so the skeleton keeps its
    // present state.
    if (!record) return;
    GiveWorld(skeletonAnimation, CatAsset<engine::SkeletonData>(CatBodyPath(*record, false), "asset"), false);
}

void ResourceHelper::LoadHeroSpineCatCanvas(engine::CanvasSkeleton& ani, const HeroBattleInfo& mHero) {
    const PartCat* record = WeaponRecord(mHero, true);
    if (!record) return;
    // The body data depends on class and pose, but the material is one shared file for all cat
    // bodies. Each is looked up on its own, so they may come from different places.
    GiveCanvas(ani, CatAsset<engine::SkeletonData>(CatBodyPath(*record, true), "asset"),
               CatAsset<engine::Material>("_PackCat/MatGraphic", "mat"));
}

engine::SceneObject* ResourceHelper::LoadEffectSkillPrefab(const std::string& pathPrefabEffectSkill,
                                                           engine::SceneObject* parent) {
    const std::string& path = pathPrefabEffectSkill;
    if (!Resources::IsSafePath(path)) return nullptr;
    const std::string name = LastElement(path);
    // Find asks for a loader even where the bundle list is empty, so one is kept for all the calls
    // below.
    const auto fromBundle = [](const AssetBundleManager& b, int id, const std::string& n) {
        return b.LoadPrefab(id, n);
    };
    std::shared_ptr<const engine::Template> tpl;
    // Sorted by folder marker as in LoadBattleSkillSpine, but without a branch for monster paths;
    // those go straight to the built-in places.
    if (path.find("_Pack/HeroCommonSkill") != std::string::npos) {
        tpl = Find<const engine::Template>({4}, name, fromBundle, {});
    } else if (path.find("_Pack/Effects") != std::string::npos) {
        tpl = Find<const engine::Template>({114, 14}, name, fromBundle, {});
    } else if (path.find("_PackCat") != std::string::npos) {
        // A cat-part asset of another kind at that path does not count.
        tpl = CatAsset<const engine::Template>(path, "prefab");
    }
    // Also the route for paths of no known kind. "_Pack/Effects/Fire/hit" is probed as
    // "_Pack2/Effects/Fire/hit" first; a "_PackCat" path is left unchanged by the conversion.
    if (!tpl) tpl = Find<const engine::Template>({}, name, fromBundle, {AdjustPathToPack2(path), path});
    // No default effect stands in, so callers must be ready for null when nothing was found.
    return tpl ? engine::Instantiate(tpl, parent) : nullptr;
}
