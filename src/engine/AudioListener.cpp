/*
 * Holds the master volume and passes changes on to the audio sources.
 */
#include "engine/AudioListener.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

// The first access also registers the hook that restores full volume at shutdown.
float& Volume() {
    static float volume = [] {
        RegisterShutdownHook([] { AudioListener::Reset(); });
        return 1.f;
    }();
    return volume;
}

}  // namespace

void AudioListener::SetVolume(float volume) {
    float v = volume > 0 ? std::min(volume, 1.f) : 0.f;  // NaN too becomes 0
    // An unchanged volume returns early, so sources record no needless Volume events.
    if (v == Volume()) return;
    Volume() = v;
    AudioSource::ListenerVolumeChanged();
}

float AudioListener::volume() { return Volume(); }

void AudioListener::Reset() { Volume() = 1; }

}  // namespace engine
