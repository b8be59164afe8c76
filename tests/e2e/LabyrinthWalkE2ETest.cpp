// The labyrinth in the in-process client against the stand-in game server over real HTTP: from the
// world map through the Zirurer hub's card into "VuzivadidaScene", its first status and texts, a healing
// potion taken (614, then the status again), and back to the world map. The tour walks the real client
// program through a floor of it (its "labyrinth" part: slots and portal tapped on screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "GameServerOnly.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "home/HomeMenuTemplates.h"
#include "home/WorldScene.h"
#include "home/ZirurerScene.h"
#include "modes/VuzivadidaScene.h"
#include "modes/labyrinth/MFMap.h"
#include "modes/labyrinth/MFMapData.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

class LabyrinthWalkE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        GameItem::RegisterTemplate();
        HandTutorial::RegisterTemplates();
        HomeMenuTemplates::RegisterAll();
        WorldScene::RegisterScene();
        ZirurerScene::RegisterScene();
        VuzivadidaScene::RegisterScene();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 1001;
        NetworkController* net = context.dataSender->m_NetworkController.get();
        ASSERT_NE(net, nullptr);
        net->m_UrlGameServer = server.url();
        StaticData::m_LastCampaignLevelId = 300;
        StaticData::DataMFSlotItemDelayProcess = nullptr;
    }
    void TearDown() override {
        StaticData::DataMFSlotItemDelayProcess = nullptr;
        UiFixture::TearDown();
    }
    static bool Active(const char* name) { return engine::SceneManager::GetActiveScene().name() == name; }

    e2e::GameServerOnly server;
};

TEST_F(LabyrinthWalkE2ETest, FromTheWorldMapIntoTheLabyrinthTakeAHealingPotionAndBack) {
    engine::SceneManager::LoadScene(WorldScene::kSceneName);
    // The map's own replies first: the loading panel stays over it until they arrive.
    ASSERT_TRUE(Pump([] { return GameContext::GetIntance().m_GuildSkillState == 2; }));
    RunFor(0.3f);
    ASSERT_TRUE(Drag("Canvas/ScrollMap", {-500, 0}));
    ASSERT_TRUE(Click("Canvas/ScrollMap/Viewport/Content/BtnBraveTrial"));
    ASSERT_TRUE(Pump([] { return Active(ZirurerScene::kSceneName); }));
    // The cards take their data from the hub's configuration (274), then slide in.
    ASSERT_TRUE(Pump([] { return VuzivadidaScene::TimeCountDownClose == 7200; }));
    RunFor(1.0f);
    ASSERT_TRUE(Click("Canvas/Content/CardVuzivadida"));
    ASSERT_TRUE(Pump([] { return Active(VuzivadidaScene::kSceneName); }));

    // The first status: floor 1 of the run, the player on row 0, row 1 within reach.
    ASSERT_TRUE(
        Pump([] { return VuzivadidaScene::Instance && VuzivadidaScene::Instance->CurrentMapData(); }));
    VuzivadidaScene* scene = VuzivadidaScene::Instance;
    EXPECT_NE(TextOf("Canvas/TextFloor").find("1/10"), std::string::npos) << TextOf("Canvas/TextFloor");
    ASSERT_TRUE(Pump([] { return VuzivadidaScene::DESC_ITEM_HEALING == "Heals every living hero by 30%."; }));
    auto map = scene->CurrentMapData();
    ASSERT_GE(map->m_ListRowData.size(), 2u);
    EXPECT_EQ(map->m_CurrentRowIndex, 0);
    auto heal = map->m_ListRowData[1]->m_ListSlotData[0];
    ASSERT_EQ(heal->m_SlotObjectType, MFSlotObjectType::ITEM_HEAL);
    ASSERT_TRUE(heal->m_CanMoveTo);

    RunFor(0.2f);
    scene->m_MfMap->OnSlotClick(heal);
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(popup, nullptr);
    popup->ButtonAction1Click();
    // 614, then the status again: the player stands on the potion's slot.
    ASSERT_TRUE(Pump([scene] { return scene->CurrentMapData()->m_CurrentRowIndex == 1; }));
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(scene->m_MfMap->m_HeroPlayer->GetMFObjectPosition().x, MFMap::SlotPosition(1, 0, 3).x);

    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    ASSERT_TRUE(Pump([] { return Active(WorldScene::kSceneName); }));
    EXPECT_EQ(VuzivadidaScene::Instance, nullptr);
}

}  // namespace
