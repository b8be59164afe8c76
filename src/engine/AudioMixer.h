#pragma once
// What the audio sources are heard through: SDL_mixer on an SDL audio device. The device is opened only
// for a window (Open); headless there is none and the sources keep their state alone.
// - Effects (one-shots and non-loop plays) take one of kChannels channels. The channels are the
//   sources' whether a device is open or not, so the bound holds headless too: an effect that finds
//   every channel taken is dropped, never queued.
// - A looping play streams as the music: one stream, taken over by the latest looping play, which
//   fades in over the one it replaces (also when its source stopped that one in the same frame, as a
//   change of clip does).
// - An effect decodes whole: one too long for that (minutes) logs once and plays nothing.
// - Volumes are set at once; a paused application pauses the channels and the stream.
// - A clip without samples plays silence; one whose samples do not decode logs once and plays nothing.
// Main thread only. The mixer's own thread runs SDL_mixer's code alone: no callback of ours runs
// there, so nothing is handed over but through SDL_mixer's calls, which take the device lock.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioMixer {
public:
    static constexpr int kChannels = 16;

    // Opens the default device (SDL_AUDIODRIVER chooses the driver); without one it logs one line and
    // everything stays silent. True when a device is open.
    static bool Open();
    static void Close();
    static bool IsOpen();

    // ---- engine internals (AudioSource)
    // A free channel, or -1 (the effect is dropped and counted).
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
    static void PlayOnChannel(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                              float volume);
    static void SetChannelVolume(int channel, float volume);
    // owner: the source's id.
    static void PlayMusic(uint64_t owner, const std::shared_ptr<const AudioClip>& clip, float volume);
    static void StopMusic(uint64_t owner);
    static void SetMusicVolume(uint64_t owner, float volume);
    // Follows Application::paused() (frame phase 9).
    static void FollowPause(bool paused);

    // ---- what is heard, for tests and the debug console
    static int busyChannels();
    // Channels SDL_mixer itself plays (0 without a device).
    static int deviceChannelsPlaying();
    static uint64_t effectsDropped();
    // The clip the stream plays ("" when none) and its volume (0..1), as the device has them.
    static std::string musicClip();
    static float musicVolume();
    static bool musicPaused();
    // The stream is fading in (a looping play that replaced one, for its first 300 ms of sound).
    static bool musicFadingIn();
    // A channel's volume on the device (0..1); -1 when no device is open.
    static float channelVolume(int channel);
    // Drops channels, the stream and the failure notes (Engine shutdown); the device stays open.
    static void Reset();
};

}  // namespace engine
