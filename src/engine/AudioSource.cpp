/*
 * Keeps the playback state of each source by its own clock and mirrors it to AudioMixer. Play and
 * PlayOneShot start sounds, Advance moves them on by frame time and ends them by clip length, and
 * Stop or OnDisable cuts them off. Nothing is asked back from the device about progress, so timing
 * and events are the same with or without one. All sources are listed in a shared registry that
 * AdvanceAll walks in the Animation phase, and Record reports what happens to the observers.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/AudioClip.h"
#include "engine/AudioListener.h"
#include "engine/AudioMixer.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Creation order.
std::vector<Ref<AudioSource>>& All() {
    static std::vector<Ref<AudioSource>> all;
    return all;
}

Event<const AudioSourceEvent&>& Observers() {
    static Event<const AudioSourceEvent&> observers;
    return observers;
}

void EnsureHooked() {
    // The static initialiser runs once, so the phase hook is added a single time and no source is
    // advanced twice in a frame.
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Animation, [] { AudioSource::AdvanceAll(); });
        RegisterShutdownHook([] { All().clear(); });
        return true;
    }();
    (void)hooked;
}

float Clamp01(float v) { return v > 0 ? std::min(v, 1.f) : 0.f; }  // NaN too becomes 0

uint64_t NextId() {
    static uint64_t next = 0;
    // Ids start at 1, which leaves 0 for the mixer's state without a music owner.
    return ++next;
}

}  // namespace

AudioSource::AudioSource() : m_id(NextId()) {
    EnsureHooked();
    All().push_back(Ref<AudioSource>(this));
}

// A copy takes the settings; it starts silent.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      m_clip(other.m_clip),
      m_loop(other.m_loop),
      m_volume(other.m_volume),
      m_mute(other.m_mute),
      m_id(NextId()) {
    EnsureHooked();
    All().push_back(Ref<AudioSource>(this));
}

AudioSource::~AudioSource() {
    // Gives back the channels and the music without recording events. Otherwise the mixer would
    // keep the channels marked busy for good.
    EndOutput();
    for (const OneShot& shot : m_oneShots) AudioMixer::ReleaseChannel(shot.channel);
}

std::unique_ptr<Component> AudioSource::Clone(CloneMap&) const {
    return std::make_unique<AudioSource>(*this);
}

float AudioSource::heardVolume() const { return m_mute ? 0.f : m_volume * AudioListener::volume(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip) return;
    // Only the main clip is stopped; one-shots keep playing. The Stop event is recorded before the
    // clip is replaced, so it names the old one.
    if (m_playing) {
        m_playing = false;
        m_time = 0;
        EndOutput();
        Record(AudioEventKind::Stop, m_clip.get(), m_loop, heardVolume());
    }
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // The heard volume is compared, not the setting. On a muted source, going from 0.5 to 0.8
    // stays at 0 and records nothing.
    float before = heardVolume();
    m_volume = Clamp01(volume);
    VolumeChanged(before);
}

void AudioSource::SetMute(bool mute) {
    float before = heardVolume();
    m_mute = mute;
    VolumeChanged(before);
}

void AudioSource::VolumeChanged(float before) {
    if (isPlaying() && heardVolume() != before) OutputVolumes();
    if (isPlaying() && heardVolume() != before)
        Record(AudioEventKind::Volume, m_playing ? m_clip.get() : nullptr, m_playing && m_loop,
               heardVolume());
}

void AudioSource::ListenerVolumeChanged() {
    for (const auto& ref : All())
        if (AudioSource* s = ref.get(); s && s->isPlaying()) {
            s->OutputVolumes();
            s->Record(AudioEventKind::Volume, s->m_playing ? s->m_clip.get() : nullptr,
                      s->m_playing && s->m_loop, s->heardVolume());
        }
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || IsDestroying()) {
        Debug::LogWarning("AudioSource.Play: " + path() + " is inactive or disabled");
        return;
    }
    // The earlier output goes first, so a restarted effect frees its channel before it asks for
    // one.
    EndOutput();
    m_time = 0;
    // Without a clip nothing starts, yet the Play event below is still recorded, with an empty
    // clip name.
    m_playing = m_clip != nullptr;
    if (m_playing) StartOutput();
    Record(AudioEventKind::Play, m_clip.get(), m_loop, heardVolume());
}

void AudioSource::StartOutput() {
    if (m_loop) {
        AudioMixer::PlayMusic(m_id, m_clip, heardVolume());
        return;
    }
    // With no channel free this is -1 and nothing is heard, but the source still counts as playing
    // and ends on time.
    m_channel = AudioMixer::AcquireChannel();
    if (m_channel >= 0) AudioMixer::PlayOnChannel(m_channel, m_clip, false, heardVolume());
}

void AudioSource::EndOutput() {
    // Both calls are made whichever output was used: StopMusic ignores a source that does not own
    // the stream, and ReleaseChannel ignores -1.
    AudioMixer::StopMusic(m_id);
    AudioMixer::ReleaseChannel(m_channel);
    m_channel = -1;
}

void AudioSource::OutputVolumes() const {
    AudioMixer::SetMusicVolume(m_id, heardVolume());
    AudioMixer::SetChannelVolume(m_channel, heardVolume());
    for (const OneShot& shot : m_oneShots)
        AudioMixer::SetChannelVolume(shot.channel, heardVolume() * shot.volumeScale);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("AudioSource.PlayOneShot: no clip on " + path());
        return;
    }
    if (!isActiveAndEnabled() || IsDestroying()) {
        Debug::LogWarning("AudioSource.PlayOneShot: " + path() + " is inactive or disabled");
        return;
    }
    const int channel = AudioMixer::AcquireChannel();
    // Returns before Record, so a dropped effect leaves no event.
    if (channel < 0) return;  // every channel is taken: the effect is dropped
    float scale = Clamp01(volumeScale);
    Record(AudioEventKind::OneShot, clip.get(), false, heardVolume() * scale);
    AudioMixer::PlayOnChannel(channel, clip, false, heardVolume() * scale);
    // Read before the clip is moved into the list below; afterwards the pointer would be null.
    const float length = clip->length();
    m_oneShots.push_back({std::move(clip), length, scale, channel});
}

void AudioSource::Stop() { StopPlaying(); }

void AudioSource::OnDisable() { StopPlaying(); }

void AudioSource::StopPlaying() {
    if (!isPlaying()) return;
    // Comes before the state is cleared, because the event is built from it. One event covers the
    // whole source, with no clip name if only one-shots were playing.
    Record(AudioEventKind::Stop, m_playing ? m_clip.get() : nullptr, m_playing && m_loop, heardVolume());
    EndOutput();
    m_playing = false;
    m_time = 0;
    for (const OneShot& shot : m_oneShots) AudioMixer::ReleaseChannel(shot.channel);
    m_oneShots.clear();
}

void AudioSource::Advance(float dt) {
    if (m_playing && m_clip) {
        float length = m_clip->length();
        m_time += dt;
        if (m_loop) {
            // The remainder keeps the overshoot: a 2 s clip at 1.9 s advanced by 0.3 s continues
            // at 0.2 s. A clip of length 0 stays at 0, as fmod by zero gives NaN.
            m_time = length > 0 ? std::fmod(m_time, length) : 0;
        } else if (m_time >= length) {
            m_playing = false;
            m_time = 0;
            EndOutput();
            Record(AudioEventKind::End, m_clip.get(), false, heardVolume());
        }
    }
    for (auto it = m_oneShots.begin(); it != m_oneShots.end();) {
        // A 0.5 s effect at 0.3 s a frame has 0.2 s left after the first frame and ends on the
        // second.
        it->left -= dt;
        if (it->left > 0) {
            ++it;
            continue;
        }
        // Reads the clip through the entry, so it must come before the erase.
        Record(AudioEventKind::End, it->clip.get(), false, heardVolume() * it->volumeScale);
        AudioMixer::ReleaseChannel(it->channel);
        it = m_oneShots.erase(it);
    }
}

void AudioSource::AdvanceAll() {
    auto& all = All();
    const bool paused = Application::paused();
    // Called before the early return below, so the mixer hears of a pause as well as of its end.
    AudioMixer::FollowPause(paused);
    std::erase_if(all, [](const Ref<AudioSource>& r) { return !r; });
    if (paused) return;
    // Unscaled time, so slowing or stopping the game's time scale does not change how long sounds
    // last.
    float dt = Time::unscaledDeltaTime();
    // The count is fixed up front, so a source created by an observer during the loop waits for
    // the next frame. Indexing stays valid if the list grows and reallocates.
    size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        AudioSource* s = all[i].get();
        if (s && s->isPlaying() && s->isActiveAndEnabled() && !s->IsDestroying()) s->Advance(dt);
    }
    // Drops sources destroyed during the loop; erasing them inside it would have shifted the
    // indexes.
    std::erase_if(all, [](const Ref<AudioSource>& r) { return !r; });
}

void AudioSource::Record(AudioEventKind kind, const AudioClip* clip, bool loop, float volume) const {
    // Without observers this returns before the path and clip name strings are built.
    if (Observers().listenerCount() == 0) return;
    Observers().Invoke({.frame = Time::frameCount(),
                        .source = path(),
                        .clip = clip ? clip->name() : std::string(),
                        .kind = kind,
                        .loop = loop,
                        .volume = volume});
}

uint64_t AudioSource::AddObserver(std::function<void(const AudioSourceEvent&)> fn) {
    return Observers().AddListener(std::move(fn));
}

void AudioSource::RemoveObserver(uint64_t id) { Observers().RemoveListener(id); }

}  // namespace engine
