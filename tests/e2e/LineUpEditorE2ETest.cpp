// The older line-up editor over the real line-up popup, on the player's own heroes as the stand-in
// server sends them (200 over real HTTP, in-process, the client started as the program starts it): the
// teams show those heroes, a team dragged onto another with the pointer swaps places, and accepting the
// save question hands over the server's hero ids in the new order.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "StandInServer.h"
#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/testing/UiTesting.h"
#include "formation/HeroesFormation.h"
#include "formation/ModePlay.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "formation/lineup/PanelLineUp.h"
#include "home/Home2Scene.h"
#include "kestrow/Startup.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

const std::string kPanel = "PanelLineUp(Clone)";
const std::string kMessage = "PopupMessage(Clone)";

class LineUpEditorE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        kestrow::StartClient({});
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = "dev-session-1";
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
    }
    // The path of a popup's part under the canvas new UI went on (empty when it is not open).
    std::string OnCanvas(const std::string& popup, const std::string& rest) const {
        for (const char* canvas : {"CanvasTopMost", "CanvasExpand", "CanvasPopup", "Canvas"})
            if (const std::string path = std::string(canvas) + "/" + popup; Find(path)) return path + rest;
        return {};
    }

    e2e::StandInServer server;
};

TEST_F(LineUpEditorE2ETest, TheServersHeroesSwapTeamsAndTheirIdsComeBackOnSaving) {
    engine::SceneManager::LoadScene(Home2Scene::kSceneName);
    ASSERT_TRUE(Pump([] { return engine::SceneManager::GetActiveScene().name() == Home2Scene::kSceneName; }));
    // The shipped hero table, as the initial load reads it in the program.
    std::ifstream in(std::string(KESTROW_DATA_DIR) + "/resources/_Pack/Db/db_heroes_bin.bytes",
                     std::ios::binary);
    const engine::Bytes table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(DbManager::GetInstance().LoadDbHeroesBin(table));
    GameContext::GetIntance().dataSender->HeroRequestList();
    auto& owned = PlayerInventory::GetInstance().GetListHeroModel(true);
    ASSERT_TRUE(Pump([&] { return owned.size() >= 3; })) << "the sample player's heroes";

    // The real line-up popup over those heroes (a campaign opening: nobody is dropped for stamina), two
    // teams, and the editor over it.
    auto rule = std::make_shared<HeroesFormationRule>();
    rule->countTeam = 2;
    auto formation = std::make_shared<HeroesFormation>();
    formation->m_Team.assign(2, HeroesTeam{});
    formation->m_Team[0].m_LineUpHeroID = {owned[0]->m_HeroId, owned[1]->m_HeroId, 0, 0, 0, 0};
    formation->m_Team[1].m_LineUpHeroID = {0, 0, owned[2]->m_HeroId, 0, 0, 0};
    PopupFormationDynamic* popup =
        PopupFormationDynamic::ShowUp(ModePlay::MODE_CAMPAIGN, formation, nullptr, rule, nullptr, 0);
    ASSERT_NE(popup, nullptr);
    // The popup started and its own request (207, its NFT heroes) answered: the loading overlay no
    // longer takes the touches.
    ASSERT_TRUE(Pump([&] {
        return log.Contains("\u25bc Response action= 207") && !IsActive("Canvas/PanelLoading/PanelBlock");
    }));
    PanelLineUp* panel = PanelLineUp::ShowUp(popup);
    ASSERT_NE(panel, nullptr);
    std::vector<int64_t> saved;
    panel->m_CloseCB = [&](const std::vector<int64_t>& ids) { saved = ids; };
    RunFor(0.5f);
    const std::string team0 = OnCanvas(kPanel, "/Content/PlayerTeam/CellTeam0");
    const std::string team1 = OnCanvas(kPanel, "/Content/PlayerTeam/CellTeam1");
    EXPECT_EQ(TextOf(team0 + "/Head0/TextLevel"), std::to_string(owned[0]->m_Level));

    ASSERT_TRUE(Drag(team1, CenterOf(team0) - CenterOf(team1), 4));
    EXPECT_EQ(TextOf(team1 + "/Head0/TextLevel"), std::to_string(owned[0]->m_Level));

    ASSERT_TRUE(Click(OnCanvas(kPanel, "/Content/ButtonClose")));
    ASSERT_TRUE(Pump([&] { return !OnCanvas(kMessage, "").empty(); }));
    RunFor(0.5f);
    ASSERT_TRUE(Click(OnCanvas(kMessage, "/Content/ButtonAction1")));
    EXPECT_EQ(saved, (std::vector<int64_t>{0, 0, owned[2]->m_HeroId, 0, 0, 0, owned[0]->m_HeroId,
                                           owned[1]->m_HeroId, 0, 0, 0, 0}));
}

}  // namespace
