// Broken space and the hero exchange in process over real HTTP against the stand-in server, logged in
// through its account service, the event centre opened by its script entry: a stage battle (602) whose
// record is handed to "BattleScene" with the event centre as the return scene, replayed there with its
// units to its result, whose continue tap goes back to the event centre, open on tab 1 on the event,
// now one stage on; a hero exchange (8002) takes the
// two chosen heroes out of the inventory and the panel reloads itself (8004). No line the client logs
// holds the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "InProcessClient.h"
#include "StandInServer.h"
#include "battle/BattleRecordGenerator.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleScene.h"
#include "battle/ui/BattleTemplates.h"
#include "battle/ui/PopupBattleEnd.h"
#include "battle/units/BattleHero.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/brokenspace/PanelBrokenSpaceEvent.h"
#include "events/cells/EventItemCells.h"
#include "events/cells/EventSlots.h"
#include "events/exchange/PanelExchangeHeroEvent.h"
#include "events/panels/EventPanelTemplates.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/CacheManager.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/SettingsTemplates.h"
#include "heroes/CanvasHeroPrefab.h"
#include "home/Home2Scene.h"
#include "home/PanelHomeMenu.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaEnv.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/PopupTextInput.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Json = nlohmann::json;
constexpr int kStages = 1302;
constexpr int kHeroes = 1201;

class BrokenSpaceHeroExchangeE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        PopupTextInput::RegisterTemplate();
        PanelHomeMenu::RegisterTemplate();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupEnemyInfo::RegisterTemplate();
        PopupSmashBoss::RegisterTemplate();
        BattleTemplates::RegisterAll();
        BattleScene::RegisterScene();
        PopupGameEvents::RegisterTemplates();
        EventPanelTemplates::RegisterAll();
        Home2Scene::RegisterScene();
        CacheManager::Instance().ClearCache();
        httplib::Client account("127.0.0.1", server.port());
        auto login = account.Get("/loginInstant?udid=broken-e2e&checksum=c");
        ASSERT_TRUE(login);
        const Json reply = Json::parse(login->body);
        session = reply.value("sessionId", "");
        ASSERT_FALSE(session.empty());
        HttpEventLoader::URL_BASE = reply.value("apiEventRoot", "");
        HttpEventLoader::URL_EVENT_LIST = reply.value("apiEventListUrl", "");
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = session;
        context.m_PlayerLevel = 60;
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
        PopupGameEvents::m_IdTab = -1;
        PopupGameEvents::m_IdTabEvent = -1;
    }
    void TearDown() override {
        e2e::ExpectNoLineHolds(log, session);
        UiFixture::TearDown();
    }
    std::vector<int> Asked() const { return e2e::AskedActions(server.port()); }
    size_t Requested(int serviceId) const {
        return e2e::LoggedWebRequests(log, [serviceId](int id) { return id == serviceId; }).size();
    }
    // The event centre from its script entry, opened on tab 1 with the event selected.
    PopupGameEvents* OpenOnMonthlyTab(int eventId) {
        engine::SceneManager::LoadScene(Home2Scene::kSceneName);
        RunFrames(2);
        PopupGameEvents::m_IdTab = 1;
        PopupGameEvents::m_IdTabEvent = eventId;
        if (!LuaBehaviour::luaEnv()->Run("PopupGameEvents.ShowYourself()", "events")) return nullptr;
        return PopupGameEvents::Find();
    }
    static std::shared_ptr<HeroesFormation> LineUp() {
        auto f = std::make_shared<HeroesFormation>();
        f->ImportFromListServerHeroId({1011, 0, 0, 0, 0, 0, 0});
        return f;
    }

    e2e::StandInServer server;
    std::string session;
};

TEST_F(BrokenSpaceHeroExchangeE2ETest, AStageBattleIsReplayedAndTheEventCentreReopensOnTheEventOneStageOn) {
    // The heroes, battle descriptions and hand skills of the stand-in's battle records.
    battlegen::InstallTables();
    ASSERT_NE(OpenOnMonthlyTab(kStages), nullptr);
    auto shown = [](int stage) {
        auto* panel = engine::SceneObject::FindFirst<PanelBrokenSpaceEvent2>();
        return panel && panel->m_GameEvent && !panel->m_GameEvent->listMission.empty() &&
                       panel->m_GameEvent->listMission[0].m_CurrentSpaceLevel == stage
                   ? panel
                   : nullptr;
    };
    ASSERT_TRUE(Pump([&] { return shown(0) != nullptr; }));
    PanelBrokenSpaceEvent2* panel = shown(0);
    EXPECT_EQ(panel->evenId, kStages);
    panel->OnBattleClick();
    RunFrames(1);
    auto* view = engine::SceneObject::FindFirst<PopupEnemyInfo>();
    ASSERT_NE(view, nullptr);
    view->BattleClick();
    RunFrames(1);
    auto* lineUp = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    ASSERT_NE(lineUp, nullptr);
    lineUp->m_ButtonActionClickCb(LineUp());
    ASSERT_TRUE(
        Pump([] { return engine::SceneManager::GetActiveScene().name() == BattleScene::kSceneName; }));
    const std::vector<int> asked = Asked();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), DataSender::ATK_BROKEN_SPACE_NEW), 1);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, PopupGameEvents::kSceneName);
    ASSERT_TRUE(StaticData::m_ListBattleData);
    EXPECT_FALSE(StaticData::m_ListBattleData->m_LstBattleData.empty()) << "the server's record to replay";
    EXPECT_EQ(PopupGameEvents::m_IdTab, 1);
    EXPECT_EQ(PopupGameEvents::m_IdTabEvent, kStages);

    // The record is played with its units on the field, to its result.
    ASSERT_TRUE(RunUntil([] { return engine::SceneObject::FindAll<BattleHero>().size() >= 2; }, 64 * 10));
    std::set<int> teams;
    for (BattleHero* unit : engine::SceneObject::FindAll<BattleHero>()) {
        ASSERT_NE(unit->m_HeroBattleInfo, nullptr);
        EXPECT_GE(unit->m_HeroBattleInfo->m_HeroKey, 1);
        EXPECT_LE(unit->m_HeroBattleInfo->m_HeroKey, battlegen::kHeroKeys);
        teams.insert(unit->m_HeroBattleInfo->m_TeamId);
    }
    EXPECT_EQ(teams.size(), 2u) << "a unit on each side";
    ASSERT_TRUE(RunUntil([] { return !engine::SceneObject::FindAll<PopupBattleEnd>().empty(); }, 64 * 600));
    PopupBattleEnd* end = engine::SceneObject::FindAll<PopupBattleEnd>().front();
    // A broken-space result has no continue line: its result panel's close button is the way back.
    ASSERT_TRUE(RunUntil([&] { return end->m_GoBattleResult && end->m_GoBattleResult->activeInHierarchy(); },
                         64 * 10));
    RunFor(1.0);  // its pop-in

    // The battle's own way back, its result's close button: the event centre's scene, which opens tab 1
    // and selects the event.
    engine::SceneObject* close = Find(end->m_GoBattleResult->path() + "/ButtonClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->activeInHierarchy());
    close->Get<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return shown(1) != nullptr; }));
    PopupGameEvents* host = PopupGameEvents::Find();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->currTab, 1);
    EXPECT_EQ(host->m_CurrentEventId, kStages);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), PopupGameEvents::kSceneName);
}

TEST_F(BrokenSpaceHeroExchangeE2ETest, AHeroExchangeTakesTheChosenHeroesAndThePanelReloadsItself) {
    // The inventory's heroes as the hero list gave them.
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    for (int64_t id : {1011, 1010}) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_Star = 5;
        inventory.AddHeroModel(hero);
    }
    ASSERT_NE(OpenOnMonthlyTab(kHeroes), nullptr);
    auto shown = [] {
        auto* panel = engine::SceneObject::FindFirst<PanelExchangeHeroEvent>();
        return panel && panel->m_GameEvent && !panel->m_GameEvent->m_ListExchangeItem.empty() ? panel
                                                                                              : nullptr;
    };
    ASSERT_TRUE(Pump([&] { return shown() != nullptr; }));
    PanelExchangeHeroEvent* panel = shown();
    EXPECT_EQ(panel->m_ScrollRect->content->sceneObject()->childCount(), 2);
    panel->OpenExchange(panel->m_GameEvent->m_ListExchangeItem[0]);
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupRewardShelterMission>();
    ASSERT_NE(popup, nullptr);
    SlotEchangeHero* slot = nullptr;
    for (int i = 0; i < popup->m_PanelReq->childCount() && !slot; ++i)
        slot = popup->m_PanelReq->GetChild(i)->Get<SlotEchangeHero>();
    ASSERT_NE(slot, nullptr);
    slot->SetHero({inventory.GetHeroModelById(1011), inventory.GetHeroModelById(1010)});
    popup->ActionClick();
    ASSERT_TRUE(
        Pump([&] { return !inventory.GetHeroModelById(1011) && Requested(DataSender::RELOAD_EVENT) == 1; }));
    EXPECT_FALSE(inventory.GetHeroModelById(1010));
    EXPECT_EQ(Requested(DataSender::CELL_EVENT_CLICK), 1u);
    ASSERT_TRUE(Pump([&] { return panel->listIdHeroSelect.empty(); })) << "the reload refilled the panel";
    // The stand-in player gave them up as well: the same heroes again are refused.
    httplib::Client client("127.0.0.1", server.port());
    auto again = client.Get("/events/heroes/1201/1?items=%5B5%2C1011%2C5%2C1010%5D&sessionId=" + session);
    ASSERT_TRUE(again);
    EXPECT_EQ(Json::parse(again->body)["status"], 3);
}

}  // namespace
