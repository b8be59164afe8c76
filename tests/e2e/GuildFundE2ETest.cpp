// The guild's shrine, skills, summon and boss in process over real HTTP against the stand-in server,
// the sample player put in its sample guild as leader: a donation (831) with the ranking (832), a normal
// skill upgraded (837) with the board asked again (836), a draw (835) paid in guild coins, and a boss
// fight (514) whose record goes to the battle scene and comes back to "GuildScene" with the boss popup
// open, asking its status again (511). The server records the actions in order.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "InProcessClient.h"
#include "StandInServer.h"
#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/FrameTestScene.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/PopupId.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/settings/FeedbackTemplates.h"
#include "guild/ButtonGuildSkill.h"
#include "guild/CellGuildTopContribute.h"
#include "guild/GuildBossPanels.h"
#include "guild/PopupBossGuild.h"
#include "guild/PopupGuildContribute.h"
#include "guild/PopupGuildSkill.h"
#include "guild/PopupGuildSkillUpgrade.h"
#include "guild/PopupGuildSummon.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

constexpr int kOwnId = 42;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GuildFundE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupShowBonusEffect::RegisterTemplate();
        PopupShowGameItems::RegisterTemplate();
        PopupGuildContribute::RegisterTemplate();
        PopupGuildSkill::RegisterTemplate();
        PopupGuildSkillUpgrade::RegisterTemplate();
        PopupGuildSummon::RegisterTemplate();
        PopupBossGuild::RegisterTemplate();
        // The guild home and the battle scene stand in as plain scenes of the frame's base.
        for (const char* name : {"GuildScene", "BattleScene"}) frametest::RegisterScene(name);
        ASSERT_TRUE(DbManager::GetInstance().LoadDbGuildSkill(
            ReadFile((std::string(KESTROW_DATA_DIR) + "/resources/_Pack/Db_En/db_guild_skill.json"))));
        server.PostFault("/_player/guild/", "3");
        server.PostFault("/_player/pelk/", "2000");
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = kOwnId;
        context.m_GuildId = 7;
        context.m_GuildRole = GuildRole::LEADER;
        context.m_GuildCoin = 3000;
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
        engine::SceneManager::LoadScene("GuildScene");
        RunFrames(2);
    }
    void TearDown() override {
        DbManager::ClearInstance();
        UiFixture::TearDown();
    }
    std::vector<int> Asked() const { return e2e::AskedActions(server.port()); }
    size_t AskedCount(int id) const {
        const auto ids = Asked();
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }
    bool AskedInOrder(const std::vector<int>& wanted) const {
        const auto ids = Asked();
        auto at = ids.begin();
        for (int id : wanted) {
            at = std::find(at, ids.end(), id);
            if (at == ids.end()) return false;
            ++at;
        }
        return true;
    }

    e2e::StandInServer server;
};

TEST_F(GuildFundE2ETest, DonateUpgradeSummonAndFightTheBossAgainstTheStandInServer) {
    GameContext& context = GameContext::GetIntance();

    // The shrine: the ranking, a donation, the ranking again with the player's points.
    PopupGuildContribute* shrine = PopupGuildContribute::ShowUp();
    ASSERT_NE(shrine, nullptr);
    ASSERT_TRUE(Pump([&] { return shrine->m_Ranking.size() == 5; }));
    const int64_t pelk = 2012;
    shrine->ButtonDonate1Click();
    ASSERT_TRUE(Pump([&] { return context.m_PelkToken == pelk - 100; }));
    ASSERT_TRUE(Pump([&] {
        return std::any_of(
            shrine->m_Ranking.begin(), shrine->m_Ranking.end(),
            [](const GuildContributeData& r) { return r.m_UserId == kOwnId && r.m_Point == 100; });
    }));
    EXPECT_EQ(shrine->m_CellMe->m_TextPlayerPoint->text(), "100");
    EXPECT_TRUE(AskedInOrder({832, 831, 832, 830}));
    shrine->ButtonCloseClick();
    RunFor(0.8);

    // The skill board, place 0 upgraded from 1 to 2, the board asked again.
    PopupGuildSkill* board = PopupGuildSkill::ShowUp();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Pump([&] { return board->m_ListGuildSkillData.size() == 16; }));
    ButtonGuildSkill& place0 = *board->m_ListButtonGuildSkill[0];
    EXPECT_EQ(place0.m_TextLevel->text(), "1/5");
    place0.ButtonClick();
    RunFrames(2);
    auto* upgradeGo = engine::SceneObject::Find("PopupGuildSkillUpgrade(Clone)");
    ASSERT_NE(upgradeGo, nullptr);
    PopupGuildSkillUpgrade* upgrade = upgradeGo->Get<PopupGuildSkillUpgrade>();
    upgrade->m_ButtonUpgrade->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return upgrade->m_GuildSkillData.m_SkillLevel == 2; }));
    ASSERT_TRUE(Pump([&] { return place0.m_TextLevel->text() == "2/5"; }));
    EXPECT_TRUE(AskedInOrder({836, 837, 836}));
    upgrade->ButtonCloseClick();
    board->ButtonCloseClick();
    RunFor(0.8);

    // The altar: one draw of 500 guild coins (the server's 3000 and the donation's 10).
    EXPECT_EQ(context.m_GuildCoin, 3010);
    PopupGuildSummon* altar = PopupGuildSummon::ShowUp();
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(Pump([&] { return altar->m_SumData.m_PriceSum1 == 500; }));
    altar->ButtonSummon1Click();
    ASSERT_TRUE(Pump([&] { return context.m_GuildCoin == 2510; }));
    EXPECT_EQ(AskedCount(835), 1u);
    RunFor(2.5);
    EXPECT_NE(engine::SceneObject::Find("PopupShowBonusEffect(Clone)"), nullptr);
    altar->ButtonCloseClick();
    RunFor(0.8);

    // The boss, in fights: the line-up popup, the fight, the battle scene and back.
    PopupBossGuild* boss = PopupBossGuild::ShowUp();
    ASSERT_NE(boss, nullptr);
    PanelBossBattle* battle = boss->m_PanelBossStart->m_panelBossBattle.get();
    ASSERT_TRUE(Pump([&] { return battle->txtNumAttack->text() == "Number fight: 3/3"; }));
    EXPECT_TRUE(battle->sceneObject()->activeSelf());
    EXPECT_EQ(battle->bossId, 9001);
    battle->ButtonBattleClick();
    RunFrames(2);
    auto* formationGo = engine::SceneObject::Find("PopupFormationDynamic(Clone)");
    ASSERT_NE(formationGo, nullptr);
    auto* formation = formationGo->Get<PopupFormationDynamic>();
    ASSERT_TRUE(formation->m_ButtonActionClickCb);
    formation->m_ButtonActionClickCb(std::make_shared<HeroesFormation>());
    ASSERT_TRUE(Pump([] { return engine::SceneManager::GetActiveScene().name() == "BattleScene"; }));
    ASSERT_NE(StaticData::m_ListBattleData, nullptr);
    EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_GUILD_BOSS);
    EXPECT_FALSE(StaticData::m_ListBattleData->m_LstBattleData.empty());
    EXPECT_EQ(context.m_PelkToken, pelk - 100);  // the first fight is free
    const size_t statusAsked = AskedCount(511);
    // The battle's end loads the scene it was given; its base reopens the boss popup.
    engine::SceneManager::LoadScene(StaticData::m_SceneBackAfterBattle);
    ASSERT_TRUE(Pump([] { return engine::SceneObject::Find("PopupBossGuild(Clone)") != nullptr; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "GuildScene");
    ASSERT_TRUE(Pump([&] { return AskedCount(511) == statusAsked + 1; }));
    auto* again = engine::SceneObject::Find("PopupBossGuild(Clone)")->Get<PopupBossGuild>();
    ASSERT_TRUE(Pump([&] {
        return again->m_PanelBossStart->m_panelBossBattle->txtNumAttack->text() == "Number fight: 2/3";
    }));
    EXPECT_TRUE(AskedInOrder({831, 837, 835, 511, 514, 511}));
}

}  // namespace
