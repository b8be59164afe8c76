#pragma once
// Plays clips headless: nothing is heard, but what plays, for how long and how loud is real state.
// - Play() starts the clip from 0 (again, when it plays). A non-loop play ends by itself after the
//   clip's length; a loop plays until Stop(). Play() without a clip stops what played.
// - PlayOneShot(clip) plays a clip once over whatever plays, leaving clip, time and loop alone.
// - Stop() ends the clip and the one-shots. Disabling the source or deactivating its object stops it;
//   Play on an inactive source does nothing (a warning).
// - Sound runs in real time: plays advance in frame phase 9 by the unscaled frame time, so the game's
//   time scale neither stretches nor pauses them; a paused application (Application::paused) holds them.
// - The heard volume is volume (0..1) x AudioListener::volume(), 0 while muted.
// - Heard through AudioMixer: a looping play is the music stream, a non-loop play and each one-shot
//   take one of its channels. A one-shot that finds no free channel is dropped (not played, not
//   recorded); a non-loop play without one plays on, silent.
// What a source does goes out as AudioSourceEvents (the test log AudioLog listens).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class AudioClip;

enum class AudioEventKind {
    Play,     // Play() started the clip
    OneShot,  // PlayOneShot started a clip
    Stop,     // Stop(), a disable or a clip change ended what played
    End,      // a non-loop play or a one-shot reached its end
    Volume,   // the heard volume of a playing source changed
};

struct AudioSourceEvent {
    int frame = 0;
    std::string source;  // the object's path
    std::string clip;    // empty: none
    AudioEventKind kind = AudioEventKind::Play;
    bool loop = false;
    float volume = 0;  // heard volume
};

class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    // A different clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool mute() const { return m_mute; }
    void SetMute(bool mute);

    // The clip or a one-shot is playing.
    bool isPlaying() const { return m_playing || !m_oneShots.empty(); }
    // Seconds into the clip.
    float time() const { return m_time; }
    // What is heard now: volume x listener volume, 0 when muted.
    float heardVolume() const;

    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    void OnDisable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

    // Observers of every source; they stay across Engine::Shutdown.
    static uint64_t AddObserver(std::function<void(const AudioSourceEvent&)> fn);
    static void RemoveObserver(uint64_t id);

    // Engine internals: phase 9 advance, and the listener's volume changed.
    static void AdvanceAll();
    static void ListenerVolumeChanged();

private:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float left;
        float volumeScale;
        int channel;
    };

    void Advance(float dt);
    void Record(AudioEventKind kind, const AudioClip* clip, bool loop, float volume) const;
    void StopPlaying();
    void VolumeChanged(float before);
    // The mixer's share of the play: the stream or a channel.
    void StartOutput();
    void EndOutput();
    void OutputVolumes() const;

    std::shared_ptr<const AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1;
    bool m_mute = false;
    bool m_playing = false;
    float m_time = 0;
    std::vector<OneShot> m_oneShots;
    uint64_t m_id;
    int m_channel = -1;  // the non-loop play's
};

}  // namespace engine
