// Sounds in bundles: WAV and Ogg files packed as "sound" assets carry their samples and are heard through
// SDL's dummy audio device; a length file stays a silent clip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BundleFixture.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Bundle.h"
#include "engine/SceneObject.h"
#include "frame/sound/DummyAudio.h"

namespace {

namespace fs = std::filesystem;

// Opens the audio device for each test on top of the engine set up by the base class.
class BundleSoundTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the channel checks never
        // run without a device.
        ASSERT_TRUE(device.Open());
    }
    soundtest::DummyAudio device;
};

TEST_F(BundleSoundTest, PackedWavFilesAreHeardAndLengthFilesStaySilent) {
    const fs::path folder = fs::path(dataPath()) / "sounds";
    fs::create_directories(folder);
    const std::string song = std::string(kestrow_build::DataDir()) + "/resources/Sounds/sdk_song.wav";
    const std::string click = std::string(kestrow_build::DataDir()) + "/resources/Sounds/_Sfx/click.wav";
    fs::copy_file(song, folder / "theme.wav");
    fs::copy_file(click, folder / "hit.wav");
    // Holds a length and no samples; the packer still makes it a sound asset, named "quiet"
    // without the double extension.
    std::ofstream(folder / "quiet.sound.json") << R"({"length": 0.5})";
    std::string error;
    auto bytes = bundletool::PackFolder(folder, {}, &error);
    ASSERT_TRUE(bytes) << error;
    auto bundle = engine::Bundle::LoadFromMemory(*bytes, &error);
    ASSERT_TRUE(bundle) << error;

    auto theme = bundle->Load<engine::AudioClip>("theme");
    auto hit = bundle->Load<engine::AudioClip>("hit");
    auto quiet = bundle->Load<engine::AudioClip>("quiet");
    ASSERT_TRUE(theme && hit && quiet);
    // The length from the bundle is compared with that of the source file read directly, so no
    // duration is hard-coded.
    EXPECT_NEAR(theme->length(), engine::AudioClip::FromFile(song)->length(), 1e-4f);
    EXPECT_TRUE(theme->bytes() && hit->bytes());
    EXPECT_FALSE(quiet->hasSamples());
    EXPECT_FLOAT_EQ(quiet->length(), 0.5f);

    auto* source = engine::SceneObject::Create("Music")->Add<engine::AudioSource>();
    source->SetClip(theme);
    source->SetLoop(true);
    source->Play();
    // The looping clip is tracked as the music, apart from the one-shot channels counted below.
    EXPECT_EQ(engine::AudioMixer::musicClip(), "theme");
    source->PlayOneShot(hit);
    source->PlayOneShot(quiet);
    // The two are hit and quiet: a clip without samples still occupies a channel in the mixer,
    // though none on the device.
    EXPECT_EQ(engine::AudioMixer::busyChannels(), 2);
    EXPECT_EQ(engine::AudioMixer::deviceChannelsPlaying(), 1);  // the length file has nothing to play
    // Playing a silent clip is a normal case and must not log a warning.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "AudioMixer"));
}

}  // namespace
