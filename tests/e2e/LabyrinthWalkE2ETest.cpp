// The labyrinth:
// - in the in-process client against the stand-in game server over real HTTP: from the world map
//   through the Zirurer hub's card into "VuzivadidaScene", its first status and texts, a healing potion
//   taken (614, then the status again), and back to the world map;
// - in the real client program walked with --walk, its slots and portal tapped on screen: a healing
//   potion (614, the effect), a support (612, the flight), an enemy attacked (611, the replay, back, the
//   walk and the relic picker, 613), revive all (617), the portal on the last row with a difficulty
//   (615, the next floor), and back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ClientWalk.h"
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

const std::string kSlot = "MFWorld/Content/MFSlot_";
const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";
const std::string kHeroes = "PopupMFPlayerHeroes(Clone)/Content/";
const std::string kRelics = "PopupMFSelectRelic(Clone)/Content/";

// A slot tapped once it can be entered.
std::vector<std::string> EnterSlot(int row, int slot) {
    const std::string at = kSlot + std::to_string(row) + "_" + std::to_string(slot);
    return {"text " + at + "/SlotActive", at};
}

std::vector<std::string> LabyrinthWalk() {
    std::vector<std::string> walk = {
        "PanelBottomRight/ButtonWorld",     "drag BtnTower -650", "BtnBraveTrial", "CardVuzivadida",
        "text " + kSlot + "1_0/SlotActive", "text TextFloor"};
    auto add = [&walk](const std::vector<std::string>& lines) {
        walk.insert(walk.end(), lines.begin(), lines.end());
    };
    add(EnterSlot(1, 0));
    add({"PopupMessage(Clone)/Content/ButtonAction1",  // 614, then 610 and the effect
         "text " + kHeroes + "TextTitle", kHeroes + "ButtonClose"});
    add(EnterSlot(2, 1));
    add({"PopupMFChooseSupport(Clone)/Content/Container/CellMFHeroSupport(Clone)/Head",
         "PopupMFChooseSupport(Clone)/Content/GroupAction/ButtonChoose"});  // 612, then 610 and the flight
    // Row 3 lies under the top-right buttons until the view is centred on the figure again.
    walk.push_back("ButtonGoCenter");
    add(EnterSlot(3, 0));
    add({"PopupMFStage(Clone)/Content/GroupAction/ButtonBattle", kLineUp + "ButtonShowHero",
         kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
         kLineUp + "BoxHero/ButtonAction2",  // 611
         "ButtonSpeed", "ButtonSpeed", "ButtonSpeed", "text GoContinue/TextContinue",
         "PopupBattleEnd(Clone)"});
    // Back on the floor: the walk, then the relic picker deals its cards (taps wait for the deal).
    add({"text " + kRelics + "TextTitle", "text " + kRelics + "Cards/Card0",
         "text " + kRelics + "Cards/Card1", "text " + kRelics + "Cards/Card2",
         "text " + kRelics + "TextTitle", "text " + kRelics + "TextTitle", kRelics + "Cards/Card1",
         kRelics + "ButtonConfirm"});                                         // 613
    add({"PanelTopRight/ButtonHeroes", kHeroes + "GroupRevine/ButtonRevine",  // 617
         "text " + kHeroes + "GroupRevine/TextNum", kHeroes + "ButtonClose"});
    add({"MFWorld/Content/MFPortal", "PopupMFChooseDifficulty(Clone)/Content/CardHard/Button"});  // 615
    add({"text " + kSlot + "1_0/SlotActive", "text TextFloor", "ButtonBack", "ButtonBack"});
    return walk;
}

class LabyrinthProgramWalkE2ETest : public e2e::WalkFixture {
protected:
    LabyrinthProgramWalkE2ETest() : WalkFixture("labyrinthwalk") {}
};

TEST_F(LabyrinthProgramWalkE2ETest, PotionSupportFightRelicReviveAllAndThePortalToTheNextFloor) {
    const e2e::WalkRun run = Walk(WalkFile(LabyrinthWalk()));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "WorldScene",
                                        "ZirurerScene", "VuzivadidaScene", "BattleScene", "VuzivadidaScene",
                                        "WorldScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup :
         {"PopupMessage", "PopupMFPlayerHeroes", "PopupMFChooseSupport", "PopupMFStage",
          "PopupFormationDynamic", "PopupBattleEnd", "PopupMFSelectRelic", "PopupMFChooseDifficulty"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // Floor 1, then floor 2 after the portal.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text TextFloor = "),
              (std::vector<std::string>{"Floor 1/10", "Floor 2/10"}))
        << run.out;
    // Three consumables 2049 in the bag, one paid for reviving all.
    const auto texts = e2e::LinesStarting(run.out, "walk: text " + kHeroes + "GroupRevine/TextNum = ");
    EXPECT_EQ(texts, (std::vector<std::string>{"2"})) << run.out;
    // Each choice, then the status again where the floor changes; the battle's return asks it too.
    EXPECT_EQ(e2e::Only(Requests(), {610, 611, 612, 613, 614, 615, 617}),
              (std::vector<int>{610, 614, 610, 612, 610, 611, 610, 613, 617, 615}))
        << run.out;
}

}  // namespace
