#pragma once
// SDL's dummy audio device opened for a test, with the built-in sounds of data/resources as the clips.
// Open it in SetUp, after the engine fixture's own.
#include <cstdlib>
#include <string>

#include "BuildPaths.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"

namespace soundtest {

class DummyAudio {
public:
    DummyAudio() = default;
    ~DummyAudio() { engine::AudioMixer::Close(); }
    DummyAudio(const DummyAudio&) = delete;
    DummyAudio& operator=(const DummyAudio&) = delete;

    // True when the device opened.
    bool Open() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::AudioClip::AddFolder(std::string(kestrow_build::DataDir()) + "/resources");
        return engine::AudioMixer::Open();
    }
};

}  // namespace soundtest
