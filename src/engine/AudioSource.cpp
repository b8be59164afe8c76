#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "engine/AudioListener.h"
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
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Animation, [] { AudioSource::AdvanceAll(); });
        RegisterShutdownHook([] { All().clear(); });
        return true;
    }();
    (void)hooked;
}

float Clamp01(float v) { return v > 0 ? std::min(v, 1.f) : 0.f; }  // NaN too becomes 0

}  // namespace

AudioSource::AudioSource() {
    EnsureHooked();
    All().push_back(Ref<AudioSource>(this));
}

// A copy takes the settings; it starts silent.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      m_clip(other.m_clip),
      m_loop(other.m_loop),
      m_volume(other.m_volume),
      m_mute(other.m_mute) {
    EnsureHooked();
    All().push_back(Ref<AudioSource>(this));
}

std::unique_ptr<Component> AudioSource::Clone(CloneMap&) const {
    return std::make_unique<AudioSource>(*this);
}

float AudioSource::heardVolume() const { return m_mute ? 0.f : m_volume * AudioListener::volume(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip) return;
    if (m_playing) {
        m_playing = false;
        m_time = 0;
        Record(AudioEventKind::Stop, m_clip.get(), m_loop, heardVolume());
    }
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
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
    if (isPlaying() && heardVolume() != before)
        Record(AudioEventKind::Volume, m_playing ? m_clip.get() : nullptr, m_playing && m_loop,
               heardVolume());
}

void AudioSource::ListenerVolumeChanged() {
    for (const auto& ref : All())
        if (AudioSource* s = ref.get(); s && s->isPlaying())
            s->Record(AudioEventKind::Volume, s->m_playing ? s->m_clip.get() : nullptr,
                      s->m_playing && s->m_loop, s->heardVolume());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || IsDestroying()) {
        Debug::LogWarning("AudioSource.Play: " + path() + " is inactive or disabled");
        return;
    }
    m_time = 0;
    m_playing = m_clip != nullptr;
    Record(AudioEventKind::Play, m_clip.get(), m_loop, heardVolume());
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
    float scale = Clamp01(volumeScale);
    Record(AudioEventKind::OneShot, clip.get(), false, heardVolume() * scale);
    m_oneShots.push_back({std::move(clip), 0, scale});
    m_oneShots.back().left = m_oneShots.back().clip->length();
}

void AudioSource::Stop() { StopPlaying(); }

void AudioSource::OnDisable() { StopPlaying(); }

void AudioSource::StopPlaying() {
    if (!isPlaying()) return;
    Record(AudioEventKind::Stop, m_playing ? m_clip.get() : nullptr, m_playing && m_loop, heardVolume());
    m_playing = false;
    m_time = 0;
    m_oneShots.clear();
}

void AudioSource::Advance(float dt) {
    if (m_playing && m_clip) {
        float length = m_clip->length();
        m_time += dt;
        if (m_loop) {
            m_time = length > 0 ? std::fmod(m_time, length) : 0;
        } else if (m_time >= length) {
            m_playing = false;
            m_time = 0;
            Record(AudioEventKind::End, m_clip.get(), false, heardVolume());
        }
    }
    for (auto it = m_oneShots.begin(); it != m_oneShots.end();) {
        it->left -= dt;
        if (it->left > 0) {
            ++it;
            continue;
        }
        Record(AudioEventKind::End, it->clip.get(), false, heardVolume() * it->volumeScale);
        it = m_oneShots.erase(it);
    }
}

void AudioSource::AdvanceAll() {
    auto& all = All();
    float dt = Time::unscaledDeltaTime();
    size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        AudioSource* s = all[i].get();
        if (s && s->isPlaying() && s->isActiveAndEnabled() && !s->IsDestroying()) s->Advance(dt);
    }
    std::erase_if(all, [](const Ref<AudioSource>& r) { return !r; });
}

void AudioSource::Record(AudioEventKind kind, const AudioClip* clip, bool loop, float volume) const {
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
