// The world map: what it asks for on entry, the guild-skill and guild replies, the client red dots
// from the notify replies and the island visit time, the edge arrows, the scroll memory and its reset,
// the tavern switch, the red-dot refresh, and the tutorial steps on the map.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "formation/FormationTemplates.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/gates/NoticationController.h"
#include "frame/settings/SettingManager.h"
#include "guild/PopupCreateGuild.h"
#include "heroes/CanvasHeroPrefab.h"
#include "engine/SceneObject.h"
#include "home/HubEntries.h"
#include "home/WorldScene.h"
#include "modes/CellRaidChallenge.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/context/ConfigFunction.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using hometest::RedDot;
using hometest::Row;
using hometest::VectorBytes;
using NM = NotificationManager;

// Enter loads the map and gives it time to settle, after which tests deliver replies or tap
// buttons and read the game context, the red dots and the scene objects. Whatever the map reads on
// entry, such as tutorial steps, config rows or the visit time, has to be set before Enter.
class WorldSceneTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        HandTutorial::RegisterTemplates();
        PopupCreateGuild::RegisterTemplate();
        // These are the scenes the tests travel to: Home2Scene by the back button, GuildScene by a
        // guild reply, and HeroListNewScene to leave the map without going back.
        for (const char* name : {"Home2Scene", "GuildScene", "HeroListNewScene"})
            frametest::RegisterScene(name);
        WorldScene::RegisterScene();
        // With this row the tavern button is shown; without any row it would be hidden, and the
        // tutorial step that points at it would have no visible target.
        DbManager::GetInstance().m_ListConfigFunction.push_back(
            std::make_shared<ConfigFunction>(2, "tavern", 0));
        AcceptEveryBatch();
    }
    // Can be called again within a test to build a fresh scene. Pointers taken from Scene() or
    // Map() before that belong to the old one and must be fetched again.
    void Enter(float seconds = 0.25f) {
        engine::SceneManager::LoadScene(WorldScene::kSceneName);
        RunFrames(1);
        RunFor(seconds);
    }
    // Looks the scene up on each call, so it follows reloads; before the first Enter there is no
    // scene to return.
    WorldScene* Scene() const { return engine::SceneObject::FindFirst<WorldScene>(); }
    engine::ScrollView* Map() const { return Scene()->m_ScrollMap.get(); }
    float ContentX() const { return Scene()->m_ContentMap->transform()->anchoredPosition().x; }
    // Replaces the whole tutorial. Tests end the list with ACT_NONE so that completing the first
    // step leaves something to count and doesn't finish the tutorial.
    void Steps(std::vector<int> actions) {
        auto steps = std::make_shared<TutorialManager::StepList>();
        for (int a : actions) steps->push_back(std::make_shared<TutorialAction>(a));
        TutorialManager::GetInstance().m_CurrentTutorial = steps;
    }
    // No tutorial at all counts as 0 steps, the same as an empty list.
    size_t StepsLeft() const {
        auto steps = TutorialManager::GetInstance().m_CurrentTutorial;
        return steps ? steps->size() : 0;
    }
    // The tutorial hand is a child object placed under the button it points at, so a missing
    // button and a button without a hand both give false.
    bool HandOn(const std::string& button) const {
        engine::SceneObject* b = Find("Canvas/ScrollMap/Viewport/Content/" + button);
        return b && b->FindChild("PanelTutorialKeyHoleNew(Clone)") != nullptr;
    }
};

TEST_F(WorldSceneTest, EntryAsksForTheGuildSkillsAndTheMapsRedDots) {
    Enter();
    EXPECT_EQ(CountSent(DataSender::GUILD_SKILL_STATUS), 1);
    EXPECT_EQ(CountSent(DataSender::NOTIFY_ARENA_STATUS), 1);
    EXPECT_EQ(CountSent(DataSender::NOTIFY_EVENT_RAID_STATUS), 1);
    // The sealed-land and dungeon asks only log.
    EXPECT_EQ(CountSent(DataSender::NOTIFY_SEALED_LAND_STATUS), 0);
    // Zero here concerns requests only; the replies of both kinds are still handled when they
    // arrive, as a later test shows.
    EXPECT_EQ(CountSent(DataSender::NOTIFY_ASPEND_DUNGEON_STATUS), 0);
    EXPECT_TRUE(IsActive("Canvas/ScrollMap/Viewport/Content/BtnGuild"));
    EXPECT_TRUE(Scene()->m_IsShowGuild);
}

TEST_F(WorldSceneTest, GuildSkillStateCountsTheFlagsAtEveryFourthPosition) {
    Enter();
    // Filling all 18 slots with 1 makes a wrongly counted position show up as a higher total.
    // Slots 4, 8, 12 and 16 give 1 + 0 + 1 + 1 = 3, while slot 0 and the others add nothing.
    std::vector<int64_t> values(18, 1);
    values[8] = 0;
    values[4] = values[12] = values[16] = 1;
    Deliver(DataSender::GUILD_SKILL_STATUS, VectorBytes({values}));
    EXPECT_EQ(GameContext::GetIntance().m_GuildSkillState, 3);
    // A short reply counts the positions it has.
    Deliver(DataSender::GUILD_SKILL_STATUS, VectorBytes({{0, 0, 0, 0, 1, 0, 0, 0, 1}}));
    // Nine values reach only slots 4 and 8, giving 2; slots 12 and 16 lie past the end and are
    // skipped.
    EXPECT_EQ(GameContext::GetIntance().m_GuildSkillState, 2);
}

TEST_F(WorldSceneTest, GuildStatusOpensTheCreationOrTheGuild) {
    Enter();
    // The reply's numbers are the guild id and the role, and its string is the name. Id 0 means no
    // guild, so the creation popup opens and the map stays.
    Deliver(DataSender::GUILD_STATUS, VectorBytes({{0, 2}, {""}}));
    EXPECT_NE(engine::SceneObject::Find("PopupCreateGuild(Clone)"), nullptr);
    EXPECT_EQ(GameContext::GetIntance().m_GuildId, 0);

    // An id other than 0 stores the guild in the context and changes the scene; the role value 3
    // reads as LEADER. The frames let the scene load finish before the active scene is checked.
    Deliver(DataSender::GUILD_STATUS, VectorBytes({{25, 3}, {"Owls"}}));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "GuildScene");
    GameContext& context = GameContext::GetIntance();
    EXPECT_EQ(context.m_GuildId, 25);
    EXPECT_EQ(context.m_GuildName, "Owls");
    EXPECT_EQ(context.m_GuildRole, GuildRole::LEADER);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------------ Status Guild id:25"));
}

TEST_F(WorldSceneTest, AnEmptyGuildStatusReadsAsNoGuild) {
    Enter();
    // The row has no numbers and there is no string row, so both id and name must fall back to
    // their empty values instead of being read past the end.
    Deliver(DataSender::GUILD_STATUS, VectorBytes({{}}));
    EXPECT_NE(engine::SceneObject::Find("PopupCreateGuild(Clone)"), nullptr);
    EXPECT_EQ(GameContext::GetIntance().m_GuildName, "");
}

// One reply and the dots it should leave: villages holds the reply's values by position, v1 to v3
// the expected state of each village's dot.
struct RaidCase {
    const char* name;
    std::vector<int64_t> villages;
    bool v1, v2, v3;
};

class RaidDotsTest : public WorldSceneTest, public ::testing::WithParamInterface<RaidCase> {};

TEST_P(RaidDotsTest, EachVillageLightsItsOwnDot) {
    const RaidCase& c = GetParam();
    Enter();
    // All three dots are switched on first, so a dot expected to be off shows that the reply
    // cleared it, not merely that it was never lit.
    for (int id : {NM::ID_NOTIFY_EVENTRAID_1, NM::ID_NOTIFY_EVENTRAID_2, NM::ID_NOTIFY_EVENTRAID_3})
        NM::Instance().EnableNotifyId(id);
    Deliver(DataSender::NOTIFY_EVENT_RAID_STATUS, VectorBytes({c.villages}));
    EXPECT_EQ(RedDot(NM::ID_NOTIFY_EVENTRAID_1), c.v1);
    EXPECT_EQ(RedDot(NM::ID_NOTIFY_EVENTRAID_2), c.v2);
    EXPECT_EQ(RedDot(NM::ID_NOTIFY_EVENTRAID_3), c.v3);
    // The shared event-raid notice sums up the villages and is lit as soon as one of them is.
    EXPECT_EQ(NoticationController::IsLit(NotifyId::EVENT_RAID), c.v1 || c.v2 || c.v3);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "---- Data notify event_raid:"));
}

// Only the exact value 1 lights a dot: {2, 1, -1} lights the second village alone. Positions that
// the reply doesn't reach count as off, so {1} clears villages two and three.
INSTANTIATE_TEST_SUITE_P(Replies, RaidDotsTest,
                         ::testing::Values(RaidCase{"OneAndThree", {1, 0, 1}, true, false, true},
                                           RaidCase{"Empty", {}, false, false, false},
                                           RaidCase{"OnlyOneValue", {1}, true, false, false},
                                           RaidCase{"OtherValuesClear", {2, 1, -1}, false, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WorldSceneTest, SealedLandDotFollowsReply663AndTheOthersOnlyLog) {
    Enter();
    Deliver(DataSender::NOTIFY_SEALED_LAND_STATUS, VectorBytes({{1}}));
    EXPECT_TRUE(RedDot(NM::ID_NOTIFY_SEALED_LAND));
    EXPECT_TRUE(NoticationController::IsLit(NotifyId::SEALED_LAND));
    // A 0 after a 1 must take the dot away again, so the reply works in both directions.
    Deliver(DataSender::NOTIFY_SEALED_LAND_STATUS, VectorBytes({{0}}));
    EXPECT_FALSE(RedDot(NM::ID_NOTIFY_SEALED_LAND));
    Deliver(DataSender::NOTIFY_ARENA_STATUS, VectorBytes({{1, 2}}));
    Deliver(DataSender::NOTIFY_ASPEND_DUNGEON_STATUS, VectorBytes({{1}}));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "---- Data notify arena:1,2"));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "---- Data notify aspenDungeon:1"));
    // An empty list proves two things at once: the sealed-land id was removed, and the arena and
    // dungeon replies added none even though they carried values of 1.
    EXPECT_EQ(NM::Instance().m_ListNotifyIdClient, std::vector<int>{});
}

// A last visit so many minutes before the scene is entered, and whether the island's dot should be
// lit then.
struct IslandCase {
    const char* name;
    int minutesAgo;  // -1: no visit recorded
    bool lit;
};

class IslandDotTest : public WorldSceneTest, public ::testing::WithParamInterface<IslandCase> {};

TEST_P(IslandDotTest, LitWhenTheLastVisitIsOverFourHoursAgo) {
    GameContext::GetIntance().m_Username = "player42";
    if (GetParam().minutesAgo >= 0) {
        // The visit is stored at the starting time and the clock is moved afterwards, which puts
        // the visit in the past. For 241 minutes the clock goes 14,460,000 ms ahead. Both steps
        // come before Enter, after which the dot is checked.
        SettingManager::SaveDateTimeVisitCelesIsland();
        SetUtcNowMs(kStartUtcMs + int64_t{GetParam().minutesAgo} * 60'000);
    }
    Enter();
    EXPECT_EQ(RedDot(NM::ID_NOTIFY_CELESTIAL_ISLAND), GetParam().lit);
}

// The limit is exclusive: exactly 240 minutes, four hours, stays dark and 241 lights. A player
// with no recorded visit gets no dot either.
INSTANTIATE_TEST_SUITE_P(Visits, IslandDotTest,
                         ::testing::Values(IslandCase{"Minutes241", 241, true},
                                           IslandCase{"Minutes240", 240, false},
                                           IslandCase{"NeverVisited", -1, false}),
                         [](const auto& info) { return info.param.name; });

// A horizontal scroll position, 0 at the left end and 1 at the right, with the arrows expected
// there.
struct ArrowCase {
    const char* name;
    float x;
    bool left, right;
};

class ArrowTest : public WorldSceneTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, ArrowsHintAtMoreMap) {
    Enter();
    Map()->SetNormalizedPosition({GetParam().x, 0});
    // The arrows are checked one frame later, once the scene has had an update with the new
    // position.
    RunFrames(1);
    EXPECT_EQ(IsActive("Canvas/ArrowLeft"), GetParam().left);
    EXPECT_EQ(IsActive("Canvas/ArrowRight"), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Positions, ArrowTest,
                         ::testing::Values(ArrowCase{"NearTheLeftEnd", 0.04f, false, true},
                                           ArrowCase{"Middle", 0.5f, true, true},
                                           ArrowCase{"NearTheRightEnd", 0.96f, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WorldSceneTest, TheScrollPositionOutlivesTheSceneUntilBack) {
    Enter();
    EXPECT_FLOAT_EQ(Map()->horizontalNormalizedPosition(), 0.f);
    // Dragging 400 units to the left pulls the content left and uncovers what lies to the right,
    // so the normalized position grows from 0.
    ASSERT_TRUE(Drag("Canvas/ScrollMap", {-400, 0}));
    const float scrolled = Map()->horizontalNormalizedPosition();
    EXPECT_GT(scrolled, 0.1f);
    // The position is kept in a static member, which is why it survives the destruction of the
    // scene object.
    EXPECT_FLOAT_EQ(WorldScene::NomalizedScrollValue.x, scrolled);

    // Leaves by loading another scene directly, without the back button, so the remembered
    // position must stay.
    engine::SceneManager::LoadScene("HeroListNewScene");
    RunFrames(2);
    Enter();
    // Map() now returns the new scene's scroll view. The small tolerance leaves room for float
    // rounding when the position is restored.
    EXPECT_NEAR(Map()->horizontalNormalizedPosition(), scrolled, 1e-4);

    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
    // Only the back button forgets the position, so the next visit starts at the left end again.
    EXPECT_FLOAT_EQ(WorldScene::NomalizedScrollValue.x, 0.f);
    Enter();
    EXPECT_FLOAT_EQ(Map()->horizontalNormalizedPosition(), 0.f);
}

TEST_F(WorldSceneTest, TheTavernButtonFollowsItsSwitchRow) {
    Enter();
    EXPECT_TRUE(IsActive("Canvas/ScrollMap/Viewport/Content/BtnTarven"));
    // Assigning the list drops the fixture's row with value 0, leaving one with value 1, which
    // hides the button. The second Enter is needed for the map to read the changed row.
    DbManager::GetInstance().m_ListConfigFunction = {std::make_shared<ConfigFunction>(2, "tavern", 1)};
    Enter();
    EXPECT_FALSE(IsActive("Canvas/ScrollMap/Viewport/Content/BtnTarven"));
    // With no row the button is hidden as well, so the tavern needs an explicit row with 0 to
    // appear.
    DbManager::GetInstance().m_ListConfigFunction.clear();
    Enter();
    EXPECT_FALSE(IsActive("Canvas/ScrollMap/Viewport/Content/BtnTarven"));
}

TEST_F(WorldSceneTest, ARedDotRefreshIsAskedForInTheNextFrame) {
    Enter();
    GameContext::GetIntance().m_NeedUpdateNotify = true;
    RunFrames(2);
    // The flag is cleared when the request goes out. If it stayed set, each further frame would
    // ask again and the single payload expected below would become several.
    EXPECT_FALSE(GameContext::GetIntance().m_NeedUpdateNotify);
    auto asked = SentPayloads(DataSender::NOTIFY_GAME);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].aLong(), (std::vector<int64_t>{1}));
}

TEST_F(WorldSceneTest, TheTowerStepSlidesTheMapAtConstantSpeed) {
    Steps({TutorialAction::ACT_WORLD_GO_TOWER, TutorialAction::ACT_NONE});
    // Enters for one frame only, where the default quarter second would already run into the slide
    // that is measured here.
    Enter(kFrame);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "DA CHAY VAO DAY CHUA "));
    EXPECT_TRUE(HandOn("BtnTower"));
    // 360 units at 500 per second after a tenth of a second.
    RunFor(0.05f);
    // Still at the start, because the slide begins only after its delay of a tenth of a second.
    EXPECT_NEAR(ContentX(), -460.f, 1.f);
    RunFor(0.4f);
    // About 0.35 s of sliding at 500 units per second covers some 175 of the 360 units, so the map
    // must be strictly between both ends. A jump to the target would fail here.
    EXPECT_GT(ContentX(), -460.f);
    EXPECT_LT(ContentX(), -100.f);
    RunFor(0.5f);
    // The slide takes 360 / 500 = 0.72 s plus the delay, so it is over by now and must rest
    // exactly on its target.
    EXPECT_FLOAT_EQ(ContentX(), -100.f);
}

// A tutorial action, the map button its hand should sit on, and the content position the map
// should have taken by then.
struct HandCase {
    int action;
    const char* button;
    float mapX;  // NaN: the map stays
};

class MapHandTest : public WorldSceneTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(MapHandTest, TheStepPointsAtItsButtonAndCompletesOnTap) {
    Steps({GetParam().action, TutorialAction::ACT_NONE});
    Enter();
    EXPECT_TRUE(HandOn(GetParam().button));
    // NaN is never equal to itself, so the comparison is false for kStays and the position check
    // is skipped for steps that don't fix a position.
    if (GetParam().mapX == GetParam().mapX) {
        EXPECT_FLOAT_EQ(ContentX(), GetParam().mapX);
    }
    const size_t before = StepsLeft();
    // The tap goes to the hand's key hole, not to the button beneath it, since the key hole is
    // what completes the step.
    ASSERT_TRUE(Click(std::string("Canvas/ScrollMap/Viewport/Content/") + GetParam().button +
                      "/PanelTutorialKeyHoleNew(Clone)"));
    RunFrames(1);
    EXPECT_EQ(StepsLeft(), before - 1);
}

constexpr float kStays = std::numeric_limits<float>::quiet_NaN();

// Several buttons share a map position: -1000 serves the brave trial, the dungeon and the sealed
// land. All positions listed are reached within Enter's quarter second, unlike the slow slide of
// the tower step.
INSTANTIATE_TEST_SUITE_P(
    Steps, MapHandTest,
    ::testing::Values(HandCase{133, "BtnArena", kStays}, HandCase{134, "BtnGuild", -460},
                      HandCase{136, "BtnTarven", kStays}, HandCase{137, "BtnIsland", kStays},
                      HandCase{138, "BtnBraveTrial", -1000}, HandCase{140, "BtnDungEon", -1000},
                      HandCase{141, "BtnSealLand", -1000}, HandCase{143, "BtnEventRaid", kStays}),
    [](const auto& info) { return "Action" + std::to_string(info.param.action); });

TEST_F(WorldSceneTest, RaidStepsWithoutTheRaidPopupResetTheTutorial) {
    for (int action :
         {TutorialAction::ACT_WORLD_ATTACK_EVENT_RAID, TutorialAction::ACT_WORLD_BUTTON_ATTACK_EVENT_RAID}) {
        // Both steps look for the raid popup on entry. It isn't open here, and the tutorial must
        // end instead of leaving the player stuck on a step without a target.
        Steps({action, TutorialAction::ACT_NONE});
        Enter();
        EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted()) << action;
    }
}

TEST_F(WorldSceneTest, PickingHeroesCompletesAtOnceWhenTheLineUpHoldsAHero) {
    // An idle step during entry keeps the map from acting on the pick-heroes step before the popup
    // exists.
    Steps({TutorialAction::ACT_NONE});
    Enter();
    FormationTemplates::RegisterAll();
    HeroPrefabDragDrop::RegisterTemplate();
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = 777;
    hero->m_HeroKey = 1;
    hero->m_Stamina = 5;
    hero->m_Class = HeroClass::MAGE;
    hero->m_Faction = HeroFaction::DARK;
    // The line-up names the hero by id only, so the inventory has to hold hero 777 before the
    // popup is opened.
    PlayerInventory::GetInstance().AddHeroModel(hero);
    auto lineUp = std::make_shared<HeroesFormation>();
    lineUp->m_Team.resize(1);
    lineUp->m_Team[0].m_LineUpHeroID[2] = 777;
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(lineUp, nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    // PickHeroes works on the popup handed over here, so this must come before it is called.
    Scene()->SetPopupFormation(popup);

    Steps({TutorialAction::ACT_WORLD_PICK_HEROES, TutorialAction::ACT_NONE, TutorialAction::ACT_NONE});
    Scene()->PickHeroes();
    // Checked without running a frame: with a hero already placed the step completes inside the
    // call, taking the list from 3 to 2.
    EXPECT_EQ(StepsLeft(), 2u);

    // An empty line-up points at the first hero instead and completes after the wait.
    popup->OnHeroHeadClick(hero);
    // Clicking the head of a hero already in the line-up takes it out again; the rest of the test
    // depends on the line-up being empty.
    ASSERT_EQ(popup->m_PanelFormation->CountHeroInFormation(), 0);
    Steps({TutorialAction::ACT_WORLD_PICK_HEROES, TutorialAction::ACT_NONE, TutorialAction::ACT_NONE});
    Scene()->PickHeroes();
    // The step is still pending right after the call and goes only once the wait has passed, which
    // separates this path from the immediate one above.
    EXPECT_EQ(StepsLeft(), 3u);
    RunFor(0.3f);
    EXPECT_EQ(StepsLeft(), 2u);
}

// The event-raid popup as its tutorial steps find it: a battle button and a village list whose first
// row has its own battle button.
class RaidPopupStepsTest : public WorldSceneTest {
protected:
    // Builds bare objects instead of the real popup. The root's name and the child paths are what
    // the steps search by, so renaming one here or in the scene breaks the lookup.
    engine::SceneObject* OpenRaidPopup() {
        engine::SceneObject* popup =
            engine::SceneObject::CreateUi(WorldScene::kEventRaidPopupName, Find("Canvas"));
        popup->transform()->SetSizeDelta({1136, 640});
        engine::SceneObject* content = engine::SceneObject::CreateUi("Content", popup);
        engine::SceneObject* beli = engine::SceneObject::CreateUi("ButtonBeli", content);
        beli->Add<engine::Image>();
        beli->Add<engine::Button>();
        engine::SceneObject* list = engine::SceneObject::CreateUi("ListRaidChallenge", content);
        engine::SceneObject* rows =
            engine::SceneObject::CreateUi("Content", engine::SceneObject::CreateUi("Viewport", list));
        for (const char* name : {"item_0", "item_1"}) {
            engine::SceneObject* row = engine::SceneObject::CreateUi(name, rows);
            // The sixth character of the name is the row number: item_0 sits at 100 and item_1 at
            // -100, so the rows don't overlap and the first is on top.
            row->transform()->SetAnchoredPosition({0, name[5] == '0' ? 100.f : -100.f});
            auto* cell = row->Add<CellRaidChallenge>();
            engine::SceneObject* battle = engine::SceneObject::CreateUi("ButtonBattle", row);
            battle->Add<engine::Image>();
            battle->Add<engine::Button>();
            // The cell needs the reference to its own button, because the button is reached
            // through the cell's field as well as by its path.
            cell->m_GoButtonBattle = engine::Ref<engine::SceneObject>(battle);
        }
        return popup;
    }
    static engine::SceneObject* HoleOn(engine::SceneObject* target) {
        return target->FindChild("PanelTutorialKeyHoleNew(Clone)");
    }
};

TEST_F(RaidPopupStepsTest, TheAttackStepPointsAtThePopupsBattleButton) {
    // The map is entered with an idle step because the popup hangs under the map's canvas and can
    // only be built afterwards. A raid step present on entry would find no popup and reset the
    // tutorial.
    Steps({TutorialAction::ACT_NONE});
    Enter();
    engine::SceneObject* popup = OpenRaidPopup();
    Steps({TutorialAction::ACT_WORLD_ATTACK_EVENT_RAID, TutorialAction::ACT_NONE});
    // Despite its name the call handles whatever step is current, here the attack step, and places
    // the hand at once without a frame in between.
    Scene()->PickHeroes();
    engine::SceneObject* hole = HoleOn(popup->FindChild("Content/ButtonBeli"));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->transform()->sizeDelta(), WorldScene::kRaidHandSize);
}

TEST_F(RaidPopupStepsTest, TheRowStepWaitsThenPointsAtTheFirstRowAndKeepsItsLineUpPopup) {
    Steps({TutorialAction::ACT_NONE});
    Enter();
    engine::SceneObject* popup = OpenRaidPopup();
    Steps({TutorialAction::ACT_WORLD_BUTTON_ATTACK_EVENT_RAID, TutorialAction::ACT_NONE});
    Scene()->PickHeroes();
    const std::string rows = "Content/ListRaidChallenge/Viewport/Content/";
    // The row step places nothing at first. The check after a quarter second finds the hand, so
    // code following this call can't expect it immediately.
    EXPECT_EQ(HoleOn(popup->FindChild(rows + "item_0/ButtonBattle")), nullptr);
    RunFor(0.25f);
    engine::SceneObject* hole = HoleOn(popup->FindChild(rows + "item_0/ButtonBattle"));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->transform()->sizeDelta(), WorldScene::kRaidHandSize);
    EXPECT_EQ(HoleOn(popup->FindChild(rows + "item_1/ButtonBattle")), nullptr);

    auto* formation = engine::SceneObject::CreateUi("LineUp", Find("Canvas"))->Add<PopupFormationDynamic>();
    // The row opens its line-up popup through the cell, and the scene must end up holding that
    // same popup: PickHeroes needs it for the hero-picking step.
    popup->FindChild(rows + "item_0")->Get<CellRaidChallenge>()->ShowPopupFormation(formation);
    EXPECT_EQ(Scene()->popupFormation.get(), formation);
}

TEST_F(WorldSceneTest, TheSuggestionStepHintsAtTheRaidButtonUntilThePlayerTouches) {
    Steps({TutorialAction::ACT_SUGGEST_EVENT_RAID, TutorialAction::ACT_NONE});
    Enter();
    ASSERT_TRUE(HandOn("BtnEventRaid"));
    const size_t before = StepsLeft();
    // The press goes to a bare screen point, not to the hand, because this step is only a hint and
    // any touch should complete it.
    PressAt({100, 100});
    Release();
    RunFrames(2);
    EXPECT_EQ(StepsLeft(), before - 1);
}

}  // namespace
