// The picture loaders: the built-in look-up order ("_Pack2" before "_Pack", then the default), hero
// heads and avatars by type, the frame pair from one root, the faction and class atlas pictures, and
// the grey materials.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/ResourceHelper.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "state/DbFixture.h"

namespace {

// Each picture is named after the path it was registered at, so a result tells where it came from.
void Put(const std::string& path) {
    // The registry goes by type as well as path: this entry answers only a look-up for a Sprite,
    // which the last test relies on.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SetName(path);
    engine::Resources::Register<engine::Sprite>(path, sprite);
}

// Turns a null result into readable text, so a failed look-up shows up as a plain mismatch of
// strings instead of a null being dereferenced.
std::string Where(const ResourceHelper::SpritePtr& sprite) { return sprite ? sprite->name() : "<none>"; }

// The tests share one static registry and need it empty at the start. NothingAnywhereGivesNone
// would fail if the placeholder put in by an earlier test were still there.
class ResourceHelperSpritesTest : public DbFixture {};

// Pairs a loader with the folder it reads, so one test body can build the paths for each item kind
// and call the matching function.
struct ItemLoader {
    const char* folder;
    std::function<ResourceHelper::SpritePtr(int)> load;
};

// A loader added here is covered by both item tests. The folder has to be spelled as the loader
// spells it, since the expected paths are built from it.
const ItemLoader kItemLoaders[] = {
    {"ItemConsumable", ResourceHelper::LoadItemConsumableSprite},
    {"ItemEquipment", ResourceHelper::LoadItemEquipmentSprite},
    {"ItemArtifact", ResourceHelper::LoadItemArtifactSprite},
    {"ItemShard", ResourceHelper::LoadItemShardSprite},
    {"ItemGem", ResourceHelper::LoadItemGemSprite},
};

TEST_F(ResourceHelperSpritesTest, ItemIconsTakeTheNewerRootThenTheBaseRootThenTheEmptyIcon) {
    Put(ResourceHelper::PATH_ITEM_NULL);
    for (const ItemLoader& loader : kItemLoaders) {
        SCOPED_TRACE(loader.folder);
        const std::string folder = loader.folder;
        // Id 1 lies in both roots, id 2 in the base root alone and id 3 in neither, so the three
        // ids walk through the whole look-up order.
        Put("_Pack2/" + folder + "/1");
        Put("_Pack/" + folder + "/1");
        Put("_Pack/" + folder + "/2");
        EXPECT_EQ(Where(loader.load(1)), "_Pack2/" + folder + "/1");  // the newer root hides the base one
        EXPECT_EQ(Where(loader.load(2)), "_Pack/" + folder + "/2");
        EXPECT_EQ(Where(loader.load(3)), ResourceHelper::PATH_ITEM_NULL);
    }
}

// The key -1 has no picture in either root, and the result must still be the placeholder, not
// null.
TEST_F(ResourceHelperSpritesTest, KeyMinusOneGivesThePlaceholder) {
    Put(ResourceHelper::PATH_ITEM_NULL);
    for (const ItemLoader& loader : kItemLoaders) {
        SCOPED_TRACE(loader.folder);
        EXPECT_EQ(Where(loader.load(-1)), ResourceHelper::PATH_ITEM_NULL);
    }
}

// Not even the placeholders are registered here. The loaders then return null, so a caller can't
// count on getting a picture.
TEST_F(ResourceHelperSpritesTest, NothingAnywhereGivesNone) {
    EXPECT_EQ(ResourceHelper::LoadItemConsumableSprite(5), nullptr);
    EXPECT_EQ(ResourceHelper::LoadAvatarSprite(1, 5), nullptr);
}

TEST_F(ResourceHelperSpritesTest, HeroHeadByTheHerosArtKey) {
    // The hero's key (12) and its art key (190) differ on purpose: the picture is filed under 190,
    // so a loader that used 12 would end at the default.
    auto hero = dbfixture::AddHero(12, 5, HeroFaction::DARK);
    hero->m_SpineKey = 190;
    dbfixture::AddHero(13, 5, HeroFaction::DARK)->m_SpineKey = 191;
    Put("_Pack/HeroHead/190");
    Put(ResourceHelper::PATH_HEROTHUMB_DEFAULT);
    EXPECT_EQ(Where(ResourceHelper::LoadHeroHeadSprite(12)), "_Pack/HeroHead/190");
    EXPECT_EQ(Where(ResourceHelper::LoadHeroHeadSprite(13)), ResourceHelper::PATH_HEROTHUMB_DEFAULT);
    // Added after the first load of hero 12. The next call must see it, so an earlier answer may
    // not be kept and reused.
    Put("_Pack2/HeroHead/190");
    EXPECT_EQ(Where(ResourceHelper::LoadHeroHeadSprite(12)), "_Pack2/HeroHead/190");
}

// The default head is registered, yet the result is null. The default is for a known hero whose
// picture is missing, such as hero 13 above, not for a key without a table row.
TEST_F(ResourceHelperSpritesTest, HeroHeadOfAnUnknownKeyIsNoneAndLogged) {
    dbfixture::AddHero(12, 5, HeroFaction::DARK);
    Put(ResourceHelper::PATH_HEROTHUMB_DEFAULT);
    EXPECT_EQ(ResourceHelper::LoadHeroHeadSprite(77), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "-------- Hero key not existed : 77/1"));
}

TEST_F(ResourceHelperSpritesTest, AvatarTypeOneIsTheSpecialPictureAnyOtherTheHeadOfTheArtKey) {
    // Key 7 exists in both folders, so only the type decides which picture comes back. Key 105
    // exists only as a head, so type 1 with 105 must end at the empty avatar and not borrow the
    // head.
    Put("_Pack/Avatar/7");
    Put("_Pack/HeroHead/7");
    Put("_Pack/HeroHead/105");
    Put(ResourceHelper::PATH_AVATAR_NULL);
    struct Case {
        int type, key;
        std::string expected;
    };
    for (const Case& c :
         {Case{1, 7, "_Pack/Avatar/7"}, Case{0, 7, "_Pack/HeroHead/7"}, Case{2, 105, "_Pack/HeroHead/105"},
          Case{1, 105, ResourceHelper::PATH_AVATAR_NULL}, Case{0, 8, ResourceHelper::PATH_AVATAR_NULL}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.key));
        EXPECT_EQ(Where(ResourceHelper::LoadAvatarSprite(c.type, c.key)), c.expected);
    }
}

TEST_F(ResourceHelperSpritesTest, FramePairComesFromTheRootThatHasTheFrame) {
    // The first number is the frame's id and the second its background's id: frame 3 goes with
    // "bgr_4", not "bgr_3".
    dbfixture::AddAvatarFrame(3, 4);
    dbfixture::AddAvatarFrame(5, 6);
    dbfixture::AddAvatarFrame(8, 9);
    Put(ResourceHelper::PATH_AVATARFRAME_NULL);
    Put(ResourceHelper::PATH_AVATARFRAMEBACKGROUND_NULL);
    // Frame 3 is in the newer root, so its background comes from there as well, although the base
    // root also has a "bgr_4".
    Put("_Pack2/FrameAvatar/3");
    Put("_Pack2/FrameAvatar/bgr_4");
    Put("_Pack/FrameAvatar/bgr_4");
    // Frame 5 only in the base root: its background is taken there too, although the newer root has one.
    Put("_Pack/FrameAvatar/5");
    Put("_Pack/FrameAvatar/bgr_6");
    Put("_Pack2/FrameAvatar/bgr_6");
    struct Case {
        int frameId;
        std::string frame, background;
    };
    // Frame 8 has a table row but no picture in either root, so both halves of the pair fall back
    // to their defaults together.
    for (const Case& c :
         {Case{3, "_Pack2/FrameAvatar/3", "_Pack2/FrameAvatar/bgr_4"},
          Case{5, "_Pack/FrameAvatar/5", "_Pack/FrameAvatar/bgr_6"},
          Case{8, ResourceHelper::PATH_AVATARFRAME_NULL, ResourceHelper::PATH_AVATARFRAMEBACKGROUND_NULL}}) {
        SCOPED_TRACE(c.frameId);
        auto [frame, background] = ResourceHelper::LoadAvatarFrameSprites(c.frameId);
        EXPECT_EQ(Where(frame), c.frame);
        EXPECT_EQ(Where(background), c.background);
    }
}

TEST_F(ResourceHelperSpritesTest, FrameWithoutAFrameTableGivesTheDefaultsAndALogLine) {
    Put(ResourceHelper::PATH_AVATARFRAME_NULL);
    Put(ResourceHelper::PATH_AVATARFRAMEBACKGROUND_NULL);
    // The picture for frame 3 does exist, but without a table row it isn't used: the row is what
    // links a frame to its background, and both defaults are returned.
    Put("_Pack/FrameAvatar/3");
    auto [frame, background] = ResourceHelper::LoadAvatarFrameSprites(3);
    EXPECT_EQ(Where(frame), ResourceHelper::PATH_AVATARFRAME_NULL);
    EXPECT_EQ(Where(background), ResourceHelper::PATH_AVATARFRAMEBACKGROUND_NULL);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "-------- Hero key not existed : 3/"));
}

// Registers one atlas that holds the faction and class pictures, each in a plain form and a "_md"
// form. Every sprite is named after its atlas entry, so the name of a result shows which entry was
// picked.
class AtlasPicturesTest : public DbFixture {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, which would not run unless called here.
        DbFixture::SetUp();
        auto atlas = std::make_shared<engine::SpriteAtlas>("HeroFaction");
        for (const char* name : {"faction_dark", "faction_light", "faction_shadow", "faction_fortress",
                                 "faction_forest", "faction_abyss", "faction_unknown", "class_assassin",
                                 "class_mage", "class_ranger", "class_support", "class_warrior"}) {
            for (const std::string& form : {std::string(name), std::string(name) + "_md"}) {
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->SetName(form);
                atlas->Add(sprite);
            }
        }
        // The loaders find the atlas by this path, so it has to match the one they ask for.
        engine::Resources::Register("SpriteAtlas/HeroFaction", atlas);
    }
};

TEST_F(AtlasPicturesTest, FactionPlainOrMediumAndUnknownForOtherValues) {
    struct Case {
        int faction, size;
        std::string expected;
    };
    // Size 1 adds "_md", while 0 and 2 give the plain form. Factions 0, 7 and 999 lie outside 1 to
    // 6 and become "faction_unknown", and the size still applies: 999 with size 1 gives
    // "faction_unknown_md".
    for (const Case& c :
         {Case{1, 0, "faction_dark"}, Case{3, 0, "faction_shadow"}, Case{3, 1, "faction_shadow_md"},
          Case{6, 1, "faction_abyss_md"}, Case{0, 0, "faction_unknown"}, Case{999, 1, "faction_unknown_md"},
          Case{7, 0, "faction_unknown"}, Case{2, 2, "faction_light"}}) {
        SCOPED_TRACE(std::to_string(c.faction) + "/" + std::to_string(c.size));
        EXPECT_EQ(Where(ResourceHelper::LoadFactionSprite(static_cast<HeroFaction>(c.faction), c.size)),
                  c.expected);
    }
}

TEST_F(AtlasPicturesTest, ClassIconsAndTheNeutralIconWithAnErrorOtherwise) {
    const char* expected[] = {"class_assassin", "class_mage", "class_ranger", "class_support",
                              "class_warrior"};
    // Class values start at 1 and the array at 0, hence c - 1: class 1 is expected[0],
    // "class_assassin".
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(Where(ResourceHelper::LoadClassSprite(static_cast<HeroClass>(c))), expected[c - 1]);
    }
    // Has to stand before the UNKNOWN call, which logs an error itself and would spoil the count.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    EXPECT_EQ(Where(ResourceHelper::LoadClassSprite(HeroClass::UNKNOWN)), "faction_unknown");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Class not define :UNKNOWN"));
}

TEST_F(ResourceHelperSpritesTest, GreyMaterialsOfBothFormsOnceRegistered) {
    // Checked before the registration below. Until RegisterBuiltInMaterials has run, the loader
    // logs an error and returns null.
    EXPECT_EQ(ResourceHelper::LoadMaterialGray(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "MaterialGreyScale not found"));
    ResourceHelper::RegisterBuiltInMaterials();
    auto ordinary = ResourceHelper::LoadMaterialGray();
    auto scroll = ResourceHelper::LoadMaterialGrayInScrollview();
    ASSERT_NE(ordinary, nullptr);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(ordinary->name(), "Mat_GreyScale");
    EXPECT_EQ(scroll->name(), "Mat_GreyScale_1");
    // Compares pointers: loading by path must give the same shared material as the helper does,
    // not a second copy.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Shaders/Mat_GreyScale"), ordinary);
    // A sprite at a material's path is no material.
    Put("Shaders/Mat_Other");
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Shaders/Mat_Other"), nullptr);
}

}  // namespace
