#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/testing/AudioLog.h"
#include "frame/FrameTestScene.h"
#include "frame/sound/SoundManager.h"
#include "state/context/GameContext.h"

namespace {

using engine::AudioEventKind;
using Log = engine::testing::AudioLog;

class SoundManagerTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        for (const char* path : {"Sounds/sdk_song", "Sounds/theme_fight1", "Sounds/theme_story",
                                 "Sounds/_Sfx/click", "Sounds/_Sfx/popup_1"})
            Register(path, 2.0f);
        GameContext::GetIntance().m_SoundOn = true;
        GameContext::GetIntance().m_MusicOn = true;
    }

    static std::shared_ptr<engine::AudioClip> Register(const std::string& path, float length) {
        auto clip = std::make_shared<engine::AudioClip>(path.substr(path.rfind('/') + 1), length);
        engine::Resources::Register<engine::AudioClip>(path, clip);
        return clip;
    }

    // A sound player with its source, on an object of its own (kept across scenes).
    SoundManager* MakeManager(const std::string& name = "SoundManager") {
        auto* go = engine::SceneObject::Create(name);
        auto* source = go->Add<engine::AudioSource>();
        auto* manager = go->Add<SoundManager>();
        manager->mAudioSource = source;
        return manager;
    }

    std::string MusicClip(const SoundManager& m) const {
        return m.mAudioSource->clip() ? m.mAudioSource->clip()->name() : std::string();
    }

    Log audio;
};

// ---- effects

TEST_F(SoundManagerTest, EffectsPlayOnceOverTheMusic) {
    SoundManager* sound = MakeManager();
    sound->PlayBackgroundMusicHome();
    sound->PlaySound("_Sfx/click");
    RunFrames(1);
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "click"), 1u);
    EXPECT_EQ(audio.Count(AudioEventKind::Stop), 0u);
    EXPECT_TRUE(sound->mAudioSource->isPlaying());
    EXPECT_EQ(MusicClip(*sound), "sdk_song");
    EXPECT_TRUE(sound->mAudioSource->loop());
}

TEST_F(SoundManagerTest, WithEffectsOffPlaySoundIsSilentWhileTheMusicGoesOn) {
    SoundManager* sound = MakeManager();
    GameContext::GetIntance().m_SoundOn = false;
    sound->PlayBackgroundMusicHome();
    sound->PlaySound("_Sfx/click");
    sound->PlaySoundByPath("Sounds/_Sfx/click");
    sound->PlaySoundHeroBattle("Sounds/_Sfx/click");
    RunFrames(3);
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot), 0u);
    EXPECT_EQ(audio.Count(AudioEventKind::Play, "sdk_song"), 1u);
    EXPECT_TRUE(sound->mAudioSource->isPlaying());
}

TEST_F(SoundManagerTest, OneCacheKeyedByTheCallersStringServesEveryLoader) {
    SoundManager* sound = MakeManager();
    sound->PlaySound("_Sfx/popup_1");
    // No resource at "_Sfx/popup_1" itself: the entry PlaySound filled answers.
    sound->PlaySoundByPath("_Sfx/popup_1");
    sound->PlaySoundHeroBattle("_Sfx/popup_1");
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "popup_1"), 3u);
    EXPECT_EQ(sound->mHtbAudio.size(), 1u);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Error loading sound"));

    // A path filled by one loader is a different key from the name another gets.
    sound->PlaySoundByPath("Sounds/_Sfx/click");
    EXPECT_EQ(sound->mHtbAudio.count("Sounds/_Sfx/click"), 1u);
    EXPECT_EQ(sound->mHtbAudio.count("_Sfx/click"), 0u);
}

TEST_F(SoundManagerTest, AMissingEffectLogsBothLinesOnceAndIsLookedUpAgain) {
    SoundManager* sound = MakeManager();
    sound->PlaySound("_Sfx/none");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "--- Error loading sound : _Sfx/none"));
    EXPECT_TRUE(log.Contains("------- NULL sound _Sfx/none"));
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot), 0u);
    log.Clear();
    sound->PlaySound("_Sfx/none");
    EXPECT_TRUE(log.Lines().empty());

    Register("Sounds/_Sfx/none", 0.5f);
    sound->PlaySound("_Sfx/none");
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "none"), 1u);
}

TEST_F(SoundManagerTest, AnEmptyNamePlaysNothingAndLogsNothing) {
    SoundManager* sound = MakeManager();
    log.Clear();
    sound->PlaySound("");
    sound->PlaySoundHeroBattle("");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot), 0u);
}

// ---- home, login and story music

TEST_F(SoundManagerTest, OutsideTheLoginSceneASecondHomeRequestKeepsTheMusic) {
    SoundManager* sound = MakeManager();
    Load("Home2Scene");
    RunFrames(1);  // the scene base asks for home music when the scene starts
    sound->PlayBackgroundMusicHome();
    EXPECT_EQ(audio.Count(AudioEventKind::Play, "sdk_song"), 1u);
    EXPECT_EQ(sound->m_BackgroundType, BackgroundMusicType::MusicHome);
}

TEST_F(SoundManagerTest, InTheLoginSceneEveryHomeRequestRestartsTheLoginMusic) {
    SoundManager* sound = MakeManager();
    Load("LoginScene");
    RunFrames(1);
    sound->PlayBackgroundMusicHome();
    RunFrames(10);
    EXPECT_GT(sound->mAudioSource->time(), 0.f);
    sound->PlayBackgroundMusicHome();
    EXPECT_EQ(audio.Count(AudioEventKind::Play, "sdk_song"), 2u);
    EXPECT_EQ(sound->mAudioSource->time(), 0.f);
    EXPECT_EQ(sound->m_BackgroundType, BackgroundMusicType::MusicLogin);
}

TEST_F(SoundManagerTest, StoryMusicLocksHomeMusicUntilTheStoryEnds) {
    SoundManager* sound = MakeManager();
    sound->PlayBackgroundMusicHome();
    sound->PlayBackgroundMusicStory();
    EXPECT_EQ(sound->m_BackgroundType, BackgroundMusicType::MusicStory);
    EXPECT_EQ(MusicClip(*sound), "theme_story");  // the story's own track replaces the home music
    EXPECT_TRUE(sound->mAudioSource->isPlaying());
    EXPECT_TRUE(log.Contains("------- Play bgr music story True"));

    sound->StopBackgroundMusic();
    sound->PlayBackgroundMusicHome();
    EXPECT_FALSE(sound->mAudioSource->isPlaying());
    EXPECT_EQ(audio.Count(AudioEventKind::Play, "sdk_song"), 1u);

    sound->EndStory();
    EXPECT_EQ(sound->m_BackgroundType, BackgroundMusicType::MusicHome);
    EXPECT_TRUE(sound->mAudioSource->isPlaying());
    EXPECT_EQ(audio.Count(AudioEventKind::Play, "sdk_song"), 2u);
}

TEST_F(SoundManagerTest, StoryMusicStopsLoggingWhereItStops) {
    SoundManager* sound = MakeManager();
    GameContext::GetIntance().m_MusicOn = false;
    sound->PlayBackgroundMusicStory();
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Play bgr music story False"));
    EXPECT_EQ(sound->m_BackgroundType, BackgroundMusicType::None);

    GameContext::GetIntance().m_MusicOn = true;
    sound->PlayBackgroundMusicStory();
    log.Clear();
    sound->PlayBackgroundMusicStory();  // already playing: three lines, no restart
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[1].text, "------- Play bgr music story SoundManager");
    EXPECT_EQ(log.Lines()[2].text, "------- Play bgr music story True");
}

TEST_F(SoundManagerTest, StoppedMusicPlaysAgainOnTheNextRequest) {
    SoundManager* sound = MakeManager();
    sound->PlayBackgroundMusicHome();
    sound->StopBackgroundMusic();
    EXPECT_FALSE(sound->mAudioSource->isPlaying());
    EXPECT_EQ(sound->m_BackgroundType, BackgroundMusicType::MusicHome);
    sound->PlayBackgroundMusicHome();
    EXPECT_TRUE(sound->mAudioSource->isPlaying());
}

TEST_F(SoundManagerTest, WithMusicOffNoMusicStarts) {
    SoundManager* sound = MakeManager();
    GameContext::GetIntance().m_MusicOn = false;
    sound->PlayBackgroundMusicHome();
    sound->PlayBackgroundMusicFight();
    sound->LoadBackgroundMusic("Sounds/sdk_song");
    sound->PlayBackgroundMusic();
    EXPECT_EQ(audio.Count(AudioEventKind::Play), 0u);
    EXPECT_EQ(sound->m_BackgroundType, BackgroundMusicType::None);
    EXPECT_EQ(MusicClip(*sound), "sdk_song");  // loaded, not played
}

// ---- fight music

TEST_F(SoundManagerTest, TheFightDrawPicksTheTrack) {
    struct Case {
        std::vector<double> draws;
        std::string track;
    };
    const Case cases[] = {{{34}, "fight1"},    {{99}, "fight1"},     {{33, 68}, "fight2"},
                          {{0, 99}, "fight2"}, {{33, 67}, "fight3"}, {{0, 0}, "fight3"}};
    SoundManager* sound = MakeManager();
    sound->m_AudioClipFight1 = std::make_shared<engine::AudioClip>("fight1", 60.f);
    sound->m_AudioClipFight2 = std::make_shared<engine::AudioClip>("fight2", 60.f);
    sound->m_AudioClipFight3 = std::make_shared<engine::AudioClip>("fight3", 60.f);
    for (const Case& c : cases) {
        sound->StopBackgroundMusic();
        engine::Random::Script(c.draws);
        sound->PlayBackgroundMusicFight();
        EXPECT_EQ(MusicClip(*sound), c.track) << c.draws[0];
        EXPECT_EQ(sound->m_BackgroundType, BackgroundMusicType::MusicFight);
        EXPECT_TRUE(sound->mAudioSource->isPlaying());
        EXPECT_TRUE(sound->mAudioSource->loop());
    }
}

TEST_F(SoundManagerTest, AFightRequestDuringFightMusicKeepsTheTrackAndAfterAStopDrawsAgain) {
    SoundManager* sound = MakeManager();
    sound->m_AudioClipFight3 = std::make_shared<engine::AudioClip>("fight3", 60.f);
    engine::Random::Script({10, 10, 90});
    sound->PlayBackgroundMusicFight();
    sound->PlayBackgroundMusicFight();  // no draw
    EXPECT_EQ(MusicClip(*sound), "fight3");
    EXPECT_EQ(audio.Count(AudioEventKind::Play), 1u);

    sound->StopBackgroundMusic();
    sound->PlayBackgroundMusicFight();
    // An unset track is loaded from the one fight resource.
    EXPECT_EQ(MusicClip(*sound), "theme_fight1");
    EXPECT_EQ(audio.Count(AudioEventKind::Play), 2u);
}

TEST_F(SoundManagerTest, OverManyFightsTheTracksComeAboutTwoThirdsOneNinthAndOneQuarter) {
    SoundManager* sound = MakeManager();
    sound->m_AudioClipFight1 = std::make_shared<engine::AudioClip>("fight1", 60.f);
    sound->m_AudioClipFight2 = std::make_shared<engine::AudioClip>("fight2", 60.f);
    sound->m_AudioClipFight3 = std::make_shared<engine::AudioClip>("fight3", 60.f);
    engine::Random::Seed(20240101);
    constexpr int kFights = 5000;
    int counts[3] = {};
    for (int i = 0; i < kFights; ++i) {
        sound->StopBackgroundMusic();
        sound->PlayBackgroundMusicFight();
        ++counts[MusicClip(*sound).back() - '1'];
    }
    EXPECT_NEAR(counts[0] / double(kFights), 0.66, 0.025);
    EXPECT_NEAR(counts[1] / double(kFights), 0.1088, 0.02);
    EXPECT_NEAR(counts[2] / double(kFights), 0.2312, 0.025);
}

// ---- instances

TEST_F(SoundManagerTest, TheFirstPlayerIsTheInstanceALaterOneDestroysItselfAndBothOutliveTheScene) {
    SoundManager* first = MakeManager("SoundManager");
    SoundManager* second = MakeManager("SoundManager2");
    EXPECT_EQ(&SoundManager::GetInstance(), first);
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::Find("SoundManager2"), nullptr);
    (void)second;
    Load("Home2Scene");
    EXPECT_EQ(&SoundManager::GetInstance(), first);
    EXPECT_TRUE(first->sceneObject()->isPersistent());
}

TEST_F(SoundManagerTest, TheClientsHolderIsTheInstanceWithItsSourceAcrossScenes) {
    SoundManager* holder = SoundManager::CreateHolder();
    EXPECT_EQ(&SoundManager::GetInstance(), holder);
    ASSERT_TRUE(holder->mAudioSource);
    EXPECT_EQ(holder->mAudioSource->sceneObject(), holder->sceneObject());
    Load("Home2Scene");
    RunFrames(1);
    EXPECT_EQ(&SoundManager::GetInstance(), holder);
    EXPECT_EQ(audio.Count(AudioEventKind::Play, "sdk_song"), 1u);  // the scene base asked for it
}

TEST_F(SoundManagerTest, WithoutAPlayerTheBareInstanceDoesNothing) {
    SoundManager& bare = SoundManager::GetInstance();
    EXPECT_FALSE(bare.mAudioSource);
    bare.PlaySound("_Sfx/click");
    bare.PlayBackgroundMusicHome();
    bare.PlayBackgroundMusicFight();
    bare.SetVolume(0.2f);
    EXPECT_EQ(bare.GetVolume(), 1.0f);
    EXPECT_TRUE(audio.Entries().empty());
    EXPECT_EQ(bare.m_BackgroundType, BackgroundMusicType::None);
}

TEST_F(SoundManagerTest, VolumeIsTheSourcesShared) {
    SoundManager* sound = MakeManager();
    sound->SetVolume(0.2f);
    EXPECT_FLOAT_EQ(sound->GetVolume(), 0.2f);
    EXPECT_FLOAT_EQ(sound->mAudioSource->volume(), 0.2f);
    sound->SetVolume(3);
    EXPECT_FLOAT_EQ(sound->GetVolume(), 1.0f);
}

}  // namespace
