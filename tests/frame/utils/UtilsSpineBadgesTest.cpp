// The badge animations of Utils: hero quality and faction names with their fallbacks, and each loader
// looping its animation on a skeleton widget.
#include <gtest/gtest.h>

#include <string>

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/testing/EngineFixture.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"

namespace {

// Both lookups are static and take plain values, so this test needs no engine fixture or widget.
TEST(UtilsSpineBadgeNames, QualityAndFactionNamesWithTheirFallbacks) {
    struct Rank {
        int quality;
        const char* name;
    };
    // Rank names climb from "D" at 1 to "SSS" at 7. Values outside that range, here 0, 8 and -1,
    // also give "SSS", so an unknown quality looks the same as the highest one.
    for (const Rank& c : {Rank{1, "D"}, Rank{2, "C"}, Rank{4, "A"}, Rank{5, "S"}, Rank{6, "SS"},
                          Rank{7, "SSS"}, Rank{0, "SSS"}, Rank{8, "SSS"}, Rank{-1, "SSS"}})
        EXPECT_EQ(Utils::SpineRankHeroAnimation(c.quality), c.name) << c.quality;
    struct Faction {
        HeroFaction faction;
        const char* name;
    };
    // UNKNOWN and a raw 0 both fall back to "5", which is also SHADOW's name, so the animation
    // alone cannot tell them apart.
    for (const Faction& c : {Faction{HeroFaction::DARK, "3"}, Faction{HeroFaction::LIGHT, "6"},
                             Faction{HeroFaction::SHADOW, "5"}, Faction{HeroFaction::FORTRESS, "4"},
                             Faction{HeroFaction::FOREST, "1"}, Faction{HeroFaction::ABYSS, "2"},
                             Faction{HeroFaction::UNKNOWN, "5"}, Faction{static_cast<HeroFaction>(0), "5"}})
        EXPECT_EQ(Utils::SpineFactionAnimation(c.faction), c.name) << static_cast<int>(c.faction);
}

class UtilsSpineBadgesTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The skeleton carries just the animations the loaders are asked for below. A test for
        // another badge needs its animation added here.
        auto data = engine::SkeletonJson::Read(R"({"bones": [{"name": "root"}], "animations": [
            {"name": "SS", "duration": 1}, {"name": "SSS", "duration": 1}, {"name": "6", "duration": 1},
            {"name": "Blue15", "duration": 1}]})",
                                               "Badge");
        // Registered with the "_SkeletonData" ending, while LoadSpine gets the path without it.
        // Change the two together.
        engine::Resources::Register<engine::SkeletonData>("Spine/Badge_SkeletonData", data);
        engine::SceneObject* mesh = engine::SceneObject::CreateUi("Badge");
        spine = mesh->Add<SpineObject>();
        // No scene fills the widget's references, so they are wired by hand before LoadSpine runs.
        spine->m_GoMesh = mesh;
        spine->m_SkeletonGraphic = mesh->Add<engine::CanvasSkeleton>();
        spine->LoadSpine("Spine/Badge");
    }
    // The looping animation on track 0, or "" when none.
    std::string Looping() const {
        auto* entry = spine->m_SkeletonGraphic->state()->GetCurrent(0);
        // An animation that plays once also gives "", so the tests fail if a loader forgets to
        // loop.
        return entry && entry->loop() ? entry->animationName() : "";
    }
    SpineObject* spine = nullptr;
};

TEST_F(UtilsSpineBadgesTest, EachLoaderLoopsItsAnimation) {
    Utils::LoadSpineRankHero(spine, 6);
    EXPECT_EQ(Looping(), "SS");
    // 99 takes the fallback, and the changed name shows that a second load replaces the animation
    // on track 0.
    Utils::LoadSpineRankHero(spine, 99);
    EXPECT_EQ(Looping(), "SSS");
    Utils::LoadSpineFaction(spine, HeroFaction::LIGHT);
    EXPECT_EQ(Looping(), "6");
    Utils::LoadGemSpine(spine, 2);
    EXPECT_EQ(Looping(), "Blue15");
    // No widget: nothing happens.
    Utils::LoadSpineRankHero(nullptr, 1);
    // These calls pass simply by returning without a crash.
    Utils::LoadSpineFaction(nullptr, HeroFaction::DARK);
    Utils::LoadGemSpine(nullptr, 1);
}

}  // namespace
