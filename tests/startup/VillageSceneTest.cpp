// The village: its buildings by tap, the way back home, and the event-raid tutorial's step on the mill.
#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "frame/FrameTestScene.h"
#include "frame/popups/Toast.h"
#include "home/HubEntries.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialManager.h"
#include "startup/VillageScene.h"

namespace {

// Templates, scene and tutorial lists are in place before a test enters, but no tutorial is
// started; a test that wants one sets it before Enter.
class VillageSceneTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        HandTutorial::RegisterTemplates();
        VillageScene::RegisterScene();
        TutorialManager::GetInstance().LoadTutorialData();
    }
    // The half second lets the scene start and put up a key hole if a tutorial step asks for one.
    void Enter() {
        Load("VillageScene");
        RunFor(0.5f);
    }
};

TEST_F(VillageSceneTest, TheMillOpensTheEventRaidAndTheOthersAreComing) {
    Enter();
    EXPECT_TRUE(Click("Canvas/BuildingMill"));
    engine::SceneObject* raid = Find("PopupEventRaid(Clone)");
    ASSERT_NE(raid, nullptr);
    // The popup is removed and a frame run, so the taps below start from the bare village.
    engine::Destroy(raid);
    RunFrames(1);
    for (const char* building :
         {"BuildingSchool", "BuildingTheLand", "BuildingLandWar", "BuildingMasterZubo"}) {
        // The four buildings show the same words, so the text alone could not tell a new toast
        // from the last one; the count has to rise by one for each tap.
        const int shown = Toast::ShownCount();
        EXPECT_TRUE(Click(std::string("Canvas/") + building));
        EXPECT_EQ(Toast::ShownCount(), shown + 1) << building;
        EXPECT_EQ(Toast::LastText(), HubEntries::ComingSoonText());
    }
}

TEST_F(VillageSceneTest, WithoutATutorialNothingPoints) {
    Enter();
    EXPECT_EQ(Find("Canvas/BuildingMill/PanelTutorialKeyHoleNew(Clone)"), nullptr);
    EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());
}

TEST_F(VillageSceneTest, TheEventRaidTutorialPointsAtTheMillAndMovesOnToTheHelper) {
    TutorialManager& manager = TutorialManager::GetInstance();
    // The list is a copy, so it can be cut freely: of 4, 413, 414, 1, 145 the first two go, which
    // leaves 414, the mill's step, in front and the speech 1 after it.
    manager.SetCurrentTutorial(TutorialManager::TUT_FEATURE_EVENT_RAID);
    // The home hub has done its part: it was the scene asked for, and its step 413 opened the village.
    manager.m_CurrentTutorial->erase(manager.m_CurrentTutorial->begin(),
                                     manager.m_CurrentTutorial->begin() + 2);
    Enter();
    const std::string hole = "Canvas/BuildingMill/PanelTutorialKeyHoleNew(Clone)";
    ASSERT_NE(Find(hole), nullptr);
    // While the key hole is up the mill's own button is off, so the tap has to go to the hole,
    // which then runs the mill's action as well as the step.
    EXPECT_FALSE(Find("Canvas/BuildingMill")->Get<engine::Button>()->interactable());

    EXPECT_TRUE(Click(hole));
    // The mill's own action and the next step, the helper's words.
    EXPECT_NE(Find("PopupEventRaid(Clone)"), nullptr);
    EXPECT_EQ(manager.GetCurrentTutorialAction()->m_ActionID, TutorialAction::ACT_NPC_SAY);
    EXPECT_NE(Find("PanelTutorial(Clone)"), nullptr);
    // The hole is looked for a frame after the tap, since a destroyed object may last until its
    // frame ends.
    RunFrames(1);
    EXPECT_EQ(Find(hole), nullptr);
}

TEST_F(VillageSceneTest, BackGoesHome) {
    Enter();
    EXPECT_TRUE(Click("Canvas/ButtonBack"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
}

}  // namespace
