// Loading of the battle arena: the camera fitted to the field, the slots put back on the field's
// plane, the aura boxes, the drawing order kept by the 0.2 s re-sort, and the developer test battle
// with its configuration (generated battle, control effect, skip back home).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BattleFieldSupport.h"
#include "BattleScreensFixture.h"
#include "battle/BattleRecordGenerator.h"
#include "battle/camera/CameraController.h"
#include "battle/record/BattleData.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/replay/BattleArena.h"
#include "battle/replay/BattleScene.h"
#include "battle/sides/BattleSide.h"
#include "battle/sides/BattleSlot.h"
#include "battle/skills/BaseSkill.h"
#include "battle/ui/BoxAuraInBattle.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "battle/units/PetRageBar.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Slider.h"
#include "engine/SpriteRenderer.h"
#include "state/context/Constants.h"
#include "tools/BattleTestConfig.h"

namespace {

// The id passed first depends on the slot only, so heroes in the same slot of both teams share it
// and are told apart by their team. The faction defaults to FOREST, which makes a team built
// without naming one uniform.
std::shared_ptr<HeroBattleInfo> Hero(int team, int slot, HeroFaction faction = HeroFaction::FOREST) {
    auto h = std::make_shared<HeroBattleInfo>(100 + slot, slot);
    h->m_TeamId = team;
    h->m_HeroName = "H" + std::to_string(slot);
    h->m_Faction = faction;
    return h;
}

class BattleArenaLoadTest : public BattleScreensFixture {
protected:
    // The templates are registered before any test loads the scene, since loading creates heroes
    // and pets. The debug flag is static and is reset so that no earlier test decides it.
    void SetUp() override {
        BattleScreensFixture::SetUp();
        BattleScene::RegisterScene();
        BattleHero::RegisterTemplate();
        BattlePet::RegisterTemplate();
        Constants::DEBUG_BATTLE = false;
    }
    // The record is handed over through a static, so it must be set before the scene loads. A null
    // record opens a developer run. The returned arena is the one the loaded scene registered, and
    // its units appear only after further frames.
    BattleArena* Open(std::shared_ptr<ListBattleData> record) {
        StaticData::m_ListBattleData = std::move(record);
        Load(BattleScene::kSceneName);
        return BattleArena::m_Instance;
    }
    // Fills each team from slot 0 without gaps, so Record(6, 0) gives a full first team and an
    // empty second one. Tests that need gaps add their heroes themselves.
    static std::shared_ptr<ListBattleData> Record(int heroes1, int heroes2) {
        auto record = std::make_shared<ListBattleData>();
        record->m_Mode = ModePlay::NONE;
        auto battle = std::make_shared<BattleData>();
        for (int slot = 0; slot < heroes1; ++slot) battle->m_LstHeroInfo_T1.push_back(Hero(1, slot));
        for (int slot = 0; slot < heroes2; ++slot) battle->m_LstHeroInfo_T2.push_back(Hero(2, slot));
        record->m_LstBattleData.push_back(battle);
        return record;
    }
};

// The expected size is half the view's height: the marker's distance from the centre times height
// over width, but at least 3. For a marker at -9 on 1136x640 that is 9 * 640 / 1136, about 5.07,
// and on 1024x768 it is 6.75. A marker at -4 would give about 2.25 and is raised to 3.
TEST_F(BattleArenaLoadTest, TheCameraKeepsTheLeftMarkerAtTheScreensEdgeButShowsAtLeastThreeUnits) {
    const struct {
        int width, height;
        float markerX, size;
    } cases[] = {
        {1136, 640, -9, 9 * 640.f / 1136},  // wide screen
        {1024, 768, -9, 9 * 768.f / 1024},  // squarer: taller view for the same field
        {1136, 640, 9, 9 * 640.f / 1136},   // a marker right of the centre counts by its distance
        {1136, 640, -4, 3},                 // a narrow field never shows less than 3 units
        {2000, 1000, -6, 3},                // exactly 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                     std::to_string(c.markerX));
        // The screen size goes into the fit, so it is set before the camera is adjusted.
        engine::Screen::Set(c.width, c.height);
        auto* camera = engine::SceneObject::Create("Cam")->Add<engine::Camera>();
        camera->SetIsMain(true);
        auto* arena = engine::SceneObject::Create("Arena")->Add<BattleArena>();
        auto* marker = engine::SceneObject::Create("Left");
        // The height of 2 has no part in the expected size; only the horizontal distance counts.
        marker->transform()->SetPosition({c.markerX, 2, 0});
        arena->m_GoPointLeftMost = engine::Ref<engine::SceneObject>(marker);
        arena->AdjustCameraToFitBattleField();
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4);
        // The marker then sits on the screen's left (or right) edge, unless the 3-unit floor holds.
        if (c.size > 3) {
            // Half the view's width is the size times width over height, which gives back the
            // marker's distance. The camera stands at x = 0, so the view is symmetric and the left
            // edge can be checked for a marker on either side.
            const float edge = camera->WorldToScreenPoint({-std::abs(c.markerX), 0, 0}).x;
            EXPECT_NEAR(edge, 0, 0.5);
        }
        // Removed at once, so the next round has just one main camera and one marker to work with.
        for (auto* go : {camera->sceneObject(), arena->sceneObject(), marker}) engine::DestroyImmediate(go);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "--------- Size camera to fit battle field = "));
}

TEST_F(BattleArenaLoadTest, TheBattleSceneFitsItsCameraBeforeLoading) {
    // Set before opening, because the camera is fitted while the scene loads.
    engine::Screen::Set(1136, 640);
    BattleArena* arena = Open(Record(1, 1));
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    const float x = arena->m_GoPointLeftMost->transform()->position().x;
    // Uses the marker of the loaded scene instead of a fixed number, with the same floor of 3, so
    // the check still holds if the marker is moved.
    EXPECT_NEAR(engine::Camera::Main()->orthographicSize(), std::max(3.f, std::abs(x) * 640 / 1136), 1e-4);
    // The background is drawn by the arena's own renderer.
    ASSERT_TRUE(arena->bgrRenderer);
    EXPECT_EQ(arena->bgrRenderer->sceneObject(), arena->sceneObject());
    // The battle camera's moves reach the main camera.
    ASSERT_TRUE(arena->m_CameraController);
    EXPECT_TRUE(arena->m_CameraController->IsValid());
    // Must be the very camera that was fitted, or the battle's camera moves would not be seen.
    EXPECT_EQ(arena->m_CameraController->m_Camera.get(), engine::Camera::Main());
}

TEST_F(BattleArenaLoadTest, LoadingPutsEverySlotBackOnTheFieldsPlane) {
    battlefield::Field field;
    field.Build();
    std::vector<BattleSlot*> slots;
    for (auto* side : {field.arena->m_BattleSideLeff.get(), field.arena->m_BattleSideRight.get()})
        for (int i = 0; i < 2; ++i) {
            auto* slotGo = engine::SceneObject::Create("Slot", side->sceneObject());
            auto* slot = slotGo->Add<BattleSlot>();
            auto* center = engine::SceneObject::Create("Center", slotGo);
            // The depth of 7 is off the plane on purpose. The x values 1.5 and 3 differ so that a
            // slot which took its neighbour's position would show.
            center->transform()->SetPosition({1.5f * (i + 1), -0.5f, 7});
            slot->m_GoPointCenter = engine::Ref<engine::SceneObject>(center);
            side->m_LstBattleSlot.emplace_back(slot);
            slots.push_back(slot);
        }
    field.arena->InitBattleField();
    // The slots were collected side by side, two for each, so i % 2 + 1 gives back the factor used
    // when placing them: indices 0 and 2 expect 1.5, indices 1 and 3 expect 3.
    for (size_t i = 0; i < slots.size(); ++i) {
        const engine::Vec3 p = slots[i]->m_GoPointCenter->transform()->position();
        EXPECT_FLOAT_EQ(p.x, 1.5f * (i % 2 + 1));
        EXPECT_FLOAT_EQ(p.y, -0.5f);
        EXPECT_FLOAT_EQ(p.z, 0);
    }
}

TEST_F(BattleArenaLoadTest, FieldPositionsBySideAndTheFieldPrintout) {
    battlefield::Field field;
    field.Build();
    field.arena->m_BattleSideLeff->sceneObject()->transform()->SetPosition({-4, 1, 0});
    field.arena->m_BattleSideRight->sceneObject()->transform()->SetPosition({4, 1, 0});
    // The direction names where the side faces, not where it stands: RIGHT gives the left side at
    // -4 and LEFT the right side at 4.
    EXPECT_FLOAT_EQ(field.arena->GetHeroFieldPosition(GameDirection::RIGHT).x, -4);
    EXPECT_FLOAT_EQ(field.arena->GetHeroFieldPosition(GameDirection::LEFT).x, 4);
    field.AddHero(2, 5, {3, 0});
    field.arena->PrintHeroFieldInfo();
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "ARENA HERO FIELD"));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Hero team: 2 slot 5"));
}

TEST_F(BattleArenaLoadTest, AuraBoxesGetTheSlotFactionsAndCountSixOnlyForAFullTeam) {
    auto record = Record(6, 0);
    auto& battle = *record->m_LstBattleData[0];
    // Slot 3 is left out, so team 2 has five heroes of one faction and a hole in the middle
    // instead of at the end.
    for (int slot : {0, 1, 2, 4, 5}) battle.m_LstHeroInfo_T2.push_back(Hero(2, slot, HeroFaction::FOREST));
    BattleArena* arena = Open(record);
    ASSERT_TRUE(arena->auraNew1 && arena->auraNew2);
    EXPECT_TRUE(arena->auraNew1->HasData());
    // Team 1 has six heroes of one faction and counts 6. Team 2 has five of the same faction but
    // counts 0, because its team is not full.
    EXPECT_EQ(arena->auraNew1->count(), 6);
    EXPECT_EQ(arena->auraNew2->count(), 0);
    // The list has an entry for every slot, filled or not, so an index is a slot number. The hero
    // of slot 4 therefore stays at index 4 behind the hole. The ASSERT guards the accesses below.
    ASSERT_EQ(arena->auraNew2->factions().size(), 6u);
    EXPECT_EQ(arena->auraNew2->factions()[3], 999);  // the empty slot
    EXPECT_EQ(arena->auraNew2->factions()[4], static_cast<int>(HeroFaction::FOREST));
}

TEST_F(BattleArenaLoadTest, ARecordWithoutBattlesLeavesTheAuraBoxesUntouched) {
    // Not the same as a null record: here a record exists, but its list of battles is empty.
    auto record = std::make_shared<ListBattleData>();
    record->m_Mode = ModePlay::NONE;
    BattleArena* arena = Open(record);
    // Gives the loading time to finish, so that untouched boxes are not merely boxes that have not
    // been reached yet.
    RunFor(1);
    EXPECT_FALSE(arena->auraNew1->HasData());
    EXPECT_FALSE(arena->auraNew2->HasData());
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "-------- Load battle data: False"));
}

TEST_F(BattleArenaLoadTest, LoadedUnitsStandOnTheirSlotsOfTheirTeamsHalf) {
    auto record = Record(0, 0);
    auto& battle = *record->m_LstBattleData[0];
    // Slot 4 is taken while 1 to 3 stay empty, so a unit placed by its position in the list
    // instead of its slot index would stand in the wrong place.
    battle.m_LstHeroInfo_T1 = {Hero(1, 0), Hero(1, 4)};
    battle.m_LstHeroInfo_T2 = {Hero(2, 0)};
    BattleArena* arena = Open(record);
    // Paused before any frame runs, so the units are still on their slots when their positions are
    // compared.
    arena->m_PauseBattle = true;
    RunFor(3);
    ASSERT_EQ(arena->m_LstAllHeroScript.size(), 3u);
    for (const auto& hero : arena->m_LstAllHeroScript) {
        const HeroBattleInfo& info = *hero->m_HeroBattleInfo;
        SCOPED_TRACE("T" + std::to_string(info.m_TeamId) + "S" + std::to_string(info.m_BattleSlotIndex));
        BattleSide* side =
            info.m_TeamId == 1 ? arena->m_BattleSideLeff.get() : arena->m_BattleSideRight.get();
        const engine::Vec2 centre = side->m_LstBattleSlot[info.m_BattleSlotIndex]->GetPositionCenter();
        EXPECT_FLOAT_EQ(hero->GetPosition().x, centre.x);
        EXPECT_FLOAT_EQ(hero->GetPosition().y, centre.y);
        // Ties the sign of x to the team: team 1 must be left of the centre and team 2 must not.
        EXPECT_EQ(centre.x < 0, info.m_TeamId == 1);
        EXPECT_EQ(hero->sceneObject()->parent(), arena->m_GoHeroesContainer.get());
    }
    // The back row stands further from the centre than the front row.
    EXPECT_LT(arena->m_BattleSideLeff->m_LstBattleSlot[4]->GetPositionCenter().x,
              arena->m_BattleSideLeff->m_LstBattleSlot[1]->GetPositionCenter().x);
    // Slot place-holders are for developer runs only.
    EXPECT_FALSE(arena->m_BattleSideLeff->m_LstBattleSlot[0]->sceneObject()->activeSelf());
}

TEST_F(BattleArenaLoadTest, APetGetsItsTeamsRageBarAndThePoolAndABarWithoutAPetIsHidden) {
    // The generator's output is parsed below, and the tables are installed before either step
    // runs.
    battlegen::InstallTables();
    for (bool pets : {true, false}) {
        SCOPED_TRACE(pets ? "pets" : "no pets");
        battlegen::Options options;
        options.pets = pets;
        auto record = ListBattleData::Parse(battlegen::Generate(options), false);
        const BattleData& battle = *record->m_LstBattleData[0];
        // Indexed by team number, so entry 0 is only a filler.
        const bool hasPet[] = {false, battle.m_PetModel_T1 != nullptr, battle.m_PetModel_T2 != nullptr};
        // Guards the test itself: with pets switched on at least one team must have one, otherwise
        // the checks for a present pet would be skipped unnoticed.
        EXPECT_EQ(hasPet[1] || hasPet[2], pets);
        BattleArena* arena = Open(record);
        arena->m_PauseBattle = true;
        RunFor(4);
        for (int team : {1, 2}) {
            const engine::Ref<PetRageBar>& bar = team == 1 ? arena->m_PetRageBar1 : arena->m_PetRageBar2;
            SCOPED_TRACE(team);
            ASSERT_TRUE(bar);
            // The bar object exists in both cases. What is hidden is the object of its slider.
            EXPECT_EQ(bar->m_Slider->sceneObject()->activeSelf(), hasPet[team]);
            const engine::Ref<engine::SceneObject>& go = team == 1 ? arena->m_GoPet1 : arena->m_GoPet2;
            // A team without a pet has no pet object either, so the checks below would have
            // nothing to look at.
            if (!hasPet[team]) {
                EXPECT_FALSE(go);
                continue;
            }
            ASSERT_TRUE(go);
            auto* pet = go->Get<BattlePet>();
            EXPECT_EQ(pet->m_PetRageBar.get(), bar.get());
            ASSERT_TRUE(pet->m_Skill);
            // The pet's skill must share the arena's pool and not hold one of its own.
            EXPECT_EQ(pet->m_Skill->m_PoolBattleObject.get(), arena->m_PoolBattleObject.get());
            EXPECT_EQ(pet->m_Skill->m_SkillBattleDebugInfo, team == 1 ? "Pet 1" : "Pet 2");
            EXPECT_EQ(go->name().substr(go->name().size() - 3), team == 1 ? "_T1" : "_T2");
        }
        // The scene is opened again in the second round, so popups left from the first are closed
        // here.
        ClosePopups();
    }
}

TEST_F(BattleArenaLoadTest, TheDrawingOrderFollowsTheUnitsHeightsEveryFifthOfAGameSecond) {
    auto record = Record(2, 0);
    BattleArena* arena = Open(record);
    // Movement in battle would change the heights that the test sets by hand.
    arena->m_PauseBattle = true;  // the units only stand
    RunFor(3);
    ASSERT_EQ(arena->m_LstAllHeroScript.size(), 2u);
    // The re-sort counts game time, and loading may leave another replay speed. At scale 1 the
    // 0.25 s below is also 0.25 s of game time.
    engine::Time::SetTimeScale(1);
    BattleHero* a = arena->m_LstAllHeroScript[0].get();
    BattleHero* b = arena->m_LstAllHeroScript[1].get();
    // b rises above a: the next re-sort draws b first.
    a->sceneObject()->transform()->SetPosition({0, 0, 0});
    b->sceneObject()->transform()->SetPosition({0, 2, 0});
    RunFor(0.25f);
    // Orders start at 1 and go up by 100 for each unit, from the highest position to the lowest. A
    // lower order is drawn first, so the unit further down the screen covers the one above it.
    EXPECT_EQ(b->GetLayerOrder(), 1);
    EXPECT_EQ(a->GetLayerOrder(), 101);
    // And back: within 0.2 s at most one re-sort is due, after 0.25 s one has run.
    a->sceneObject()->transform()->SetPosition({0, 4, 0});
    // After a single frame the old order still stands, which shows that moving a unit does not
    // sort at once.
    RunFrames(1);
    EXPECT_EQ(a->GetLayerOrder(), 101);
    RunFor(0.25f);
    EXPECT_EQ(a->GetLayerOrder(), 1);
    EXPECT_EQ(b->GetLayerOrder(), 101);
}

TEST_F(BattleArenaLoadTest, ATestConfigurationIsTakenOnceAndItsRunGetsAGeneratedBattle) {
    auto config = std::make_shared<BattleTestConfig>();
    config->m_WeaponId = -1;
    // Like the record, the configuration travels through a static and has to be there before the
    // scene opens.
    StaticData::m_BattleTestConfig = config;
    BattleArena* arena = Open(nullptr);
    EXPECT_EQ(arena->_configTest, config);
    // The arena keeps the configuration and clears the static, so a battle opened later does not
    // run with it by accident.
    EXPECT_EQ(StaticData::m_BattleTestConfig, nullptr);
    RunFor(4);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "-------- Load battle data: True"));
    // The generated battle is loaded (its cats need the gene tables this test leaves out).
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "-------- Num hero team 1,2: "));
    EXPECT_TRUE(arena->auraNew1->HasData());
    // The skip button of a test run goes home instead of skipping.
    arena->SkipThisBattle();
    // The change of scene is not expected at once; two frames pass before the active scene is
    // read.
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
}

TEST_F(BattleArenaLoadTest, WithoutAConfigurationADeveloperRunStaysOnTheEmptyField) {
    // With neither a record nor a configuration nothing is generated, so the list of units stays
    // empty even after the loading time.
    BattleArena* arena = Open(nullptr);
    RunFor(2);
    EXPECT_EQ(arena->_configTest, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "-------- Load battle data: False"));
    EXPECT_TRUE(arena->m_LstAllHeroScript.empty());
}

// The left test buttons with a configured control effect: a selected hero of team 1 acts.
class BattleTestControlEffect : public BattleScreensFixture {
protected:
    // The side buttons act for a selected hero, so one is marked and also entered in the left
    // side's own list. It stands in slot 3, a number that none of the expected targets uses, which
    // makes the acting unit easy to tell apart. The replaced chain step records the events instead
    // of playing them.
    void SetUp() override {
        BattleScreensFixture::SetUp();
        field.Build();
        BattleHero* hero = field.AddHero(1, 3, {-3, 0});
        hero->m_IsSelected = true;
        field.arena->m_BattleSideLeff->m_LstGoHero.emplace_back(hero->sceneObject());
        field.arena->m_GenChainAction = [this](BattleArena&, const BattleEvent& e) {
            events.push_back(e);
            return BattleAction::ActionList{};
        };
    }
    battlefield::Field field;
    std::vector<BattleEvent> events;
};

// Writes each link of the chain in its own brackets and leaves out the effect data. One link with
// effects 3 and 62 on slot 0 of team 2 gives "[2:0:3 2:0:62 ]", with a space before the closing
// bracket.
std::string Links(const BattleEvent& e) {
    std::string out;
    for (const auto& list : e.m_ChainListEffect.m_ListOfListEffect) {
        out += "[";
        for (const auto& effect : list)
            out += std::to_string(effect.m_TeamId) + ":" + std::to_string(effect.m_SlotIndex) + ":" +
                   std::to_string(effect.m_EffectId) + " ";
        out += "]";
    }
    return out;
}

// The configured effect comes as a link of its own at the end of the chain. With 50 the first
// button adds 50, the second adds -50 and the third adds nothing. The first button aims at slot 0
// alone; the other two hit slots 0 and 4, but the added effect goes to slot 0 only.
TEST_F(BattleTestControlEffect, TheFirstTwoLeftButtonsAddTheConfiguredControlEffect) {
    const struct {
        int controlEffect;
        // Plain functions: GCC 12's sanitizer build miscalls member pointers from a local table.
        void (*button)(BattleArena&);
        const char* links;
    } cases[] = {
        {50, [](BattleArena& a) { a.TestLeftSkill_1(); }, "[2:0:3 2:0:62 ][2:0:50 ]"},
        {50, [](BattleArena& a) { a.TestLeftSkill_2(); }, "[2:0:3 2:4:3 ][2:0:5 2:4:5 ][2:0:-50 ]"},
        {50, [](BattleArena& a) { a.TestLeftSkill_3(); }, "[2:0:3 2:4:3 ][2:0:5 2:4:5 ]"},
        {0, [](BattleArena& a) { a.TestLeftSkill_1(); }, "[2:0:3 2:0:62 ]"},  // 0 and unset add nothing
        {-1, [](BattleArena& a) { a.TestLeftSkill_2(); }, "[2:0:3 2:4:3 ][2:0:5 2:4:5 ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.links);
        auto config = std::make_shared<BattleTestConfig>();
        config->m_ControlEffectId = c.controlEffect;
        field.arena->_configTest = config;
        // Emptied in each round, so that exactly one event belongs to the button just pressed.
        events.clear();
        c.button(*field.arena);
        ASSERT_EQ(events.size(), 1u);
        // The acting unit is the selected hero from the set-up, whichever button is used.
        EXPECT_EQ(events[0].m_HeroFieldInfoAction.m_SlotIndex, 3);
        EXPECT_EQ(Links(events[0]), c.links);
    }
    // Without a configuration, as with an unset one.
    field.arena->_configTest = nullptr;
    // The last round left its event behind, so the list is emptied before the count is checked
    // again.
    events.clear();
    field.arena->TestLeftSkill_1();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Links(events[0]), "[2:0:3 2:0:62 ]");
}

}  // namespace
