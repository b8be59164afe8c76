#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/AudioClip.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/AudioLog.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using Kind = AudioEventKind;

namespace {

class AudioTest : public engine::testing::EngineFixture {
protected:
    AudioSource* MakeSource(const char* name = "Sound") {
        return SceneObject::Create(name)->Add<AudioSource>();
    }
    static std::shared_ptr<AudioClip> Clip(const char* name, float length) {
        return std::make_shared<AudioClip>(name, length);
    }
    static int Frame() { return Time::frameCount(); }

    engine::testing::AudioLog audio;
};

void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutText(std::vector<uint8_t>& out, const char* four) { out.insert(out.end(), four, four + 4); }

// A mono 16-bit WAV of byteRate bytes per second holding dataBytes of samples, with an odd-sized chunk
// before "data" (chunks are padded to even sizes).
std::vector<uint8_t> Wav(uint32_t byteRate, uint32_t dataBytes) {
    std::vector<uint8_t> w;
    PutText(w, "RIFF");
    PutLe32(w, 0);  // readers must not trust it
    PutText(w, "WAVE");
    PutText(w, "fmt ");
    PutLe32(w, 16);
    for (uint8_t b : {1, 0, 1, 0}) w.push_back(b);  // PCM, one channel
    PutLe32(w, byteRate / 2);                       // sample rate
    PutLe32(w, byteRate);
    for (uint8_t b : {2, 0, 16, 0}) w.push_back(b);
    PutText(w, "LIST");
    PutLe32(w, 3);
    for (uint8_t b : {uint8_t('a'), uint8_t('b'), uint8_t('c'), uint8_t(0)}) w.push_back(b);  // 3 bytes + pad
    PutText(w, "data");
    PutLe32(w, dataBytes);
    w.resize(w.size() + dataBytes);
    return w;
}

void Write(const std::string& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

TEST_F(AudioTest, ANonLoopPlayEndsAfterTheClipsLength) {
    auto* source = MakeSource();
    source->SetClip(Clip("win", 0.5f));
    source->Play();
    int f0 = Frame();
    EXPECT_TRUE(source->isPlaying());
    RunFrames(16);
    EXPECT_EQ(source->time(), 0.25f);
    RunFrames(15);
    EXPECT_TRUE(source->isPlaying());
    RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    ASSERT_EQ(audio.Entries().size(), 2u);
    const auto& play = audio.Entries()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.frame, f0);
    EXPECT_EQ(play.source, "Sound");
    EXPECT_EQ(play.clip, "win");
    EXPECT_FALSE(play.loop);
    EXPECT_EQ(play.volume, 1);
    EXPECT_EQ(audio.Entries()[1].kind, Kind::End);
    EXPECT_EQ(audio.Entries()[1].frame, f0 + 32);
}

TEST_F(AudioTest, ALoopKeepsPlayingUntilStopped) {
    auto* source = MakeSource();
    source->SetClip(Clip("theme", 0.25f));
    source->SetLoop(true);
    source->Play();
    RunFrames(64 + 8);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.125f) << "wrapped";
    EXPECT_EQ(audio.Count(Kind::End), 0u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.Entries().back().kind, Kind::Stop);
    EXPECT_TRUE(audio.Entries().back().loop);
    source->Stop();
    EXPECT_EQ(audio.Count(Kind::Stop), 1u) << "stopping silence records nothing";
}

TEST_F(AudioTest, OneShotPlaysOverTheMusicWithoutTouchingIt) {
    auto* source = MakeSource();
    auto music = Clip("sdk_song", 10);
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    RunFrames(8);
    source->PlayOneShot(Clip("click", 0.0625f), 0.5f);
    EXPECT_EQ(source->clip(), music);
    EXPECT_EQ(source->time(), 8 / 64.f);
    auto shots = audio.Of(Kind::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "click");
    EXPECT_EQ(shots[0].volume, 0.5f);
    RunFrames(4);
    EXPECT_EQ(audio.Count(Kind::End, "click"), 1u);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 12 / 64.f) << "the music went on";

    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no clip"));
}

TEST_F(AudioTest, OneShotsAloneCountAsPlayingAndStopEndsThem) {
    auto* source = MakeSource();
    source->PlayOneShot(Clip("open_box", 1));
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    RunFrames(70);
    EXPECT_EQ(audio.Count(Kind::End), 0u);
}

TEST_F(AudioTest, MuteAndVolumeAreRecordedAsHeard) {
    auto* source = MakeSource();
    source->SetVolume(0.5f);
    source->SetClip(Clip("theme_fight1", 30));
    source->SetLoop(true);
    source->Play();
    source->SetVolume(0.2f);
    source->SetMute(true);
    source->SetVolume(0.3f);  // muted: heard stays 0
    source->SetMute(false);
    AudioListener::SetVolume(0.5f);
    source->SetVolume(7);
    EXPECT_EQ(source->volume(), 1) << "clamped";
    source->SetVolume(-1);
    EXPECT_EQ(source->volume(), 0);
    std::vector<float> heard;
    for (const auto& e : audio.Entries()) heard.push_back(e.volume);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.2f, 0, 0.3f, 0.15f, 0.5f, 0}));
    EXPECT_EQ(audio.Entries()[1].kind, Kind::Volume);
    EXPECT_EQ(AudioListener::volume(), 0.5f);
}

TEST_F(AudioTest, SoundRunsInRealTime) {
    auto* source = MakeSource();
    source->SetClip(Clip("hero_emerge", 0.25f));
    Time::SetTimeScale(0);
    source->Play();
    RunFrames(16);
    EXPECT_FALSE(source->isPlaying()) << "a paused game does not pause the sound";
}

TEST_F(AudioTest, AnInactiveSourceDoesNotPlayAndDeactivatingStopsIt) {
    auto* source = MakeSource();
    source->SetClip(Clip("popup_1", 2));
    source->sceneObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(LogType::Warning, "inactive"));
    source->sceneObject()->SetActive(true);
    source->Play();
    source->sceneObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.Entries().back().kind, Kind::Stop);
}

TEST_F(AudioTest, ChangingOrDroppingTheClipStopsWhatPlayed) {
    auto* source = MakeSource();
    source->SetClip(Clip("sdk_song", 5));
    source->Play();
    source->SetClip(nullptr);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "no clip: nothing is heard";
    ASSERT_EQ(audio.Entries().size(), 3u);
    EXPECT_EQ(audio.Entries()[1].kind, Kind::Stop);
    EXPECT_EQ(audio.Entries()[1].clip, "sdk_song");
    EXPECT_EQ(audio.Entries()[2].kind, Kind::Play);
    EXPECT_EQ(audio.Entries()[2].clip, "");
}

TEST_F(AudioTest, ClipsLoadFromWavHeadersAndJsonUnderTheFoldersAdded) {
    enginetest::TempFolder dir;
    std::filesystem::create_directories(dir.path() / "Sounds/_Sfx");
    Write(dir / "Sounds/_Sfx/click.wav", Wav(16000, 4000));
    std::ofstream(dir / "Sounds/theme_fight1.json") << R"({"length": 93.5})";
    std::ofstream(dir / "Sounds/broken.json") << R"({"length": "long"})";
    Write(dir / "Sounds/notwav.wav", {'R', 'I', 'F', 'F', 0, 0});
    AudioClip::AddFolder(dir.path().string());

    auto click = Resources::Load<AudioClip>("Sounds/_Sfx/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "click");
    EXPECT_EQ(click->length(), 0.25f);
    auto theme = Resources::Load<AudioClip>("Sounds/theme_fight1");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->length(), 93.5f);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/broken"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/notwav"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no length"));
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/missing"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>(""), nullptr);
}

TEST_F(AudioTest, ACopiedSourceKeepsItsSettingsAndStartsSilent) {
    auto* source = MakeSource();
    source->SetClip(Clip("sdk_song", 5));
    source->SetLoop(true);
    source->SetVolume(0.4f);
    source->Play();
    auto* copy = Instantiate(*source->sceneObject())->Get<AudioSource>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->clip(), source->clip());
    EXPECT_TRUE(copy->loop());
    EXPECT_EQ(copy->volume(), 0.4f);
    EXPECT_FALSE(copy->isPlaying());
}
