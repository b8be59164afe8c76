#pragma once
// The one listener: a master volume over every audio source.
namespace engine {

class AudioListener {
public:
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static float volume();
    static void Reset();
};

}  // namespace engine
