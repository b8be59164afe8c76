// The sound manager heard through SDL's dummy audio device, with the built-in placeholder sounds: the hub's
// music, story music, volume, clips that are missing, every clip the client names decoding, and the
// settings' music switch.
#include <gtest/gtest.h>

#include <string>

#include "DummyAudio.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "engine/testing/AudioLog.h"
#include "frame/FrameTestScene.h"
#include "frame/SettingsFixture.h"
#include "frame/settings/PopupSettings.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "state/context/GameContext.h"

namespace {

using engine::AudioEventKind;
using engine::AudioMixer;
using engine::LogType;

class SoundManagerHeardTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_TRUE(device.Open());
        GameContext::GetIntance().m_SoundOn = true;
        GameContext::GetIntance().m_MusicOn = true;
        auto* go = engine::SceneObject::Create("SoundManager");
        auto* source = go->Add<engine::AudioSource>();
        sound = go->Add<SoundManager>();
        sound->mAudioSource = source;
    }

    size_t LinesWith(LogType type, std::string_view text) const {
        size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.type == type && line.text.find(text) != std::string::npos;
        return n;
    }

    soundtest::DummyAudio device;
    SoundManager* sound = nullptr;
    engine::testing::AudioLog audio;
};

TEST_F(SoundManagerHeardTest, TheHubStartsTheHomeMusicAndEffectsMixOverIt) {
    Load("Home2Scene");
    RunFrames(1);
    EXPECT_EQ(AudioMixer::musicClip(), "sdk_song");
    sound->PlaySound("_Sfx/click");
    sound->PlaySound("_Sfx/popup_1");
    EXPECT_EQ(AudioMixer::busyChannels(), 2);
    EXPECT_GE(AudioMixer::deviceChannelsPlaying(), 1);
    RunFor(3.0f);  // longer than the theme: it loops; the effects ended
    EXPECT_EQ(AudioMixer::musicClip(), "sdk_song");
    EXPECT_EQ(AudioMixer::busyChannels(), 0);
    EXPECT_EQ(LinesWith(LogType::Warning, "sound") + LinesWith(LogType::Warning, "AudioMixer"), 0u);
    EXPECT_EQ(LinesWith(LogType::Error, "sound"), 0u);
}

TEST_F(SoundManagerHeardTest, StoryMusicHasATrackOfItsOwnAndHomeMusicComesBackAtTheEnd) {
    sound->PlayBackgroundMusicHome();
    sound->PlayBackgroundMusicStory();
    EXPECT_EQ(AudioMixer::musicClip(), "theme_story");
    sound->EndStory();
    EXPECT_EQ(AudioMixer::musicClip(), "sdk_song");
}

TEST_F(SoundManagerHeardTest, VolumeReachesTheMusicAndTheEffectsAtOnce) {
    sound->PlayBackgroundMusicHome();
    sound->SetVolume(0.2f);
    EXPECT_NEAR(AudioMixer::musicVolume(), 0.2f, 1.f / 128);
    sound->PlaySound("_Sfx/window_open");
    EXPECT_NEAR(AudioMixer::channelVolume(0), 0.2f, 1.f / 128);
    sound->SetVolume(1);
    EXPECT_NEAR(AudioMixer::musicVolume(), 1.f, 1.f / 128);
    EXPECT_NEAR(AudioMixer::channelVolume(0), 1.f, 1.f / 128);
}

TEST_F(SoundManagerHeardTest, AMissingClipLogsOnceAndPlaysNothing) {
    for (int i = 0; i < 5; ++i) {
        sound->PlaySound("_Sfx/none");
        sound->PlaySoundHeroBattle("_Pack/Sounds/none");
    }
    EXPECT_EQ(LinesWith(LogType::Error, "--- Error loading sound : _Sfx/none"), 1u);
    EXPECT_EQ(LinesWith(LogType::Warning, "------- NULL sound _Sfx/none"), 1u);
    EXPECT_EQ(LinesWith(LogType::Error, "--- Error loading sound : _Pack/Sounds/none"), 1u);
    EXPECT_EQ(LinesWith(LogType::Warning, "------- NULL sound _Pack/Sounds/none"), 1u);
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot), 0u);
    EXPECT_EQ(AudioMixer::busyChannels(), 0);
    EXPECT_EQ(AudioMixer::deviceChannelsPlaying(), 0);
}

// Every clip path the client names has a built-in sound that decodes.
TEST_F(SoundManagerHeardTest, EveryNamedClipHasABuiltInSoundThatPlays) {
    const char* effects[] = {"_Sfx/battle_lose",
                             "_Sfx/battle_win",
                             "_Sfx/click",
                             "_Sfx/collect_coin_2",
                             "_Sfx/cup_cheer",
                             "_Sfx/flag_settle",
                             "_Sfx/gui_collect",
                             "_Sfx/hero_altar",
                             "_Sfx/hero_emerge",
                             "_Sfx/hero_emerge_2",
                             "_Sfx/hero_evolve",
                             "_Sfx/hero_level_up",
                             "_Sfx/hero_regress",
                             "_Sfx/hp_buff",
                             "_Sfx/item_equip",
                             "_Sfx/lucky_spin",
                             "_Sfx/metal_slide",
                             "_Sfx/open_box",
                             "_Sfx/player_level_up",
                             "_Sfx/popup_1",
                             "_Sfx/quick_equip",
                             "_Sfx/refresh",
                             "_Sfx/select",
                             "_Sfx/skill_switched",
                             "_Sfx/sword_clang_2",
                             "_Sfx/upgrade_big",
                             "_Sfx/window_bang",
                             "_Sfx/window_open",
                             "_Sfx/cross_true",
                             "_Sfx/cross_false",
                             "bladehit01"};
    const char* byPath[] = {"_Sfx/hero_evolve", "_Sfx/hero_level_up", "_Sfx/item_equip", "_Sfx/quick_equip",
                            "_Sfx/select"};
    const char* battle[] = {"_Pack/Sounds/1quat", "_Pack/Sounds/1chemm", "_Pack/Sounds/1bomb",
                            "_Pack/Sounds/1set"};
    for (const char* name : effects) {
        sound->PlaySound(name);
        RunFor(1.0f);  // the longest effect ends: one channel at a time
    }
    for (const char* path : byPath) {
        // A path of its own, not the entry PlaySound filled.
        engine::AudioSource* source = sound->mAudioSource.get();
        source->PlayOneShot(engine::Resources::TryLoad<engine::AudioClip>(path));
        RunFor(1.0f);
    }
    for (const char* path : battle) {
        sound->PlaySoundHeroBattle(path);
        RunFor(1.0f);
    }
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot),
              std::size(effects) + std::size(byPath) + std::size(battle));
    for (const char* music :
         {SoundManager::PATH_MUSIC_HOME, SoundManager::PATH_MUSIC_FIGHT, SoundManager::PATH_MUSIC_STORY}) {
        sound->LoadBackgroundMusic(music);
        sound->PlayBackgroundMusic();
        EXPECT_EQ(AudioMixer::musicClip(), std::string(music).substr(std::string(music).rfind('/') + 1));
    }
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

// The settings window's music switch, clicked.
class SettingsMusicHeardTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        ASSERT_TRUE(device.Open());
        SettingManager::SaveMusicSetting(true);
        GameContext::GetIntance().m_MusicOn = true;
        auto* go = engine::SceneObject::Create("SoundManager");
        auto* source = go->Add<engine::AudioSource>();
        go->Add<SoundManager>()->mAudioSource = source;
    }
    soundtest::DummyAudio device;
};

TEST_F(SettingsMusicHeardTest, TheMusicSwitchOffStopsTheMusicAndOnStartsItAgain) {
    SoundManager::GetInstance().PlayBackgroundMusicHome();
    ASSERT_EQ(AudioMixer::musicClip(), "sdk_song");
    PopupSettings::ShowUp();
    RunFor(0.5f);
    const std::string button = "Canvas/PopupSettings(Clone)/Content/Body/PanelInfo/ButtonMusic";
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(AudioMixer::musicClip(), "");
    RunFor(1.0f);
    EXPECT_EQ(AudioMixer::musicClip(), "");
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(AudioMixer::musicClip(), "sdk_song");
}

}  // namespace
