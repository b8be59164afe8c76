// The tower's companions on their widgets: the chat bubble's lines and its place on a 640-high canvas,
// the walking figure's arrival (a point at its own x too, snapped on), the floor detail's content height
// over one or two teams and its empty heads, the history cell's replay request, the collected daily box
// and the boss popup's stars.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventUtils.h"
#include "events/GameItemWrapper.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroHeadUI.h"
#include "modes/tower/BackgroundSwitcher.h"
#include "modes/tower/BeanTrunkMng.h"
#include "modes/tower/BoxTowerDailyReward.h"
#include "modes/tower/CellTowerHistory.h"
#include "modes/tower/GoFolower.h"
#include "modes/tower/PopupTowerBoss.h"
#include "modes/tower/PopupTowerLevelInfo.h"
#include "modes/tower/TowerChatDialog.h"
#include "modes/tower/TowerHero.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"
#include "state/models/TowerLevelInfo.h"

namespace {

// Every test starts and ends with an emptied DbManager, because the tables are one shared instance
// and rows pushed by one test would otherwise be found by the next.
class TowerDecorTest : public ServerFeedbackFixture {
protected:
    // The base set-up runs first and the templates and materials are registered on top of it. The
    // grey material has to be registered here, as the daily box test compares a button's material
    // with it.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        DbManager::ClearInstance();
        ItemCellTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        ResourceHelper::RegisterBuiltInMaterials();
    }
    // Undoes the set-up in reverse order: the tables go first, while what the base fixture
    // provides still stands.
    void TearDown() override {
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }
};

// The eight tower words share the text "T" and the two campaign words share "C", so whichever line
// gets picked, the text shown tells from which list it came.
TEST_F(TowerDecorTest, TheBubbleTakesTheCampaignLinesForAnyTypeButOneAndSitsOnA640HighCanvas) {
    UseWords({{"MISC_2_ARR_CHAT_TOWER_1", "T"},
              {"MISC_2_ARR_CHAT_TOWER_2", "T"},
              {"MISC_2_ARR_CHAT_TOWER_3", "T"},
              {"MISC_2_ARR_CHAT_TOWER_4", "T"},
              {"MISC_2_ARR_CHAT_TOWER_5", "T"},
              {"MISC_2_ARR_CHAT_TOWER_6", "T"},
              {"MISC_2_ARR_CHAT_TOWER_7", "T"},
              {"MISC_2_ARR_CHAT_TOWER_8", "T"},
              {"MISC_2_ARR_CHAT_CAMPAIGN_1", "C"},
              {"MISC_2_ARR_CHAT_CAMPAIGN_2", "C"}});
    // The bubble is built into a parent of fixed size, 200 x 80 and centred, since Build adds to a
    // tree that already has its root rect.
    engine::Templates::Register("Test/Bubble", [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
        TowerChatDialog::Build(b, "");
    });
    engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate("Test/Bubble"), canvas);
    auto* bubble = go->Get<TowerChatDialog>();
    ASSERT_TRUE(bubble && bubble->m_TextChat);
    // 0 and 7 stand for types without a list of their own; they must fall back to the campaign
    // lines instead of leaving the previous text or an empty one.
    for (int type : {TowerChatDialog::CHAT_CAMPAIGN, 0, 7}) {
        bubble->LoadTextDialog(type);
        EXPECT_EQ(bubble->m_TextChat->text(), "C") << type;
    }
    bubble->LoadTextDialog(TowerChatDialog::CHAT_TOWER);
    EXPECT_EQ(bubble->m_TextChat->text(), "T");

    struct Case {
        engine::Vec3 screen;
        float w, h;
        engine::Vec2 expected;
    };
    // The origin moves to the screen's centre and both axes are scaled by 640 / height. For {0, 0}
    // on 1280 x 720 that gives x = (0 - 640) * 640 / 720 = -568.9 and y = -360 * 640 / 720 = -320.
    // On the tall 1080 x 1920 screen the top edge is (1920 - 960) * 640 / 1920 = 320. The width
    // never enters the scale, only the centre.
    const Case cases[] = {
        {{568, 320, 0}, 1136, 640, {0, 0}},
        {{1136, 640, 0}, 1136, 640, {568, 320}},
        {{0, 0, 0}, 1280, 720, {-320.f * 1280 / 720, -320}},
        {{540, 1920, 0}, 1080, 1920, {0, 320}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 p = TowerChatDialog::CanvasPoint(c.screen, c.w, c.h);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.w;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.w;
    }
    // Popped from 0 to 1 in 0.2 s.
    bubble->SetPointChatDialog({0, 0}, TowerChatDialog::CHAT_CAMPAIGN);
    // No frame has run yet, so the scale of 0 has to be set inside the call itself; otherwise the
    // bubble would flash at full size before it pops.
    EXPECT_EQ(go->transform()->localScale().x, 0);
    // 0.3 s leaves a margin over the 0.2 s pop, so the end value is checked and not a point on the
    // way.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}

// The walk is driven only through SetListDestination and the passing of frames; the state, the
// callback count and the final position are then read back.
TEST_F(TowerDecorTest, TheWalkerArrivesByDistanceIsSnappedOntoEachPointAndThenCallsBack) {
    struct Case {
        const char* what;
        engine::Vec2 start;
        std::vector<engine::Vec2> points;
    };
    // Each path would defeat a simpler arrival check. With equal x, a test on x alone would be met
    // at the start; 3.3 and -2.2 are not values that steps can be relied on to hit exactly; and a
    // point at the start gives a direction of zero length.
    const Case cases[] = {
        {"straight up (same x)", {2, 0}, {{2, 5}}},
        {"sideways then down", {0, 0}, {{3.3f, 0}, {3.3f, -2.2f}}},
        {"onto itself", {1, 1}, {{1, 1}}},
    };
    for (const Case& c : cases) {
        engine::SceneObject* go = engine::SceneObject::Create(c.what);
        auto* hero = go->Add<TowerHero>();
        // The new component gets its first frame before it is placed, so what it does on starting
        // is over when the walk is set.
        RunFrames(1);
        hero->SetPosition(c.start);
        int reached = 0;
        // A counter instead of a flag, because the two-point path must call back once for the
        // whole walk and not once for each point.
        hero->m_ReachDestinationCallback = [&reached] { ++reached; };
        hero->SetListDestination(c.points);
        // The state changes within the call, before any frame, even for the point the figure
        // already stands on: that case also goes through moving and arrives on a later frame.
        EXPECT_EQ(hero->m_State, TowerHero::STATE_MOVE) << c.what;
        // The longest path is 3.3 + 2.2 = 5.5 units, so three seconds are enough only while the
        // figure covers a little over 1.8 units a second. A slower walk needs a longer wait here.
        RunFor(3.f);
        EXPECT_EQ(reached, 1) << c.what;
        EXPECT_EQ(hero->m_State, TowerHero::STATE_IDLE) << c.what;
        const engine::Vec3 p = go->transform()->localPosition();
        // Compared exactly, without a tolerance: the figure must be set onto the last point and
        // not merely stop near it.
        EXPECT_EQ(p.x, c.points.back().x) << c.what;
        EXPECT_EQ(p.y, c.points.back().y) << c.what;
        engine::DestroyImmediate(go);
    }
    // An empty list calls back and stops at once.
    engine::SceneObject* go = engine::SceneObject::Create("Idle");
    auto* hero = go->Add<TowerHero>();
    int reached = 0;
    hero->m_ReachDestinationCallback = [&reached] { ++reached; };
    // No frame is run after this call, so the callback fires inside it. A caller therefore has to
    // set the callback before it passes the list.
    hero->SetListDestination({});
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(hero->m_State, TowerHero::STATE_IDLE);
}

// Where the floor detail shows on the 1136 x 640 screen: its content hangs by its top edge from the world
// point (0, height / 64) as the main camera shows it, so both heights keep it whole on the screen.
TEST_F(TowerDecorTest, TheFloorDetailHangsFromItsHeightOver64AndStaysOnTheScreen) {
    // ShowUp builds the popup from its registered template, so the registration has to come before
    // the first case.
    PopupTowerLevelInfo::RegisterTemplate();
    struct Case {
        const char* name;
        bool camera;
        engine::Vec3 cameraAt;
        float ortho;
        bool twoTeams;
        engine::Vec2 top;  // the content's top edge centre, in screen px
    };
    // An orthographic size of 5 shows 10 units over 640 px, so 64 px a unit: the height of 213
    // becomes 213 / 64 units and then 213 px above the middle again. A camera two units right
    // moves the point 2 * 64 = 128 px left. A size of 3.2 shows 6.4 units, 100 px a unit, and the
    // offset grows to about 333 px.
    const Case cases[] = {
        {"no camera, one team", false, {}, 5, false, {568, 320 + 213}},
        {"no camera, two teams", false, {}, 5, true, {568, 320 + 273}},
        {"a camera of 64 px a unit", true, {0, 0, -10}, 5, false, {568, 320 + 213}},
        {"a camera two units right", true, {2, 0, -10}, 5, true, {568 - 128, 320 + 273}},
        {"a camera of 100 px a unit", true, {0, 0, -10}, 3.2f, false, {568, 320 + 213 * 100.f / 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays null in the cases without a camera, where the popup has to come to the same place
        // as with 64 px a unit.
        engine::Camera* camera = nullptr;
        if (c.camera) {
            // The camera is made main, sized and placed before the popup is shown, so the popup
            // finds it complete.
            camera = engine::SceneObject::Create("MainCamera")->Add<engine::Camera>();
            camera->SetIsMain(true);
            camera->SetOrthographicSize(c.ortho);
            camera->transform()->SetPosition(c.cameraAt);
        }
        // Only the number of teams matters here. Monster 9001 has no row in this test's tables,
        // and the popup must still open and be measured.
        auto row = std::make_shared<TowerLevelInfo>();
        row->m_LevelId = 4;
        row->m_LstMonsterId = {9001};
        if (c.twoTeams) row->m_LstMonsterId2 = {9001};
        PopupTowerLevelInfo* popup = PopupTowerLevelInfo::ShowUp(row);
        ASSERT_NE(popup, nullptr);
        // Half a second lets the layout and any opening movement finish before the edges are
        // measured.
        RunFor(0.5f);
        const std::string content = popup->m_GoContent->path();
        const engine::Vec2 centre = CenterOf(content);
        const engine::Vec2 size = popup->m_GoContent->transform()->rect().size();
        EXPECT_NEAR(centre.x, c.top.x, 0.5f);
        // Half the rect's height can be added to a screen position because the canvas is 640 high
        // and so is the screen: one canvas unit is one pixel.
        EXPECT_NEAR(centre.y + size.y / 2, c.top.y, 0.5f);
        // At 100 px a unit the top edge lies at about 320 + 333 = 653, already above the 640 px
        // screen, so the check of the bottom edge is left to the other cases.
        if (c.top.y <= 640) {
            EXPECT_GE(centre.y - size.y / 2, 0.f) << "the bottom edge on the screen";
        }
        // Both are removed at once, as a main camera left over from one case would change where
        // the next popup hangs.
        engine::DestroyImmediate(popup->sceneObject());
        if (camera) engine::DestroyImmediate(camera->sceneObject());
    }
}

TEST_F(TowerDecorTest, TheFloorDetailShowsEmptyHeadsBeyondItsMonsters) {
    PopupTowerLevelInfo::RegisterTemplate();
    DbManager& db = DbManager::GetInstance();
    // Two rows make one known monster: 9001 links to the hero with key 5. Monster 4242, used
    // below, is left without a row on purpose.
    auto monster = std::make_shared<MonsterModel>();
    monster->m_MonsterId = 9001;
    monster->m_HeroLink = 5;
    db.m_ListMonsterModel.push_back(monster);
    auto linked = std::make_shared<HeroModel>();
    linked->m_HeroKey = 5;
    linked->m_HeroName = "Guardian";
    db.m_ListHeroModel.push_back(linked);
    struct Case {
        std::vector<int> team2;
        bool secondRow;
    };
    // An empty second team hides the second row of heads; a single monster in it is enough to show
    // the row.
    for (const Case& c : {Case{{}, false}, Case{{9001}, true}}) {
        auto row = std::make_shared<TowerLevelInfo>();
        row->m_LevelId = 4;
        row->m_HeroLevel = 77;
        row->m_PowerLevel = 1234567;
        row->m_LstMonsterId = {9001, 4242};
        row->m_LstMonsterId2 = c.team2;
        PopupTowerLevelInfo* popup = PopupTowerLevelInfo::ShowUp(row);
        ASSERT_NE(popup, nullptr);
        RunFor(0.5f);
        EXPECT_EQ(popup->m_BoxHeroHead2->activeSelf(), c.secondRow);
        // The popup keeps six heads in both cases, also while the second row is hidden, so the
        // list's size doesn't tell how many monsters the floor has.
        ASSERT_EQ(popup->m_LstGoHeroHead.size(), 6u);
        auto shown = [](HeroHeadClickable* head) { return head->m_HeroModel; };
        ASSERT_NE(shown(popup->m_LstGoHeroHead[0].get()), nullptr);
        EXPECT_EQ(shown(popup->m_LstGoHeroHead[0].get())->m_HeroKey, 5);
        // The level comes from the floor's m_HeroLevel of 77, not from the monster's or the hero's
        // own row.
        EXPECT_EQ(shown(popup->m_LstGoHeroHead[0].get())->m_Level, 77);
        // An unknown monster and a head beyond the list show the empty hero.
        for (size_t i : {size_t{1}, size_t{5}}) {
            // Index 1 holds the unknown 4242, and index 5 lies past both teams. Each must still
            // hold a model, only not the linked hero's.
            auto hero = shown(popup->m_LstGoHeroHead[i].get());
            ASSERT_NE(hero, nullptr) << i;
            EXPECT_NE(hero->m_HeroKey, 5) << i;
        }
        EXPECT_EQ(db.m_ListHeroModel[0]->m_Level, linked->m_Level);  // the table's hero is not changed
        popup->ShowButtonAttack(false);
        EXPECT_FALSE(popup->m_GoButtonAttack->activeSelf());
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(TowerDecorTest, AHistoryRowReplaysItsBattleOnItsTower) {
    CellTowerHistory::RegisterTemplate();
    struct Case {
        int tower;
        int action;
    };
    // The tower number in the log chooses the action. The two actions differ, so each case finds
    // exactly one payload under its own id although both run in one test.
    for (const Case& c :
         {Case{1, DataSender::TOWER_PLAY_HISTORY_LOG}, Case{2, DataSender::TOWER_2_PLAY_HISTORY_LOG}}) {
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(CellTowerHistory::kTemplatePath), canvas);
        auto* cell = go->Get<CellTowerHistory>();
        // The last argument is the log's id and the only thing the replay request carries: 5550 +
        // 1 = 5551 for tower 1 and 5552 for tower 2.
        cell->SetData(TowerHistoryLog(c.tower, "Mira", 0, 3, 41, 5550 + c.tower));
        EXPECT_EQ(cell->m_TextPlayerName->text(), "Mira");
        cell->ButtonPlayClick();
        RunFrames(1);
        const auto sent = SentPayloads(c.action);
        ASSERT_EQ(sent.size(), 1u) << c.tower;
        EXPECT_EQ(sent[0].aLong(), std::vector<int64_t>{5550 + c.tower});
    }
}

TEST_F(TowerDecorTest, ACollectedDailyBoxMarksItsCellsDoneAndGreysAndDisablesTheButton) {
    engine::Templates::Register("Test/DailyBox", [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 180});
        BoxTowerDailyReward::Build(b, "");
    });
    // The floor is put into tower 2's table before the box is asked for it. Its two bonus numbers
    // describe one reward, hence the single cell expected below.
    auto row = std::make_shared<TowerLevelInfo>();
    row->m_TypeTower = 2;
    row->m_LevelId = 3;
    row->m_LstDataBonusDaily = {1, 100};
    DbManager::GetInstance().m_ListTower2LevelInfo.push_back(row);
    auto gold = std::make_shared<ItemConsumable>();
    gold->m_ItemKey = ItemConsumable::ITEM_KEY_GOLD;
    DbManager::GetInstance().m_ListItemConsumable.push_back(gold);
    engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate("Test/DailyBox"), canvas);
    auto* box = go->Get<BoxTowerDailyReward>();
    ASSERT_NE(box, nullptr);
    auto* button = box->m_GoButtonCollect->Get<engine::Button>();
    auto* image = box->m_GoButtonCollect->Get<engine::Image>();
    // Collected comes first, so the second pass proves that the grey material, the disabled button
    // and the done mark are all taken back. The cell count of one also shows that the old cells
    // are replaced and not added to.
    for (bool collected : {true, false}) {
        box->SetTower2Level(3, collected);
        // Removing the old cells and filling the new ones may take more than one frame, so the
        // children are counted only after three.
        RunFrames(3);
        std::vector<GameItem*> cells;
        // Each reward is a wrapper holding its cell.
        for (int i = 0; i < box->m_TfRewards->childCount(); ++i)
            if (auto* wrapper = box->m_TfRewards->GetChild(i)->Get<GameItemWrapper>())
                if (wrapper->m_GameItem) cells.push_back(wrapper->m_GameItem.get());
        ASSERT_EQ(cells.size(), 1u) << collected;
        for (GameItem* cell : cells) {
            EXPECT_EQ(cell->m_GroupDoneEvent && cell->m_GroupDoneEvent->activeSelf(), collected);
            EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 0.7f);
        }
        EXPECT_EQ(button->interactable(), !collected);
        // Compares pointers, so the box must use the very material that LoadMaterialGray returns;
        // a copy of equal look would count as not grey.
        EXPECT_EQ(image->material() == ResourceHelper::LoadMaterialGray(), collected);
    }
    // A floor without a daily reward leaves no cells.
    box->SetTower2Level(9, false);
    RunFrames(2);
    EXPECT_EQ(box->m_TfRewards->childCount(), 0);
    box->ButtonCollectClick();
    RunFrames(1);
    int collects = 0;
    // Counted by id, since other actions may have been sent in the same test.
    for (const auto& sent : SentActions()) collects += sent.id == DataSender::TOWER_2_COLLECT_DAILY_REWARDS;
    EXPECT_EQ(collects, 1);
    bool called = false;
    // Set before the reply is delivered, as the callback is run while the reply is handled.
    box->m_CollectedRewardSuccessCb = [&called] { called = true; };
    Deliver(DataSender::TOWER_2_COLLECT_DAILY_REWARDS,
            NetworkController::Selialize(nettest::Longs({1, 600, 100})));
    EXPECT_TRUE(called);
}

TEST_F(TowerDecorTest, TheBossPopupShowsTheStarsReachedOnItsSlider) {
    PopupTowerBoss::RegisterTemplate();
    struct Case {
        int stars;
        int shown;
        float slider;
    };
    // The slider follows fixed marks and not the share of stars: two stars stand at 0.6, not at 2
    // / 3. Five stars are capped at the three there are, with the slider at 1.
    for (const Case& c : {Case{0, 0, 0.f}, Case{2, 2, 0.6f}, Case{3, 3, 1.f}, Case{5, 3, 1.f}}) {
        auto info = std::make_shared<TowerBossInfo>();
        info->m_StarAchieved = c.stars;
        info->m_CountAttempt = 1;
        PopupTowerBoss* popup = PopupTowerBoss::ShowUp(info);
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        int shown = 0;
        // An empty entry in the star list counts as not shown instead of being followed.
        for (auto& star : popup->m_ListGoStar) shown += star && star->activeSelf();
        EXPECT_EQ(shown, c.shown) << c.stars;
        EXPECT_FLOAT_EQ(popup->m_SliderProgress->value(), c.slider) << c.stars;
        EXPECT_EQ(popup->m_TextAttempts->text(), "1/2");
        EXPECT_EQ(popup->m_TextHeroName->text(), "");
        EXPECT_TRUE(popup->m_GoButtonAttack->activeSelf());
        EXPECT_FALSE(popup->m_GoButtonAttackIa->activeSelf());
        engine::DestroyImmediate(popup->sceneObject());
    }
    // It asks for its help text; the reply's second text is the overview. Attack asks the boss rule.
    PopupTowerBoss* popup = PopupTowerBoss::ShowUp(std::make_shared<TowerBossInfo>());
    RunFrames(2);
    // The popups of the loop above asked too, so only the last action is read: it belongs to the
    // popup just opened.
    const auto asked = SentActions();
    ASSERT_FALSE(asked.empty());
    ASSERT_TRUE(asked.back().payload);
    EXPECT_EQ(asked.back().payload->aString(), std::vector<std::string>{"help_tower_boss"});
    pbdson::CommonVector help;
    help.aString() = {"help_tower_boss", "Beat the boss"};
    Deliver(DataSender::REQUEST_HELP_TEXT, NetworkController::Selialize(help));
    EXPECT_EQ(popup->m_TextOverview->text(), "Beat the boss");
    popup->ButtonAttackClick();
    RunFrames(1);
    ASSERT_EQ(SentPayloads(DataSender::MODE_PLAY).size(), 1u);
    // The click asks for the rule through MODE_PLAY with the pair 25 and 0; no fight goes out at
    // this point.
    EXPECT_EQ(SentPayloads(DataSender::MODE_PLAY)[0].aLong(), (std::vector<int64_t>{25, 0}));
}

}  // namespace

namespace {

// Two images take part: the first keeps the old picture as a backing while the second fades in
// with the new one, so the screen is never bare in between.
TEST_F(TowerDecorTest, TheBackgroundFadesTheNewPictureInAndHidesTheOldOneASecondLater) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Background", canvas);
    auto* switcher = go->Add<BackgroundSwitcher>();
    switcher->m_ImageBgr1 = engine::SceneObject::CreateUi("ImageBgr1", go)->Add<engine::Image>();
    switcher->m_ImageBgr2 = engine::SceneObject::CreateUi("ImageBgr2", go)->Add<engine::Image>();
    switcher->SetBackground("Images/Background/bgr_tower_new");
    EXPECT_FALSE(switcher->m_ImageBgr1->sceneObject()->activeSelf());
    // Kept before the switch, because the switch makes the new picture the current one while the
    // first image must take over this one.
    const auto first = switcher->m_SpriteCurrent;
    switcher->SwitchBackground("Images/Background/bgr_tree_2");
    EXPECT_TRUE(switcher->m_ImageBgr1->sceneObject()->activeSelf());
    EXPECT_EQ(switcher->m_ImageBgr1->sprite(), first);
    EXPECT_FLOAT_EQ(switcher->m_ImageBgr2->color().a, 0);
    // The times add up from the switch: at 0.25 s the fade is under way, at 0.25 + 0.35 = 0.6 s it
    // is complete with the old picture still active, and at 1.1 s the old one is gone.
    RunFor(0.25f);
    EXPECT_GT(switcher->m_ImageBgr2->color().a, 0.2f);
    EXPECT_LT(switcher->m_ImageBgr2->color().a, 0.8f);
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(switcher->m_ImageBgr2->color().a, 1);
    EXPECT_TRUE(switcher->m_ImageBgr1->sceneObject()->activeSelf());
    RunFor(0.5f);
    EXPECT_FALSE(switcher->m_ImageBgr1->sceneObject()->activeSelf());
}

// The two trunks are the only children, so index 1 is the last one, and the last sibling is drawn
// on top.
TEST_F(TowerDecorTest, ASwitchedTrunkIsShownOnTopAndTheOtherHidden) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Trunks", canvas);
    auto* trunks = go->Add<BeanTrunkMng>();
    trunks->m_TrunkEasy = engine::SceneObject::CreateUi("TrunkEasy", go)->Add<BeanTrunk>();
    trunks->m_TrunkHard = engine::SceneObject::CreateUi("TrunkHard", go)->Add<BeanTrunk>();
    trunks->SwitchTrunkEasy();
    EXPECT_TRUE(trunks->m_TrunkEasy->sceneObject()->activeSelf());
    EXPECT_FALSE(trunks->m_TrunkHard->sceneObject()->activeSelf());
    // The easy trunk was created first, at index 0, so 1 means that the switch really moved it.
    EXPECT_EQ(trunks->m_TrunkEasy->sceneObject()->siblingIndex(), 1);
    trunks->SwitchTrunkHard();
    EXPECT_FALSE(trunks->m_TrunkEasy->sceneObject()->activeSelf());
    EXPECT_TRUE(trunks->m_TrunkHard->sceneObject()->activeSelf());
    EXPECT_EQ(trunks->m_TrunkHard->sceneObject()->siblingIndex(), 1);
    trunks->SetTrunkEasy();
    // The hard trunk had index 1 after the last switch, so SetTrunkEasy has to reorder the two as
    // well.
    EXPECT_EQ(trunks->m_TrunkEasy->sceneObject()->siblingIndex(), 1);
}

TEST_F(TowerDecorTest, TheFollowerClosesHalfTheGapEachFrameAndJumpsWhenAttached) {
    engine::SceneObject* master = engine::SceneObject::Create("Master");
    master->transform()->SetPosition({8, 4, 0});
    engine::SceneObject* go = engine::SceneObject::Create("Follower");
    go->transform()->SetPosition({0, 0, 3});
    auto* follower = go->Add<GoFolower>();
    // The target is the master's position plus the offset: (8 + 2, 4 + 0) = (10, 4). From (0, 0),
    // one frame covers half of it and lands on (5, 2). The follower's own z of 3 is kept, which
    // holds its depth.
    follower->SetGoMaster(master->transform(), {2, 0}, false);
    RunFrames(1);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 5);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 2);
    EXPECT_FLOAT_EQ(go->transform()->position().z, 3);
    // With following still on, the next frame would move x from 5 to 7.5; it has to stay at 5.
    follower->SetEnableFollowing(false);
    RunFrames(1);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 5);
    // Attaching places the follower inside the call, with no frame run: (8 - 1, 4 + 1) = (7, 5).
    // It works although following was switched off just before.
    follower->SetGoMaster(master->transform(), {-1, 1}, true);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 7);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 5);
}

}  // namespace
