#pragma once
// The client's one sound player. This form is the bare instance only: it has no audio source, so
// every play call does nothing. The music and effect rules come with the sound system.
#include <string>

class SoundManager {
public:
    // The instance in use; the bare one while no sound player exists.
    static SoundManager& GetInstance();

    // The effect "Sounds/" + soundId, once, over the music.
    void PlaySound(const std::string& soundId);
    void PlayBackgroundMusicHome();
};
