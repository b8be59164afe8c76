// The battle's effect art comes from the bundles of its kind of path before the built-in packs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BundlePacker.h"
#include "battle/BattleResourceHelper.h"
#include "content/AssetBundleManager.h"
#include "content/BundleFixture.h"
#include "engine/Bundle.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineFixture.h"

namespace {

// The engine fixture gives each test its log, which the tests read to check reported errors. The
// encoded 2x2 picture serves as the content of every bundled sprite, so the tests tell sources
// apart by sprite name and not by pixels.
class BattleResourceHelperTest : public engine::testing::EngineFixture {
protected:
    // Packs the assets into an archive in memory and registers it under the bundle number that the
    // helper under test looks in. The assertion ends only this function when it fails, so a test
    // carries on without the bundle.
    void Register(int id, const std::vector<bundletool::PackedAsset>& assets) {
        const std::string archive = bundles::Pack(assets, id, false);
        auto bundle = engine::Bundle::LoadFromMemory(bundletool::Bytes(archive.begin(), archive.end()));
        ASSERT_TRUE(AssetBundleManager::GetInstance().RegisterBundle(id, bundle));
    }
    static std::shared_ptr<engine::Sprite> BuiltIn(const std::string& path) {
        // Names the sprite "built in" whatever its path, while a bundled sprite carries its asset
        // name; the name alone therefore shows where a picture was loaded from.
        auto sprite =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f});
        sprite->SetName("built in");
        engine::Resources::Register(path, sprite);
        return sprite;
    }
    const engine::Bytes png = engine::Png::Encode(engine::Texture2D(2, 2));
};

TEST_F(BattleResourceHelperTest, SkillPicturesAndBuffIconsComeFromTheirBundlesFirst) {
    BuiltIn("_Pack/HeroCommonSkill/Slash");
    BuiltIn("_Pack/Effects/Slash");
    BuiltIn("_Pack/HeroBuff/12");
    Register(4, {{"Slash", "sprite", "Slash.png", png}});
    // Icon 12 now exists both in the pack and in bundle 15, so the name "12" below can only mean
    // that the bundle won.
    Register(15, {{"12", "sprite", "12.png", png}});
    struct Case {
        std::string path;
        const char* from;
    } cases[] = {
        {"_Pack/HeroCommonSkill/Slash", "Slash"},
        // Only common skills have a picture bundle.
        {"_Pack/Effects/Slash", "built in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto sprite = BattleResourceHelper::LoadBattleSkillSprite(c.path);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name(), c.from);
    }
    auto buff = BattleResourceHelper::LoadHeroBuffEffectSprite(12);
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->name(), "12");
    // A path found in neither source gives null and an error line that holds the full path.
    EXPECT_EQ(BattleResourceHelper::LoadBattleSkillSprite("_Pack/HeroCommonSkill/None"), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "------ ERROR load skill sprite :_Pack/HeroCommonSkill/None"));
}

TEST_F(BattleResourceHelperTest, EffectTemplatesComeFromTheEffectBundles) {
    // The child's name marks the template's origin. No other template is registered for Fire, so
    // finding this child shows that the bundle was read.
    const std::string doc = R"({"name": "Fire", "children": [{"name": "from bundle"}]})";
    Register(114, {{"Fire", "template", "Fire.prefab.json", bundles::B(doc)}});
    engine::SceneObject* parent = engine::SceneObject::Create("Scale");
    engine::SceneObject* effect = BattleResourceHelper::LoadEffectSkillPrefab("_Pack/Effects/Fire", parent);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->parent(), parent);
    ASSERT_NE(effect->GetChild(0), nullptr);
    EXPECT_EQ(effect->GetChild(0)->name(), "from bundle");
    // A template missing everywhere and an empty path both give null, so callers have to check the
    // result.
    EXPECT_EQ(BattleResourceHelper::LoadEffectSkillPrefab("_Pack/Effects/Smoke", parent), nullptr);
    EXPECT_EQ(BattleResourceHelper::LoadEffectSkillPrefab("", parent), nullptr);
}

}  // namespace
