// The guild war in process over real HTTP against the stand-in player state (a member of a guild at
// war): the war scene asks the status (2100) and both guilds' members (2103 twice) and draws the ally
// map with the player's own base; the enemy side's first base opens the member popup with the attack,
// whose confirmed line-up sends 2105; the record loads the battle scene set to come back to the war
// scene, where the stars have moved; the log (2106) lists the attack with its replay (97), which comes
// back with the log reopened.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "InProcessServer.h"
#include "PlayerState.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/FrameTestScene.h"
#include "frame/base/FrameTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "guild/GuildWarScene.h"
#include "guild/PopupGuildWarHistory.h"
#include "guild/PopupGuildWarLog.h"
#include "guild/PopupPrepareGuildWar.h"
#include "guild/war/PopupGuildWarPlayerInfo.h"
#include "guild/war/ScrollWarMapNew.h"
#include "guild/war/WarBase.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

// The client takes this id as its own user and the server's state is loaded from that file, so the
// two must agree for the map to mark the player's base.
constexpr int kSamplePlayerId = 42;  // data/devserver/player/player.json

// The game server's PUT route over one kept player state that belongs to a guild.
class WarServer : public e2e::InProcessServer {
public:
    // When the data cannot be loaded, state stays null and the constructor returns before the
    // route is set or the server started; the fixture's SetUp checks for that.
    WarServer() {
        std::string error;
        state = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        if (!state) return;
        // The guild is written straight into the book, so no join request appears among the
        // recorded actions.
        state->WithGuildBook([](devserver::GuildBook& book) {
            book.guildId = 31;
            book.guildName = "Night Owls";
            book.position = 3;
            book.flag = 4;
        });
        // The two parts of the path are matched but not read: the actions in the body alone decide
        // the answer.
        m_server.Put(R"(/i/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            auto request = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(
                std::span(reinterpret_cast<const uint8_t*>(req.body.data()), req.body.size()));
            pbdson::ResponseData response;
            if (request)
                for (const pbdson::PbAction& asked : request->actions()) {
                    // Recorded before it is answered, so a request the state has no answer for
                    // still shows in WarAsked.
                    state->Record(asked.actionId());
                    pbdson::PbAction reply;
                    // The reply starts with the id that was asked and takes the state's id when
                    // there is an answer. A refused 2105 thus goes back as 1, and an unanswered
                    // one as 2105 without data.
                    reply.set_actionId(asked.actionId());
                    if (auto live = state->Answer(asked.actionId(),
                                                  pbdson::ToBytes(asked.data()).value_or(pbdson::Bytes{}))) {
                        reply.set_actionId(live->actionId);
                        if (!live->payload.empty()) reply.set_data(std::move(live->payload));
                    }
                    response.aAction().push_back(std::move(reply));
                }
            auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(response);
            res.set_content(bytes ? std::string(bytes->begin(), bytes->end()) : std::string(),
                            "application/octet-stream");
        });
        Start();
    }
    // The route's handler uses this object, so the server has to stop here, before the members it
    // reads are destroyed.
    ~WarServer() { Stop(); }
    std::shared_ptr<devserver::PlayerState> state;
};

class GuildWarE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the body may use the state
        // without checking it again.
        ASSERT_NE(server.state, nullptr);
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupGuildWarLog::RegisterTemplate();
        PopupGuildWarHistory::RegisterTemplate();
        PopupPrepareGuildWar::RegisterTemplate();
        GuildWarScene::RegisterScene();
        // A plain test scene takes the battle's name. The test needs to see only that the battle
        // scene is loaded, not a battle played.
        frametest::RegisterScene("BattleScene");
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = kSamplePlayerId;
        context.m_GuildId = 31;
        context.m_Session = "war-e2e";
        // The address is known once the server has started, which its constructor has done by now.
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
        // The chosen side is static and outlives a scene, so it is reset for the first map to be
        // the player's own.
        StaticData::isEnemyMap = false;
    }
    // Keeps only the war's requests and the replay, so that others the client sends on its own do
    // not upset exact comparisons: 2100, 114, 2103 would give 2100, 2103.
    std::vector<int> WarAsked() const {
        std::vector<int> ids;
        for (int id : server.state->RecordedActions())
            if (id == 97 || (id >= 2100 && id <= 2108)) ids.push_back(id);
        return ids;
    }
    // A missing object or text component reads as an empty string, so a wrong path fails a
    // comparison instead of crashing.
    std::string Text(const std::string& path) const {
        engine::SceneObject* o = Find(path);
        auto* t = o ? o->Get<engine::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    // The scene's instance is tested first because it is null until the scene is up. The flag
    // alone is not enough: the bases must be there before a test reads them.
    bool MapDrawn() const {
        return GuildWarScene::Instance && GuildWarScene::Instance->m_HasLoadWarMap &&
               !GuildWarScene::Instance->m_ScrollWarMapNew->Buildings().empty();
    }
    WarServer server;
};

TEST_F(GuildWarE2ETest, EnterAttackAnEnemyBaseComeBackAndOpenTheLog) {
    engine::SceneManager::LoadScene(GuildWarScene::kSceneName);
    ASSERT_TRUE(Pump([this] { return MapDrawn(); }));
    EXPECT_EQ(WarAsked(), (std::vector<int>{2100, 2103, 2103}));
    GuildWarScene* scene = GuildWarScene::Instance.get();
    EXPECT_TRUE(scene->IsWarOnBattle());
    auto bases = scene->m_ScrollWarMapNew->Buildings();
    ASSERT_EQ(bases.size(), 10u);
    EXPECT_EQ(bases[0]->m_TextName->text(), "1. You");
    const std::string starsBefore = Text("Canvas/TopGroup/GroupStar/TextStarAlly");
    // The text reads as stars won, a slash and the total. Only the total is fixed here; the whole
    // text is kept to show later that the attack changed it.
    EXPECT_EQ(starsBefore.substr(starsBefore.find('/')), "/30");

    // The enemy side, then its first base (not yet hit).
    scene->ButtonToEnemyClick();
    // Gives the change of side time to finish. The bases are then fetched again, since the earlier
    // list belonged to the player's side.
    RunFor(1.8f);
    bases = scene->m_ScrollWarMapNew->Buildings();
    ASSERT_EQ(bases.size(), 10u);
    EXPECT_EQ(bases[0]->m_WarPlayer.m_Side, WarSide::Enemy);
    bases[0]->OnClick();
    RunFrames(2);
    auto* info = Find("Canvas/PopupGuildWarPlayerInfo(Clone)");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Find("Canvas/PopupGuildWarPlayerInfo(Clone)/Content/Body/ActionGroup")->activeInHierarchy());
    info->Get<PopupGuildWarPlayerInfo>()->ButtonAttackClick();
    RunFrames(2);
    auto* lineup = Find("Canvas/PopupFormationDynamic(Clone)");
    ASSERT_NE(lineup, nullptr);
    // The smallest line-up that can be sent: one team with hero 1 in its first place.
    auto formation = std::make_shared<HeroesFormation>();
    formation->m_Team.resize(1);
    formation->m_Team[0].m_LineUpHeroID[0] = 1;
    // Calls the popup's confirm callback directly, in place of arranging heroes and pressing the
    // button. The battle scene follows only when the server's record has arrived, hence the wait.
    lineup->Get<PopupFormationDynamic>()->m_ButtonActionClickCb(formation);
    ASSERT_TRUE(Pump([] { return engine::SceneManager::GetActiveScene().name() == "BattleScene"; }));
    EXPECT_EQ(WarAsked().back(), 2105);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, GuildWarScene::kSceneName);

    // Back from the battle: the enemy side again, the base hit.
    engine::SceneManager::LoadScene(StaticData::m_SceneBackAfterBattle);
    ASSERT_TRUE(Pump([this] { return MapDrawn() && GuildWarScene::Instance.get() != nullptr; }));
    // Loading the scene again builds a new instance, so the old pointer must not be used after
    // this point.
    scene = GuildWarScene::Instance.get();
    bases = scene->m_ScrollWarMapNew->Buildings();
    ASSERT_FALSE(bases.empty());
    EXPECT_EQ(bases[0]->m_WarPlayer.m_Side, WarSide::Enemy) << "the side is kept";
    // The base had not been hit, so the attack takes two stars from it.
    EXPECT_EQ(bases[0]->m_WarPlayer.m_StarLost, 2);
    EXPECT_NE(Text("Canvas/TopGroup/GroupStar/TextStarAlly"), starsBefore);

    // The log lists the attack; its replay comes back with the log reopened.
    scene->ButtonWarLogClick();
    PopupGuildWarLog* log = nullptr;
    // The popup appears before its rows, which come with the answer to 2106; waiting for both also
    // sets the pointer used below.
    ASSERT_TRUE(Pump([this, &log] {
        auto* go = Find("Canvas/PopupGuildWarLog(Clone)");
        log = go ? go->Get<PopupGuildWarLog>() : nullptr;
        return log && !log->m_Logs.empty();
    }));
    // A copy, because the replay loads another scene and the popup that owns the row goes with the
    // old one.
    const GuildWarLog last = log->m_Logs.back();
    EXPECT_EQ(last.m_ClanName1, "Night Owls");
    EXPECT_EQ(last.m_NumStarWin, 2);
    if (auto sender = GameContext::GetIntance().dataSender) sender->BattleReplay(last.m_BattleId);
    ASSERT_TRUE(Pump([] { return engine::SceneManager::GetActiveScene().name() == "BattleScene"; }));
    // The log's popup id is kept across the scene change; that is what reopens the log on the way
    // back.
    EXPECT_EQ(StaticData::m_PopupIdOpenWhenLoadSceneFix, PopupId::PopupGuildWarLog);
    engine::SceneManager::LoadScene(StaticData::m_SceneBackAfterBattle);
    ASSERT_TRUE(Pump([this] { return Find("Canvas/PopupGuildWarLog(Clone)") != nullptr; }));
    // Only the presence of the two requests is checked, since coming back to the war scene twice
    // adds requests of its own.
    const auto asked = WarAsked();
    EXPECT_NE(std::find(asked.begin(), asked.end(), 97), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), 2106), asked.end());
}

}  // namespace
