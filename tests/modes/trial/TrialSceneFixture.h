/*
 * Builds a fresh client around the trial scene for each test and plays the server's part. SetUp
 * registers the templates and scenes, which must exist before a scene is loaded, and fills the
 * static data. A test then calls EnterWith, which loads the scene, answers its opening check and
 * delivers a status; further replies go through Deliver. The static data lives in singletons that
 * outlast a test, so it is cleared both before and after each one.
 */
#pragma once
// The trial scene against scripted replies: its templates and those of the popups it opens, static
// heroes, and helpers to enter the scene and hand it a status.
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "events/EventUtils.h"
#include "formation/FormationTemplates.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/RevealTemplates.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "modes/trial/BraveTrialScene.h"
#include "modes/trial/BraveTrialSceneNew.h"
#include "modes/trial/TrialFixtures.h"
#include "startup/HandTutorial.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"

class TrialSceneFixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        // Must come before InstallHeroes, which appends to the lists of DbManager; on an instance
        // left from an earlier test the heroes and items would be there twice.
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        HandTutorial::RegisterTemplates();
        HeroPickerTemplates::RegisterAll();
        PopupBuyItem::RegisterTemplate();
        BraveTrialSceneNew::RegisterScene();
        BraveTrialScene::RegisterScene();
        for (const char* name : {"WorldScene", "BattleScene"}) frametest::RegisterScene(name);
        // The texts that labels and toasts are checked against, such as Healed in front of a
        // hero's name.
        UseWords({{"LBL_OPEN_AFTER", "Opens in"},
                  {"LBL_CLOSE_AFTER", "Closes in"},
                  {"LBL_STAGE", "Stage"},
                  {"MSG_BRAVE_TRIAL_SCENE_CHECK_OPEN_ALSTAR_OF_TRIAL", "Altar locked"},
                  {"MISC_2_MSG_REVIVE_SUCCESS", "Revived"},
                  {"MISC_2_HEALING_SUCCESS", "Healed"},
                  {"LBL_BRAVE_TRIAL_TITLE_RAGE", "Rage"},
                  {"LBL_BRAVE_TRIAL_TITLE_ROCK", "Rock"},
                  {"LBL_BRAVE_TRIAL_TITLE_STORM", "Storm"},
                  {"MSG_BRAVE_TRIAL_SCENE_INFO_RAGE_1", "Rage one"},
                  {"LBL_BRAVE_TRIAL_CHEST_LEVEL", "Chest level"},
                  {"MISC_2_LBL_BUY_TURN", "Left:"}});
        StaticData::m_LastCampaignLevelId = 100;
        trialtest::InstallHeroes();
    }
    void TearDown() override {
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        ServerFeedbackFixture::TearDown();
    }

    template <class Scene>
    Scene* EnterScene(const char* name) {
        engine::SceneManager::LoadScene(name);
        // Gives the load some frames to finish before the search; the callers treat a null result
        // as a scene that did not come up.
        RunFrames(3);
        return engine::SceneObject::FindFirst<Scene>();
    }
    BraveTrialSceneNew* Enter() { return EnterScene<BraveTrialSceneNew>(BraveTrialSceneNew::kSceneName); }
    // The scene opened and given the status.
    BraveTrialSceneNew* EnterWith(const pbdson::PbBraveTrial& status) {
        BraveTrialSceneNew* scene = Enter();
        if (!scene) return nullptr;
        // The opening check is answered first and the status second, so callers get a scene whose
        // badges, heroes and market are filled.
        Deliver(DataSender::BRAVE_NEW_CHECK_OPENING, trialtest::Bytes(trialtest::Longs({2, 3600})));
        Deliver(DataSender::BRAVE_NEW_STATUS, trialtest::Bytes(status));
        return scene;
    }
    int Count(int id) const {
        int n = 0;
        // The comparison adds 1 or 0 for each sent action, so requests with other ids do not
        // count.
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
};
