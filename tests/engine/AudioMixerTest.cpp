// The sources heard through SDL_mixer on SDL's dummy audio driver: channels, the music stream, volumes,
// pause and clips that do not decode.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioListener.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/testing/AudioLog.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/LogCapture.h"

using namespace engine;

namespace {

void PutLeBytes(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutChars(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

// A mono 8-bit WAV at 8000 Hz, seconds long, of a square wave; format 1 is PCM.
Bytes SquareWav(float seconds, uint16_t format = 1) {
    const uint32_t rate = 8000, samples = static_cast<uint32_t>(seconds * rate);
    Bytes w;
    PutChars(w, "RIFF");
    PutLeBytes(w, 36 + samples, 4);
    PutChars(w, "WAVEfmt ");
    PutLeBytes(w, 16, 4);
    PutLeBytes(w, format, 2);
    PutLeBytes(w, 1, 2);     // channels
    PutLeBytes(w, rate, 4);  // sample rate
    PutLeBytes(w, rate, 4);  // byte rate
    PutLeBytes(w, 1, 2);     // block align
    PutLeBytes(w, 8, 2);     // bits
    PutChars(w, "data");
    PutLeBytes(w, samples, 4);
    for (uint32_t i = 0; i < samples; ++i) w.push_back((i / 20) % 2 ? 200 : 56);
    return w;
}

// A PCM WAV of dataBytes zero bytes with the header's own figures, true or not.
Bytes HeaderWav(uint32_t sampleRate, uint16_t channels, uint16_t bits, uint32_t byteRate,
                uint32_t dataBytes) {
    Bytes w;
    PutChars(w, "RIFF");
    PutLeBytes(w, 36 + dataBytes, 4);
    PutChars(w, "WAVEfmt ");
    PutLeBytes(w, 16, 4);
    PutLeBytes(w, 1, 2);
    PutLeBytes(w, channels, 2);
    PutLeBytes(w, sampleRate, 4);
    PutLeBytes(w, byteRate, 4);
    PutLeBytes(w, channels * bits / 8u, 2);
    PutLeBytes(w, bits, 2);
    PutChars(w, "data");
    PutLeBytes(w, dataBytes, 4);
    w.resize(w.size() + dataBytes);
    return w;
}

std::shared_ptr<const AudioClip> MakeClip(const std::string& name, float seconds) {
    return AudioClip::FromBytes(name, SquareWav(seconds));
}

class AudioMixerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(AudioMixer::Open());
    }
    void TearDown() override {
        AudioMixer::Close();
        EngineFixture::TearDown();
    }

    AudioSource* MakeSource(const std::string& name) { return SceneObject::Create(name)->Add<AudioSource>(); }
    static AudioSource* Music(AudioSource* source, std::shared_ptr<const AudioClip> clip) {
        source->SetClip(std::move(clip));
        source->SetLoop(true);
        source->Play();
        return source;
    }

    engine::testing::AudioLog audio;
};

TEST_F(AudioMixerTest, EffectsBeyondTheChannelCountAreDroppedNotQueued) {
    auto hit = MakeClip("hit", 1.0f);
    std::vector<AudioSource*> heroes;
    for (int i = 0; i < 5; ++i) heroes.push_back(MakeSource("Hero" + std::to_string(i)));
    for (int n = 0; n < 40; ++n) heroes[static_cast<size_t>(n) % heroes.size()]->PlayOneShot(hit);

    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "hit"), static_cast<size_t>(AudioMixer::kChannels));
    EXPECT_EQ(AudioMixer::busyChannels(), AudioMixer::kChannels);
    EXPECT_EQ(AudioMixer::effectsDropped(), 40u - AudioMixer::kChannels);
    EXPECT_GT(AudioMixer::deviceChannelsPlaying(), 0);
    EXPECT_LE(AudioMixer::deviceChannelsPlaying(), AudioMixer::kChannels);

    // Ended effects give their channels back.
    RunFor(1.1f);
    EXPECT_EQ(AudioMixer::busyChannels(), 0);
    heroes[0]->PlayOneShot(hit);
    EXPECT_EQ(AudioMixer::busyChannels(), 1);
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "hit"), AudioMixer::kChannels + 1u);
}

TEST_F(AudioMixerTest, StopAndDestroyGiveTheChannelsBack) {
    auto hit = MakeClip("hit", 5.0f);
    AudioSource* a = MakeSource("A");
    AudioSource* b = MakeSource("B");
    for (int n = 0; n < 3; ++n) a->PlayOneShot(hit);
    b->PlayOneShot(hit);
    EXPECT_EQ(AudioMixer::busyChannels(), 4);
    a->Stop();
    EXPECT_EQ(AudioMixer::busyChannels(), 1);
    Destroy(b->sceneObject());
    RunFrames(1);
    EXPECT_EQ(AudioMixer::busyChannels(), 0);
    EXPECT_EQ(AudioMixer::deviceChannelsPlaying(), 0);
}

TEST_F(AudioMixerTest, ALoopingPlayStreamsAsTheMusicAndTheLatestTakesItOver) {
    AudioSource* hub = Music(MakeSource("Hub"), MakeClip("home", 2.0f));
    EXPECT_EQ(AudioMixer::musicClip(), "home");
    EXPECT_EQ(AudioMixer::busyChannels(), 0);  // the stream takes no effect channel

    AudioSource* battle = Music(MakeSource("Battle"), MakeClip("fight", 2.0f));
    EXPECT_EQ(AudioMixer::musicClip(), "fight");
    RunFor(3.0f);  // longer than the clip: it loops
    EXPECT_EQ(AudioMixer::musicClip(), "fight");

    hub->Stop();  // no longer the stream's: nothing changes
    EXPECT_EQ(AudioMixer::musicClip(), "fight");
    battle->Stop();
    EXPECT_EQ(AudioMixer::musicClip(), "");
}

TEST_F(AudioMixerTest, VolumeListenerAndMuteReachTheDeviceAtOnce) {
    AudioSource* music = Music(MakeSource("Music"), MakeClip("home", 2.0f));
    music->PlayOneShot(MakeClip("click", 1.0f), 0.5f);
    constexpr float step = 1.f / 128;

    music->SetVolume(0.2f);
    EXPECT_NEAR(AudioMixer::musicVolume(), 0.2f, step);
    EXPECT_NEAR(AudioMixer::channelVolume(0), 0.1f, step);
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(AudioMixer::musicVolume(), 0.1f, step);
    EXPECT_NEAR(AudioMixer::channelVolume(0), 0.05f, step);
    music->SetMute(true);
    EXPECT_EQ(AudioMixer::musicVolume(), 0.f);
    EXPECT_EQ(AudioMixer::channelVolume(0), 0.f);
    music->SetMute(false);
    AudioListener::SetVolume(1);
    music->SetVolume(1);
    EXPECT_NEAR(AudioMixer::musicVolume(), 1.f, step);
}

TEST_F(AudioMixerTest, APausedApplicationHoldsTheMusicAndTheEffects) {
    Music(MakeSource("Music"), MakeClip("home", 2.0f));
    AudioSource* fx = MakeSource("Effects");
    fx->PlayOneShot(MakeClip("clang", 0.5f));
    Pause();
    RunFor(1.0f);
    EXPECT_TRUE(AudioMixer::musicPaused());
    EXPECT_TRUE(fx->isPlaying());  // its time stood still
    EXPECT_EQ(AudioMixer::busyChannels(), 1);

    Resume();
    RunFor(0.6f);
    EXPECT_FALSE(AudioMixer::musicPaused());
    EXPECT_EQ(AudioMixer::musicClip(), "home");
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(AudioMixer::busyChannels(), 0);
}

TEST_F(AudioMixerTest, AClipThatDoesNotDecodeLogsOnceAndPlaysNothing) {
    auto broken = AudioClip::FromBytes("broken", SquareWav(0.5f, /*format=*/99));
    ASSERT_TRUE(broken);  // its headers give a length
    AudioSource* fx = MakeSource("Effects");
    for (int n = 0; n < 3; ++n) fx->PlayOneShot(broken);
    Music(MakeSource("Music"), broken);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "cannot decode \"broken\""));
    EXPECT_EQ(AudioMixer::deviceChannelsPlaying(), 0);
    EXPECT_EQ(AudioMixer::musicClip(), "");
}

TEST_F(AudioMixerTest, ClipsKnownByTheirLengthAlonePlaySilently) {
    auto silent = std::make_shared<AudioClip>("silent", 1.0f);
    AudioSource* fx = MakeSource("Effects");
    fx->PlayOneShot(silent);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(AudioMixer::deviceChannelsPlaying(), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
}

// The one music source changing its clip (the sound manager's way from the hub's theme to the battle's)
// stops the old stream first: the new one fades in all the same. A paused application holds the fade
// where it starts, so what the device does is read before any of it has played.
TEST_F(AudioMixerTest, AClipThatReplacesTheMusicFadesInAlsoOnTheSameSource) {
    AudioSource* music = Music(MakeSource("Music"), MakeClip("home", 2.0f));
    EXPECT_FALSE(AudioMixer::musicFadingIn()) << "the first stream starts at once";
    Pause();
    RunFrames(1);

    Music(music, MakeClip("fight", 2.0f));
    EXPECT_EQ(AudioMixer::musicClip(), "fight");
    EXPECT_TRUE(AudioMixer::musicFadingIn()) << "a clip change on the same source";
    music->Play();
    EXPECT_TRUE(AudioMixer::musicFadingIn()) << "the same clip started again";
    Music(MakeSource("Battle"), MakeClip("story", 2.0f));
    EXPECT_TRUE(AudioMixer::musicFadingIn()) << "another source taking the stream over";

    // A stream stopped on an earlier frame is no longer there to replace.
    AudioSource* story = MakeSource("Story");
    Music(story, MakeClip("story", 2.0f));
    story->Stop();
    RunFrames(1);
    Music(story, MakeClip("home", 2.0f));
    EXPECT_EQ(AudioMixer::musicClip(), "home");
    EXPECT_FALSE(AudioMixer::musicFadingIn());
}

// An effect decodes whole into the device's format: a clip of minutes (here a header at 1 Hz, so its
// few bytes claim 400 s, 70 MB at the device's rate) is refused before decoding; as the music, which
// streams, it plays.
TEST_F(AudioMixerTest, AnEffectTooLongToDecodeWholeLogsOnceAndPlaysNothing) {
    auto slow = AudioClip::FromBytes("slow", HeaderWav(1, 1, 8, 1, 400));
    ASSERT_TRUE(slow);
    EXPECT_FLOAT_EQ(slow->length(), 400.f);
    AudioSource* fx = MakeSource("Effects");
    for (int n = 0; n < 3; ++n) fx->PlayOneShot(slow);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "cannot decode \"slow\": too long to play as an effect (400 s)"));
    EXPECT_EQ(AudioMixer::deviceChannelsPlaying(), 0);

    auto song = AudioClip::FromBytes("song", HeaderWav(1, 1, 8, 1, 400));
    Music(MakeSource("Music"), song);
    EXPECT_EQ(AudioMixer::musicClip(), "song");
}

// Lengths come from the headers before anything decodes: one past the longest a clip may last, or a
// header whose byte rate and sample rate disagree (the decoder would trust the sample rate), is refused.
TEST(AudioClipBoundTest, AClipWhoseHeadersClaimTooMuchIsRefusedBeforeDecoding) {
    engine::testing::LogCapture log;
    const auto max = static_cast<uint32_t>(AudioClip::kMaxSeconds);
    struct Case {
        const char* what;
        Bytes wav;
        float length;  // < 0: refused
        const char* warning;
    };
    const Case cases[] = {
        {"8 kHz mono, half a second", HeaderWav(8000, 1, 8, 8000, 4000), 0.5f, nullptr},
        {"44.1 kHz stereo 16-bit, one second", HeaderWav(44100, 2, 16, 176400, 176400), 1.f, nullptr},
        {"at the longest", HeaderWav(1, 1, 8, 1, max), AudioClip::kMaxSeconds, nullptr},
        {"a second past it", HeaderWav(1, 1, 8, 1, max + 1), -1, "longer than a clip may last"},
        {"1 Hz stereo 16-bit, 400 KB", HeaderWav(1, 2, 16, 4, 400000), -1, "it claims 100000 s"},
        {"a byte rate of 44.1 kHz over a sample rate of 1 Hz", HeaderWav(1, 2, 16, 176400, 400000), -1,
         nullptr},
        {"a sample rate of 0", HeaderWav(0, 1, 8, 8000, 4000), -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        auto clip = AudioClip::FromBytes("clip", c.wav);
        if (c.length < 0) {
            EXPECT_FALSE(clip);
        } else {
            ASSERT_TRUE(clip);
            EXPECT_FLOAT_EQ(clip->length(), c.length);
        }
        if (c.warning) {
            EXPECT_TRUE(log.Contains(LogType::Warning, c.warning)) << c.warning;
        }
    }

    // A file the same: refused by its path, before its samples are read by anything.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("kestrow-liar-" + std::to_string(::getpid()) + ".wav"))
            .string();
    const Bytes liar = HeaderWav(1, 2, 16, 4, 400000);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(liar.data()), liar.size());
    log.Clear();
    EXPECT_FALSE(AudioClip::FromFile(file));
    EXPECT_TRUE(log.Contains(LogType::Warning, "AudioClip: \"" + file + "\" refused: it claims 100000 s"));
    std::filesystem::remove(file);
}

class AudioWithoutDeviceTest : public engine::testing::EngineFixture {};

TEST_F(AudioWithoutDeviceTest, OneLineThenSilenceWithTheChannelBoundKept) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioMixer::Open());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Info, "Audio: no sound device, playing silently"));

    engine::testing::AudioLog audio;
    AudioSource* fx = SceneObject::Create("Effects")->Add<AudioSource>();
    for (int n = 0; n < 20; ++n) fx->PlayOneShot(MakeClip("hit", 1.0f));
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot), static_cast<size_t>(AudioMixer::kChannels));
    EXPECT_EQ(AudioMixer::deviceChannelsPlaying(), 0);
    EXPECT_EQ(AudioMixer::musicClip(), "");
    EXPECT_EQ(log.Lines().size(), 1u);
}

// An Ogg Vorbis file's length: the identification header's rate and the last page's granule position.
TEST(AudioClipOggTest, LengthComesFromTheRateAndTheLastGranule) {
    auto page = [](Bytes& out, uint64_t granule, const std::string& packet) {
        PutChars(out, "OggS");
        out.push_back(0);  // version
        out.push_back(0);  // flags
        PutLeBytes(out, granule, 8);
        PutLeBytes(out, 1, 4);  // serial
        PutLeBytes(out, 0, 4);  // sequence
        PutLeBytes(out, 0, 4);  // checksum (not read)
        out.push_back(1);
        out.push_back(static_cast<uint8_t>(packet.size()));
        PutChars(out, packet);
    };
    Bytes ogg;
    std::string id = std::string("\x01vorbis", 7) + std::string(4, '\0') + std::string(1, '\x02');
    Bytes rate;
    PutLeBytes(rate, 22050, 4);
    id.append(rate.begin(), rate.end());
    id.append(16, '\0');
    page(ogg, 0, id);
    page(ogg, 22050, std::string(40, 'a'));
    page(ogg, 55125, std::string(40, 'b'));
    EXPECT_FLOAT_EQ(AudioClip::EncodedLength(ogg), 2.5f);

    auto clip = AudioClip::FromBytes("theme", ogg);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 2.5f);
    EXPECT_TRUE(clip->hasSamples());

    Bytes noRate(ogg.begin(), ogg.begin() + 20);
    EXPECT_LT(AudioClip::EncodedLength(noRate), 0.f);
    EXPECT_FALSE(AudioClip::FromBytes("cut", noRate));
}

}  // namespace
