// The older tool battle scene against a scripted server: the price question before each attack and its
// two-vector 824, the replay back to it, imports that only reload the list, deletions without the wipe
// question, and the hero list sliding in for a team without tool heroes.
#include <gtest/gtest.h>

#include "ToolsFixture.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "state/context/StaticData.h"
#include "tools/HeroBattleToolData.h"
#include "tools/HeroesBattleTool.h"
#include "tools/PanelHeroInfoToolBattleV2.h"
#include "tools/ToolFormationDynamic.h"
#include "tools/ToolFormationHeroListV2.h"

namespace {

using tooltest::Encode;
using tooltest::Heroes;
using tooltest::Longs;
using tooltest::Vectors;

// Plays the server for one scene: Open stores the line-ups in the settings, instantiates the
// template and answers 820 and then 825, after which a test presses something and feeds the next
// reply. Reply runs a frame after delivering, so requests made by the handler have been sent when
// the test reads them. Results are read from the sent actions, the saved settings, StaticData and
// the open question box.
class ToolFormationDynamicTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        RegisterToolTemplates();
        PopupMessage::RegisterTemplate();
        dbfixture::AddHero(11, 5, HeroFaction::FOREST);
    }
    // The line-ups are saved before the scene exists because it restores its teams from the
    // settings. Id 4 and "Four" are stored so that a test can see them dropped. With status false
    // the 820 reply is left out and the scene knows no price.
    ToolFormationDynamic* Open(const Longs& team1, const Longs& team2, const Longs& roster,
                               bool status = true) {
        HeroesBattleTool saved;
        saved.team_1.m_LineUpHeroID = team1;
        saved.team_2.m_LineUpHeroID = team2;
        saved.team1Id = 4;
        saved.team1Name = "Four";
        SettingManager::SaveHeroesBattleTool(saved);
        auto* object = engine::Instantiate(
            engine::Resources::LoadTemplate(ToolFormationDynamic::kTemplatePathV1), canvas);
        object->SetActive(true);
        RunFrames(1);
        // The three numbers are the hero count, the maximum and the price of an attack; the 35
        // returns in the question's text.
        if (status) Reply(820, Encode(Vectors({{static_cast<int64_t>(roster.size()), 20, 35}})));
        Reply(825, Encode(Heroes(roster)));
        return object->Get<ToolFormationDynamic>();
    }
    void Reply(int eventId, engine::Bytes data) {
        Deliver(eventId, std::move(data));
        RunFrames(1);
    }
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const auto& s : SentActions()) ids.push_back(s.id);
        return ids;
    }
    // Goes from the newest box back and passes over those being destroyed, since an answered box
    // can still be found for a while. Null means that no question is open.
    static PopupMessage* Question() {
        auto boxes = engine::SceneObject::FindAll<PopupMessage>();
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
            if (!(*it)->sceneObject()->IsDestroying()) return *it;
        return nullptr;
    }
};

TEST_F(ToolFormationDynamicTest, CreationAsksOnlyTheStatusThenTheRoster) {
    auto* scene = Open({101, 0, 0, 0, 0, 0}, {}, {101});
    // The roster is asked for once, and the 827 that the newer scene sends at creation is absent.
    EXPECT_EQ(SentIds(), (std::vector<int>{820, 825}));
    // The hero list sorts 50 above the scene (the newer scene: 100).
    auto* own = scene->sceneObject()->Get<engine::Canvas>();
    auto* list = scene->m_HeroList->sceneObject()->Get<engine::Canvas>();
    ASSERT_TRUE(own && list);
    EXPECT_EQ(list->sortingOrder(), own->sortingOrder() + 50);
    EXPECT_EQ(list->sortingLayer(), own->sortingLayer());
}

TEST_F(ToolFormationDynamicTest, TheAttackAsksThePriceCancelSendsNothingOkSendsTheTwoVectors) {
    auto* scene = Open({101, 0, -1, 0, 0, 0}, {102, 0, 0, 0, 0, 0}, {101, 102});
    // Opens the question without sending anything; the 824 waits for its first button.
    scene->AttackClick();
    RunFrames(1);
    ASSERT_TRUE(Question());
    EXPECT_EQ(Question()->m_TextMessage->text(), "You will need 35 pelk to enter the battle ");
    Question()->ButtonAction2Click();
    RunFrames(1);
    EXPECT_TRUE(SentPayloads(824).empty());

    scene->AttackClick();
    RunFrames(1);
    ASSERT_TRUE(Question());
    Question()->ButtonAction1Click();
    RunFrames(1);
    ASSERT_EQ(SentActions().back().id, 824);
    // The older payload: the two sides only, negative ids as 0.
    EXPECT_EQ(tooltest::LastAttackVectors(http->Requests()),
              (std::vector<Longs>{{101, 0, 0, 0, 0, 0, 0}, {102, 0, 0, 0, 0, 0, 0}}));
    // The shared saved line-ups lose the newer scene's team id and name.
    const HeroesBattleTool saved = SettingManager::GetHeroesBattleTool();
    EXPECT_EQ(saved.team_1.m_LineUpHeroID, (Longs{101, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saved.team1Id, -1);
    EXPECT_EQ(saved.team1Name, "");

    // Emptied first, so the scene name found below must have been set by the 824 reply.
    StaticData::m_SceneBackAfterBattle.clear();
    pbdson::PbListBattleResult record;
    record.set_battleId(5);
    Reply(824, Encode(record));
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "ToolBattle");
}

TEST_F(ToolFormationDynamicTest, BeforeAnyStatusTheAttackButtonDoesNothing) {
    auto* scene = Open({101, 0, 0, 0, 0, 0}, {}, {101}, false);
    scene->AttackClick();
    RunFrames(1);
    EXPECT_EQ(Question(), nullptr);
}

TEST_F(ToolFormationDynamicTest, AnImportOnlyReloadsTheListAndTheLastDeletionAsksNoWipe) {
    auto* scene = Open({101, 0, 0, 0, 0, 0}, {}, {101});
    const size_t before = SentActions().size();
    // The reply adds hero 103 to 101, giving two. No equipment or gene request follows it and the
    // scene is not loaded again.
    Reply(821, Encode(Heroes({103})));
    EXPECT_EQ(SentActions().size(), before);
    EXPECT_EQ(scene->m_MyListHeroes->size(), 2u);
    // Both hold the same list, not equal copies, so a change of the roster reaches the hero list
    // without being handed over.
    EXPECT_EQ(scene->m_HeroList->m_Heroes, scene->m_MyListHeroes);

    for (int64_t id : {101, 103}) {
        // The empty 822 reply does not say which hero is gone, so the scene takes the id from this
        // field. The test sets it in place of the delete click.
        scene->IdOfHeroRemove = id;
        Reply(822, {});
    }
    EXPECT_TRUE(scene->m_MyListHeroes->empty());
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(SettingManager::GetHeroesBattleTool().team_1.m_LineUpHeroID, (Longs{0, 0, 0, 0, 0, 0}));
}

TEST_F(ToolFormationDynamicTest, ATeamWithoutToolHeroesSlidesTheHeroListIn) {
    // 999 is not in the roster, so the team counts as having no tool heroes although slot 0 is
    // filled.
    auto* scene = Open({999, 0, 0, 0, 0, 0}, {}, {101});
    RunFrames(2);
    ASSERT_TRUE(scene->m_HeroList);
    engine::SceneObject* box = scene->m_HeroList->sceneObject();
    EXPECT_TRUE(box->activeSelf());
    RunFor(0.6f);
    EXPECT_TRUE(box->activeSelf());
    // With a tool hero in the team the box stays where it was put.
    scene->OnClickHideHeroList();
    RunFrames(2);
    EXPECT_FALSE(box->activeSelf());
    // 101 is in the roster. With it in the team, UpDateUI must not open the list that was just
    // hidden.
    scene->m_Team->m_LineUpHeroID[0] = 101;
    scene->UpDateUI();
    RunFrames(2);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(ToolFormationDynamicTest, EquipmentWithAnEmptyTeamToastsAndOtherwiseOpensTheOlderPanel) {
    auto* scene = Open({0, 0, 0, 0, 0, 0}, {}, {101});
    scene->EquipmentClick();
    EXPECT_EQ(Toast::LastText(), "Number hero must be than 0 !");
    scene->m_Team->m_LineUpHeroID[2] = 101;
    scene->EquipmentClick();
    RunFrames(1);
    // Each panel class has its own Instance, so the pair of checks tells which of the two was
    // opened.
    EXPECT_NE(PanelHeroInfoToolBattle::Instance, nullptr);
    EXPECT_EQ(PanelHeroInfoToolBattleV2::Instance, nullptr);
}

}  // namespace
