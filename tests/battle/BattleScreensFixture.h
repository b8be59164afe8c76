/*
 * Prepares everything that battle screens look up by name, then gives tests the means to open,
 * close and observe them. The builder functions make heroes, statistics, players and results in
 * memory, so a screen can be fed without a server or a recorded battle. The fixture's setup
 * extends the feedback scene's: it registers assets and scenes first, and a test then loads a
 * scene or opens a popup and reads the active scene, the playing animation or the sounds heard. It
 * also resets the shared game and scene state that a previous test may have changed.
 */
#pragma once
// A UI scene for the battle's result and info screens: the feedback scene with a logged-in session and
// the scripted network (ServerFeedbackFixture), the item-cell, reveal and battle-screen templates, the
// skeletons the screens play, a sound player with the result sounds, the scenes the screens lead to,
// and builders of statistics and results.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/record/BattlePointDetail.h"
#include "battle/record/ListBattleData.h"
#include "battle/ui/BattleScreenTemplates.h"
#include "engine/AnimationState.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/testing/AudioLog.h"
#include "formation/PetModel.h"
#include "frame/FrameTestScene.h"
#include "frame/RevealFixture.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/SpineObject.h"
#include "startup/ClientSortingLayers.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

namespace battlescreens {

// Every animation a battle screen plays, 0.5 s each ("Fight" 1 s), in one skeleton.
inline constexpr const char* kSkeletonJson = R"({
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "hit", "duration": 0.5}, {"name": "loop", "duration": 0.5},
    {"name": "hit_win", "duration": 0.5}, {"name": "loop_win", "duration": 0.5},
    {"name": "hit_lose", "duration": 0.5}, {"name": "loop_lose", "duration": 0.5},
    {"name": "loop_win_only", "duration": 0.5}, {"name": "loop_lose_only", "duration": 0.5},
    {"name": "Fight", "duration": 1}, {"name": "Open", "duration": 0.5}, {"name": "Loop", "duration": 0.5}
  ]
})";

// Sets only the name; everything else keeps the model's defaults, so a test that depends on
// another field must set it itself.
inline std::shared_ptr<HeroModel> Hero(const std::string& name) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroName = name;
    return hero;
}

inline std::shared_ptr<HeroBattlePointDetail> HeroPoint(const std::string& name, int64_t damage, int64_t hurt,
                                                        int64_t heal) {
    return std::make_shared<HeroBattlePointDetail>(Hero(name), damage, hurt, heal);
}

// Only the id and the three totals vary; the pet's other constructor values are the same for each
// one.
inline std::shared_ptr<PetBattlePointDetail> PetPoint(int petId, int64_t damage, int64_t hurt, int64_t heal) {
    return std::make_shared<PetBattlePointDetail>(std::make_shared<PetModel>(petId, 2, 1, 0), damage, hurt,
                                                  heal);
}

// The constructor takes no power, so it is set afterwards. Id, level and the other numbers are
// fixed, which makes two players differ only in name, power and frame.
inline std::shared_ptr<BattlePlayerInfo> Player(const std::string& name, int64_t power, int frameId = 0) {
    auto p = std::make_shared<BattlePlayerInfo>(1, 5, 30, name, frameId);
    p->m_Power = power;
    return p;
}

// Goes through a record, because a result is constructed from one; fields not set here keep the
// record's defaults. Leaving out the bonus gives a result with a null bonus.
inline std::shared_ptr<BattleResultInfo> Result(ModePlay mode, BattleResultType type,
                                                std::shared_ptr<BonusModel> bonus = nullptr) {
    ListBattleData record;
    record.battleID = 987654;
    record.m_Mode = mode;
    record.m_ResultType = type;
    record.m_BonusModel = std::move(bonus);
    auto info = std::make_shared<BattleResultInfo>(record);
    return info;
}

}  // namespace battlescreens

// A derived fixture that overrides the setup has to call this one first, as its own registrations
// build on the session, templates and scenes made here.
class BattleScreensFixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ClientSortingLayers::Define();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        // One parsed skeleton serves all six paths. It holds the animations of every screen, so
        // each finds its own by name, and the short known durations keep waiting times
        // predictable.
        auto data = engine::SkeletonJson::Read(battlescreens::kSkeletonJson, "BattleScreens");
        for (const char* spine :
             {BattleScreenTemplates::kSpineResultBattle, BattleScreenTemplates::kSpineRecommend,
              BattleScreenTemplates::kSpineVs, BattleScreenTemplates::kSpineBadge,
              BattleScreenTemplates::kSpineGift, "Spine/SelectReward/Gift_open2"})
            engine::Resources::Register<engine::SkeletonData>(std::string(spine) + "_SkeletonData", data);
        BattleScreenTemplates::RegisterAll();
        // Registers test scenes under these names, so that a button leading to one of them really
        // changes the active scene and the test can check where it went.
        for (const char* scene : {"BattleScene", "Home2Scene", "CampaignScene", "ItemListScene",
                                  "HeroListNewScene", "SummonScrollScene", "BattleTest"})
            frametest::RegisterScene(scene);
        for (const char* clip : {"battle_win", "battle_lose", "sword_clang_2"})
            engine::Resources::Register<engine::AudioClip>(std::string("Sounds/_Sfx/") + clip,
                                                           std::make_shared<engine::AudioClip>(clip, 1.f));
        // Turned on explicitly because the setting lives in the shared context; with sound off,
        // the checks on played clips would depend on an earlier test.
        GameContext::GetIntance().m_SoundOn = true;
        auto* sound = engine::SceneObject::Create("SoundManager");
        auto* source = sound->Add<engine::AudioSource>();
        // The source is connected by hand, since the manager is built here in code with no prefab
        // to fill in the field.
        sound->Add<SoundManager>()->mAudioSource = source;
        // This name is static and survives a test; left over, it could send a closing screen back
        // to another test's scene.
        StaticData::m_SceneBackAfterBattle.clear();
        UseWords({{"MSG_CLICK_CONTINUE", "Tap to continue"},
                  {"ACTION_ACCEPT", "Accept"},
                  {"ACTION_NO", "No"},
                  {"LBL_TITLE_WORLD", "World"},
                  {"MSG_GUILD_REQUIRED_JOIN_CLAN", "Join a guild first"},
                  {"MSG_SHARE_BATTLE_2", "Battle shared"}});
    }

    // Loads the scene now; the canvas of the new scene is named "Canvas" as well.
    void Load(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        // Loading alone is not enough: the frames let the new scene's objects start before a test
        // searches for them.
        RunFrames(2);
    }
    // Every popup destroyed, and the frame that removes them run.
    void ClosePopups() {
        for (auto* p : engine::SceneObject::FindAll<BasePopup>()) engine::Destroy(p->sceneObject());
        RunFrames(1);
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // The animation on track 0 of the picture, "" when none or hidden.
    static std::string Playing(const SpineObject* spine) {
        // A hidden picture counts as not playing even if its track still holds an animation. Every
        // missing link on the way, from the picture to the track entry, also gives "" instead of a
        // crash, so a test can call this before the screen is ready.
        if (!spine || !spine->m_GoMesh || !spine->m_GoMesh->activeSelf()) return "";
        const engine::AnimationState* state =
            spine->m_SkeletonGraphic ? spine->m_SkeletonGraphic->state() : nullptr;
        const engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : "";
    }
    // Counts one-shot plays since the fixture was created, so a test can also show that a sound
    // was played once and not repeated.
    size_t Played(const char* clip) const { return audio.Count(engine::AudioEventKind::OneShot, clip); }

    // A member of the fixture, so it exists before the setup runs and starts empty for each test.
    engine::testing::AudioLog audio;
};
