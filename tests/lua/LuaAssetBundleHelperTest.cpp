// Atlases and video clips a script asks of a loaded bundle by name.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ScriptBundles.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"
#include "engine/VideoClip.h"
#include "engine/testing/EngineFixture.h"
#include "lua/LuaAssetBundleHelper.h"

namespace {

// One loaded bundle (7) of sprites and clips by asset name.
class PictureBundles : public ScriptBundleSource {
public:
    // Sorted by name, as std::map is, so AssetNames lists attack_lose before attack_win whatever
    // the order of filling.
    std::map<std::string, std::shared_ptr<const engine::Sprite>> sprites;
    std::map<std::string, std::shared_ptr<const engine::VideoClip>> clips;

    std::vector<int> LoadedIds() const override { return {7}; }
    // Atlases and video clips load although the bundle isn't verified; the tests here depend on
    // that.
    bool IsVerified(int) const override { return false; }
    // Lists sprites and clips together, so skill_1 is among the names too, and LoadSprite answers
    // null for it. A bundle other than 7 has no names.
    std::vector<std::string> AssetNames(int id) const override {
        std::vector<std::string> names;
        if (id != 7) return names;
        for (const auto& [name, sprite] : sprites) names.push_back(name);
        for (const auto& [name, clip] : clips) names.push_back(name);
        return names;
    }
    std::optional<std::string> LoadText(int, const std::string&) const override { return std::nullopt; }
    std::shared_ptr<const engine::Template> LoadTemplate(int, const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<const engine::Sprite> LoadSprite(int id, const std::string& name) const override {
        auto it = sprites.find(name);
        return id == 7 && it != sprites.end() ? it->second : nullptr;
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(int, const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<const engine::VideoClip> LoadVideoClip(int id, const std::string& name) const override {
        auto it = clips.find(name);
        return id == 7 && it != clips.end() ? it->second : nullptr;
    }
};

class LuaAssetBundleHelperTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bundles = std::make_shared<PictureBundles>();
        // Only the first two names lie under Arena/. Arenas/other shares the letters but not the
        // slash, Arena is the bare name, and Common/x lies elsewhere, so a match on the letters
        // alone would take too many.
        for (const char* name :
             {"Arena/attack_win", "Arena/attack_lose", "Arenas/other", "Arena", "Common/x"})
            bundles->sprites[name] = Picture(name);
        bundles->clips["skill_1"] = std::make_shared<engine::VideoClip>("skill_1", 3.5f);
        ScriptBundles::SetSource(bundles);
    }
    void TearDown() override {
        // The source is set statically and outlives the fixture, so it is taken away here;
        // otherwise the next test would start with this bundle.
        ScriptBundles::SetSource(nullptr);
        EngineFixture::TearDown();
    }
    // Each picture gets a texture of its own, so equal textures prove that two sprites show the
    // same picture.
    static std::shared_ptr<const engine::Sprite> Picture(const std::string& name) {
        auto sprite =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
        sprite->SetName(name);
        return sprite;
    }
    std::shared_ptr<PictureBundles> bundles;
};

TEST_F(LuaAssetBundleHelperTest, AnAtlasIsTheBundlesSpritesUnderItsName) {
    auto atlas = LuaAssetBundleHelper::LoadSpriteAtlas(7, "Arena");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "Arena");
    // The names lose the Arena/ part and come sorted, although attack_win was added first.
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"attack_lose", "attack_win"}));
    auto win = atlas->GetSprite("attack_win");
    ASSERT_TRUE(win);
    // The bundle's picture, under its atlas name.
    EXPECT_EQ(win->texture(), bundles->sprites["Arena/attack_win"]->texture());
    EXPECT_EQ(win->name(), "attack_win");
    // Giving the atlas entry its short name leaves the bundle's own sprite with the full one, so
    // the two are separate objects that share a texture.
    EXPECT_EQ(bundles->sprites["Arena/attack_win"]->name(), "Arena/attack_win");
}

TEST_F(LuaAssetBundleHelperTest, NoAtlasOrClipForAMissingNameOrABundleNotLoaded) {
    struct Case {
        int bundle;
        const char* name;
    } cases[] = {{7, "Guild"}, {7, ""}, {8, "Arena"}};
    // Guild has no sprites under it, and bundle 8 isn't loaded even though Arena exists in 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bundle) + " " + c.name);
        EXPECT_EQ(LuaAssetBundleHelper::LoadSpriteAtlas(c.bundle, c.name), nullptr);
        EXPECT_EQ(LuaAssetBundleHelper::LoadVideoClip(c.bundle, c.name), nullptr);
    }
    // The clip exists in bundle 7, so the null comes from the bundle id alone.
    EXPECT_EQ(LuaAssetBundleHelper::LoadVideoClip(8, "skill_1"), nullptr);
}

TEST_F(LuaAssetBundleHelperTest, AClipIsTheBundlesClipOfThatName) {
    auto clip = LuaAssetBundleHelper::LoadVideoClip(7, "skill_1");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "skill_1");
    EXPECT_FLOAT_EQ(clip->length(), 3.5f);
}

}  // namespace
