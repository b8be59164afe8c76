// The tool battle scene against a scripted server: what creation, the replies, a team save and the attacks
// send, in order and with their payloads, and what the replies restore.
#include <gtest/gtest.h>

#include <optional>

#include "ToolsFixture.h"
#include "battle/record/ListBattleData.h"
#include "battle/ui/BoxAuraInBattle.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "formation/lineup/AuraNew.h"
#include "frame/ScreenBoxes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/context/StaticData.h"
#include "tools/HeroBattleToolData.h"
#include "tools/HeroModelTest.h"
#include "tools/HeroesBattleTool.h"
#include "tools/PanelHeroEquipmentToolBattleV2.h"
#include "tools/PanelHeroInfoToolBattleV2.h"
#include "tools/PanelImportCat.h"
#include "tools/PanelPickTeamToBattle.h"
#include "tools/PopupToolBattleTestRecordV2.h"
#include "tools/SlotAA.h"
#include "tools/ToolFormationDynamicV2.h"
#include "tools/ToolFormationHeroListV2.h"
#include "tools/ToolPanelFormationV2.h"

namespace {

using tooltest::Encode;
using tooltest::Heroes;
using tooltest::Longs;
using tooltest::Vectors;

// Plays the server for the newer scene and compares what it sends, by event id and payload, with
// what it then holds. OpenWithRoster is the usual start: line-ups go into the settings, the scene
// is instantiated, and 820, 825 and 827 are answered in that order; the test then clicks and
// passes the next answer to Reply. The settings and StaticData live longer than a scene, so a test
// can read there what a destroyed or reloaded scene left. ToolFormationDynamicV2 itself keeps the
// team, the enemy models and the workspace cache.
class ToolFormationDynamicV2Test : public ServerFeedbackFixture {
protected:
    // The group list is static and grows with batch replies. Left uncleared, it would add records
    // of an earlier test to the counts.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        RegisterToolTemplates();
        dbfixture::AddHero(11, 5, HeroFaction::FOREST);
        StaticData::lstBattleDataToolGroup2.clear();
    }
    // The frame after SetActive lets the creation requests go out, so they are already among the
    // sent actions when a test starts. The returned component belongs to its object and is gone
    // once that is destroyed.
    ToolFormationDynamicV2* Open() {
        auto* object = engine::Instantiate(
            engine::Resources::LoadTemplate(ToolFormationDynamicV2::kTemplatePath), canvas);
        object->SetActive(true);
        RunFrames(1);
        return object->Get<ToolFormationDynamicV2>();
    }
    // Creation, the roster replies with the saved line-ups given, and a workspace reply (empty unless
    // one is given; none when workspace is null).
    ToolFormationDynamicV2* OpenWithRoster(const HeroesBattleTool& saved, const Longs& roster,
                                           std::optional<std::string> workspace = std::string()) {
        // Saved before the scene is opened, as the 825 reply restores the teams and the two input
        // fields from the settings.
        SettingManager::SaveHeroesBattleTool(saved);
        auto* scene = Open();
        Reply(820, Encode(Vectors({{static_cast<int64_t>(roster.size()), 20, 100}})));
        Reply(825, Encode(Heroes(roster)));
        // A null workspace leaves the 827 unanswered, which is not the same to the scene as an
        // answer without a text.
        if (workspace) Reply(827, WorkspaceText(*workspace));
        return scene;
    }
    static engine::Bytes WorkspaceText(std::string text) {
        pbdson::CommonVector v;
        // An empty text gives a vector with no string in it at all. A vector holding one empty
        // string is a different reply and is built by hand where a test needs it.
        if (!text.empty()) v.aString() = {std::move(text)};
        return Encode(v);
    }
    // A reply handled, and what its handler asked sent.
    void Reply(int eventId, engine::Bytes data) {
        Deliver(eventId, std::move(data));
        RunFrames(1);
    }
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const auto& s : SentActions()) ids.push_back(s.id);
        return ids;
    }
    // The defaults -1 and "" are the values an attack writes when it drops the team's id and name.
    static HeroesBattleTool Saved(Longs team1, Longs team2, int id = -1, std::string name = "") {
        HeroesBattleTool saved;
        saved.team_1.m_LineUpHeroID = std::move(team1);
        saved.team_2.m_LineUpHeroID = std::move(team2);
        saved.team1Id = id;
        saved.team1Name = std::move(name);
        return saved;
    }
    // A null pointer is listed as -99 to keep it apart from a null model, whose id is -1. A test
    // expecting -1 therefore also checks that a model object is there.
    static Longs EnemyIds(const ToolFormationDynamicV2& scene) {
        Longs ids;
        for (const auto& hero : scene.m_EnemyHeroes) ids.push_back(hero ? hero->m_HeroId : -99);
        return ids;
    }
    // The 826 texts sent, in order.
    std::vector<std::string> SavedTexts() const {
        std::vector<std::string> texts;
        // An 826 that carries no text still takes its place as "", so the number of texts equals
        // the number of saves sent.
        for (const auto& p : SentPayloads(826)) texts.push_back(p.aString().empty() ? "" : p.aString()[0]);
        return texts;
    }
    // The text of the newest open question; empty when none is open.
    static std::string Question() {
        auto boxes = engine::SceneObject::FindAll<PopupMessage>();
        // An answered box may still be found while it is being destroyed, so such boxes are passed
        // over and a closed question reads as "".
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
            if (!(*it)->sceneObject()->IsDestroying() && (*it)->m_TextMessage)
                return (*it)->m_TextMessage->text();
        return "";
    }
    // Presses OK (1) or the other button (2) of the newest question.
    void Answer(int button) {
        // Takes the last box without testing whether it is being destroyed, so a frame must have
        // passed since the answer before it; the RunFrames at the end sees to that. The ASSERT
        // leaves this helper alone, and the calling test goes on.
        auto boxes = engine::SceneObject::FindAll<PopupMessage>();
        ASSERT_FALSE(boxes.empty());
        if (button == 1)
            boxes.back()->ButtonAction1Click();
        else
            boxes.back()->ButtonAction2Click();
        RunFrames(1);
    }
    // The helper takes the artifact before the amulet, while the constructor wants amulet, effect,
    // index and then the artifact last. The values 1 to 6 differ from one another so that their
    // order in an 829 payload can be checked.
    static HeroModelTest Record(int64_t id, int artifact, int amulet, int effect = 0, int index = 0) {
        return HeroModelTest(id, 1, 2, 3, 4, 5, 6, HeroFaction::FOREST, amulet, effect, index, artifact);
    }
    // One row of an 828 reply for a slot that wears nothing. A full reply has six rows, one per
    // slot.
    static const inline Longs kNoTreasure = {0, 0, 0, 0};
};

TEST_F(ToolFormationDynamicV2Test, CreationAsksStatusAndWorkspaceAndTheStatusAsksTheRoster) {
    StaticData::m_ToolBattle = std::make_shared<HeroBattleToolData>();
    // Holding the old store keeps its memory in use, so a new store cannot come up at the same
    // address and pass for it.
    const auto before = StaticData::m_ToolBattle;
    Open();
    // The workspace is asked for without waiting for the status, while the roster request follows
    // the 820 reply.
    EXPECT_EQ(SentIds(), (std::vector<int>{820, 827}));
    EXPECT_NE(StaticData::m_ToolBattle, before);
    Reply(820, Encode(Vectors({{3, 20, 100}})));
    EXPECT_EQ(SentIds(), (std::vector<int>{820, 827, 825}));
    ASSERT_TRUE(StaticData::m_ToolBattle->mStatus);
    EXPECT_EQ(StaticData::m_ToolBattle->mStatus->MaxHero(), 20);
    // A status without its three numbers asks nothing more.
    Reply(820, Encode(Vectors({{3, 20}})));
    EXPECT_EQ(SentIds().size(), 3u);
}

TEST_F(ToolFormationDynamicV2Test, TheRosterReplyRestoresBothLineUpsAndTheFields) {
    auto* scene =
        OpenWithRoster(Saved({101, 0, 102, 0, 0, 0}, {103, 999, 0, 0, 0, 0}, 7, "Seven"), {101, 102, 103});
    EXPECT_EQ(scene->m_Team->m_LineUpHeroID, (Longs{101, 0, 102, 0, 0, 0}));
    // An id without a tool hero is a null model, as an empty slot is.
    EXPECT_EQ(EnemyIds(*scene), (Longs{103, -1, -1, -1, -1, -1}));
    EXPECT_EQ(scene->m_MyListHeroes->size(), 3u);
    // The scene uses the store's own list, so heroes added to or removed from one are seen through
    // the other.
    EXPECT_EQ(scene->m_MyListHeroes, StaticData::m_ToolBattle->m_Heroes);
    EXPECT_EQ(scene->m_InputTeamId->text(), "7");
    EXPECT_EQ(scene->m_InputTeamName->text(), "Seven");
}

TEST_F(ToolFormationDynamicV2Test, SavedToolLineUpsOfAnyLengthReadAsSixSlots) {
    struct Case {
        const char* name;
        Longs team1, team2;
        Longs read1, enemies;
    };
    // The long row saves eight ids for side 1 and seven for side 2. The 102 and 103 in places
    // seven and eight are dropped, as is the enemy's 101 in place seven.
    const Case cases[] = {
        {"empty", {}, {}, {0, 0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1}},
        {"short", {101}, {102, 0}, {101, 0, 0, 0, 0, 0}, {102, -1, -1, -1, -1, -1}},
        {"long",
         {101, 0, 0, 0, 0, 0, 102, 103},
         {0, 0, 0, 0, 0, 102, 101},
         {101, 0, 0, 0, 0, 0},
         {-1, -1, -1, -1, -1, 102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* scene = OpenWithRoster(Saved(c.team1, c.team2), {101, 102, 103});
        EXPECT_EQ(scene->m_Team->m_LineUpHeroID, c.read1);
        EXPECT_EQ(EnemyIds(*scene), c.enemies);
        // No figure past the six slots; an empty team takes a tapped hero into slot 0.
        ASSERT_TRUE(scene->m_PanelFormation);
        // The rows place at most one hero, in slot 0, so the expected count follows from whether
        // that slot is filled.
        EXPECT_EQ(scene->m_PanelFormation->CountHeroInFormation(), c.read1[0] != 0 ? 1 : 0);
        for (const auto& h : *scene->m_MyListHeroes)
            if (h->m_HeroId == 103) scene->OnHeroHeadClick(h);
        // The tapped 103 takes the first free slot: slot 1 beside the 101 of the short and long
        // rows, slot 0 in the empty team.
        EXPECT_EQ(scene->m_Team->m_LineUpHeroID[c.read1[0] != 0 ? 1 : 0], 103);
        // Destroyed at once so that the next row starts with its own scene and replies do not
        // reach this one as well.
        engine::DestroyImmediate(scene->sceneObject());
    }
}

TEST_F(ToolFormationDynamicV2Test, ACachedTeamOfSevenRecordsFillsSixSlots) {
    // The roster holds the seven ids, so nothing has to be imported and the gene requests go out
    // without waiting for a reply.
    auto* scene = OpenWithRoster(Saved({}, {}), {101, 102, 103, 104, 105, 106, 107});
    TeamCachedInfor team;
    for (int64_t id = 101; id <= 107; ++id) team.m_ListHeroModelTest.push_back(Record(id, 0, 0));
    scene->ImportTeamToFormation(team);
    RunFrames(1);
    EXPECT_EQ(SettingManager::GetHeroesBattleTool().team_1.m_LineUpHeroID,
              (Longs{101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(SentPayloads(829).size(), 6u) << "genes for the six placed records only";
}

// A save sends the whole workspace back, so saving on top of one that was not read would wipe the
// teams the server keeps. The scene therefore has to refuse until an 827 has been understood.
TEST_F(ToolFormationDynamicV2Test, NoTeamIsSavedBeforeAWorkspaceReplyHasBeenRead) {
    // Gives the toast's key a known text, so the check below does not depend on the language
    // tables.
    UseWords({{DataCacheToServe::kToastNotRead, "Not read yet"}});
    TeamCachedInfor kept;
    kept.m_TeamId = 3;
    DataCacheToServe server;
    server.m_ListTeamCached->push_back(std::make_shared<TeamCachedInfor>(kept));
    const struct {
        const char* name;
        std::optional<engine::Bytes> data;
    } unread[] = {{"no data", std::nullopt},
                  {"bytes that do not decode", engine::Bytes{0x0A, 0x05, 0x01}},
                  {"a text that is no workspace", WorkspaceText("not a workspace")}};
    auto* scene = OpenWithRoster(Saved({101, 0, 0, 0, 0, 0}, {}), {101}, std::nullopt);
    scene->m_InputTeamId->SetText("7");
    for (const auto& reply : unread) {
        SCOPED_TRACE(reply.name);
        // Goes around Reply because that helper takes bytes and cannot express an action with no
        // data.
        Deliver(nettest::Action(827, reply.data));
        RunFrames(1);
        // Counted after the unreadable reply was handled, so the list below holds just what the
        // click and the stray 828 caused.
        const size_t start = SentActions().size();
        scene->OnClickSaveTeam();
        // An 828 reply arriving anyway saves nothing either.
        Reply(828, Encode(Vectors(std::vector<Longs>(6, kNoTreasure))));
        RunFrames(1);
        std::vector<int> ids;
        for (size_t i = start; i < SentActions().size(); ++i) ids.push_back(SentActions()[i].id);
        // Neither an 828 nor an 826 is among them: the click does not even start a save.
        EXPECT_EQ(ids, (std::vector<int>{827, 827})) << "the workspace is asked again, nothing saved";
        EXPECT_EQ(Toast::LastText(), "Not read yet");
        EXPECT_TRUE(SentPayloads(826).empty());
    }
    // Once the server's workspace is read, a save keeps its teams.
    Reply(827, WorkspaceText(server.ToStoredText()));
    scene->OnClickSaveTeam();
    Reply(828, Encode(Vectors(std::vector<Longs>(6, kNoTreasure))));
    ASSERT_EQ(SavedTexts().size(), 1u);
    const auto sent = DataCacheToServe::FromStoredText(SavedTexts()[0]);
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->m_ListTeamCached->size(), 2u);
    // The server's team 3 stays in front and the new team 7 is appended, where a save from an
    // empty cache would have sent team 7 alone.
    EXPECT_EQ(sent->m_ListTeamCached->at(0)->m_TeamId, 3);
    EXPECT_EQ(sent->m_ListTeamCached->at(1)->m_TeamId, 7);
}

// The 828 request asks what the six line-up slots wear. Its reply is turned into six records, the
// team is put into the cache, 826 sends the whole cache as one text, and 827 reads it back.
TEST_F(ToolFormationDynamicV2Test, ATeamSaveSends828Then826WithTheWorkspaceThen827) {
    auto* scene = OpenWithRoster(Saved({101, 0, 102, 0, 0, 0}, {}), {101, 102});
    scene->m_InputTeamId->SetText("7");
    scene->m_InputTeamName->SetText("Seven");
    const size_t start = SentActions().size();
    scene->OnClickSaveTeam();
    RunFrames(1);
    ASSERT_EQ(SentPayloads(828).size(), 1u);
    EXPECT_EQ(SentPayloads(828)[0].aLong(), (Longs{101, 0, 102, 0, 0, 0}));
    // Row i belongs to slot i. Slots 0 and 2 hold heroes with amulets 5 and 6; the empty slots
    // still need their rows.
    Reply(828,
          Encode(Vectors({{0, 5, 1, 2}, kNoTreasure, {0, 6, 0, 1}, kNoTreasure, kNoTreasure, kNoTreasure})));
    const auto ids = SentIds();
    // Compared from start on, since the requests of opening the scene come before it.
    EXPECT_EQ(std::vector<int>(ids.begin() + static_cast<long>(start), ids.end()),
              (std::vector<int>{828, 826, 827}));
    ASSERT_TRUE(scene->_mDataCache);
    // A reference into the cache, read again after the later saves. It stays good because no 827
    // reply is delivered here that would put another cache in its place.
    const auto& teams = *scene->_mDataCache->m_ListTeamCached;
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0]->m_TeamId, 7);
    EXPECT_EQ(teams[0]->m_TeamName, "Seven");
    ASSERT_EQ(teams[0]->m_ListHeroModelTest.size(), 6u);
    const HeroModelTest& first = teams[0]->m_ListHeroModelTest[0];
    // The row {0, 5, 1, 2} of slot 0 becomes amulet 5 with effect 1 and index 2 on hero 101.
    EXPECT_EQ((Longs{first.heroId, first.amuletId, first.amuletEffect, first.amuletIndex}),
              (Longs{101, 5, 1, 2}));
    // An empty slot keeps a record with hero 0, so a record's place in the list is its slot.
    EXPECT_EQ(teams[0]->m_ListHeroModelTest[1].heroId, 0);
    EXPECT_EQ(scene->_mDataCache->m_ListRelicsCached->size(), 2u);
    ASSERT_EQ(SavedTexts().size(), 1u);
    // The text sent is exactly what the cache writes, so the server and the scene hold the same
    // workspace after the save.
    EXPECT_EQ(SavedTexts()[0], scene->_mDataCache->ToStoredText());

    // The same id again replaces the team in place; a new id is appended; two relic sets more each time.
    scene->m_InputTeamName->SetText("Seven again");
    scene->OnClickSaveTeam();
    Reply(828, Encode(Vectors(std::vector<Longs>(6, kNoTreasure))));
    scene->m_InputTeamId->SetText("8");
    scene->OnClickSaveTeam();
    Reply(828, Encode(Vectors(std::vector<Longs>(6, kNoTreasure))));
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0]->m_TeamName, "Seven again");
    EXPECT_EQ(teams[1]->m_TeamId, 8);
    // Two sets for each of the three saves, also for the second, which replaced a team instead of
    // adding one.
    EXPECT_EQ(scene->_mDataCache->m_ListRelicsCached->size(), 6u);
}

TEST_F(ToolFormationDynamicV2Test, ATeamSaveIsCancelledByABadIdOrAShortReply) {
    struct Case {
        const char* name;
        const char* id;
        size_t rows;
    };
    // Each row breaks one thing: the first two get a full reply of six rows but an unusable id,
    // the third a good id but one row too few.
    const Case cases[] = {
        {"an id that is no number", "7a", 6}, {"an empty id", "", 6}, {"five rows", "7", 5}};
    auto* scene = OpenWithRoster(Saved({101, 0, 0, 0, 0, 0}, {}), {101});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->m_InputTeamId->SetText(c.id);
        scene->OnClickSaveTeam();
        Reply(828, Encode(Vectors(std::vector<Longs>(c.rows, kNoTreasure))));
        EXPECT_TRUE(SentPayloads(826).empty());
        // The cache was never filled, as the workspace reply of OpenWithRoster carried no text. A
        // cancelled save must not create one.
        EXPECT_FALSE(scene->_mDataCache);
    }
}

// Three replies in turn: a good workspace is taken over, a text that cannot be read leaves it
// standing, and an empty text clears it.
TEST_F(ToolFormationDynamicV2Test, TheWorkspaceReplyKeepsTheLastGoodWorkspace) {
    auto* scene = Open();
    TeamCachedInfor team;
    team.m_TeamId = 3;
    DataCacheToServe workspace;
    workspace.m_ListTeamCached->push_back(std::make_shared<TeamCachedInfor>(team));
    // Puts the text into the vector even when it is empty, which WorkspaceText does not do. The
    // last reply needs a string that is present and empty.
    auto text = [](std::string t) {
        pbdson::CommonVector v;
        v.aString() = {std::move(t)};
        return Encode(v);
    };
    Reply(827, text(workspace.ToStoredText()));
    ASSERT_TRUE(scene->_mDataCache);
    EXPECT_EQ(scene->_mDataCache->m_ListTeamCached->at(0)->m_TeamId, 3);
    // The scene and StaticData share one object, so both have to be replaced or cleared together.
    EXPECT_EQ(StaticData::m_DataCachedToServe, scene->_mDataCache);
    Reply(827, text("not a workspace"));
    ASSERT_TRUE(scene->_mDataCache);
    EXPECT_EQ(scene->_mDataCache->m_ListTeamCached->size(), 1u);
    Reply(827, text(""));
    EXPECT_FALSE(scene->_mDataCache);
    EXPECT_FALSE(StaticData::m_DataCachedToServe);
}

TEST_F(ToolFormationDynamicV2Test, ASingleAttackSendsTheFiveVectorsAndSavesTheLineUps) {
    auto* scene = OpenWithRoster(Saved({101, -1, 0, 0, 0, 0}, {102, 0, 0, 0, 0, 0}, 7, "Seven"), {101, 102});
    scene->m_Relics1.relicId = {4, 5};
    // Relic 4 is owned twice and relic 5 not at all. The payload lists {4, 2} as id and number,
    // and the relic with number 0 is left out.
    scene->m_Relics1.number = {2, 0};
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        // Sets the state without calling the toggle's listeners, so the attack is seen to read the
        // toggle itself.
        scene->m_ToggleLockAttribute->SetIsOnWithoutNotify(locked);
        scene->AttackClick();
        RunFrames(1);
        auto sent = SentActions();
        ASSERT_EQ(sent.back().id, 824);
    }
    // The attack payload is a list of vectors; read the last one sent.
    const std::vector<Longs> vectors = tooltest::LastAttackVectors(http->Requests());
    // These are the vectors of the second pass, with the lock on: both sides with their seventh
    // value, then {0}, the relics of m_Relics1, and an empty last vector. The -1 of side 1 goes
    // out as 0.
    EXPECT_EQ(vectors,
              (std::vector<Longs>{{101, 0, 0, 0, 0, 0, 0}, {102, 0, 0, 0, 0, 0, 0}, {0}, {4, 2}, {}}));
    const HeroesBattleTool saved = SettingManager::GetHeroesBattleTool();
    EXPECT_EQ(saved.team_1.m_LineUpHeroID, (Longs{101, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saved.team_2.m_LineUpHeroID, (Longs{102, 0, 0, 0, 0, 0}));
    // The attack saves the line-ups without the restored id 7 and name "Seven", so they do not
    // come back on the next opening.
    EXPECT_EQ(saved.team1Id, -1);
    EXPECT_EQ(saved.team1Name, "");
}

TEST_F(ToolFormationDynamicV2Test, BattleAllSendsTenAttacksPerTeamOfTheGroupAndClearsItsEarlierRecords) {
    DataCacheToServe workspace;
    // None of these ids is in the roster: the teams of a batch are sent as stored and need no
    // import. The gaps in the third team show that slots keep their places.
    const std::vector<Longs> teams = {{201, 202, 0, 0, 0, 0}, {203, 0, 0, 0, 0, 204}, {0, 205, 0, 0, 0, 0}};
    for (size_t t = 0; t < teams.size(); ++t) {
        auto team = std::make_shared<TeamCachedInfor>();
        team->m_TeamId = static_cast<int>(t) + 1;
        for (int64_t id : teams[t]) team->m_ListHeroModelTest.push_back(Record(id, 0, 0));
        workspace.m_ListTeamCached->push_back(team);
    }
    auto* scene = OpenWithRoster(Saved({101, 0, 102, 0, 0, 0}, {}), {101, 102}, workspace.ToStoredText());
    // A record of an earlier batch of the group.
    StaticData::lstBattleDataToolGroup1 = {std::make_shared<ListBattleData>()};
    // Click finds an object by its path from the canvas, and the instance's name is part of it.
    const std::string root = "Canvas/" + scene->sceneObject()->name() + "/";
    ASSERT_TRUE(Click(root + "ButtonPickTeam"));
    RunFrames(1);
    ASSERT_TRUE(scene->m_PanelPickTeam->sceneObject()->activeSelf());
    // Taken just before the click, so the scan below passes over the requests of opening the
    // scene.
    const size_t before = http->Requests().size();
    ASSERT_TRUE(Click(scene->m_PanelPickTeam->sceneObject()->path() + "/ButtonBattleAll"));
    RunFrames(2);
    // No 824 has been answered yet, so the list was emptied by the start of the batch and not by
    // its first result.
    EXPECT_TRUE(StaticData::lstBattleDataToolGroup1.empty()) << "the group's earlier records are cleared";
    // Every attack sent, in order: side 1 then the team's six slots, each with its pet slot.
    std::vector<std::vector<Longs>> attacks;
    for (size_t i = before; i < http->Requests().size(); ++i) {
        // One request may carry several actions, and a body may be something other than
        // RequestData. Each request is therefore decoded and just its 824 actions are kept, in the
        // order they were added.
        auto body = NetworkController::ParsePb<pbdson::RequestData>(&http->Requests()[i].body);
        if (!body) continue;
        for (const auto& action : body->actions())
            if (action.actionId() == 824 && action.data())
                if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(*action.data())) {
                    std::vector<Longs> vectors;
                    for (const auto& v : list->aVector()) vectors.push_back(v.aLong());
                    attacks.push_back(std::move(vectors));
                }
    }
    // Three teams of ten attacks make 30. With a wrong count the index k / 10 below could run past
    // the teams.
    ASSERT_EQ(attacks.size(), teams.size() * 10);
    for (size_t k = 0; k < attacks.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(attacks[k].size(), 5u);
        EXPECT_EQ(attacks[k][0], (Longs{101, 0, 102, 0, 0, 0, 0}));
        // Attacks 0 to 9 belong to the first team, 10 to 19 to the second and 20 to 29 to the
        // third, so a batch finishes one team before it starts the next.
        Longs side2 = teams[k / 10];
        side2.push_back(0);
        EXPECT_EQ(attacks[k][1], side2);
    }
}

// The replies used here carry nothing that says which attack they answer, so the scene has to
// match them by order, first sent and first answered.
TEST_F(ToolFormationDynamicV2Test, AttackRepliesGoToTheAttacksInTheOrderSent) {
    auto* scene = OpenWithRoster(Saved({101, 0, 0, 0, 0, 0}, {102, 0, 0, 0, 0, 0}), {101, 102});
    TeamCachedInfor team;
    // Six default records make a team of full length with no hero set, which is enough to send an
    // attack.
    team.m_ListHeroModelTest.resize(6);
    // Two attacks for the one team of the batch. With the single attack after it that makes three
    // 824 requests.
    scene->m_CountBattle = 2;
    scene->AttackAllTeam1({std::make_shared<TeamCachedInfor>(team)}, 1);
    scene->AttackClick();
    RunFrames(1);
    EXPECT_EQ(SentPayloads(824).size(), 3u);
    pbdson::PbListBattleResult record;
    record.set_battleId(77);
    // The batch's two replies arrive after the single attack was sent: both still go to group 1's list.
    const int toasts = Toast::ShownCount();
    Reply(824, Encode(record));
    Reply(824, Encode(record));
    // Groups count from 0, so group 1 keeps its records in lstBattleDataToolGroup2.
    EXPECT_EQ(StaticData::lstBattleDataToolGroup2.size(), 2u);
    EXPECT_EQ(Toast::ShownCount(), toasts + 2);
    EXPECT_EQ(Toast::LastText(), "Success!");
    // The group's record popup opens once, 0.9 s after the first batch reply.
    StaticData::m_CurrentTabLogBattleAllTest = 1;
    // No popup after half a second; the second run brings the time to 1.1 s, past the delay. A
    // count of one shows that the second reply did not open another.
    RunFor(0.5f);
    EXPECT_EQ(engine::SceneObject::FindAll<PopupToolBattleTestRecordV2>().size(), 0u);
    RunFor(0.6f);
    EXPECT_EQ(engine::SceneObject::FindAll<PopupToolBattleTestRecordV2>().size(), 1u);
    StaticData::m_SceneBackAfterBattle.clear();
    // The third reply belongs to the single attack: the group's list stays at two and the replay
    // is started with this scene to return to.
    Reply(824, Encode(record));
    EXPECT_EQ(StaticData::lstBattleDataToolGroup2.size(), 2u);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "ToolBattleV2");
}

TEST_F(ToolFormationDynamicV2Test, ACachedTeamImportsOnlyMissingIdsThenAsksEquipmentAndGenesPerRecord) {
    auto* scene = OpenWithRoster(Saved({}, {102, 0, 0, 0, 0, 0}), {101, 102});
    TeamCachedInfor team;
    team.m_TeamId = 9;
    team.m_TeamName = "Nine";
    // The records cover the cases: 101 is owned and has artifact and amulet, 202 is missing and
    // lacks an artifact, and the last has an artifact but no hero or amulet.
    team.m_ListHeroModelTest = {Record(101, 5, 6, 1, 2), Record(202, 0, 3), Record(0, 0, 0),
                                Record(0, 0, 0),         Record(0, 0, 0),   Record(0, 7, 0)};
    const size_t start = SentActions().size();
    scene->ImportTeamToFormation(team);
    RunFrames(1);
    ASSERT_EQ(SentPayloads(821).size(), 1u);
    // 101 is left out because the roster has it. The missing 202 and the 0 of each of the four
    // empty records are sent.
    EXPECT_EQ(SentPayloads(821)[0].aLong(), (Longs{202, 0, 0, 0, 0}));
    // Equipment and genes must wait for the 821 reply, as hero 202 does not exist on the server
    // before it.
    EXPECT_TRUE(SentPayloads(823).empty());
    EXPECT_EQ(scene->m_InputTeamId->text(), "9");
    // The new line-up is saved before the import is answered. The scene loads itself again
    // afterwards and gets its team back from here alone.
    const HeroesBattleTool saved = SettingManager::GetHeroesBattleTool();
    EXPECT_EQ(saved.team_1.m_LineUpHeroID, (Longs{101, 202, 0, 0, 0, 0}));
    EXPECT_EQ(saved.team_2.m_LineUpHeroID, (Longs{102, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saved.team1Id, 9);
    EXPECT_EQ(saved.team1Name, "Nine");

    Reply(821, Encode(Heroes({202})));
    std::vector<int> ids;
    for (size_t i = start; i < SentActions().size(); ++i) ids.push_back(SentActions()[i].id);
    // Equipment only where artifact and amulet are both set; genes for every record; then the reloaded
    // scene asks afresh.
    EXPECT_EQ(ids, (std::vector<int>{821, 823, 829, 829, 829, 829, 829, 829, 820, 827}));
    // Hero, artifact, amulet, effect and index, in this order, which is not the order of the
    // record's constructor.
    EXPECT_EQ(SentPayloads(823)[0].aLong(), (Longs{101, 5, 6, 1, 2}));
    // After the id, the record's values 1 to 6 go out in the order 2, 4, 3, 6, 1, 5. Swapping two
    // of them would give a hero the wrong genes without any error.
    EXPECT_EQ(SentPayloads(829)[0].aLong(), (Longs{101, 2, 4, 3, 6, 1, 5, 4}));
    EXPECT_EQ(SentPayloads(829)[1].aLong()[0], 202);

    // The reloaded scene restores the saved line-up and fields.
    auto scenes = engine::SceneObject::FindAll<ToolFormationDynamicV2>();
    ASSERT_EQ(scenes.size(), 1u);
    // The first scene is gone, so scene must not be used from here on; the replies below reach the
    // reloaded one.
    auto* again = scenes[0];
    Reply(820, Encode(Vectors({{3, 20, 100}})));
    Reply(825, Encode(Heroes({101, 102, 202})));
    EXPECT_EQ(again->m_Team->m_LineUpHeroID, (Longs{101, 202, 0, 0, 0, 0}));
    EXPECT_EQ(again->m_InputTeamName->text(), "Nine");
}

TEST_F(ToolFormationDynamicV2Test, ACachedTeamOfToolHeroesImportsNothing) {
    auto* scene = OpenWithRoster(Saved({}, {}), {101, 102});
    TeamCachedInfor team;
    // Both ids are in the roster and both records have artifact and amulet. With nothing to wait
    // for, the two kinds of request go out within the frame.
    team.m_ListHeroModelTest = {Record(101, 5, 6), Record(102, 5, 6)};
    scene->ImportTeamToFormation(team);
    RunFrames(1);
    EXPECT_TRUE(SentPayloads(821).empty());
    EXPECT_EQ(SentPayloads(823).size(), 2u);
    EXPECT_EQ(SentPayloads(829).size(), 2u);
}

TEST_F(ToolFormationDynamicV2Test, DeletingTheLastHeroOneByOneAsksTheWipeDeletingAllDoesNot) {
    // Hero 101 stands in slot 0 of one team and slot 1 of the other, so a deletion has to search
    // both sides.
    auto* scene = OpenWithRoster(Saved({101, 102, 0, 0, 0, 0}, {102, 101, 0, 0, 0, 0}), {101, 102});
    scene->RemoveHeroClick(101);
    EXPECT_EQ(Question(), "Are you sure to delete Hero 101 ?");
    Answer(2);
    EXPECT_TRUE(SentPayloads(822).empty());
    scene->RemoveHeroClick(101);
    Answer(1);
    ASSERT_EQ(SentPayloads(822).size(), 1u);
    EXPECT_EQ(SentPayloads(822)[0].aLong(), (Longs{101}));
    // The reply has no data. The scene knows from its own click which hero to take out, and
    // changes nothing before the server has answered.
    Reply(822, {});
    HeroesBattleTool saved = SettingManager::GetHeroesBattleTool();
    // The slot becomes 0 and the others do not move up, so 102 stays in slot 1.
    EXPECT_EQ(saved.team_1.m_LineUpHeroID, (Longs{0, 102, 0, 0, 0, 0}));
    EXPECT_EQ(saved.team_2.m_LineUpHeroID, (Longs{102, 0, 0, 0, 0, 0}));
    EXPECT_EQ(scene->m_MyListHeroes->size(), 1u);
    EXPECT_EQ(StaticData::m_ToolBattle->mStatus->NumberHero(), 1);
    // One hero is left, so no wipe is offered yet.
    EXPECT_EQ(Question(), "");

    scene->RemoveHeroClick(102);
    Answer(1);
    Reply(822, {});
    EXPECT_TRUE(scene->m_MyListHeroes->empty());
    // With the roster empty the first question of the workspace wipe opens by itself, although
    // nobody pressed its button.
    EXPECT_EQ(Question(), "Chắc chắn không? Clear là mất hết đấy?");
}

TEST_F(ToolFormationDynamicV2Test, DeletingAllEmptiesRosterAndBothSavedTeams) {
    auto* scene = OpenWithRoster(Saved({101, 102, 0, 0, 0, 0}, {102, 0, 0, 0, 0, 0}), {101, 102});
    scene->RemoveAllHeroesClick();
    EXPECT_EQ(Question(), "Are you sure delete all hero ?");
    Answer(1);
    // One request carries both ids, rather than one request per hero.
    EXPECT_EQ(SentPayloads(822).back().aLong(), (Longs{101, 102}));
    Reply(822, {});
    EXPECT_TRUE(scene->m_MyListHeroes->empty());
    // The list of ids to remove is emptied with the reply. Ids left in it would still be pending
    // at the next deletion.
    EXPECT_TRUE(scene->lstHeroesRemove.empty());
    EXPECT_EQ(StaticData::m_ToolBattle->mStatus->NumberHero(), 0);
    const HeroesBattleTool saved = SettingManager::GetHeroesBattleTool();
    EXPECT_EQ(saved.team_1.m_LineUpHeroID, Longs(6, 0));
    EXPECT_EQ(saved.team_2.m_LineUpHeroID, Longs(6, 0));
    EXPECT_EQ(Question(), "");
}

TEST_F(ToolFormationDynamicV2Test, TheWipeNeedsThreeOksAndCloseStopsItAtEach) {
    auto* scene = Open();
    // closeAt is the number of OKs given before closing: with 2, the first two questions are
    // accepted and the third is closed. No 826 may have been sent in any round.
    for (int closeAt = 0; closeAt < 3; ++closeAt) {
        SCOPED_TRACE(closeAt);
        scene->OnClickClearDataSeveCached();
        for (int i = 0; i < closeAt; ++i) Answer(1);
        Answer(2);
        EXPECT_EQ(Question(), "");
        EXPECT_TRUE(SentPayloads(826).empty());
    }
    const size_t start = SentActions().size();
    scene->OnClickClearDataSeveCached();
    Answer(1);
    EXPECT_EQ(Question(), "Chắc chắn thật chưa hay là quen tay bấm nhầm?");
    Answer(1);
    EXPECT_EQ(Question(), "Không hối hận nha? Hỏi 3 lần rồi đấy?");
    Answer(1);
    std::vector<int> ids;
    for (size_t i = start; i < SentActions().size(); ++i) ids.push_back(SentActions()[i].id);
    EXPECT_EQ(ids, (std::vector<int>{826, 827}));
    // The wipe is an ordinary save of an empty workspace, followed by the 827 that reads it back.
    EXPECT_EQ(SavedTexts().back(), DataCacheToServe().ToStoredText());
}

TEST_F(ToolFormationDynamicV2Test, TheSwapExchangesTheSidesWithNullModelsForGaps) {
    // 999 is not in the roster, so the enemy side holds 102 and five null models.
    auto* scene = OpenWithRoster(Saved({101, 0, 0, 0, 0, 0}, {102, 999, 0, 0, 0, 0}), {101, 102});
    scene->OnClickSwitch();
    // The null models' -1 comes over as empty slots; an empty slot becomes a null model.
    EXPECT_EQ(scene->m_Team->m_LineUpHeroID, (Longs{102, -1, -1, -1, -1, -1}));
    EXPECT_EQ(EnemyIds(*scene), (Longs{101, -1, -1, -1, -1, -1}));
    // The enemy side holds the roster's own model, not a copy, so a change to the hero shows on
    // both.
    EXPECT_EQ(scene->m_EnemyHeroes[0], StaticData::m_ToolBattle->m_Heroes->at(0));
    // A short enemy line-up fills the rest of side 1 with 0.
    scene->m_EnemyHeroes.resize(1);
    // The enemy list now holds 101 alone, so slot 0 of side 1 gets 101 and the five slots without
    // a model become 0 instead of -1.
    scene->OnClickSwitch();
    EXPECT_EQ(scene->m_Team->m_LineUpHeroID, (Longs{101, 0, 0, 0, 0, 0}));
}

TEST_F(ToolFormationDynamicV2Test, HeroClicksFillTheFirstFreeSlotTakeOutAndToastAFullTeam) {
    auto* scene = OpenWithRoster(Saved({0, 102, 0, 0, 0, 0}, {}), {101, 102, 103, 104, 105, 106, 107});
    ASSERT_TRUE(scene->m_PanelFormation);
    // Looks up the roster's own model, as a tap on the hero list would hand it over. An id outside
    // the roster gives null.
    auto hero = [&](int64_t id) {
        for (const auto& h : *scene->m_MyListHeroes)
            if (h->m_HeroId == id) return h;
        return std::shared_ptr<HeroModel>();
    };
    scene->OnHeroHeadClick(hero(101));
    // Slot 1 was taken by the saved 102, so 101 goes into slot 0, the first free one.
    EXPECT_EQ(scene->m_Team->m_LineUpHeroID, (Longs{101, 102, 0, 0, 0, 0}));
    EXPECT_EQ(scene->m_PanelFormation->CountHeroInFormation(), 2);
    // The hero list marks the team's heroes, so its selection has to change together with the
    // line-up.
    EXPECT_EQ(scene->m_HeroList->lstHeroSelectd, (Longs{101, 102}));
    // A hero in the team comes out of it.
    scene->OnHeroHeadClick(hero(102));
    EXPECT_EQ(scene->m_Team->m_LineUpHeroID, (Longs{101, 0, 0, 0, 0, 0}));
    EXPECT_EQ(scene->m_PanelFormation->CountHeroInFormation(), 1);
    // A hero that is no tool hero is not placed.
    auto stranger = std::make_shared<HeroModel>(*hero(103));
    stranger->m_HeroId = 999;
    scene->OnHeroHeadClick(stranger);
    EXPECT_EQ(scene->m_Team->m_LineUpHeroID, (Longs{101, 0, 0, 0, 0, 0}));
    // The first free slot is now slot 1, so 102 to 106 fill slots 1 to 5 in turn behind 101.
    for (int64_t id : {102, 103, 104, 105, 106}) scene->OnHeroHeadClick(hero(id));
    EXPECT_EQ(scene->m_Team->m_LineUpHeroID, (Longs{101, 102, 103, 104, 105, 106}));
    const int toasts = Toast::ShownCount();
    // The seventh hero changes no slot; one toast is the whole effect.
    scene->OnHeroHeadClick(hero(107));
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(scene->m_Team->m_LineUpHeroID, (Longs{101, 102, 103, 104, 105, 106}));
}

TEST_F(ToolFormationDynamicV2Test, AShortEnemyLineUpKeepsTheEnemyFactionsShown) {
    auto* scene = OpenWithRoster(Saved({101, 0, 0, 0, 0, 0}, {102, 0, 0, 0, 0, 0}), {101, 102});
    // A copy, kept to show below that the factions did not change. Slot 0 has the faction of hero
    // 102, an empty slot reads UNKNOWN.
    const std::vector<HeroFaction> shown = scene->lstHeroFaction2;
    EXPECT_EQ(shown[0], HeroFaction::FOREST);
    EXPECT_EQ(shown[1], HeroFaction::UNKNOWN);
    // The boxes show both sides: one own hero; an enemy side with empty slots counts 0.
    ASSERT_TRUE(scene->m_AuraOwn && scene->m_AuraEnemy);
    EXPECT_EQ(scene->m_AuraOwn->count, 1);
    EXPECT_EQ(scene->m_AuraOwn->lstHeroFaction[0], HeroFaction::FOREST);
    const std::vector<int> boxShown = scene->m_AuraEnemy->factions();
    EXPECT_EQ(boxShown[0], static_cast<int>(HeroFaction::FOREST));
    EXPECT_EQ(boxShown[1], static_cast<int>(HeroFaction::UNKNOWN));
    EXPECT_EQ(scene->m_AuraEnemy->count(), 0);
    // Two models are neither empty nor the full six. The second is a real hero, so a scene that
    // did redraw would show FOREST in slot 1.
    scene->m_EnemyHeroes.resize(2);
    scene->m_EnemyHeroes[1] = scene->m_MyListHeroes->at(0);
    scene->UpDateUI();
    EXPECT_EQ(scene->lstHeroFaction2, shown);
    EXPECT_EQ(scene->m_AuraEnemy->factions(), boxShown);
    // The refused update is logged as an error with the number of heroes it found.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Enemy line-up of 2 heroes"));
    // An empty line-up shows six unknown factions, and the enemy panel hides.
    scene->m_EnemyHeroes.clear();
    scene->SetUpPanels();
    EXPECT_EQ(scene->lstHeroFaction2, std::vector<HeroFaction>(6, HeroFaction::UNKNOWN));
}

// With full line-ups on the board and the hero list open, on the 1136 x 640 screen: the scene's
// controls lie whole and apart, none under the list or a hero figure, and each still takes its tap.
TEST_F(ToolFormationDynamicV2Test, TheControlsLieOnTheScreenClearOfTheHeroListAndTheFigures) {
    // Twelve different heroes fill both sides, so the figures cover as much of the board as they
    // can.
    auto* scene = OpenWithRoster(Saved({101, 102, 103, 104, 105, 106}, {107, 108, 109, 110, 111, 112}),
                                 {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112});
    scene->OnClickShowHeroList();
    // Gives the list time to finish sliding in; measured earlier, its box would lie somewhere on
    // the way.
    RunFor(1.f);
    ASSERT_TRUE(scene->m_HeroList && scene->m_HeroList->sceneObject()->activeInHierarchy());
    const std::string root = "Canvas/" + scene->sceneObject()->name() + "/";
    std::vector<std::pair<std::string, const engine::SceneObject*>> controls;
    for (const char* name :
         {"ButtonBack", "InputTeamId", "InputTeamName", "ButtonShowSelectTeam", "ButtonPickTeam",
          "ButtonClose", "ButtonClearData", "ButtonRelics1", "ToggleLockAttribute", "ButtonRelics2",
          "AuraOwn", "AuraEnemy", "ButtonShowHeroList", "ButtonHideHeroList", "ButtonAttack", "ButtonAction",
          "ButtonImportCat", "ButtonEquipment"})
        controls.emplace_back(name, Find(root + name));
    EXPECT_EQ(screenboxes::Faults(controls), std::vector<std::string>{});
    std::vector<std::pair<std::string, screenboxes::Box>> covers{
        {"the hero list", screenboxes::BoxOf(*scene->m_HeroList->sceneObject())}};
    const auto figures = engine::SceneObject::FindAll<HeroPrefabDragDrop>();
    // Guards the loop below: without figures on the board the overlap check would pass without
    // having tested anything.
    EXPECT_GE(figures.size(), 6u);
    for (const HeroPrefabDragDrop* figure : figures)
        covers.emplace_back(figure->sceneObject()->name(), screenboxes::BoxOf(*figure->sceneObject()));
    for (const auto& [name, control] : controls) {
        // A name that was not found has no box to measure, so it is skipped here.
        if (!control) continue;
        for (const auto& [what, box] : covers)
            EXPECT_FALSE(screenboxes::Overlap(screenboxes::BoxOf(*control), box))
                << name << " under " << what;
    }
    // Pressed one after another without closing what a press opened, so each button must stay
    // within reach after the ones before it.
    for (const char* name : {"ButtonShowSelectTeam", "ButtonPickTeam", "ButtonRelics1", "ButtonRelics2"})
        EXPECT_TRUE(Click(root + name)) << name;
}

TEST_F(ToolFormationDynamicV2Test, TheButtonsAttackAndSaveThroughTheSaveBox) {
    auto* scene = OpenWithRoster(Saved({101, 0, 0, 0, 0, 0}, {102, 0, 0, 0, 0, 0}), {101, 102});
    const std::string root = "Canvas/" + scene->sceneObject()->name() + "/";
    ASSERT_TRUE(Click(root + "ButtonAttack"));
    RunFrames(1);
    // The attack goes out straight from the button; this scene puts no price question in front of
    // it.
    EXPECT_EQ(SentPayloads(824).size(), 1u);
    EXPECT_FALSE(scene->m_GoSaveBox->activeSelf());
    ASSERT_TRUE(Click(root + "ButtonShowSelectTeam"));
    EXPECT_TRUE(scene->m_GoSaveBox->activeSelf());
    ASSERT_TRUE(Click(root + "SaveBox/ButtonSave"));
    RunFrames(1);
    EXPECT_FALSE(scene->m_GoSaveBox->activeSelf());
    // A save closes the box and puts select back to -1, so no earlier choice is carried into the
    // next save.
    EXPECT_EQ(scene->select, -1);
    ASSERT_EQ(SentPayloads(828).size(), 1u);
    EXPECT_EQ(SentPayloads(828)[0].aLong(), (Longs{101, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(Click(root + "ButtonShowHeroList"));
    EXPECT_TRUE(scene->m_HeroList->sceneObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(ToolFormationDynamicV2Test, EquipmentOpensTheToolHeroPanelOnTheLineUpAndTheWorkspaceReachesItsSlots) {
    auto* scene = OpenWithRoster(Saved({0, 0, 0, 0, 0, 0}, {}), {101, 102, 103});
    scene->EquipmentClick();
    EXPECT_EQ(Toast::LastText(), "Number hero must be than 0 !");
    EXPECT_EQ(PanelHeroInfoToolBattleV2::Instance, nullptr);

    // The panel gets the known heroes in slot order: the empty slots and the unknown 999 are
    // skipped, which leaves 103 first and 101 second.
    scene->m_Team->m_LineUpHeroID = {0, 103, 999, 101, 0, 0};
    scene->EquipmentClick();
    RunFrames(1);
    PanelHeroInfoToolBattleV2* panel = PanelHeroInfoToolBattleV2::Instance;
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_LstHeroModel.size(), 2u);
    EXPECT_EQ(panel->currentHeroModel->m_HeroId, 103);
    EXPECT_EQ(panel->m_LstHeroModel[1]->m_HeroId, 101);

    DataCacheToServe workspace;
    workspace.m_ListSlotAACached->push_back(std::make_shared<SlotAACachedData>(1, 7, 3, 0, 1));
    pbdson::CommonVector text;
    text.aString() = {workspace.ToStoredText()};
    // Delivered while the panel is open, so the scene has to pass the new workspace on to it and
    // not just keep it for the next opening.
    Reply(827, Encode(text));
    ASSERT_FALSE(panel->m_PanelHeroEquipment->m_ListSlotAA.empty());
    EXPECT_EQ(panel->m_PanelHeroEquipment->m_ListSlotAA[0]->m_ArtifactId, 7);
    // The panel points at the scene's cache itself, so a change made in the panel is part of the
    // next save.
    EXPECT_EQ(panel->m_PanelHeroEquipment->m_DataCachedAA, scene->_mDataCache);
}

}  // namespace

namespace {

TEST_F(ToolFormationDynamicV2Test, EachVisitOfTheSceneListsItsRosterOnce) {
    // Holds the first visit's store alive, so the second cannot be created at the same address and
    // look like the old one.
    std::shared_ptr<HeroBattleToolData> first;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        engine::SceneManager::LoadScene(ToolFormationDynamicV2::kSceneName);
        RunFrames(2);
        auto* scene = engine::SceneObject::FindFirst<ToolFormationDynamicV2>();
        ASSERT_NE(scene, nullptr);
        Reply(820, Encode(Vectors({{2, 20, 100}})));
        Reply(825, Encode(Heroes({101, 102})));
        ASSERT_TRUE(scene->m_MyListHeroes);
        // If the second visit appended to the list of the first, it would count four heroes here.
        EXPECT_EQ(scene->m_MyListHeroes->size(), 2u) << "no hero listed twice";
        EXPECT_EQ(StaticData::m_ToolBattle->mStatus->NumberHero(), 2);
        if (visit == 0) {
            first = StaticData::m_ToolBattle;
        } else {
            EXPECT_NE(StaticData::m_ToolBattle, first) << "a visit starts a fresh store";
        }
        // The scene is left in between, so the second visit is a new scene and not the old one
        // still open.
        engine::SceneManager::LoadScene("TestScene");
        RunFrames(2);
    }
}

TEST_F(ToolFormationDynamicV2Test, TheHeroListsImportButtonOpensTheCatImportWhichAddsTheTypedIds) {
    StaticData::m_ToolBattle = std::make_shared<HeroBattleToolData>();
    auto* scene = OpenWithRoster(Saved({}, {}), {101});
    ASSERT_TRUE(scene->m_HeroList);
    scene->ShowHeroList(0);
    RunFor(1);
    // Shows that the panel is made by the click and was not already part of the scene.
    ASSERT_EQ(engine::SceneObject::FindFirst<PanelImportCat>(), nullptr);
    ASSERT_TRUE(Click(scene->m_HeroList->sceneObject()->path() + "/GroupImport/ButtonImport"));
    RunFrames(1);
    auto* panel = engine::SceneObject::FindFirst<PanelImportCat>();
    ASSERT_NE(panel, nullptr);
    panel->input->SetText("5,6");
    ASSERT_TRUE(Click(panel->sceneObject()->path() + "/Content/ButtonImport"));
    RunFrames(2);
    ASSERT_EQ(SentPayloads(821).size(), 1u);
    // The typed text is split at the comma and sent as numbers. Unlike a team import, the request
    // carries the ids alone with no 0 for empty slots.
    EXPECT_EQ(SentPayloads(821)[0].aLong(), (Longs{5, 6}));
}

TEST_F(ToolFormationDynamicV2Test, TheTickFollowsTheLockToggleAndThePickerImportsThroughTheScene) {
    auto* scene = OpenWithRoster(Saved({101, 0, 0, 0, 0, 0}, {}), {101, 102});
    ASSERT_TRUE(scene->m_GoTick);
    EXPECT_FALSE(scene->m_GoTick->activeSelf());
    // SetIsOn calls the listeners, and the tick is switched by one of them.
    scene->m_ToggleLockAttribute->SetIsOn(true);
    EXPECT_TRUE(scene->m_GoTick->activeSelf());
    scene->m_ToggleLockAttribute->SetIsOn(false);
    EXPECT_FALSE(scene->m_GoTick->activeSelf());

    ASSERT_TRUE(scene->m_PanelPickTeam);
    EXPECT_FALSE(scene->m_PanelPickTeam->sceneObject()->activeSelf());
    scene->_mDataCache = std::make_shared<DataCacheToServe>();
    scene->OnClickPickTeam();
    EXPECT_TRUE(scene->m_PanelPickTeam->sceneObject()->activeSelf());
    // The picker is handed the cache when it opens, by pointer, so it lists what the scene holds
    // at that moment.
    EXPECT_EQ(scene->m_PanelPickTeam->m_DataCached, scene->_mDataCache);
    auto team = std::make_shared<TeamCachedInfor>();
    team->m_TeamId = 3;
    team->m_ListHeroModelTest = {Record(102, 0, 0)};
    ASSERT_TRUE(scene->m_PanelPickTeam->m_Actions.count("import"));
    // Calls the stored action directly, as a pick in the panel would. The panel knows nothing of
    // the scene beyond these callbacks.
    scene->m_PanelPickTeam->m_Actions.at("import")(team);
    // A team of one record is filled up with 0 to six slots.
    EXPECT_EQ(scene->m_NewListIDHero, (Longs{102, 0, 0, 0, 0, 0}));
    EXPECT_EQ(scene->m_CurrTeamClicked.m_TeamId, 3);
}

TEST_F(ToolFormationDynamicV2Test, TheActionButtonNeedsACallbackAndAHero) {
    auto* scene = OpenWithRoster(Saved({0, 0, 0, 0, 0, 0}, {}), {101});
    const int toasts = Toast::ShownCount();
    scene->ButtonActionClick();
    // Without a callback the click ends silently, even though the team is empty too; the toast
    // belongs to the next case.
    EXPECT_EQ(Toast::ShownCount(), toasts);
    std::vector<Longs> handed;
    // The first argument has no effect on what is handed over. The callback copies the line-up,
    // which is needed because the scene is destroyed after the call.
    scene->SetActionCallback("ignored",
                             [&handed](const HeroesTeam& team) { handed.push_back(team.m_LineUpHeroID); });
    scene->ButtonActionClick();
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    scene->m_Team->m_LineUpHeroID[1] = 101;
    scene->ButtonActionClick();
    // The team arrives with its slots unchanged, 101 in slot 1 and not moved to the front. The
    // scene then closes itself.
    EXPECT_EQ(handed, (std::vector<Longs>{{0, 101, 0, 0, 0, 0}}));
    EXPECT_TRUE(scene->sceneObject()->IsDestroying());
}

TEST_F(ToolFormationDynamicV2Test, TreatLogsTheTextWithTheTime) {
    // Static, so no scene has to be open. Both lines go to the log at error level, and just the
    // start of the second is compared because the rest changes with the time.
    ToolFormationDynamicV2::Treat("wood");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "=================== TIME ================="));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Treating wood : "));
}

}  // namespace
