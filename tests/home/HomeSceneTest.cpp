// The town home: the scroll position kept across visits (-9999 marks a town never scrolled), the red
// dots asked again on resume, tutorial 36 leaving the town usable and other tutorials locking it, and
// the guild status reply.
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "home/HomeScene.h"
#include "home/ParallaxLayerMng.h"
#include "requests/DataSender.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"

namespace {

using hometest::Row;
using hometest::VectorBytes;

class HomeSceneTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        HomeScene::RegisterScene();
        HomeScene::LastPositionMainLayer = {HomeScene::kNeverScrolled, 0};
    }
    HomeScene* Enter() {
        engine::SceneManager::LoadScene(HomeScene::kSceneName);
        RunFrames(2);
        return HomeScene::Instance.get();
    }
    bool Usable(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o && o->Get<engine::Button>()->interactable();
    }
};

TEST_F(HomeSceneTest, AFirstVisitStartsAtTheInitialPositionAndTheNextWhereThePlayerLeft) {
    HomeScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->m_ParalaxLayerMng->GetLayerMainPosition().x, 0);
    scene->m_ParalaxLayerMng->SetLayerMainPosition({-420, 0});
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(HomeScene::LastPositionMainLayer.x, HomeScene::kNeverScrolled);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(HomeScene::LastPositionMainLayer.x, -420);
    scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->m_ParalaxLayerMng->GetLayerMainPosition().x, -420);
}

TEST_F(HomeSceneTest, ResumeAsksForTheRedDotsAndPauseDoesNothing) {
    ASSERT_NE(Enter(), nullptr);
    const int before = CountSent(DataSender::NOTIFY_GAME);
    Pause();
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::NOTIFY_GAME), before);
    Resume();
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::NOTIFY_GAME), before + 1);
}

TEST_F(HomeSceneTest, Tutorial36LeavesTheTownUsableOthersLockAllButTheirBuilding) {
    HomeScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    const std::string town = "Canvas/Town/LayerMain/";
    scene->SetUpUIForTutorial(36);
    EXPECT_TRUE(Usable(town + "BuildingCampaign"));
    EXPECT_TRUE(Usable("Canvas/Header/ButtonVip"));
    struct Case {
        int tutorial;
        const char* usable;  // the one building left usable, or ""
    } cases[] = {{2, "BuildingSummon"},
                 {13, "BuildingCampaign"},
                 {5555, "BuildingCampaign"},
                 {18000, "BuildingAltar"},
                 {99, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        scene = Enter();
        scene->SetUpUIForTutorial(c.tutorial);
        for (const char* building : {"BuildingCampaign", "BuildingSummon", "BuildingAltar", "BuildingTower"})
            EXPECT_EQ(Usable(town + building), std::string(building) == c.usable) << building;
        EXPECT_FALSE(Usable("Canvas/Header/ButtonVip"));
        EXPECT_FALSE(Usable("Canvas/Header/ButtonBuyGold"));
    }
}

TEST_F(HomeSceneTest, GuildStatusStoresTheGuildEvenWithoutOne) {
    ASSERT_NE(Enter(), nullptr);
    Deliver(DataSender::GUILD_STATUS, VectorBytes(Row{{0, 3}, {""}}));
    const GameContext& c = GameContext::GetIntance();
    EXPECT_EQ(c.m_GuildId, 0);
    EXPECT_EQ(c.m_GuildName, "");
    Deliver(DataSender::GUILD_STATUS, VectorBytes(Row{{77, 3}, {"Wolves"}}));
    EXPECT_EQ(c.m_GuildId, 77);
    EXPECT_EQ(c.m_GuildName, "Wolves");
}

}  // namespace
