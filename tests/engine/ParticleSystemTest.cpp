/*
 * Plays a small tree of particle systems and checks how often they were started, how far their
 * clocks got and what a copy carries over. Effect builds the tree, and At reaches into it by path.
 * A plain Play or Stop on the root also acts on the active children, so several checks read Sparks
 * to see what a call on the root did.
 */
#include <gtest/gtest.h>

#include "engine/Instantiate.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public engine::testing::EngineFixture {
protected:
    // Effect (1 s, once) with Sparks (looping) and an inactive Smoke below it; made inactive so the
    // settings are in place before anything plays.
    ParticleSystem* Effect(bool playOnAwake) {
        SceneObject* root = SceneObject::Create("Effect");
        root->SetActive(false);
        auto* effect = root->Add<ParticleSystem>();
        effect->SetDuration(1);
        effect->SetLoop(false);
        effect->SetPlayOnAwake(playOnAwake);
        auto* sparks = SceneObject::Create("Sparks", root)->Add<ParticleSystem>();
        sparks->SetPlayOnAwake(playOnAwake);
        SceneObject* smoke = SceneObject::Create("Smoke", root);
        smoke->Add<ParticleSystem>()->SetPlayOnAwake(playOnAwake);
        smoke->SetActive(false);
        // Play on awake takes effect here. Smoke was switched off itself, so it stays inactive
        // when its parent comes on.
        root->SetActive(true);
        return effect;
    }
    // The path must lead to an existing object, since the result of Find is used unchecked.
    ParticleSystem* At(const char* path) { return SceneObject::Find(path)->Get<ParticleSystem>(); }
};

TEST_F(ParticleSystemTest, PlayCountsEveryPlayThatReachesAnActiveSystem) {
    struct Case {
        const char* name;
        bool playOnAwake;
        int plays;
        bool withChildren;
        int effect, sparks;
    };
    // With play on awake Sparks counts 1, not 2: the root's own start adds no play to the child's.
    const Case cases[] = {
        {"play on awake", true, 0, true, 1, 1},
        {"played with children", false, 1, true, 1, 1},
        {"played alone", false, 1, false, 1, 0},
        {"played again while playing", false, 2, true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* effect = Effect(c.playOnAwake);
        for (int i = 0; i < c.plays; ++i) effect->Play(c.withChildren);
        EXPECT_EQ(effect->playCount(), c.effect);
        EXPECT_EQ(At("Effect/Sparks")->playCount(), c.sparks);
        EXPECT_EQ(At("Effect/Sparks")->isPlaying(), c.sparks > 0);
        SceneObject* smoke = effect->sceneObject()->FindChild("Smoke");
        EXPECT_EQ(smoke->Get<ParticleSystem>()->playCount(), 0);  // inactive: never reached
        // Removed at once, so that in the next row the path Effect/Sparks can only mean the new
        // tree.
        DestroyImmediate(effect->sceneObject());
    }
}

TEST_F(ParticleSystemTest, AOnceSystemStopsAtItsDurationInGameTime) {
    ParticleSystem* effect = Effect(false);
    ParticleSystem* sparks = At("Effect/Sparks");
    effect->Play();
    Time::SetTimeScale(2);
    RunFrames(16);
    // A frame is 1/64 s, doubled by the time scale: 16 * 2 / 64 = 0.5.
    EXPECT_FLOAT_EQ(effect->time(), 0.5f);
    RunFrames(17);
    EXPECT_FALSE(effect->isPlaying());
    // After 33 frames 66/64 s have passed, but the clock of a once system is held at its duration.
    EXPECT_FLOAT_EQ(effect->time(), 1);
    EXPECT_TRUE(sparks->isPlaying());            // loops for ever
    EXPECT_FLOAT_EQ(sparks->time(), 66.f / 64);  // of its 5 s cycle

    effect->Play();  // a finished once system starts over
    EXPECT_FLOAT_EQ(effect->time(), 0);
    effect->Stop();
    EXPECT_FALSE(sparks->isPlaying());
    sparks->Play(false);
    RunFrames(4);
    // Clear rewinds the clock without stopping the system.
    sparks->Clear();
    EXPECT_FLOAT_EQ(sparks->time(), 0);
    EXPECT_TRUE(sparks->isPlaying());
    sparks->sceneObject()->SetActive(false);
    EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(ParticleSystemTest, CopiesKeepTheSettingsButNotThePlays) {
    ParticleSystem* effect = Effect(true);
    effect->SetScalingMode(ParticleScalingMode::Hierarchy);
    effect->SetRenderMode(ParticleRenderMode::Stretched);
    effect->SetFlip({1, 0, 0});
    SceneObject* copy = Instantiate(*effect->sceneObject());
    auto* copied = copy->Get<ParticleSystem>();
    EXPECT_EQ(copied->scalingMode(), ParticleScalingMode::Hierarchy);
    EXPECT_EQ(copied->renderMode(), ParticleRenderMode::Stretched);
    EXPECT_EQ(copied->flip(), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(copied->duration(), 1);
    // The source has played once already, so a count carried over would make this 2.
    EXPECT_EQ(copied->playCount(), 1);  // its own play on awake
}

}  // namespace
