/*
 * Checks when a requested scene takes effect and in which order the lifecycle messages arrive. The
 * registered scenes each build a Canvas with a probed Panel, and the probes and a sceneLoaded
 * listener append to one shared journal. LoadScene leaves the active scene in place until the
 * frame ends, so a test has to run a frame before it can look at the new one, and it empties the
 * journal between phases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LifecycleProbe.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using lifecycle_test::Journal;
using lifecycle_test::Probe;
using ::testing::ElementsAre;

namespace {

class SceneManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"LoginScene", "HomeScene", "BattleScene"}) {
            // The builder runs when the scene is loaded, not here, and it holds the fixture
            // through this, so the journal must outlive every scene built.
            SceneManager::Register(name, [this](SceneBuilder& b) {
                auto* canvas = b.Create("Canvas");
                SceneObject::Create("Panel", canvas)
                    ->Add<Probe>(
                        &journal, b.sceneName(),
                        std::vector<std::string>{"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"});
            });
        }
        SceneManager::sceneLoaded().AddListener([this](Scene s) { journal.push_back("loaded " + s.name()); });
    }
    // Hands over the entries and leaves an empty journal, so the next check sees only what came
    // after.
    Journal Take() { return std::exchange(journal, {}); }
    Journal journal;
};

TEST_F(SceneManagerTest, ALoadTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    SceneManager::LoadScene("LoginScene");
    RunFrames(1);
    auto* network = SceneObject::Create("NetworkController");
    DontDestroyOnLoad(network);
    Ref<SceneObject> oldPanel(SceneObject::Find("Canvas/Panel"));
    Take();

    std::string sceneDuringFrame;
    // Subscribes only to OnDestroy: if the load destroyed this object, "net.OnDestroy" would turn
    // up in the list expected below.
    network->Add<Probe>(&journal, "net", std::vector<std::string>{"OnDestroy"})->onUpdate = [&] {
        // Update runs again in later frames, so the empty string serves as a once-only guard for
        // the request.
        if (sceneDuringFrame.empty()) {
            SceneManager::LoadScene("HomeScene");
            sceneDuringFrame = SceneManager::GetActiveScene().name();
        }
    };
    RunFrames(1);
    EXPECT_EQ(sceneDuringFrame, "LoginScene");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "HomeScene");
    // LoginScene.Start leads because it was still due from the frame before. The old scene is torn
    // down before the new one wakes, and HomeScene.Start waits for the next frame.
    EXPECT_THAT(Take(), ElementsAre("LoginScene.Start", "LoginScene.OnDisable", "LoginScene.OnDestroy",
                                    "HomeScene.Awake", "HomeScene.OnEnable", "loaded HomeScene"));
    EXPECT_FALSE(oldPanel);
    EXPECT_EQ(SceneObject::Find("NetworkController"), network);
    // The persistent object still exists but is not counted among the scene's roots, hence one.
    auto roots = SceneManager::GetActiveScene().roots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "Canvas");
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("HomeScene.Start"));
}

TEST_F(SceneManagerTest, TheLastRequestOfAFrameWins) {
    SceneManager::LoadScene("HomeScene");
    SceneManager::LoadScene("BattleScene");
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"HomeScene\" replaced by \"BattleScene\""));
    RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "BattleScene");
    // No HomeScene entry at all: the replaced request is dropped before its builder runs.
    EXPECT_THAT(Take(), ElementsAre("BattleScene.Awake", "BattleScene.OnEnable", "loaded BattleScene"));
}

TEST_F(SceneManagerTest, AnUnknownSceneLogsAnErrorAndChangesNothing) {
    SceneManager::LoadScene("LoginScene");
    RunFrames(1);
    Take();
    SceneManager::LoadScene("NoSuchScene");
    RunFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "unknown scene \"NoSuchScene\""));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "LoginScene");
    EXPECT_NE(SceneObject::Find("Canvas/Panel"), nullptr);
    EXPECT_THAT(Take(), ElementsAre("LoginScene.Start"));
}

TEST_F(SceneManagerTest, AnObjectMadePersistentByTheSceneBuilderIsAwokenToo) {
    SceneManager::Register("BootScene", [this](SceneBuilder& b) {
        auto* network = b.Create("NetworkController");
        network->Add<Probe>(&journal, "net", std::vector<std::string>{"Awake", "OnEnable"});
        DontDestroyOnLoad(network);
    });
    SceneManager::LoadScene("BootScene");
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("net.Awake", "net.OnEnable", "loaded BootScene"));
    EXPECT_TRUE(SceneObject::Find("NetworkController")->isPersistent());
}

}  // namespace
