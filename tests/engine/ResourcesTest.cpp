/*
 * Checks asset look-up by path and type, the caching of loader results, and which paths are
 * refused. Load, TryLoad and Probe are told apart by the warnings they leave in the fixture's log
 * as much as by the pointers they return. Warning counts are running totals within a test, so the
 * order of the look-ups matters.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class ResourcesTest : public engine::testing::EngineFixture {};

struct SpriteTable {
    int rows = 0;
};
// Never registered; it exists to ask for a path under the wrong type.
struct Other {};

TEST_F(ResourcesTest, CodeRegisteredAssetsLoadByPathAndType) {
    auto table = std::make_shared<SpriteTable>(SpriteTable{3});
    Resources::Register("Tables/Heroes", table);
    EXPECT_EQ(Resources::Load<SpriteTable>("Tables/Heroes"), table);
    // Another type at the same path counts as missing.
    EXPECT_EQ(Resources::Load<Other>("Tables/Heroes"), nullptr);
    // The look-up under the wrong type is the failing one so far, so this warning is its own and
    // not that of the missing path below.
    EXPECT_TRUE(log.Contains(LogType::Warning, "Tables/Heroes"));
    EXPECT_EQ(Resources::Load<SpriteTable>("Tables/Missing"), nullptr);
}

TEST_F(ResourcesTest, TryLoadFindsTheSameButMissesOtherAssetsQuietly) {
    auto table = std::make_shared<SpriteTable>(SpriteTable{3});
    Resources::Register("Tables/Heroes", table);
    EXPECT_EQ(Resources::TryLoad<SpriteTable>("Tables/Heroes"), table);
    EXPECT_EQ(Resources::TryLoad<SpriteTable>("Tables/Missing"), nullptr);
    EXPECT_EQ(Resources::TryLoad<Other>("Tables/Heroes"), nullptr);
    // This quiet does not extend to sprites: the next test expects a warning from TryLoad for a
    // missing one.
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
    // An unsafe path is still refused aloud.
    EXPECT_EQ(Resources::TryLoad<SpriteTable>("../Tables/Heroes"), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

// A picture that is not there leaves a screen with a hatched placeholder: its look-up says so, once for
// each name, whether it was a load or a try; a probe (one place of several) stays quiet.
TEST_F(ResourcesTest, AMissingPictureIsNamedOnceAndAProbeIsQuiet) {
    const auto picture = Sprite::Create(std::make_shared<Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    Resources::Register<Sprite>("Images/Shown", picture);
    EXPECT_EQ(Resources::TryLoad<Sprite>("Images/Shown"), picture);
    // Nine failing look-ups leave two warnings: one for the name given to TryLoad, one for the
    // name given to Load, none for the probe.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Resources::TryLoad<Sprite>("Images/Vuzivadida/boss_1"), nullptr);
        EXPECT_EQ(Resources::Load<Sprite>("Images/Shop/pack_1"), nullptr);
        EXPECT_EQ(Resources::Probe<Sprite>("_Pack2/Images/Shop/pack_1"), nullptr);
    }
    ASSERT_EQ(log.Count(LogType::Warning), 2u);
    // The quotes are part of the match: without the opening one, a warning about the probed
    // "_Pack2/..." path would satisfy the second check too.
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"Images/Vuzivadida/boss_1\""));
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"Images/Shop/pack_1\""));

    // An atlas names each sprite it lacks once too.
    SpriteAtlas atlas("IconCurrency");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(atlas.GetSprite("icon_coin"), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "SpriteAtlas \"IconCurrency\" has no sprite \"icon_coin\""));
}

TEST_F(ResourcesTest, LoaderResultsAreCachedUntilUnused) {
    int loads = 0;
    Resources::AddLoader<SpriteTable>([&](const std::string& path) -> std::shared_ptr<SpriteTable> {
        if (path != "Tables/Loaded") return nullptr;
        // Counted after the path test, so look-ups of other paths do not disturb the number.
        ++loads;
        return std::make_shared<SpriteTable>();
    });
    auto held = Resources::Load<SpriteTable>("Tables/Loaded");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Resources::Load<SpriteTable>("Tables/Loaded"), held);
    // held still shares the asset, so it counts as used and the next Load must not run the loader
    // again.
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<SpriteTable>("Tables/Loaded"), held);
    EXPECT_EQ(loads, 1);
    // With the last outside reference gone the cache alone holds the table, so unloading drops it
    // and the loader runs a second time.
    held.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_NE(Resources::Load<SpriteTable>("Tables/Loaded"), nullptr);
    EXPECT_EQ(loads, 2);
}

TEST(ResourcesPaths, UnsafePathsAreRefused) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Two dots inside a name, as in "a..b", are fine; a whole ".." segment is not.
    const Case cases[] = {
        {"Images/Icons/gold", true}, {"_Pack/a..b", true},   {"", false},          {"../secrets", false},
        {"Images/../../x", false},   {"/etc/passwd", false}, {"Images\\x", false}, {"C:/x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
}

TEST_F(ResourcesTest, AnUnsafePathLoadsNothing) {
    Resources::Register("../x", std::make_shared<SpriteTable>());
    EXPECT_EQ(Resources::Load<SpriteTable>("../x"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "refused"));
}

}  // namespace
