/*
 * Covers three base classes that give a component type one reachable instance. The plain one
 * follows the newest component, the second keeps the first and destroys later ones, and the third
 * also carries its instance across scene loads. An instance is claimed as soon as the component is
 * created, while deferred destruction and scene loads need frames to finish.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/base/Singleton.h"
#include "frame/base/SingletonPersistent.h"
#include "frame/base/StaticInstance.h"

namespace {

struct Registry : StaticInstance<Registry> {};
struct Mixer : Singleton<Mixer> {
    int awakes = 0;
    void Awake() override {
        // This override replaces the base step that claims the instance or rejects a duplicate, so
        // it has to call that step itself.
        Singleton<Mixer>::Awake();
        ++awakes;
    }
};
struct Banner : SingletonPersistent<Banner> {};

class SingletonTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Each scene brings its own banner, as templates of later scenes do.
        for (const char* scene : {"Login", "Home"})
            engine::SceneManager::Register(
                scene, [](engine::SceneBuilder& b) { b.Create("Banner")->Add<Banner>(); });
    }
    template <class T>
    static T* Make(const char* name) {
        return engine::SceneObject::Create(name)->Add<T>();
    }
};

TEST_F(SingletonTest, TheNewestPlainInstanceTakesOver) {
    EXPECT_EQ(Registry::Instance(), nullptr);
    auto* first = Make<Registry>("First");
    EXPECT_EQ(Registry::Instance(), first);
    auto* second = Make<Registry>("Second");
    EXPECT_EQ(Registry::Instance(), second);
    RunFrames(1);
    // Only the shared pointer moved to the newcomer; the first object stays in the scene.
    EXPECT_NE(engine::SceneObject::Find("First"), nullptr);
}

TEST_F(SingletonTest, ASecondInstanceDestroysItselfAndTheFirstStays) {
    auto* first = Make<Mixer>("First");
    engine::Ref<Mixer> second(Make<Mixer>("Second"));
    EXPECT_EQ(Mixer::Instance(), first);
    // The duplicate is already marked when Add returns but still exists until the frame below, so
    // code that has just created one can briefly hold a doomed component.
    EXPECT_TRUE(second.IsDestroying());
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(engine::SceneObject::Find("Second"), nullptr);
    EXPECT_EQ(Mixer::Instance(), first);
    // A derived creation step runs after the base's.
    EXPECT_EQ(first->awakes, 1);
}

TEST_F(SingletonTest, AnInstanceGoneLeavesRoomForTheNextOne) {
    auto* first = Make<Mixer>("First");
    engine::DestroyImmediate(first->sceneObject());
    // The pointer must be cleared on destruction, or the next component would take itself for a
    // duplicate and destroy itself.
    EXPECT_EQ(Mixer::Instance(), nullptr);
    auto* next = Make<Mixer>("Next");
    EXPECT_EQ(Mixer::Instance(), next);
}

TEST_F(SingletonTest, TheQuitStepClearsTheInstanceAndDestroysIt) {
    engine::Ref<Mixer> mixer(Make<Mixer>("Mixer"));
    mixer->OnApplicationQuit();
    // The pointer is cleared at once, while the object itself goes with the next frame.
    EXPECT_EQ(Mixer::Instance(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(mixer);
}

TEST_F(SingletonTest, ThePersistentFirstInstanceOutlivesSceneLoadsAndLaterCopiesGo) {
    engine::SceneManager::LoadScene("Login");
    RunFrames(1);
    Banner* first = Banner::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->sceneObject()->isPersistent());
    engine::Ref<Banner> kept(first);

    engine::SceneManager::LoadScene("Home");
    // Home builds a Banner of its own, which finds the kept one and destroys itself. The frames
    // cover the load and that removal, leaving one Banner.
    RunFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Banner::Instance(), first);
    EXPECT_EQ(engine::SceneObject::FindAll<Banner>().size(), 1u);
}

TEST_F(SingletonTest, ShutdownForgetsTheInstance) {
    Make<Registry>("Registry");
    engine::Engine::Shutdown();
    EXPECT_EQ(Registry::Instance(), nullptr);
}

}  // namespace
