/*
 * Keeps a play clock for each particle system. Both constructors put the system in one shared
 * list, and the first registration also hooks AdvanceAll into the Animation phase, which from then
 * on moves the time of the systems that play. Play, Stop and Clear only change flags, counts and
 * time, through ForSystems, which picks the systems they reach.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Creation order.
std::vector<Ref<ParticleSystem>>& All() {
    static std::vector<Ref<ParticleSystem>> all;
    return all;
}

void Register(ParticleSystem* system) {
    // A local static is initialized once, so both hooks are added with the first system and not
    // again.
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Animation, [] { ParticleSystem::AdvanceAll(); });
        RegisterShutdownHook([] { All().clear(); });
        return true;
    }();
    (void)hooked;
    All().emplace_back(system);
}

}  // namespace

ParticleSystem::ParticleSystem() { Register(this); }

// A copy takes the settings; it has not played.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      m_duration(other.m_duration),
      m_loop(other.m_loop),
      m_playOnAwake(other.m_playOnAwake),
      m_scalingMode(other.m_scalingMode),
      m_renderMode(other.m_renderMode),
      m_flip(other.m_flip) {
    // Without this AdvanceAll would never move the copy's time.
    Register(this);
}

std::unique_ptr<Component> ParticleSystem::Clone(CloneMap&) const {
    return std::make_unique<ParticleSystem>(*this);
}

template <typename Fn>
void ParticleSystem::ForSystems(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    std::vector<Ref<ParticleSystem>> systems;
    for (ParticleSystem* s : sceneObject()->FindAllInChildren<ParticleSystem>()) systems.emplace_back(s);
    // The search may leave this system out; it is then put in front.
    if (std::none_of(systems.begin(), systems.end(), [this](const auto& s) { return s.get() == this; }))
        systems.insert(systems.begin(), Ref<ParticleSystem>(this));
    for (const auto& s : systems)
        if (s) fn(*s);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) {
        if (!s.isActiveAndEnabled() || s.IsDestroying()) return;
        ++s.m_playCount;
        if (!s.m_playing) {
            s.m_playing = true;
            // AdvanceAll leaves a finished one-shot at its full duration; without this reset it
            // would end again on the next frame.
            if (!s.m_loop && s.m_time >= s.m_duration) s.m_time = 0;
        }
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) {
        s.m_playing = false;
        s.m_time = 0;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.m_time = 0; });
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    m_playing = false;
    m_time = 0;
}

void ParticleSystem::AdvanceAll() {
    auto& all = All();
    const float dt = Time::deltaTime();
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        ParticleSystem* s = all[i].get();
        if (!s || !s->m_playing || !s->isActiveAndEnabled() || all[i].IsDestroying()) continue;
        s->m_time += dt;
        if (s->m_time < s->m_duration) continue;
        if (s->m_loop && s->m_duration > 0) {
            // Keeps the overshoot: with duration 5, a time of 5.2 goes on at 0.2. A zero duration
            // must not get here, as fmod by zero gives NaN; such a loop ends like a one-shot.
            s->m_time = std::fmod(s->m_time, s->m_duration);
        } else {
            s->m_time = s->m_duration;
            s->m_playing = false;
        }
    }
    // Empty refs go only after the walk, so the indices above stay valid.
    std::erase_if(all, [](const Ref<ParticleSystem>& r) { return !r; });
}

}  // namespace engine
