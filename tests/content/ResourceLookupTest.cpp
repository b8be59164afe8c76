/*
 * Checks where texts, bytes, sprites, scripts and templates are taken from when asset bundles and
 * built-in files both offer them. The tests put content into the bundle manager and the built-in
 * registry, ask a loader, and tell the source by the value that comes back. Both stores are shared
 * by the whole process, so the order of steps matters: sources are often added one at a time, and
 * the next load is expected to see the new one. Other tests cover the mapping from hero packs to
 * bundle ids and the names that the loaders refuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "BundleFixture.h"
#include "DbLoaderFixture.h"
#include "content/HeroPackMapper.h"
#include "content/ResourceHelper.h"
#include "content/ZuboResourceHelper.h"
#include "engine/Png.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"

namespace {

using bundles::Pack;
using bundles::Texts;
using dbloader::PutFile;
using engine::LogType;

class ResourceLookupTest : public BundleFixture {
protected:
    // Builds a bundle in memory and registers it under the id. Script bundles are packed as
    // signed, because the manager turns down an unsigned one. A failed ASSERT_TRUE leaves only
    // this helper, and the calling test runs on.
    void Register(int id, const std::vector<bundletool::PackedAsset>& assets) {
        const std::string archive = Pack(assets, id, BundleIntegrity::IsScriptBundle(id));
        auto bundle = engine::Bundle::LoadFromMemory(bundletool::Bytes(archive.begin(), archive.end()));
        ASSERT_TRUE(AssetBundleManager::GetInstance().RegisterBundle(id, bundle));
    }
};

TEST_F(ResourceLookupTest, TableTextsByLanguageBundlesFirstThenNewerRoot) {
    // One round of the look-up: bundleTexts pairs a bundle id with the text of its asset "t", and
    // builtIn pairs a resource path with its text.
    struct Case {
        const char* name;
        Language language;
        std::vector<std::pair<int, std::string>> bundleTexts;
        std::vector<std::pair<std::string, std::string>> builtIn;
        const char* expected;
    };
    // An empty text means different things by source. In a bundle it counts as missing and the
    // search goes on; in a built-in file it ends the search, so an empty file in "_Pack2" hides
    // the "p" in "_Pack".
    const Case cases[] = {
        {"bundle wins over both roots",
         Language::EN,
         {{121, "b121"}},
         {{"_Pack2/Db_En/t", "p2"}, {"_Pack/Db_En/t", "p"}},
         "b121"},
        {"121 before 120", Language::EN, {{120, "b120"}, {121, "b121"}}, {}, "b121"},
        {"empty bundle text is skipped", Language::EN, {{121, ""}, {120, "b120"}}, {}, "b120"},
        {"newer root hides the base root",
         Language::EN,
         {},
         {{"_Pack2/Db_En/t", "p2"}, {"_Pack/Db_En/t", "p"}},
         "p2"},
        {"empty built-in text is returned",
         Language::EN,
         {{121, ""}},
         {{"_Pack2/Db_En/t", ""}, {"_Pack/Db_En/t", "p"}},
         ""},
        {"base root", Language::EN, {}, {{"_Pack/Db_En/t", "p"}}, "p"},
        {"Vietnamese uses 101, 1 and Db",
         Language::VI,
         {{121, "en"}, {1, "b1"}},
         {{"_Pack/Db_En/t", "en"}},
         "b1"},
        {"Vietnamese built-in folder",
         Language::VI,
         {},
         {{"_Pack/Db_En/t", "en"}, {"_Pack/Db/t", "vi"}},
         "vi"},
        {"none", Language::EN, {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so both stores are emptied each time. Otherwise "b121"
        // from the first case would answer the later ones.
        AssetBundleManager::GetInstance().UnloadAllAssetBundle();
        engine::Resources::Reset();
        for (const auto& [id, text] : c.bundleTexts) Register(id, Texts({{"t", text}}));
        for (const auto& [path, text] : c.builtIn) PutFile(path, text);
        EXPECT_EQ(ResourceHelper::LoadDbTextContentByLanguage("t", c.language), c.expected);
    }
}

TEST_F(ResourceLookupTest, TableBytesTakeTheFirstFileFound) {
    // The last field, the content, is empty. For bytes that still counts as a find, unlike for
    // texts, so "p2" is not reached. An absent file gives nullopt, which keeps it apart from an
    // empty one.
    Register(120, {{"bin", "bytes", "bin.bytes", {}}});
    PutFile("_Pack2/Db_En/bin", "p2");
    EXPECT_EQ(ResourceHelper::LoadDbBinContent("bin"), engine::Bytes{});  // an empty bundle file counts
    EXPECT_EQ(ResourceHelper::LoadDbBinContent("other"), std::nullopt);
    PutFile("_Pack/Db_En/other", "p");
    EXPECT_EQ(ResourceHelper::LoadDbBinContent("other"), bundles::B("p"));
}

TEST_F(ResourceLookupTest, ServerMessagesAlwaysUseTheVietnameseTableBundles) {
    // Bundle 121 serves the English tables. Its text must be passed over here, although the asset
    // has the right name.
    Register(121, Texts({{"msg_en", "from121"}}));
    PutFile("_Pack/ServerLocalization/msg_en", "built-in");
    EXPECT_EQ(ResourceHelper::LoadServerLanguageContent("msg_en"), "built-in");
    Register(1, Texts({{"msg_en", "from1"}}));
    EXPECT_EQ(ResourceHelper::LoadServerLanguageContent("msg_en"), "from1");
    // A missing message gives an empty string, so a caller can't tell it from an empty one.
    EXPECT_EQ(ResourceHelper::LoadServerLanguageContent("none"), "");
}

TEST_F(ResourceLookupTest, DataFileNamesAreKeys) {
    PutFile("_Pack/Db_En/t", "p");
    // The plain name "t" does exist. A loader that cut these names down to their last part would
    // find "p" for "../t" or "sub/t" and fail here.
    for (const char* name : {"../t", "/etc/passwd", "a\\b", "C:t", "sub/t"}) {
        EXPECT_EQ(ResourceHelper::LoadDbTextContent(name), "") << name;
        EXPECT_EQ(ResourceHelper::LoadDbBinContent(name), std::nullopt) << name;
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "---- Refused data file name \"../t\""));
}

TEST_F(ResourceLookupTest, PackTwoPathsAndHeroPackBundles) {
    EXPECT_EQ(ResourceHelper::AdjustPathToPack2("_PackHeroes/Heroes3/190/hit"),
              "_PackHeroes/Heroes3/190/hit");
    // Only "_Pack" followed by a slash is changed, which is why "_PackHeroes/" stays as it was
    // above. Every occurrence is replaced, not just the first.
    EXPECT_EQ(ResourceHelper::AdjustPathToPack2("_Pack/Sounds/click"), "_Pack2/Sounds/click");
    EXPECT_EQ(ResourceHelper::AdjustPathToPack2("_Pack/a/_Pack/b"), "_Pack2/a/_Pack2/b");

    HeroPackMapper::Instance().ParseMapData(R"([{"key":190,"pack_id":3}])");
    // The bundle id is 10000 plus the pack id. The pack is read from the folder "Heroes3", not
    // from the key 190: the same key under "Heroes7" gives -1.
    EXPECT_EQ(ResourceHelper::FindBundleIdForHeroResourcePath("_PackHeroes/Heroes3/190/hit"), 10003);
    EXPECT_EQ(ResourceHelper::FindBundleIdForHeroResourcePath("_PackHeroes/Heroes7/190/hit"), -1);
    EXPECT_TRUE(
        log.Contains(LogType::Error, "---- ERROR: Could not find BundleID for folder heroes: Heroes7"));
    // Without the "_PackHeroes/" root the path is refused as invalid, which is logged differently
    // from an unknown pack folder.
    EXPECT_EQ(ResourceHelper::FindBundleIdForHeroResourcePath("Heroes3/hit"), -1);
    EXPECT_TRUE(log.Contains(LogType::Error, "------- Error - path hero resouce invalid: Heroes3/hit"));
    EXPECT_EQ(ResourceHelper::FindBundleIdForHeroResourcePath(""), -1);
}

TEST_F(ResourceLookupTest, HeroPackMapFirstRowWinsAndRefillDropsTheOld) {
    auto& map = HeroPackMapper::Instance();
    // The mapper is one shared instance, so this holds only if no rows from an earlier test
    // remain.
    EXPECT_EQ(map.GetBundleIdByHeroSpineKey(190), -1);  // empty before the first fill
    // Key 190 comes twice and keeps pack 4 from its first row. Pack 2 from the second row is still
    // recorded as a pack, so "Heroes2" resolves to 10002. Pack 4 is named by two rows but listed
    // once, in order of first appearance, and the extra field "x" does no harm.
    map.ParseMapData(R"([{"key":190,"pack_id":4},{"key":190,"pack_id":2},{"key":7,"pack_id":4,"x":1}])");
    EXPECT_EQ(map.GetHeroPackIdByHeroSpineKey(190), 4);
    EXPECT_EQ(map.GetListPackId(), (std::vector<int>{4, 2}));
    EXPECT_EQ(map.GetBundleIdByHeroSpineKey(190), 10004);
    EXPECT_EQ(map.GetBundleIdByHeroesFolder("Heroes2"), 10002);
    EXPECT_EQ(map.GetBundleIdByHeroesFolder("Heroes7"), -1);
    EXPECT_EQ(map.GetHeroPackIdByHeroSpineKey(5), -1);
    EXPECT_TRUE(log.Contains(LogType::Error, "---- ERROR: Could not find PackID for hero spine: 5"));
    // A refill replaces everything: key 190, the folder "Heroes4" and the old pack list must all
    // be gone.
    map.ParseMapData(R"([{"key":8,"pack_id":1}])");
    EXPECT_EQ(map.GetHeroPackIdByHeroSpineKey(190), -1);
    EXPECT_EQ(map.GetBundleIdByHeroesFolder("Heroes4"), -1);
    EXPECT_EQ(map.GetListPackId(), (std::vector<int>{1}));
    // Broken JSON leaves the map empty and does not bring back the rows of the last good fill.
    map.ParseMapData("{");
    EXPECT_TRUE(map.GetListPackId().empty());
}

TEST_F(ResourceLookupTest, CatPartsFromBundle201ByFullLowerCasePath) {
    // The asset name is the newer root's path in lower case, with "assets/resources/" in front and
    // the extension at the end. GetPathPackCartEx swaps the root only and keeps the case.
    EXPECT_EQ(ZuboResourceHelper::BundleAssetName("_PackCat/Db/db_gen", ".txt"),
              "assets/resources/_packcat2/db/db_gen.txt");
    EXPECT_EQ(ZuboResourceHelper::GetPathPackCartEx("_PackCat/MatGraphic"), "_PackCat2/MatGraphic");

    // Text: a bundle text wins; an empty one does not count; an empty built-in file ends the search
    // and still logs its error.
    PutFile("_PackCat/Db/db_gen", "base");
    EXPECT_EQ(ZuboResourceHelper::LoadTextContentByPath("_PackCat/Db/db_gen"), "base");
    PutFile("_PackCat2/Db/db_gen", "");
    EXPECT_EQ(ZuboResourceHelper::LoadTextContentByPath("_PackCat/Db/db_gen"), "");
    // The message names the path as the caller gave it, not the "_PackCat2" path where the empty
    // file was found.
    EXPECT_TRUE(log.Contains(LogType::Error, "ERROR: Not found db text - _PackCat/Db/db_gen"));
    // Registered after the built-in loads above, and it still wins on the next call. The asset
    // name has to be the full lower-case path, because the look-up asks for exactly that.
    Register(201, {{"assets/resources/_packcat2/db/db_gen.txt", "text", "g.txt", bundles::B("bundled")}});
    EXPECT_EQ(ZuboResourceHelper::LoadTextContentByPath("_PackCat/Db/db_gen"), "bundled");

    // Sprites: bundle, then the newer root, then the path itself.
    EXPECT_EQ(ZuboResourceHelper::LoadSpriteByPath("_PackCat/Cat/ear"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "ERROR: Not found sprite - _PackCat/Cat/ear"));
    engine::Resources::Register(
        "_PackCat/Cat/ear",
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f}));
    EXPECT_TRUE(ZuboResourceHelper::LoadSpriteByPath("_PackCat/Cat/ear"));
}

TEST_F(ResourceLookupTest, CatLogLinesFollowTheSetting) {
    PutFile("_PackCat/Db/db_shirt", "s");
    ZuboResourceHelper::LoadTextContentByPath("_PackCat/Db/db_shirt");
    // The detail lines are off by default, so this has to be checked before the setting is
    // switched on.
    EXPECT_FALSE(log.Contains("in build-in"));
    // Reset stands between the two loads, and the changed setting must take effect from the next
    // load on.
    ZuboResourceHelper::Reset();
    engine::SettingsStore::Current().SetInt("key_debug_cat", 1);
    ZuboResourceHelper::LoadTextContentByPath("_PackCat/Db/db_shirt");
    EXPECT_TRUE(log.Contains(LogType::Info, "--- Load obj success _PackCat/Db/db_shirt in build-in"));
}

TEST_F(ResourceLookupTest, PicturesComeFromTheBundlesOfTheirKindFirst) {
    engine::Texture2D picture(2, 2);
    const auto png = engine::Png::Encode(picture);
    auto builtIn =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f});
    engine::Resources::Register("_Pack2/ItemConsumable/1001", builtIn);
    // With no bundle registered the built-in sprite itself comes back. Once bundle 8 is there, the
    // same id must give another object, so the first answer may not stick.
    EXPECT_EQ(ResourceHelper::LoadItemConsumableSprite(1001), builtIn);
    Register(8, {{"1001", "sprite", "1001.png", png}});
    auto fromBundle = ResourceHelper::LoadItemConsumableSprite(1001);
    ASSERT_TRUE(fromBundle);
    EXPECT_NE(fromBundle, builtIn);
    EXPECT_EQ(fromBundle->name(), "1001");
    // 108 is asked before 8.
    Register(108, {{"1001", "sprite", "1001.png", png}});
    // Compares pointers, so it also needs the manager to hand out the same sprite each time an
    // asset is loaded.
    EXPECT_EQ(ResourceHelper::LoadItemConsumableSprite(1001),
              AssetBundleManager::GetInstance().LoadSprite(108, "1001"));
}

TEST_F(ResourceLookupTest, LuaScriptsOnlyFromTheVerifiedBundleOrBuiltIn) {
    PutFile("_Pack2/EventLua/LuaScript/main.lua", "built-in");
    EXPECT_EQ(ResourceHelper::LoadLuaScript("main.lua"), "built-in");
    // With no bundle loaded, a missing script gives nullopt, and so does a name that contains a
    // path.
    EXPECT_EQ(ResourceHelper::LoadLuaScript("none.lua"), std::nullopt);
    EXPECT_EQ(ResourceHelper::LoadLuaScript("../main.lua"), std::nullopt);
    Register(115, Texts({{"main.lua", "bundled"}}));
    EXPECT_EQ(ResourceHelper::LoadLuaScript("main.lua"), "bundled");
    EXPECT_EQ(ResourceHelper::LoadLuaScript("none.lua"), "");  // a loaded bundle ends the look-up

    // An unsigned 115 is never registered, so the built-in copy stays in force.
    AssetBundleManager::GetInstance().UnloadAllAssetBundle();
    // Packed by hand because Register would sign a bundle with this id, and the case needs one
    // without a signature.
    const std::string unsignedArchive = Pack(Texts({{"main.lua", "evil"}}), 115, false);
    EXPECT_FALSE(AssetBundleManager::GetInstance().RegisterBundle(
        115,
        engine::Bundle::LoadFromMemory(bundletool::Bytes(unsignedArchive.begin(), unsignedArchive.end()))));
    EXPECT_EQ(ResourceHelper::LoadLuaScript("main.lua"), "built-in");
}

TEST_F(ResourceLookupTest, LuaTemplatesByNameOrBuiltInPath) {
    // A bare name is looked up under "_Pack2/EventLua/Prefab/", while a full built-in path is used
    // as it stands. The builders are empty because these checks ask only whether a template is
    // found.
    engine::Templates::Register("_Pack2/EventLua/Prefab/Shop", [](engine::TreeBuilder&) {});
    engine::Templates::Register("_Pack2/EventLua/LuaMisc/Prefabs/LuaHotFix2", [](engine::TreeBuilder&) {});
    EXPECT_TRUE(ResourceHelper::LoadLuaPrefab("Shop"));
    EXPECT_TRUE(ResourceHelper::LoadLuaPrefab("_Pack2/EventLua/LuaMisc/Prefabs/LuaHotFix2"));
    EXPECT_EQ(ResourceHelper::LoadLuaPrefab("../EventLua/x"), nullptr);
    Register(115, {{"Shop", "template", "shop.json", bundles::B(R"({"children":[{"name":"FromBundle"}]})")}});
    auto tpl = ResourceHelper::LoadLuaPrefab("Shop");
    ASSERT_TRUE(tpl);
    // The built-in "Shop" makes no children, so finding "FromBundle" in the built tree proves that
    // the template came from the bundle.
    EXPECT_TRUE(tpl->Build()->FindChild("FromBundle"));
}

}  // namespace
