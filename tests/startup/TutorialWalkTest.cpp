// The new player's tutorial walked through from its first step to its last as a player would: Next on
// every speech box and a tap on every key hole, across the home, campaign and battle scenes. The scenes
// here stand in for the real ones: each puts the key hole on a button named after the step and does
// what the real control does to the scene (go to the campaign, fight, go back).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/FrameTestScene.h"
#include "frame/utils/UtilsScene.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialManager.h"

namespace {

using engine::SceneObject;
using Steps = std::vector<std::string>;

Steps received;

// The scene a control of a step leads to.
const std::map<int, std::string> kControlLoads = {
    {TutorialAction::ACT_SCENE_HOME_TO_CAMP, "CampaignScene"},
    {TutorialAction::ACT_CAMP_FIGHT, "BattleScene"},
    {TutorialAction::ACT_RESUME_BATTLE, "CampaignScene"},
    {TutorialAction::ACT_BACK_SCENE, "Home2Scene"},
};

bool IsBaseStep(int id) {
    return id == TutorialAction::ACT_NONE || id == TutorialAction::ACT_NPC_SAY ||
           id == TutorialAction::ACT_NEXT_TUTORIAL || id == TutorialAction::ACT_LOAD_SCENE ||
           id == TutorialAction::ACT_RUN_TUT_IF_SCENE;
}

class WalkScene : public BaseScene {
public:
    void Start() override {
        BaseScene::Start();
        LoadCurrentTutorial();
    }
    void ReciveTutorial(std::shared_ptr<TutorialAction> step) override {
        const int id = step ? step->m_ActionID : -1;
        received.push_back(engine::SceneManager::GetActiveScene().name() + ":" + std::to_string(id));
        BaseScene::ReciveTutorial(step);
        if (!step || IsBaseStep(id)) return;
        HandTutorial::LoadHandWithAction(
            ControlFor(id), -120, 0.5f,
            [scene = engine::Ref<WalkScene>(this)] {
                if (scene) scene->DoneTutorialAction();
            },
            true);
    }

private:
    engine::Button* ControlFor(int id) {
        const std::string name = "Button" + std::to_string(id);
        SceneObject* canvas = SceneObject::Find("Canvas");
        if (SceneObject* found = canvas->FindChild(name)) return found->Get<engine::Button>();
        SceneObject* go = SceneObject::CreateUi(name, canvas);
        go->transform()->SetSizeDelta({160, 80});
        go->Add<engine::Image>();
        auto* button = go->Add<engine::Button>();
        if (auto it = kControlLoads.find(id); it != kControlLoads.end())
            button->onClick.AddListener([scene = it->second] { Utils::LoadScene(scene); });
        return button;
    }
};

class TutorialWalkTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        HandTutorial::RegisterTemplates();
        for (const char* name : {"Home2Scene", "CampaignScene", "BattleScene"})
            frametest::RegisterScene<WalkScene>(name);
        received.clear();
        TutorialManager::GetInstance().LoadTutorialData();
    }

    // Taps through the current tutorial; the taps made, or stops at a step nothing on screen answers.
    Steps Walk() {
        Steps taps;
        TutorialManager& manager = TutorialManager::GetInstance();
        for (int i = 0; i < 100 && !manager.IsTutorialCompleted(); ++i) {
            RunFor(0.5f);
            auto step = manager.GetCurrentTutorialAction();
            if (!step) break;
            const std::string next = "Canvas/PanelTutorial(Clone)/Box/ButtonNext";
            const std::string hole =
                "Canvas/Button" + std::to_string(step->m_ActionID) + "/PanelTutorialKeyHoleNew(Clone)";
            if (Find(next)) {
                EXPECT_TRUE(Click(next));
                taps.push_back("next");
            } else if (Find(hole)) {
                EXPECT_TRUE(Click(hole));
                taps.push_back(std::to_string(step->m_ActionID));
            } else {
                ADD_FAILURE() << "nothing on screen for step " << step->m_ActionID;
                break;
            }
        }
        RunFor(0.5f);
        return taps;
    }
};

TEST_F(TutorialWalkTest, TheNewPlayersTutorialRunsFromItsFirstStepToItsLast) {
    // The login starts it for a player at level 1 without a name; the home asks for it.
    TutorialManager::GetInstance().SetCurrentTutorial(TutorialManager::TUT_SET_NAME);
    Load("Home2Scene");

    const Steps taps = Walk();
    EXPECT_EQ(taps, (Steps{"next", "103", "next", "104", "next", "105", "next", "106", "106", "106", "107",
                           "8", "next", "108", "7", "next", "2"}));
    EXPECT_EQ(
        received,
        (Steps{"Home2Scene:1", "Home2Scene:103", "Home2Scene:3", "Home2Scene:1", "Home2Scene:104",
               // The next speech opens as the home leaves; the campaign shows it again.
               "Home2Scene:1", "CampaignScene:1", "CampaignScene:105", "CampaignScene:1", "CampaignScene:106",
               "CampaignScene:106", "CampaignScene:106", "CampaignScene:107",
               // Waits for the battle, which completes it at once.
               "CampaignScene:5", "BattleScene:5", "BattleScene:8", "BattleScene:1", "BattleScene:108",
               "BattleScene:7", "BattleScene:5", "CampaignScene:5", "CampaignScene:1", "CampaignScene:2",
               // The end: an empty step once, and the home finds nothing to do.
               "CampaignScene:0", "Home2Scene:0"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
    EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());
    // The stored lists are whole for the next player.
    EXPECT_EQ(TutorialManager::GetInstance().m_DicTutData.at(2).size(), 3u);
    EXPECT_EQ(TutorialManager::GetInstance().m_DicTutData.at(3).size(), 17u);
}

}  // namespace
