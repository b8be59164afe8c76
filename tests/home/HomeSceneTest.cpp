// The town home: the scroll position kept across visits (-9999 marks a town never scrolled), the red
// dots asked again on resume, tutorial 36 leaving the town usable and other tutorials locking it, and
// the guild status reply.
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/panels/PanelCheckinEvent.h"
#include "home/BonusOnlineController.h"
#include "home/HomeScene.h"
#include "home/PanelHomeMenu.h"
#include "home/ParallaxLayerMng.h"
#include "requests/DataSender.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusOnlineObject.h"
#include "state/context/GameContext.h"

namespace {

using hometest::Row;
using hometest::VectorBytes;

// Each test starts with the town scene registered and its remembered scroll position reset. Tests
// of this class go through Enter() and then read the scene or find its objects by path.
class HomeSceneTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        HomeScene::RegisterScene();
        // This position is static and outlives a scene load, which is how the town remembers it.
        // Without the reset, the -420 left by one test would be the starting position of the next.
        HomeScene::LastPositionMainLayer = {HomeScene::kNeverScrolled, 0};
    }
    // Runs two frames after the load before it reads the static Instance, so the scene has started
    // when a caller gets it. The pointer is for that load: a test that enters again takes the new
    // one.
    HomeScene* Enter() {
        engine::SceneManager::LoadScene(HomeScene::kSceneName);
        RunFrames(2);
        return HomeScene::Instance.get();
    }
    // A path that finds nothing reads as not usable, so a false result does not tell a locked
    // button from an absent one. An object that is found must carry a Button.
    bool Usable(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o && o->Get<engine::Button>()->interactable();
    }
};

TEST_F(HomeSceneTest, AFirstVisitStartsAtTheInitialPositionAndTheNextWhereThePlayerLeft) {
    HomeScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->m_ParalaxLayerMng->GetLayerMainPosition().x, 0);
    scene->m_ParalaxLayerMng->SetLayerMainPosition({-420, 0});
    RunFor(0.4f);
    // The position is not remembered at once: 0.4 seconds after the move the marker is still
    // there, and by 0.6 seconds -420 has been stored.
    EXPECT_FLOAT_EQ(HomeScene::LastPositionMainLayer.x, HomeScene::kNeverScrolled);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(HomeScene::LastPositionMainLayer.x, -420);
    // The second load has only the static position to go by, so starting at -420 shows that it was
    // read back.
    scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->m_ParalaxLayerMng->GetLayerMainPosition().x, -420);
}

TEST_F(HomeSceneTest, ResumeAsksForTheRedDotsAndPauseDoesNothing) {
    ASSERT_NE(Enter(), nullptr);
    // Counted after entering, so requests sent on the way in do not matter and the checks look
    // only at what pausing and resuming add.
    const int before = CountSent(DataSender::NOTIFY_GAME);
    Pause();
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::NOTIFY_GAME), before);
    Resume();
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::NOTIFY_GAME), before + 1);
}

TEST_F(HomeSceneTest, Tutorial36LeavesTheTownUsableOthersLockAllButTheirBuilding) {
    HomeScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    const std::string town = "Canvas/Town/LayerMain/";
    scene->SetUpUIForTutorial(36);
    EXPECT_TRUE(Usable(town + "BuildingCampaign"));
    EXPECT_TRUE(Usable("Canvas/Header/ButtonVip"));
    struct Case {
        int tutorial;
        const char* usable;  // the one building left usable, or ""
    } cases[] = {{2, "BuildingSummon"},
                 {13, "BuildingCampaign"},
                 {5555, "BuildingCampaign"},
                 {18000, "BuildingAltar"},
                 {99, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        // The town is loaded again for each case, so the locks set by one tutorial cannot pass for
        // those of the next.
        scene = Enter();
        scene->SetUpUIForTutorial(c.tutorial);
        // Exactly the named building may be usable: for tutorial 13 the campaign building must be
        // and the other three must not. Turning the name into a std::string makes the comparison
        // one of text and not of pointers.
        for (const char* building : {"BuildingCampaign", "BuildingSummon", "BuildingAltar", "BuildingTower"})
            EXPECT_EQ(Usable(town + building), std::string(building) == c.usable) << building;
        EXPECT_FALSE(Usable("Canvas/Header/ButtonVip"));
        EXPECT_FALSE(Usable("Canvas/Header/ButtonBuyGold"));
    }
}

TEST_F(HomeSceneTest, GuildStatusStoresTheGuildEvenWithoutOne) {
    ASSERT_NE(Enter(), nullptr);
    // The first number of the reply is the guild id and the first text its name. An id of 0 with
    // no name is a valid answer and is stored like any other.
    Deliver(DataSender::GUILD_STATUS, VectorBytes(Row{{0, 3}, {""}}));
    const GameContext& c = GameContext::GetIntance();
    EXPECT_EQ(c.m_GuildId, 0);
    EXPECT_EQ(c.m_GuildName, "");
    // A later reply replaces both values. The reference taken above sees them without being
    // fetched again.
    Deliver(DataSender::GUILD_STATUS, VectorBytes(Row{{77, 3}, {"Wolves"}}));
    EXPECT_EQ(c.m_GuildId, 77);
    EXPECT_EQ(c.m_GuildName, "Wolves");
}

}  // namespace

namespace {

// Adds the templates of the online bonus and the home menu, so that their widgets are there to be
// looked at. They are registered before a test enters the town.
class HomeSceneLookTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        BonusOnlineController::RegisterTemplate();
        PanelHomeMenu::RegisterTemplate();
    }
    // Two boxes lie apart when one ends before the other begins on either axis; corner 0 is the
    // low corner and corner 2 the high one. Touching edges count as apart: a box from 0 to 100 and
    // one from 100 to 200 pass. This holds for unrotated boxes. An object that is not found gives
    // false, so a wrong path fails the test.
    bool Apart(const std::string& a, const std::string& b) {
        engine::SceneObject* p = Find(a);
        engine::SceneObject* q = Find(b);
        if (!p || !q) return false;
        const auto pc = p->transform()->WorldCorners();
        const auto qc = q->transform()->WorldCorners();
        return pc[2].x <= qc[0].x || qc[2].x <= pc[0].x || pc[2].y <= qc[0].y || qc[2].y <= pc[0].y;
    }
};

TEST_F(HomeSceneLookTest, ThePendingOnlineBonusShowsItsWidgetFilled) {
    HomeScene* scene = Enter();
    ASSERT_TRUE(scene && scene->bonusOnline);
    EXPECT_FALSE(scene->bonusOnline->sceneObject()->activeSelf()) << "no bonus pending";

    // The bonus is put in the game context before the town is entered again, because the widget is
    // expected to be shown by the new visit.
    GameContext::GetIntance().bonusOnline =
        std::make_shared<BonusOnlineObject>(TimeStruct(90), std::vector<int64_t>{1, 500});
    scene = Enter();
    ASSERT_TRUE(scene && scene->bonusOnline);
    EXPECT_TRUE(scene->bonusOnline->sceneObject()->activeInHierarchy());
    RunFrames(2);
    EXPECT_FALSE(scene->bonusOnline->m_TxtTimeCountdown->text().empty());
}

TEST_F(HomeSceneLookTest, BuildingsAndButtonsLieApart) {
    Enter();
    RunFrames(2);
    const std::pair<const char*, const char*> pairs[] = {
        {"Canvas/Town/LayerMain/BuildingCampaign", "Canvas/Town/LayerMain/BuildingAltar"},
        {"Canvas/PanelHomeLeft/ButtonGift", "Canvas/PanelHomeBottom/GroupButton/ButtonCampaign"},
        {"Canvas/Header/ButtonBuyGold", "Canvas/PanelHomeTopRight/GroupEventSpecial/ButtonEvent"},
    };
    for (const auto& [a, b] : pairs) EXPECT_TRUE(Apart(a, b)) << a << " covers " << b;
}

}  // namespace

namespace {

TEST_F(HomeSceneTest, BothCheckinButtonsOfTheTownOpenTheCheckinPopup) {
    EventPanelTemplates::RegisterAll();
    for (const char* button : {"Canvas/Header/ButtonCheckIn", "Canvas/PanelHomeLeft/ButtonGift"}) {
        SCOPED_TRACE(button);
        // Entering again also clears away the popup of the first button; otherwise the second pass
        // would count two.
        Enter();
        ASSERT_TRUE(Click(button));
        RunFrames(1);
        EXPECT_EQ(engine::SceneObject::FindAll<PanelCheckinEvent>().size(), 1u);
    }
}

}  // namespace
