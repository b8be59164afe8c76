// The loaders of skill, pet, event and background pictures, sounds and skeletons, and the presentation
// helpers: where each picture is looked for, in which order, and its default.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BundleFixture.h"
#include "battle/record/DbBattlePets.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/PetBattleInfo.h"
#include "content/AssetBundleManager.h"
#include "content/HeroPackMapper.h"
#include "content/ResourceHelper.h"
#include "engine/AudioClip.h"
#include "engine/Bundle.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "engine/VideoClip.h"
#include "engine/WorldSkeleton.h"
#include "engine/testing/VideoLog.h"
#include "state/DbFixture.h"
#include "state/bonus/BonusModel.h"
#include "state/context/Constants.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"
#include "state/models/ModelObject.h"

namespace {

using engine::LogType;

// Registers a blank sprite that carries its own path as its name. The tests can then tell from a
// loaded sprite where it was found, without any real image.
void Put(const std::string& path) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SetName(path);
    engine::Resources::Register<engine::Sprite>(path, sprite);
}

std::string Where(const ResourceHelper::SpritePtr& sprite) { return sprite ? sprite->name() : "<none>"; }

class ResourceHelperLoadersTest : public DbFixture {};

TEST_F(ResourceHelperLoadersTest, PicturesByKeyNewerRootBaseRootDefault) {
    struct Case {
        const char* what;
        // The loaders take different arguments, so each case wraps its call in a function without
        // any, which the loop can call three times.
        std::function<ResourceHelper::SpritePtr()> load;
        const char* basePath;  // registered in both roots for the first load
        const char* fallback;  // "<none>" when the loader has no default
    } cases[] = {
        {"skill", [] { return ResourceHelper::LoadHeroSkillSprite(7); }, "_Pack/SkillIcon/Skill_7",
         ResourceHelper::PATH_SKILL_DEFAULT},
        {"e-skill", [] { return ResourceHelper::LoadHeroESkillSprite(8); }, "_Pack/SkillIcon/skill_e_8",
         ResourceHelper::PATH_SKILL_DEFAULT},
        {"pet active", [] { return ResourceHelper::LoadPetSkillSprite(4, 0); },
         "_Pack/SkillIcon/skill_pet4_active", ResourceHelper::PATH_SKILL_DEFAULT},
        {"pet passive", [] { return ResourceHelper::LoadPetSkillSprite(4, 3); },
         "_Pack/SkillIcon/skill_pet_passive_3", ResourceHelper::PATH_SKILL_DEFAULT},
        {"pet thumb", [] { return ResourceHelper::LoadPetSprite(4, 9); }, "_Pack/MonsterHead/pet_thumb_4",
         ResourceHelper::PATH_ITEM_NULL},
        {"avatar type 1", [] { return ResourceHelper::LoadHeadAvatarSprite(1, 500); }, "_Pack/Avatar/500",
         ResourceHelper::PATH_AVATAR_NULL},
        {"random background", [] { return ResourceHelper::LoadRandomBattleBackground(3); },
         "_Pack/Battle/Background/BattleArena3", "<none>"},
    };
    // The defaults have to exist before the loop, because the first load of each case happens
    // while neither root has the picture. The random background has no default and gives null
    // then.
    for (const char* d : {ResourceHelper::PATH_SKILL_DEFAULT, ResourceHelper::PATH_ITEM_NULL,
                          ResourceHelper::PATH_AVATAR_NULL})
        Put(d);
    // Each case climbs one step at a time: nothing registered, then the base root, then the newer
    // root. The base picture stays registered in the last step, so that step shows that the newer
    // root is asked first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string base = c.basePath;
        // Cuts off the five characters of "_Pack" and puts "_Pack2" in front:
        // "_Pack/SkillIcon/Skill_7" becomes "_Pack2/SkillIcon/Skill_7".
        std::string newer = "_Pack2" + base.substr(5);
        EXPECT_EQ(Where(c.load()), c.fallback);
        Put(base);
        EXPECT_EQ(Where(c.load()), base);
        Put(newer);
        EXPECT_EQ(Where(c.load()), newer);
    }
}

TEST_F(ResourceHelperLoadersTest, BuffIconsUseTheBaseRootOnly) {
    // This picture has the right name but stands in the newer root, so the first load must pass it
    // by and return the unknown icon.
    Put("_Pack2/HeroBuff/5");
    Put("_Pack/HeroBuff/icon_unknown");
    EXPECT_EQ(Where(ResourceHelper::LoadHeroBuffEffectSprite(5)), "_Pack/HeroBuff/icon_unknown");
    Put("_Pack/HeroBuff/5");
    EXPECT_EQ(Where(ResourceHelper::LoadHeroBuffEffectSprite(5)), "_Pack/HeroBuff/5");
}

TEST_F(ResourceHelperLoadersTest, PetArtIdIsRaisedToOne) {
    Put("_Pack/PetKestrow/PetHead1");
    Put("_Pack/PetKestrow/PetBgr3");
    // The pet id finds the record, and the record's m_SpineId chooses the picture. An art id of 0
    // is raised to 1, so pet 40 shows PetHead1, while pet 41 keeps its 3.
    auto low = std::make_shared<PetBattleInfo>();
    low->m_PetId = 40;
    low->m_SpineId = 0;
    auto three = std::make_shared<PetBattleInfo>();
    three->m_PetId = 41;
    three->m_SpineId = 3;
    DbBattlePets::GetInstance().SetListBattlePetInfo({low, three});
    EXPECT_EQ(Where(ResourceHelper::LoadPetHeadSprite(40, 2)), "_Pack/PetKestrow/PetHead1");
    EXPECT_EQ(Where(ResourceHelper::LoadPetBackgroundSprite(41, 0)), "_Pack/PetKestrow/PetBgr3");
    // No PetHead3 is registered. The result is null: the loader neither returns a default picture
    // nor goes back to PetHead1.
    EXPECT_EQ(Where(ResourceHelper::LoadPetHeadSprite(41, 0)), "<none>");
    // The pet records live in a singleton that outlasts the test, so they are dropped here to keep
    // later tests from seeing them. The checks above are EXPECTs, which let the test reach this
    // line even when one fails.
    DbBattlePets::ResetInstance();
}

TEST_F(ResourceHelperLoadersTest, EventPictures) {
    Put(ResourceHelper::PATH_ITEM_NULL);
    Put("Images/Event/a");
    Put("_Pack2/Ev/only_newer");
    Put("_Pack/Ev/both");
    Put("_Pack2/Ev/both");
    Put("_Pack/Ev/pic_big");
    Put("_Pack/Ev/pic");
    // The path's form decides the search. A path under "Images/" is looked up as given, a path of
    // two elements is searched in both roots, and "a/b/c" or "../x" gives null even when a default
    // is asked for.
    struct Case {
        const char* path;
        bool loadDefault;
        const char* expected;
    } cases[] = {
        {"", true, "<none>"},
        {"Images/Event/a", true, "Images/Event/a"},
        {"Images/Event/missing", true, "<none>"},  // built in only, never the default
        {"Ev/both", false, "_Pack/Ev/both"},       // base root first here
        {"Ev/only_newer", false, "_Pack2/Ev/only_newer"},
        {"Ev/missing", true, ResourceHelper::PATH_ITEM_NULL},
        {"Ev/missing", false, "<none>"},
        {"a/b/c", true, "<none>"},
        {"../x", true, "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Where(ResourceHelper::LoadEventSprite(c.path, c.loadDefault)), c.expected) << c.path;
    // For new events a picture with "_big" after its name comes first: "Ev/pic" gives pic_big
    // although pic exists. "Ev/both" has no big form and gives the plain picture, and a path with
    // neither gives the default.
    EXPECT_EQ(Where(ResourceHelper::LoadEventSpriteForNewEvent("Ev/pic")), "_Pack/Ev/pic_big");
    EXPECT_EQ(Where(ResourceHelper::LoadEventSpriteForNewEvent("Ev/both")), "_Pack/Ev/both");
    EXPECT_EQ(Where(ResourceHelper::LoadEventSpriteForNewEvent("Ev/none")), ResourceHelper::PATH_ITEM_NULL);
}

TEST_F(ResourceHelperLoadersTest, HeroSkeletonFallsBackToTheCatBody) {
    auto hero = dbfixture::AddHero(1, 5, HeroFaction::DARK);
    hero->m_SpineKey = 77;  // not in the pack map
    auto cat = std::make_shared<engine::SkeletonData>();
    // The cat body is the last resort for a hero whose own skeleton cannot be found. At first it
    // is the only one registered here.
    engine::Resources::Register<engine::SkeletonData>(ResourceHelper::PATH_CAT_BODY_DEFAULT, cat);
    auto* object = engine::SceneObject::Create("hero");
    auto* skeleton = object->Add<engine::WorldSkeleton>();
    ResourceHelper::LoadHeroSpine(*skeleton, 1);
    EXPECT_EQ(skeleton->skeletonData(), cat);
    EXPECT_TRUE(log.Contains(LogType::Error, "---- ERROR: Could not find PackID for hero spine: 77"));

    auto own = std::make_shared<engine::SkeletonData>();
    // Without a pack id the folder is "Heroes" with no number after it. Once a skeleton stands at
    // that path it is used in place of the cat body, so a missing map entry alone does not force
    // the fallback.
    engine::Resources::Register<engine::SkeletonData>("_PackHeroes/Heroes/77/Hero_77_SkeletonData", own);
    ResourceHelper::LoadHeroSpine(*skeleton, 1);
    EXPECT_EQ(skeleton->skeletonData(), own);

    // With no hero to take an art key from, the loader logs the key and leaves the component's
    // skeleton as it was; it does not fall back to the cat body.
    ResourceHelper::LoadHeroSpine(*skeleton, 9);  // unknown key: unchanged
    EXPECT_EQ(skeleton->skeletonData(), own);
    EXPECT_TRUE(log.Contains(LogType::Error, "-------- Hero key not existed: 9"));
}

TEST_F(ResourceHelperLoadersTest, CanvasSkeletonsTakeDataAndMaterialFromOnePlace) {
    auto pet = std::make_shared<PetBattleInfo>();
    pet->m_PetId = 3;
    // The art id 4, not the pet id 3, appears in the paths: "Ship4/Ship_4".
    pet->m_SpineId = 4;
    DbBattlePets::GetInstance().SetListBattlePetInfo({pet});
    auto newerData = std::make_shared<engine::SkeletonData>();
    auto baseData = std::make_shared<engine::SkeletonData>();
    auto baseMaterial = std::make_shared<engine::Material>("m");
    // The newer root gets skeleton data but no material, while the base root gets both. A loader
    // that searched for each asset by itself would mix newer data with a base material.
    engine::Resources::Register<engine::SkeletonData>("_Pack2/Monster/Ship4/Ship_4_SkeletonData", newerData);
    engine::Resources::Register<engine::SkeletonData>("_Pack/Monster/Ship4/Ship_4_SkeletonData", baseData);
    engine::Resources::Register<engine::Material>("_Pack/Monster/Ship4/Ship_4_Material", baseMaterial);
    auto* graphic = engine::SceneObject::Create("pet")->Add<engine::CanvasSkeleton>();
    ResourceHelper::LoadPetSpineCanvas(*graphic, 3, 0);
    // The newer root lacks the material, so both come from the base root.
    EXPECT_EQ(graphic->skeletonData(), baseData);
    EXPECT_EQ(graphic->material(), baseMaterial);
    EXPECT_TRUE(log.Contains("------ Load pet by in-app resource: _Pack/Monster/Ship4/Ship_4_SkeletonData"));
    DbBattlePets::ResetInstance();

    auto* event = engine::SceneObject::Create("event")->Add<engine::CanvasSkeleton>();
    ResourceHelper::LoadEventSkeleton(*event, "_Pack/Boss/missing");
    // A well-formed path without an asset behind it switches the component off, so nothing is
    // drawn. A path of the wrong form, as in the next case, leaves the component untouched and
    // enabled.
    EXPECT_FALSE(event->enabled());
    auto* other = engine::SceneObject::Create("other")->Add<engine::CanvasSkeleton>();
    ResourceHelper::LoadEventSkeleton(*other, "a/b/c");  // not two elements: unchanged
    EXPECT_TRUE(other->enabled());
    EXPECT_EQ(other->skeletonData(), nullptr);
}

TEST_F(ResourceHelperLoadersTest, CatBodiesByWeaponClassAndPose) {
    // The weapon gene decides the body: its class gives the folder and its poseID the last number,
    // so ranger with pose 3 becomes "Cat/4/Body_4_3". The third row is a hat, to be used as a
    // weapon gene below.
    ASSERT_TRUE(
        dbfixture::Db().LoadDbGen(R"([{"mPart": "weapon", "genID": 601, "mClass": "ranger", "poseID": 3},
        {"mPart": "weapon", "genID": 602, "mClass": "priest", "poseID": 2},
        {"mPart": "hat", "genID": 201, "mClass": "mage", "poseID": 5}])"));
    struct Case {
        int gene;
        bool canvas;
        const char* path;
    } cases[] = {
        {601, false, "_PackCat/Cat/4/Body_4_3_SkeletonData"},
        {602, true, "_PackCat/Cat/3/Body_3_2_SkeletonData"},  // the canvas form knows "priest"
        {602, false, "_PackCat/Cat/1/Body_1_2_SkeletonData"},
        {201, false, "_PackCat/Cat/1/Body_1_5_SkeletonData"},  // not a weapon: class folder 1
    };
    for (const auto& c : cases) {
        // Each case has skeleton data of its own, so a match on the pointer proves that exactly
        // this path was read.
        auto data = std::make_shared<engine::SkeletonData>();
        engine::Resources::Register<engine::SkeletonData>(c.path, data);
        HeroBattleInfo info;
        // The weapon gene is the one field of the battle info that this test sets, and it is
        // enough to choose the body.
        info.genWeapon = c.gene;
        auto* object = engine::SceneObject::Create("cat");
        // The world and the canvas form have separate loaders, which differ for "priest": gene 602
        // takes folder 3 on a canvas but folder 1 in the world. A gene that is no weapon falls to
        // folder 1 and still keeps its own pose, 5 for gene 201.
        if (c.canvas) {
            auto* graphic = object->Add<engine::CanvasSkeleton>();
            ResourceHelper::LoadHeroSpineCatCanvas(*graphic, info);
            EXPECT_EQ(graphic->skeletonData(), data) << c.path;
        } else {
            auto* skeleton = object->Add<engine::WorldSkeleton>();
            ResourceHelper::LoadHeroSpineCat(*skeleton, info);
            EXPECT_EQ(skeleton->skeletonData(), data) << c.path;
        }
    }
}

TEST_F(ResourceHelperLoadersTest, CatSkillSkeletonsComeFromTheCatPartLookUp) {
    auto newer = std::make_shared<engine::SkeletonData>();
    auto base = std::make_shared<engine::SkeletonData>();
    // "Bite" stands in both cat roots and "Claw" in the base one, so the two loads cover first the
    // preference for the newer root and then the fall back to the path as given.
    engine::Resources::Register<engine::SkeletonData>("_PackCat2/Fx/Bite_SkeletonData", newer);
    engine::Resources::Register<engine::SkeletonData>("_PackCat/Fx/Bite_SkeletonData", base);
    engine::Resources::Register<engine::SkeletonData>("_PackCat/Fx/Claw_SkeletonData", base);
    auto* skeleton = engine::SceneObject::Create("skill")->Add<engine::WorldSkeleton>();
    // The cat parts' newer root first, then the path itself.
    ResourceHelper::LoadBattleSkillSpine(*skeleton, "_PackCat/Fx/Bite");
    EXPECT_EQ(skeleton->skeletonData(), newer);
    ResourceHelper::LoadBattleSkillSpine(*skeleton, "_PackCat/Fx/Claw");
    EXPECT_EQ(skeleton->skeletonData(), base);
}

TEST_F(ResourceHelperLoadersTest, SoundsAreLoggedWhenMissing) {
    // A missing sound gives null, and the path is written to the log as an error; there is no
    // default sound.
    EXPECT_EQ(ResourceHelper::LoadSound("_Pack/Sounds/hit"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "------ ERROR load sound :_Pack/Sounds/hit"));
    // A path that climbs up with ".." gives null as well.
    EXPECT_EQ(ResourceHelper::LoadSound("../etc/passwd"), nullptr);
}

TEST_F(ResourceHelperLoadersTest, FactionColoursIncludingUnknown) {
    struct Case {
        HeroFaction faction;
        // Colours are written as channels from 0 to 255, while the loader returns fractions, so
        // the checks divide: 90 becomes 90 / 255.
        int name[3];
        int border[3];
    } cases[] = {
        {HeroFaction::DARK, {90, 229, 254}, {14, 67, 140}},
        {HeroFaction::ABYSS, {254, 89, 72}, {113, 15, 11}},
        {static_cast<HeroFaction>(0), {255, 255, 255}, {82, 43, 124}},
        {HeroFaction::UNKNOWN, {255, 255, 255}, {82, 43, 124}},
    };
    for (const auto& c : cases) {
        // A value that matches no faction, such as 0, gets the same white name and the same border
        // as UNKNOWN instead of failing.
        auto name = ResourceHelper::GetHeroFactionNameColor(c.faction);
        // Despite the word Sprite in its name, this function returns a colour, which must be fully
        // opaque.
        auto border = ResourceHelper::LoadHeroNameBorderSprite(c.faction);
        EXPECT_FLOAT_EQ(name.r, c.name[0] / 255.0f);
        EXPECT_FLOAT_EQ(name.b, c.name[2] / 255.0f);
        EXPECT_FLOAT_EQ(border.g, c.border[1] / 255.0f);
        EXPECT_FLOAT_EQ(border.a, 1.0f);
    }
}

TEST_F(ResourceHelperLoadersTest, ItemPicturesByKind) {
    for (const char* path : {"_Pack/ItemConsumable/3", "_Pack/ItemShard/5", "_Pack/HeroHead/12",
                             "_Pack/Avatar/9", "_Pack/HeroHead/9"})
        Put(path);
    auto hero = dbfixture::AddHero(5, 5, HeroFaction::DARK);
    // The hero key is 5 but the art key is 12, so the expected "HeroHead/12" proves that the head
    // is looked up through the hero model and not by the hero key itself.
    hero->m_SpineKey = 12;
    auto consumable = std::make_shared<ItemConsumable>();
    consumable->m_ItemKey = 3;
    auto heroShard = std::make_shared<ItemShard>();
    heroShard->m_ItemKey = 5;
    heroShard->m_ShardType = ItemShard::TYPE_SHARD_HERO;
    heroShard->m_HeroKey = 5;
    // Copies the hero shard and clears its hero key. With no hero to show, the loader falls back
    // to the shard's own picture, found by its item key 5.
    auto randomShard = std::make_shared<ItemShard>(*heroShard);
    randomShard->m_HeroKey = 0;
    auto special = std::make_shared<ItemAvatar>();
    special->m_ItemKey = 9;
    special->m_TypeAvatar = 1;
    // The same item key 9 with another avatar type: type 1 is read from the Avatar folder and type
    // 0 from HeroHead, where the item key is used directly as the picture's name.
    auto heroAvatar = std::make_shared<ItemAvatar>(*special);
    heroAvatar->m_TypeAvatar = 0;
    struct Case {
        const char* what;
        // ModelObject can hold any of the item kinds in this table, and the loader chooses the
        // folder by what it holds. One built without a value holds nothing and gives null.
        ModelObject item;
        const char* expected;
    } cases[] = {
        {"none", ModelObject(), "<none>"},
        {"consumable", consumable, "_Pack/ItemConsumable/3"},
        {"hero shard", heroShard, "_Pack/HeroHead/12"},
        {"shard with hero key 0", randomShard, "_Pack/ItemShard/5"},
        {"hero", hero, "_Pack/HeroHead/12"},
        {"special avatar", special, "_Pack/Avatar/9"},
        {"hero avatar", heroAvatar, "_Pack/HeroHead/9"},
    };
    for (const auto& c : cases) EXPECT_EQ(Where(ResourceHelper::LoadItemByKey(c.item)), c.expected) << c.what;
}

TEST_F(ResourceHelperLoadersTest, SingleConsumableOfARewardList) {
    dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_GOLD, "Gold");
    dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_GEM, "Diamond");
    struct Case {
        // The list holds two numbers for each item, so {1, 500} is one item and {1, 500, 2, 600}
        // is two. The log line gives the number of items, not of list entries.
        std::vector<int64_t> list;
        bool found;
        // Null means that no line is expected and the log is not checked for that case.
        const char* line;
    } cases[] = {
        {{1, 500}, true, nullptr},
        {{1, 500, 2, 600}, false, "------- There is more than one item in list bonus: 2"},
        {{}, false, "------- There is more than one item in list bonus: 0"},
    };
    for (const auto& c : cases) {
        // Clears the lines of the case before, so an error found below must come from this call.
        // An empty list is refused with the same message, with the number 0 in it.
        log.Clear();
        auto item = ResourceHelper::ConvertListLongDataToOneItemConsumable(c.list);
        EXPECT_EQ(item != nullptr, c.found) << c.list.size();
        if (c.line) {
            EXPECT_TRUE(log.Contains(LogType::Error, c.line)) << c.line;
        }
    }
    // The text form parses the JSON array and must then accept the same single item.
    EXPECT_NE(ResourceHelper::ConvertJsonArrayToOneItemConsumable("[1, 500]"), nullptr);
}

}  // namespace

// ---- Effect templates by path

namespace {

// A built-in template whose root names where it came from.
void PutTemplate(const std::string& path) {
    // The function that builds the tree captures the path by value, so it stays valid when an
    // instance is made after this call has returned.
    engine::Templates::Register(path, [path](engine::TreeBuilder& b) { b.Name("from " + path); });
}

// The root name of the instance the loader made under parent, or "<none>".
std::string Made(engine::SceneObject* instance, engine::SceneObject* parent) {
    if (!instance) return "<none>";
    // Checks the parent with EXPECT, because an ASSERT cannot be used in a function that returns a
    // value. A wrong parent is therefore reported and the name is still compared.
    EXPECT_EQ(instance->parent(), parent);
    return instance->name();
}

}  // namespace

TEST_F(ResourceHelperLoadersTest, EffectTemplatesByPathNewerRootFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> builtIn;
        std::string path;
        std::string made;
    };
    // Each expected name carries "(Clone)" because the loader returns an instance and not the
    // template. The text before it tells which of the registered paths the loader chose.
    const std::vector<Case> cases = {
        {"newer root wins",
         {"_Pack2/Effects/Fire", "_Pack/Effects/Fire"},
         "_Pack/Effects/Fire",
         "from _Pack2/Effects/Fire(Clone)"},
        {"base root",
         {"_Pack/HeroCommonSkill/Hit"},
         "_Pack/HeroCommonSkill/Hit",
         "from _Pack/HeroCommonSkill/Hit(Clone)"},
        {"any other path as given", {"Prefabs/Fx/Spark"}, "Prefabs/Fx/Spark", "from Prefabs/Fx/Spark(Clone)"},
        {"cat parts: the newer cat root",
         {"_PackCat2/Fx/Claw", "_PackCat/Fx/Claw"},
         "_PackCat/Fx/Claw",
         "from _PackCat2/Fx/Claw(Clone)"},
        {"nowhere", {}, "_Pack/Effects/Missing", "<none>"},
        {"unsafe path", {"../Effects/Fire"}, "../Effects/Fire", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing removes the templates of earlier cases, so the cases that share a root use
        // different names. Otherwise a template left behind could answer for one that is meant to
        // be missing.
        for (const auto& path : c.builtIn) PutTemplate(path);
        engine::SceneObject* parent = engine::SceneObject::Create("Parent");
        EXPECT_EQ(Made(ResourceHelper::LoadEffectSkillPrefab(c.path, parent), parent), c.made);
        // Removes the instance together with its parent, so each case starts with a new parent
        // that has no children.
        engine::DestroyImmediate(parent);
    }
}

TEST_F(ResourceHelperLoadersTest, ACatPartOfAnotherKindIsNoEffectTemplate) {
    // Only a picture at the cat path: the look-up falls through to the built-in template.
    Put("_PackCat2/Fx/Bite");
    EXPECT_EQ(Made(ResourceHelper::LoadEffectSkillPrefab("_PackCat/Fx/Bite", nullptr), nullptr), "<none>");
    PutTemplate("_PackCat/Fx/Bite");
    EXPECT_EQ(Made(ResourceHelper::LoadEffectSkillPrefab("_PackCat/Fx/Bite", nullptr), nullptr),
              "from _PackCat/Fx/Bite(Clone)");
}

TEST_F(ResourceHelperLoadersTest, EffectTemplatesComeFromTheirBundlesFirst) {
    auto& manager = AssetBundleManager::GetInstance();
    // A template named "Fire" in an effect bundle; its child's name tells the bundles apart.
    auto add = [&](int id) {
        // The bundles all hold a template of the same name, since they are searched by the name
        // "Fire". The difference has to be inside it, so the child's name carries the bundle's id.
        const std::string doc =
            R"({"name": "Fire", "children": [{"name": "from bundle )" + std::to_string(id) + R"("}]})";
        const std::string archive =
            bundles::Pack({{"Fire", "template", "Fire.prefab.json", bundles::B(doc)}}, id, false);
        // The archive is opened from memory and registered under its id, so no bundle file has to
        // be written to disk.
        return manager.RegisterBundle(
            id, engine::Bundle::LoadFromMemory(bundletool::Bytes(archive.begin(), archive.end())));
    };
    PutTemplate("_Pack2/Effects/Fire");
    // The name of the first child of the instance, or "<none>".
    auto child = [](engine::SceneObject* instance) {
        return instance && instance->GetChild(0) ? instance->GetChild(0)->name() : std::string("<none>");
    };
    ASSERT_TRUE(add(14));
    EXPECT_EQ(child(ResourceHelper::LoadEffectSkillPrefab("_Pack/Effects/Fire", nullptr)), "from bundle 14");
    // Bundle 14 stays registered when 114 is added. The next loads then show the order: 114 first,
    // then 14, then the built-in roots.
    ASSERT_TRUE(add(114));
    struct Case {
        std::string path;
        std::string made;
    };
    const Case cases[] = {
        {"_Pack/Effects/Fire", "from bundle 114"},
        // Common skills ask bundle 4 only, then the built-in roots, which have no such template.
        {"_Pack/HeroCommonSkill/Fire", "<none>"},
        {"Prefabs/Fire", "<none>"},
    };
    // The folder in the path decides whether the effect bundles are asked. "Prefabs/Fire" gives
    // nothing although both bundles hold a "Fire".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(child(ResourceHelper::LoadEffectSkillPrefab(c.path, nullptr)), c.made);
    }
}

namespace {

// Skill videos: bundle 118, then 19, then the built-in newer root, then the base root. The clip
// lengths tell the places apart.
TEST_F(ResourceHelperLoadersTest, SkillVideosComeFromTheirBundlesFirst) {
    auto& manager = AssetBundleManager::GetInstance();
    // Packs one tiny video for each name into a bundle. All the clips of a bundle last as many
    // seconds as its id, so a length of 19 means that the clip came from bundle 19.
    auto add = [&](int id, const std::vector<std::string>& names, float seconds) {
        std::vector<bundletool::PackedAsset> assets;
        for (const auto& name : names)
            assets.push_back(
                {name, "video", name + ".mp4", bundles::B(engine::testing::TinyMp4(seconds, 4, 4))});
        const std::string archive = bundles::Pack(assets, id, false);
        return manager.RegisterBundle(
            id, engine::Bundle::LoadFromMemory(bundletool::Bytes(archive.begin(), archive.end())));
    };
    // "s_all" is in both bundles and shows their order, while "s_19" and "s_118" are in one each
    // and show that the search goes on to the second bundle.
    ASSERT_TRUE(add(19, {"s_all", "s_19"}, 19));
    ASSERT_TRUE(add(118, {"s_all", "s_118"}, 118));
    // The built-in clips include the names found in the bundles, so the bundles have to win over
    // them. Their lengths are 1 second in the base root and 2 in the newer one.
    for (const char* name : {"s_all", "s_19", "s_118", "s_pack2", "s_pack"}) {
        engine::Resources::Register<engine::VideoClip>(std::string("_Pack/HeroSkillVideo/") + name,
                                                       std::make_shared<engine::VideoClip>(name, 1));
        // "s_pack" is left out of the newer root, which makes it the one name that has to be taken
        // from the base root.
        if (std::string(name) != "s_pack")
            engine::Resources::Register<engine::VideoClip>(std::string("_Pack2/HeroSkillVideo/") + name,
                                                           std::make_shared<engine::VideoClip>(name, 2));
    }
    struct Case {
        const char* name;
        float length;  // 0: no clip
    };
    const Case cases[] = {
        {"s_all", 118}, {"s_118", 118}, {"s_19", 19},    {"s_pack2", 2},
        {"s_pack", 1},  {"s_none", 0},  {"../s_all", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = ResourceHelper::LoadHeroSkillVideo(c.name);
        // One check covers both directions: a clip must exist when a length is expected and must
        // be null when the length is 0, as for "s_none" and for the path with "..".
        ASSERT_EQ(clip != nullptr, c.length > 0);
        if (clip) {
            EXPECT_FLOAT_EQ(clip->length(), c.length);
        }
    }
    // Asked directly, the manager looks in the given bundle and nowhere else: "s_19" is not in
    // 118, and it is not searched for in 19.
    EXPECT_EQ(manager.LoadVideo(118, "s_19"), nullptr);
    // No bundle was registered under the id 7 here, and the request gives null instead of failing.
    EXPECT_EQ(manager.LoadVideo(7, "s_all"), nullptr);
}

}  // namespace
