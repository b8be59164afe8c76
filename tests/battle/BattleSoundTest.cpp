// Battle sound heard through SDL's dummy audio device: the battle scene's music, a skill's sound once per
// hit, and the mixer's channel bound under many hits at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFieldSupport.h"
#include "BattleScreensFixture.h"
#include "battle/record/BattleData.h"
#include "battle/replay/BattleScene.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/SkillAoe.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/testing/AudioLog.h"
#include "engine/testing/EngineFixture.h"
#include "frame/sound/DummyAudio.h"
#include "frame/sound/SoundManager.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

namespace {

using engine::AudioEventKind;
using engine::AudioMixer;

// Given to the effect with its folders, but the audio log is searched by the last part, "1bomb".
constexpr const char* kHitSound = "_Pack/Sounds/1bomb";

// Loads whole scenes, so it needs the screens fixture as well as an open audio device.
class BattleSceneMusicTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so no music check is made
        // without a device.
        ASSERT_TRUE(device.Open());
        BattleScene::RegisterScene();
        // This flag and the music switch are shared state that outlives a test, so both are set
        // here and not taken as found.
        Constants::DEBUG_BATTLE = false;
        GameContext::GetIntance().m_MusicOn = true;
    }
    soundtest::DummyAudio device;
};

TEST_F(BattleSceneMusicTest, TheBattleSceneStartsTheFightMusicAndTheHubTheHomeMusic) {
    // The hub comes first, so the later check sees the music change from one clip to another and
    // not merely start.
    Load("Home2Scene");
    EXPECT_EQ(AudioMixer::musicClip(), "sdk_song");

    auto record = std::make_shared<ListBattleData>();
    record->m_Mode = ModePlay::MODE_CAMPAIGN;
    record->m_LstBattleData.push_back(std::make_shared<BattleData>());
    // The scene takes its battle from this static record, so it must be in place before Load. One
    // empty battle is enough for the music.
    StaticData::m_ListBattleData = record;
    Load(BattleScene::kSceneName);
    EXPECT_EQ(AudioMixer::musicClip(), "theme_fight1");
    // Compares the manager's own idea of the music too, since it could drift apart from the clip
    // in the mixer.
    EXPECT_EQ(SoundManager::GetInstance().m_BackgroundType, BackgroundMusicType::MusicFight);
}

// Sets up a bare arena and a sound manager without loading any scene; the tests cast skills
// directly and count what was played.
class BattleHitSoundTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(device.Open());
        field.Build();
        GameContext::GetIntance().m_SoundOn = true;
        auto* go = engine::SceneObject::Create("SoundManager");
        auto* source = go->Add<engine::AudioSource>();
        // The source is assigned by hand because no scene is loaded that would link it to the
        // manager.
        go->Add<SoundManager>()->mAudioSource = source;
    }

    // An area skill whose impact sounds on every unit it hits.
    std::shared_ptr<SkillAoe> Skill() const {
        auto skill = std::make_shared<SkillAoe>("Aoe", 0, false, false);
        // The skill draws its battle objects from this pool, so it is set before the skill is
        // handed out.
        skill->m_PoolBattleObject = engine::Ref<KvPool>(field.pool);
        auto impact = std::make_shared<EffectInfo>(0.f, kHitSound);
        skill->AddImpactEffect(impact);
        return skill;
    }
    // The right team's units on slots 0..n-1, each hit for 1 HP.
    std::vector<BattleHero*> Targets(int n, std::vector<HeroBattleEffect>& hits) {
        std::vector<BattleHero*> targets;
        // Both lists grow in step, one hit for each unit. Entries are appended to hits without
        // clearing it, so callers pass an empty vector.
        for (int slot = 0; slot < n; ++slot) {
            targets.push_back(field.AddHero(2, slot, {3, static_cast<float>(slot)}));
            hits.push_back(battlefield::Hp(2, slot, 999, -1));
        }
        return targets;
    }

    soundtest::DummyAudio device;
    battlefield::Field field;
    // As a member it exists before SetUp runs and through the whole test, so it can record from
    // the first sound on.
    engine::testing::AudioLog audio;
};

TEST_F(BattleHitSoundTest, ASkillsSoundPlaysOncePerHit) {
    BattleHero* attacker = field.AddHero(1, 0, {-3, 0});
    std::vector<HeroBattleEffect> hits;
    std::vector<BattleHero*> targets = Targets(3, hits);
    // One cast, one effect list, three units in it: three one-shots are expected, not one for the
    // cast.
    Skill()->PerformSkill(attacker, targets, field.All(), battlefield::Chain({hits}), 0);
    RunFor(1.0f);
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "1bomb"), 3u);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "sound"));
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "sound"));
}

TEST_F(BattleHitSoundTest, ManySimultaneousHitsNeverTakeMoreThanTheMixersChannels) {
    std::vector<HeroBattleEffect> hits;
    std::vector<BattleHero*> targets = Targets(6, hits);
    constexpr int kCasters = 5;  // 30 hits in one frame
    // All five casts are made before the first frame runs, so 5 casters times 6 targets ask for 30
    // sounds together.
    for (int slot = 0; slot < kCasters; ++slot) {
        BattleHero* attacker = field.AddHero(1, slot, {-3, static_cast<float>(slot)});
        Skill()->PerformSkill(attacker, targets, field.All(), battlefield::Chain({hits}), 0);
    }
    int most = 0, mostOnDevice = 0;
    // The peak has to be sampled after each frame, since channels become free again when their
    // sounds end.
    for (int frame = 0; frame < 64; ++frame) {
        RunFrames(1);
        most = std::max(most, AudioMixer::busyChannels());
        mostOnDevice = std::max(mostOnDevice, AudioMixer::deviceChannelsPlaying());
    }
    // The mixer must fill up completely, which shows the limit was really reached; the device's
    // count is only held to an upper bound.
    EXPECT_EQ(most, AudioMixer::kChannels);
    EXPECT_LE(mostOnDevice, AudioMixer::kChannels);
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "1bomb"), static_cast<size_t>(AudioMixer::kChannels));
    // Sounds without a channel are dropped, not queued: 30 requests less those played. With 8
    // channels that would be 8 one-shots and 22 drops, so the test needs kChannels to be at most
    // 30.
    EXPECT_EQ(AudioMixer::effectsDropped(), 6u * kCasters - AudioMixer::kChannels);
}

}  // namespace
