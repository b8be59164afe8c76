// The labyrinth screen against scripted replies: the status turned into heroes and a floor, the replies
// 611-618 with their delayed records, the tap rules and gate of the floor, and the floor advance.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/ModePlay.h"
#include "formation/PetModel.h"
#include "frame/FrameTestScene.h"
#include "frame/ScreenBoxes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupMessage.h"
#include "modes/VuzivadidaScene.h"
#include "modes/labyrinth/MFDataSlotItemForDelayProcess.h"
#include "modes/labyrinth/MFMap.h"
#include "modes/labyrinth/MFMapData.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;

// One stage of a scripted reply, written by position in the tests as row, slot, type, reachable,
// player here, heroes, pet id, pet tier. Only the row and slot lack a default, so a new field
// belongs at the end; elsewhere it would shift the values in the existing braces.
struct Stage {
    int row;
    int slot;
    MFSlotObjectType type = MFSlotObjectType::ENEMY_MINION_1;
    bool valid = false;
    bool player = false;
    // Pairs of hero key and info list. What the info numbers mean depends on the stage type: {101,
    // {1234}} on a support is power 1234, while {102, {35}} on an enemy is 35 health.
    std::vector<std::pair<int, std::vector<int32_t>>> heroes = {};
    // Zero means the stage has no pet, and the slot's pet model then stays null.
    int petId = 0;
    int petTier = 0;
};

// Without an explicit id the hero gets ten times its key, so 101 becomes 1010. The healing and
// revive replies below name heroes by such ids, which keeps an id from being mistaken for a table
// key.
pbdson::PbHero Hero(int key, std::vector<int32_t> info, int64_t id = 0) {
    pbdson::PbHero hero;
    hero.set_heroId(key);
    hero.set_id(id ? id : key * 10);
    hero.info() = std::move(info);
    return hero;
}

// Builds a status for floor 3 of 7 with relics 11 and 12. The stages go in exactly as given,
// unsorted and unchecked, so that a test can send them out of order or with an absurd row. The
// portal argument travels in the fishing status field.
pbdson::PbLabyrinth Labyrinth(const std::vector<Stage>& stages, int portal = 1,
                              std::vector<pbdson::PbHero> heroes = {}) {
    pbdson::PbLabyrinth status;
    status.set_floor(3);
    status.set_maxFloor(7);
    status.set_fishingStatus(portal);
    status.relicId() = {11, 12};
    status.aHero() = std::move(heroes);
    for (const Stage& s : stages) {
        pbdson::PbLabyrinthStage stage;
        stage.set_row(s.row);
        stage.set_slotIndex(s.slot);
        stage.set_type(static_cast<int>(s.type));
        stage.set_validPath(s.valid);
        stage.set_playerPosition(s.player);
        // The same power for each stage; the status test reads it back as the slot's stage power.
        stage.set_atkPower(5000);
        stage.set_petId(s.petId);
        stage.set_petTier(s.petTier);
        for (const auto& [key, info] : s.heroes) stage.aHero().push_back(Hero(key, info));
        status.maps().push_back(std::move(stage));
    }
    return status;
}

engine::Bytes Bytes(const pbdson::Message& m) { return NetworkController::Selialize(m); }

// A body of plain numbers and texts, the shape shared by the relic, healing, revive and
// description replies. Vector({}) is a message that decodes well but has no numbers, which is a
// different case from Garbage().
engine::Bytes Vector(Longs v, std::vector<std::string> texts = {}) {
    pbdson::CommonVector vector;
    vector.aLong() = std::move(v);
    vector.aString() = std::move(texts);
    return Bytes(vector);
}

// A body that is meant to fail decoding. The test of undecodable replies sends it beside a missing
// body.
engine::Bytes Garbage() { return engine::Bytes{0xff, 0xff, 0xff, 0x07}; }

class VuzivadidaSceneTest : public ServerFeedbackFixture {
protected:
    // The base fixture comes first, then the table is emptied and refilled, so that it knows just
    // heroes 101 to 103 and pet 5. The tests rely on hero 999 being absent from it.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        VuzivadidaScene::RegisterScene();
        // The tests leave the labyrinth for these scenes, so their names have to be registered
        // before anything loads them.
        for (const char* name : {"WorldScene", "BattleScene"}) frametest::RegisterScene(name);
        UseWords({{"LBL_STAGE_2", "Floor"}, {"MISC_2_LBL_COME_TO", "Go"}, {"LBL_CLOSE", "Close"}});
        DbManager& db = DbManager::GetInstance();
        for (int key : {101, 102, 103}) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroKey = key;
            db.m_ListHeroModel.push_back(hero);
        }
        auto pet = std::make_shared<PetModel>();
        pet->m_PetId = 5;
        db.m_ListPetModel.push_back(pet);
        // The delayed record is static and outlives a scene. One left over from another test would
        // be picked up by the first status delivered here, so it is cleared both before and after
        // each test.
        StaticData::DataMFSlotItemDelayProcess = nullptr;
    }
    void TearDown() override {
        StaticData::DataMFSlotItemDelayProcess = nullptr;
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }

    // Loads a fresh labyrinth scene and gives it three frames to start. The result is null if no
    // scene came up, hence the ASSERT_NE in the callers. Calling it again within a test replaces
    // the scene, so pointers from the earlier call must not be used afterwards.
    VuzivadidaScene* Enter() {
        engine::SceneManager::LoadScene(VuzivadidaScene::kSceneName);
        RunFrames(3);
        return engine::SceneObject::FindFirst<VuzivadidaScene>();
    }
    // The list of sent actions keeps growing during a test, so callers compare a count taken
    // before a step with one taken after it.
    int Count(int id) const {
        int n = 0;
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
    // A floor of three rows: the player on row 0, a heal, a revive and a support reachable on row 1, an
    // enemy on row 2.
    static std::vector<Stage> Floor() {
        // The order matters: tests move the player to the last row by clearing the flag of entry 0
        // and setting that of entry 4, and the gate test takes the heal as row 1, slot 0.
        return {{0, 0, MFSlotObjectType::ITEM_PASSED, false, true},
                {1, 0, MFSlotObjectType::ITEM_HEAL, true},
                {1, 1, MFSlotObjectType::ITEM_REVINE, true},
                {1, 2, MFSlotObjectType::ITEM_CALL_SUPPORT, true, false, {{101, {777}}}},
                {2, 0, MFSlotObjectType::ENEMY_BOSS, false, false, {{102, {40}}}}};
    }
    // The null check only lets a failed start reach the caller's assertion instead of delivering a
    // reply to nothing. The click gate may still be closed on return, so tests that tap run 0.2 s
    // first.
    VuzivadidaScene* EnterWithFloor() {
        VuzivadidaScene* scene = Enter();
        if (scene) Deliver(DataSender::MF_GET_STATUS, Bytes(Labyrinth(Floor())));
        return scene;
    }
};

TEST_F(VuzivadidaSceneTest, StartAsksTheStatusThenTheTextsAndSetsTheInstance) {
    VuzivadidaScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(VuzivadidaScene::Instance, scene);
    std::vector<int> ids;
    for (const auto& s : SentActions()) ids.push_back(s.id);
    // Comparing the whole list checks the order and also that start sends nothing else.
    EXPECT_EQ(ids, (std::vector<int>{DataSender::MF_GET_STATUS, DataSender::MF_GET_ITEM_DESC}));
    // The loading panel stays up until a status has been taken in; the status test below sees it
    // hidden.
    EXPECT_TRUE(scene->m_GoPanelLoading->activeSelf());
    // The instance is cleared once the scene goes.
    engine::SceneManager::LoadScene("WorldScene");
    RunFrames(3);
    EXPECT_EQ(VuzivadidaScene::Instance, nullptr);
}

// The floor's buttons lie whole on the 1136 x 640 screen, apart from one another.
TEST_F(VuzivadidaSceneTest, TheButtonsLieOnTheScreenApart) {
    VuzivadidaScene* scene = EnterWithFloor();
    ASSERT_NE(scene, nullptr);
    std::vector<std::pair<std::string, const engine::SceneObject*>> controls;
    for (const char* path : {"ButtonBack", "ButtonHelp", "ButtonGoCenter", "PanelTopRight/ButtonHeroes",
                             "PanelTopRight/ButtonRelics"})
        controls.emplace_back(path, scene->sceneObject()->FindChild(path));
    // Comparing with an empty list, rather than asking for a yes or no, makes a failure print the
    // faults found.
    EXPECT_EQ(screenboxes::Faults(controls), std::vector<std::string>{});
}

TEST_F(VuzivadidaSceneTest, StatusBuildsSortedRowsTheLastPlayerPositionAndTheHeroes) {
    VuzivadidaScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Stages out of order; two flagged as the player's; row 1 missing entirely.
    std::vector<Stage> stages = {
        {2, 2, MFSlotObjectType::ITEM_HEAL},
        {2, 0, MFSlotObjectType::ENEMY_MINION_2, false, true, {{102, {35}}, {999, {50}}, {103, {}}}, 5, 4},
        {0, 1, MFSlotObjectType::ITEM_CALL_SUPPORT, true, false, {{101, {1234}}}},
        {0, 0, MFSlotObjectType::ITEM_PASSED, false, true},
        {2, 1, MFSlotObjectType::ITEM_REVINE, true, true}};
    Deliver(DataSender::MF_GET_STATUS,
            Bytes(Labyrinth(stages, 1, {Hero(101, {80, 9000}), Hero(999, {50}), Hero(102, {})})));
    auto map = scene->CurrentMapData();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(scene->m_TextFloor->text(), "Floor 3/7");
    EXPECT_FALSE(scene->m_GoPanelLoading->activeSelf());
    // The highest row is 2, so there are three rows, 0 to 2. Row 1 has no stage but must exist as
    // an empty row, because rows are looked up by index.
    ASSERT_EQ(map->m_ListRowData.size(), 3u);
    auto indices = [&](size_t row) {
        std::vector<int> out;
        for (const auto& s : map->m_ListRowData[row]->m_ListSlotData) out.push_back(s->m_SlotIndex);
        return out;
    };
    EXPECT_EQ(indices(0), (std::vector<int>{0, 1}));
    EXPECT_TRUE(indices(1).empty());
    EXPECT_EQ(indices(2), (std::vector<int>{0, 1, 2}));
    // Row order, then reply order: the last flagged stage of the highest row wins.
    EXPECT_EQ(map->m_CurrentRowIndex, 2);
    // The flagged stages are (0,0), (2,0) and (2,1). Row 2 comes last, and within it the reply
    // lists slot 0 before slot 1, so the player ends on slot 1.
    EXPECT_EQ(map->m_CurrentSlotIndex, 1);
    EXPECT_EQ(map->m_ListRelicId, (std::vector<int>{11, 12}));

    // A support's info[0] is its power, at full health.
    const auto& support = map->m_ListRowData[0]->m_ListSlotData[1];
    ASSERT_EQ(support->m_ListHeroModel.size(), 1u);
    EXPECT_EQ(support->m_ListHeroModel[0]->mp_PowerFromServer, 1234);
    EXPECT_EQ(support->m_ListHeroModel[0]->mp_Hp, 100);
    // An enemy: health from info[0] (0 without), a missing hero keeps its place in the line-up only.
    const auto& enemy = map->m_ListRowData[2]->m_ListSlotData[0];
    // The reply lists 102, 999 and 103. Hero 999 is not in the table, so two models remain, while
    // the line-up has three places with the middle one empty.
    ASSERT_EQ(enemy->m_ListHeroModel.size(), 2u);
    ASSERT_EQ(enemy->m_ListHeroModelLineUp.size(), 3u);
    EXPECT_EQ(enemy->m_ListHeroModel[0]->mp_Hp, 35);
    EXPECT_EQ(enemy->m_ListHeroModel[1]->mp_Hp, 0);
    EXPECT_TRUE(enemy->m_ListHeroModelLineUp[1]->IsModelNull());
    EXPECT_EQ(enemy->m_StagePower, 5000);
    ASSERT_NE(enemy->m_PetModel, nullptr);
    EXPECT_EQ(enemy->m_PetModel->m_Tier, 4);
    // The slot works on its own copy of the pet. Writing tier 4 into the shared model would change
    // the pet for everything else that reads the table.
    EXPECT_EQ(DbManager::GetInstance().GetPetModel(5)->m_Tier, 1) << "the table's pet is untouched";
    EXPECT_EQ(support->m_PetModel, nullptr);

    // Player heroes: the unknown one is left out; no info means dead; info[1] is the server power.
    ASSERT_EQ(scene->m_LstPlayerMfHero.size(), 2u);
    // Heroes are told apart by key, so the test does not depend on the order in which the scene
    // keeps them.
    for (const auto& info : scene->m_LstPlayerMfHero) {
        const auto& model = info->m_HeroModel;
        if (model->m_HeroKey == 101) {
            EXPECT_EQ(model->mp_Hp, 80);
            EXPECT_EQ(model->mp_PowerFromServer, 9000);
        } else {
            EXPECT_EQ(model->m_HeroKey, 102);
            EXPECT_TRUE(model->IsDeath());
        }
    }
    EXPECT_TRUE(scene->m_MfMap->HasLayoutMap());
}

// A stage of a row no floor has (a broken or hostile reply) is left out with one line, instead of a floor
// of two thousand million empty rows that freezes the client.
TEST_F(VuzivadidaSceneTest, AStageOfARowPastAnyFloorIsLeftOut) {
    VuzivadidaScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The huge row is the largest 32-bit integer and sits between two ordinary stages. The row 0
    // stage after it must still be read, which shows that only the one entry is dropped and not
    // the rest of the reply.
    const std::vector<Stage> stages = {{1, 0, MFSlotObjectType::ITEM_HEAL},
                                       {2147483647, 0, MFSlotObjectType::ITEM_HEAL},
                                       {0, 0, MFSlotObjectType::ITEM_PASSED, false, true}};
    Deliver(DataSender::MF_GET_STATUS, Bytes(Labyrinth(stages, 1, {})));
    const auto map = scene->CurrentMapData();
    ASSERT_NE(map, nullptr);
    // Rows 0 and 1 remain; the dropped stage must not count towards the highest row.
    ASSERT_EQ(map->m_ListRowData.size(), 2u);
    EXPECT_EQ(map->m_ListRowData[1]->m_ListSlotData.size(), 1u);
    EXPECT_EQ(map->m_CurrentRowIndex, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "labyrinth: stages past row 1000 left out"));
}

TEST_F(VuzivadidaSceneTest, PortalStatesAndAStatusWithoutStages) {
    struct Case {
        int fishing;
        bool portal;
        bool difficulty;
    };
    // Any of the non-zero values tried here gives a portal, and the choice of difficulty comes
    // with 2 and also with 7. Each case enters a new scene, so no portal state carries over.
    for (const Case& c :
         {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{7, true, true}}) {
        VuzivadidaScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        Deliver(DataSender::MF_GET_STATUS, Bytes(Labyrinth({}, c.fishing)));
        auto map = scene->CurrentMapData();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->m_HasPortal, c.portal) << c.fishing;
        EXPECT_EQ(map->m_AllowSelectDifficulty, c.difficulty) << c.fishing;
        // No stages: one empty row, on which the player already stands.
        ASSERT_EQ(map->m_ListRowData.size(), 1u);
        EXPECT_TRUE(map->m_ListRowData[0]->m_ListSlotData.empty());
        EXPECT_TRUE(map->HasReachLastRow());
        EXPECT_EQ(scene->m_MfMap->m_PortalOpen, c.portal) << c.fishing;
        // Standing on the last row has two outcomes: with a portal it opens, without one the floor
        // counts as complete. The two flags are therefore opposites here.
        EXPECT_EQ(scene->m_MfMap->m_PlayedFloorComplete, !c.portal) << c.fishing;
    }
}

TEST_F(VuzivadidaSceneTest, SlotRepliesStoreOneRecordAndAskTheStatusAgain) {
    struct Case {
        int reply;
        engine::Bytes data;
        int kind;
        Longs numbers;
    };
    // Each reply is paired with the kind of record it should leave and the numbers that record
    // should hold. The support reply is a hero message rather than a number list, so its numbers
    // stay empty and the hero is checked separately.
    const std::vector<Case> cases = {
        {DataSender::MF_CHOOSE_SUPPORT,
         Bytes(Hero(103, {10})),
         MFDataSlotItemForDelayProcess::DATA_HERO_SUPPORT,
         {}},
        {DataSender::MF_HEALING,
         Vector({1010, 90, 1020, 70}),
         MFDataSlotItemForDelayProcess::DATA_HEALING,
         {1010, 90, 1020, 70}},
        {DataSender::MF_CHOOSE_REVINE_RANDOM,
         Vector({1010, 30}),
         MFDataSlotItemForDelayProcess::DATA_REVINE_RANDOM,
         {1010, 30}},
    };
    VuzivadidaScene* scene = EnterWithFloor();
    ASSERT_NE(scene, nullptr);
    for (const Case& c : cases) {
        const int before = Count(DataSender::MF_GET_STATUS);
        Deliver(c.reply, c.data);
        RunFrames(1);
        auto record = StaticData::DataMFSlotItemDelayProcess;
        ASSERT_NE(record, nullptr) << c.reply;
        EXPECT_EQ(record->m_SLotDataType, c.kind) << c.reply;
        EXPECT_EQ(record->m_ListLongData, c.numbers) << c.reply;
        // The reply does not change the floor by itself. The scene stores the record and asks for
        // the status once more, and the record waits for that answer.
        EXPECT_EQ(Count(DataSender::MF_GET_STATUS), before + 1) << c.reply;
        if (c.kind == MFDataSlotItemForDelayProcess::DATA_HERO_SUPPORT) {
            ASSERT_NE(record->m_MfHeroSupport, nullptr);
            // The reply's info is {10}, yet health is 100: a support joins at full health, and its
            // info is not read as health.
            EXPECT_EQ(record->m_MfHeroSupport->m_HeroModel->mp_Hp, 100);
        }
        // Cleared by hand because no status is delivered here to consume it; otherwise the next
        // case could pass on the old record.
        StaticData::DataMFSlotItemDelayProcess = nullptr;
    }
    // A support hero the table lacks stores nothing, and the status is still asked.
    const int before = Count(DataSender::MF_GET_STATUS);
    Deliver(DataSender::MF_CHOOSE_SUPPORT, Bytes(Hero(999, {})));
    RunFrames(1);
    EXPECT_EQ(StaticData::DataMFSlotItemDelayProcess, nullptr);
    EXPECT_EQ(Count(DataSender::MF_GET_STATUS), before + 1);
}

TEST_F(VuzivadidaSceneTest, UndecodableRepliesAreIgnored) {
    VuzivadidaScene* scene = EnterWithFloor();
    ASSERT_NE(scene, nullptr);
    auto map = scene->CurrentMapData();
    const int statuses = Count(DataSender::MF_GET_STATUS);
    // Walks through the ids as one unbroken range, so a reply id added between these two ends is
    // covered too. Each gets a broken body and then none at all.
    for (int id = DataSender::MF_GET_STATUS; id <= DataSender::MF_GET_ITEM_DESC; ++id) {
        Deliver(id, Garbage());
        Deliver(id);
    }
    // Long enough for a delayed effect, had one been scheduled by mistake, to show itself before
    // the checks.
    RunFor(3);
    EXPECT_EQ(StaticData::DataMFSlotItemDelayProcess, nullptr);
    EXPECT_EQ(Count(DataSender::MF_GET_STATUS), statuses);
    // The same map object, not just an equal one: a bad status must not replace the current floor.
    EXPECT_EQ(scene->CurrentMapData(), map);
    EXPECT_EQ(engine::SceneObject::FindFirst<VuzivadidaScene>(), scene);
}

TEST_F(VuzivadidaSceneTest, RelicRepliesAppendAndDescriptionsAreReplaced) {
    VuzivadidaScene* scene = EnterWithFloor();
    ASSERT_NE(scene, nullptr);
    Deliver(DataSender::MF_CHOOSE_RELIC, Vector({21}));
    Deliver(DataSender::MF_CHOOSE_RELIC, Vector({}));
    // Each reply appends one relic to the two from the status. A reply without numbers still
    // appends, with 0 as the relic id.
    EXPECT_EQ(scene->CurrentMapData()->m_ListRelicId, (std::vector<int>{11, 12, 21, 0}));

    Deliver(DataSender::MF_GET_ITEM_DESC, Vector({}, {"x", "Heal them", "Bring one back"}));
    EXPECT_EQ(VuzivadidaScene::DESC_ITEM_HEALING, "Heal them");
    EXPECT_EQ(VuzivadidaScene::DESC_ITEM_REVINE, "Bring one back");
    // The first text is skipped; the second is for healing and the third for the revive. With only
    // one text both descriptions become empty instead of keeping the old wording.
    Deliver(DataSender::MF_GET_ITEM_DESC, Vector({}, {"x"}));
    EXPECT_EQ(VuzivadidaScene::DESC_ITEM_HEALING, "");
    EXPECT_EQ(VuzivadidaScene::DESC_ITEM_REVINE, "");
}

TEST_F(VuzivadidaSceneTest, BattleWithRelicsKeepsTheOldFloorAcrossTheSceneReload) {
    struct Case {
        bool relics;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        VuzivadidaScene* scene = EnterWithFloor();
        ASSERT_NE(scene, nullptr);
        // Holding this shared pointer keeps the old floor alive over the scene change, so the
        // record can be compared with it by identity.
        auto oldMap = scene->CurrentMapData();
        pbdson::PbListBattleResult result;
        result.set_teamWin(1);
        result.aBattle().emplace_back();
        if (c.relics) {
            pbdson::CommonVector info;
            info.aLong() = {31, 32, 33};
            result.set_info(info);
        }
        Deliver(DataSender::MF_ATTACK, Bytes(result));
        RunFrames(3);
        ASSERT_NE(StaticData::m_ListBattleData, nullptr);
        EXPECT_EQ(StaticData::m_ListBattleData->m_Mode, ModePlay::MODE_CHALLENGE);
        EXPECT_FALSE(StaticData::m_ListBattleData->m_AllowSkipBattle);
        EXPECT_EQ(StaticData::m_SceneBackAfterBattle, VuzivadidaScene::kSceneName);
        auto record = StaticData::DataMFSlotItemDelayProcess;
        if (!c.relics) {
            EXPECT_EQ(record, nullptr);
            // Without relics there is nothing to delay, so the return to the labyrinth is tested
            // only for the second case.
            continue;
        }
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_SLotDataType, MFDataSlotItemForDelayProcess::DATA_CHOOSING_RELIC);
        // The record carries the old floor itself, because the scene that owned it is replaced and
        // the next status describes only the new one.
        EXPECT_EQ(record->m_MapDataOld, oldMap);
        EXPECT_EQ(record->m_ListLongData, (Longs{31, 32, 33}));

        // Back from the battle: a new scene draws the old floor, then walks to the new one 1 s later.
        VuzivadidaScene* back = Enter();
        ASSERT_NE(back, nullptr);
        std::vector<Stage> next = Floor();
        // The battle was won at the boss: the player's flag moves from row 0 to row 2, and the
        // stages are otherwise unchanged.
        next[0].player = false;
        next[4].player = true;
        Deliver(DataSender::MF_GET_STATUS, Bytes(Labyrinth(next)));
        EXPECT_EQ(StaticData::DataMFSlotItemDelayProcess, nullptr) << "taken when scheduled";
        // The map already points at the new data while the hero still stands on the old floor's
        // slot (0,0), so position and data disagree until the walk. Taps are blocked for that
        // time.
        EXPECT_EQ(back->m_MfMap->_currentMapData, back->CurrentMapData());
        EXPECT_TRUE(back->m_MfMap->m_BlockClick);
        const engine::Vec2 start = back->m_MfMap->m_HeroPlayer->GetMFObjectPosition();
        EXPECT_FLOAT_EQ(start.x, MFMap::SlotPosition(0, 0, 1).x);
        RunFor(0.9f);
        // At 0.9 s the 1 s wait is not over, so the hero has not moved. The next 2.5 s cover the
        // rest of the wait and the whole walk to row 2.
        EXPECT_FLOAT_EQ(back->m_MfMap->m_HeroPlayer->GetMFObjectPosition().x, start.x);
        RunFor(2.5f);
        EXPECT_FLOAT_EQ(back->m_MfMap->m_HeroPlayer->GetMFObjectPosition().x, MFMap::SlotPosition(2, 0, 1).x);
    }
}

TEST_F(VuzivadidaSceneTest, SlotTapsByTypeAndReachAndTheGateReopening) {
    struct Case {
        MFSlotObjectType type;
        bool canMove;
        // The message popup's buttons: 2 (go, close), 1 ("OK"), 0 (no message popup).
        int buttons;
        // What the first button sends (0 for nothing).
        int sends;
        // The gate after the first button, 0.15 s and 0.3 s later.
        bool blockedAt15;
        bool blockedAt30;
    };
    using T = MFSlotObjectType;
    const std::vector<Case> cases = {
        {T::ITEM_PASSED, true, 0, 0, false, false},
        {T::ITEM_INVISIBLE, true, 0, 0, false, false},
        {T::ITEM_SHOP, true, 0, 0, false, false},
        // The heal stays blocked until its effect ends.
        {T::ITEM_HEAL, true, 2, DataSender::MF_HEALING, true, true},
        {T::ITEM_HEAL, false, 1, 0, true, false},
        {T::ITEM_REVINE, true, 2, DataSender::MF_CHOOSE_REVINE_RANDOM, false, false},
        {T::ITEM_REVINE, false, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        VuzivadidaScene* scene = EnterWithFloor();
        ASSERT_NE(scene, nullptr);
        // Lets the gate open after the floor is drawn; a tap on a closed gate would be ignored and
        // look like a type without a popup.
        RunFor(0.2f);
        MFMap* map = scene->m_MfMap.get();
        ASSERT_FALSE(map->m_BlockClick);
        // The slot is made by hand and is not part of the floor, so any type can be tried without
        // a status for each. Its row 1 and slot 2 are what the request must report.
        auto slot = std::make_shared<MFSlotData>();
        slot->m_RowIndex = 1;
        slot->m_SlotIndex = 2;
        slot->m_SlotObjectType = c.type;
        slot->m_CanMoveTo = c.canMove;
        map->OnSlotClick(slot);
        RunFrames(1);
        auto* popup = engine::SceneObject::FindFirst<PopupMessage>();
        const std::string name = std::to_string(static_cast<int>(c.type)) + (c.canMove ? " reachable" : "");
        ASSERT_EQ(popup != nullptr, c.buttons > 0) << name;
        // A popup shuts the gate while it is open. Types that show none must leave the gate open,
        // or the floor would stop taking taps.
        EXPECT_EQ(map->m_BlockClick, c.buttons > 0) << name;
        if (!popup) continue;
        // Compared with the scene's static texts and not with fixed words, since this test
        // delivers no descriptions of its own.
        EXPECT_EQ(popup->m_TextMessage->text(), c.type == T::ITEM_HEAL ? VuzivadidaScene::DESC_ITEM_HEALING
                                                                       : VuzivadidaScene::DESC_ITEM_REVINE);
        EXPECT_EQ(popup->m_ButtonAction2->activeSelf(), c.buttons == 2) << name;
        if (c.buttons == 1) {
            EXPECT_EQ(popup->m_TextAction1->text(), "OK");
        }
        const size_t before = SentActions().size();
        popup->ButtonAction1Click();
        RunFor(0.15f);
        EXPECT_EQ(map->m_BlockClick, c.blockedAt15) << name;
        RunFor(0.15f);
        // The two waits add up, so this is 0.3 s after the click. The "OK" popup of an unreachable
        // slot reopens the gate between the two checks, while a reachable revive has it open by
        // the first.
        EXPECT_EQ(map->m_BlockClick, c.blockedAt30) << name;
        const auto sent = SentActions();
        if (c.sends == 0) {
            EXPECT_EQ(sent.size(), before) << name;
            continue;
        }
        ASSERT_EQ(sent.size(), before + 1) << name;
        EXPECT_EQ(sent.back().id, c.sends);
        ASSERT_TRUE(sent.back().payload);
        // The request names the slot as row, then slot index.
        EXPECT_EQ(sent.back().payload->aLong(), (Longs{1, 2}));
    }
}

TEST_F(VuzivadidaSceneTest, TheGateRefusesTapsAndTheClosePopupReopensIt) {
    VuzivadidaScene* scene = EnterWithFloor();
    ASSERT_NE(scene, nullptr);
    RunFor(0.2f);
    MFMap* map = scene->m_MfMap.get();
    map->SetBlockClick(true);
    auto heal = scene->CurrentMapData()->m_ListRowData[1]->m_ListSlotData[0];
    map->OnSlotClick(heal);
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    // Closing the gate takes effect at once, but opening it is delayed by 0.1 s.
    map->SetBlockClick(false);
    RunFrames(1);
    EXPECT_TRUE(map->m_BlockClick) << "opens only 0.1 s later";
    RunFor(0.1f);
    EXPECT_FALSE(map->m_BlockClick);
    map->OnSlotClick(heal);
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(popup, nullptr);
    // The second button closes the popup without sending. At 0.05 s the delayed opening is still
    // pending, and at 0.15 s it is through.
    popup->ButtonAction2Click();
    RunFor(0.05f);
    EXPECT_TRUE(map->m_BlockClick);
    RunFor(0.1f);
    EXPECT_FALSE(map->m_BlockClick);
}

TEST_F(VuzivadidaSceneTest, PortalActsOnlyOnTheLastRowAndOnceAndTheAdvanceRunsItsTimeline) {
    VuzivadidaScene* scene = EnterWithFloor();
    ASSERT_NE(scene, nullptr);
    RunFor(0.2f);
    MFMap* map = scene->m_MfMap.get();
    map->OnPortalClick();
    RunFrames(1);
    EXPECT_EQ(Count(DataSender::MF_ADVANCE_NEXT_FLOOR), 0) << "before the last row";

    std::vector<Stage> last = Floor();
    last[0].player = false;
    last[4].player = true;
    Deliver(DataSender::MF_GET_STATUS, Bytes(Labyrinth(last)));
    RunFor(1.0f);
    // The new status puts the player on row 2, the last, and that is what opens the portal; its
    // state of 1 was the same in the first status.
    EXPECT_TRUE(map->m_PortalOpen);
    map->OnPortalClick();
    RunFrames(1);
    ASSERT_EQ(SentPayloads(DataSender::MF_ADVANCE_NEXT_FLOOR).size(), 1u);
    // Portal state 1 offers no choice of difficulty, and the request then carries a single 0.
    EXPECT_EQ(SentPayloads(DataSender::MF_ADVANCE_NEXT_FLOOR)[0].aLong(), (Longs{0}));

    // A web service's 615 is not a floor.
    pbdson::PbAction web = nettest::Action(DataSender::MF_ADVANCE_NEXT_FLOOR, Bytes(Labyrinth({}, 0)));
    // Queued directly so that the link can be named. The id is right and the body decodes as a
    // floor, so the link is the only reason to ignore it.
    net->QueueReceivedAction(std::move(web), NetworkController::ReplyLink::WebService);
    RunFrames(3);
    EXPECT_FALSE(map->_onGoingAdvanceToNextFloor);

    pbdson::PbLabyrinth next = Labyrinth(
        {{0, 0, MFSlotObjectType::ITEM_PASSED, false, true}, {1, 0, MFSlotObjectType::ENEMY_MINION_1, true}},
        2);
    // Only the floor number changes; the maximum stays 7, so the title should become "Floor 4/7".
    // The portal state of 2 is there to show that the new floor allows a choice of difficulty.
    next.set_floor(4);
    Deliver(DataSender::MF_ADVANCE_NEXT_FLOOR, Bytes(next));
    RunFrames(1);
    EXPECT_TRUE(map->_onGoingAdvanceToNextFloor);
    const size_t sentBefore = SentActions().size();
    map->OnPortalClick();
    RunFrames(1);
    EXPECT_EQ(SentActions().size(), sentBefore) << "inert during the advance";
    // The walk ends 0.8 left of the portal.
    RunFor(0.95f);
    ASSERT_TRUE(map->m_PortalPosition);
    EXPECT_NEAR(map->m_HeroPlayer->GetMFObjectPosition().x, map->m_PortalPosition->x - 0.8f, 1e-4);
    // The walk is over but the new floor is not yet in place, so the old title must still show.
    // The swap comes within the next second, and only then does the advance flag drop.
    EXPECT_EQ(scene->m_TextFloor->text(), "Floor 3/7");
    RunFor(1.0f);
    EXPECT_EQ(scene->m_TextFloor->text(), "Floor 4/7");
    EXPECT_FALSE(map->_onGoingAdvanceToNextFloor);
    // Two rows instead of three prove that the map data was swapped along with the title.
    EXPECT_EQ(scene->CurrentMapData()->m_ListRowData.size(), 2u);
    EXPECT_TRUE(scene->CurrentMapData()->m_AllowSelectDifficulty);
}

}  // namespace
