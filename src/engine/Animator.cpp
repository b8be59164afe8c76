/*
 * Keeps a play time for one clip per animator and calls the receivers of the events that time
 * crosses. Each animator adds itself to a shared list when constructed, and AdvanceAll walks that
 * list in the animation phase. A clip is started only through Enter, which resets the time, marks
 * the start as fresh and raises a counter; Advance compares that counter after each event to
 * notice that a handler started a clip.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Creation order.
std::vector<Ref<Animator>>& All() {
    static std::vector<Ref<Animator>> all;
    return all;
}

void Register(Animator* animator) {
    // The initialiser runs once, so later animators only join the list.
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Animation, [] { Animator::AdvanceAll(); });
        RegisterShutdownHook([] { All().clear(); });
        return true;
    }();
    (void)hooked;
    All().emplace_back(animator);
}

}  // namespace

Animator::Animator() { Register(this); }

// A copy shares the controller and takes the speed; it starts its own state when enabled.
Animator::Animator(const Animator& other)
    : Behaviour(other), m_controller(other.m_controller), m_speed(other.m_speed) {
    // The default constructor doesn't run for a copy, so without this line a clone would never
    // advance.
    Register(this);
}

std::unique_ptr<Component> Animator::Clone(CloneMap&) const { return std::make_unique<Animator>(*this); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    // The old controller's clip goes even while disabled; OnEnable then enters the new default
    // clip.
    m_clip.reset();
    if (isActiveAndEnabled()) Rebind();
}

std::vector<std::shared_ptr<AnimationClip>> Animator::clips() const {
    return m_controller ? m_controller->clips() : std::vector<std::shared_ptr<AnimationClip>>{};
}

bool Animator::Play(const std::string& name, bool restart) {
    auto clip = m_controller ? m_controller->FindClip(name) : nullptr;
    if (!clip) {
        Debug::LogWarning("Animator.Play: no clip \"" + name + "\" on " + path());
        return false;
    }
    // A once clip held at its end still counts as playing, so Play without restart leaves it
    // there.
    if (clip == m_clip && !restart) return true;
    Enter(std::move(clip));
    return true;
}

float Animator::time() const {
    if (!m_clip) return 0;
    const double length = m_clip->length();
    // m_time counts all passes: with length 2 and m_time 5 this gives 1, while normalizedTime
    // gives 2.5.
    if (m_clip->loop() && length > 0) return static_cast<float>(std::fmod(m_time, length));
    return static_cast<float>(m_time);
}

float Animator::normalizedTime() const {
    if (!m_clip || m_clip->length() <= 0) return 0;
    return static_cast<float>(m_time / m_clip->length());
}

void Animator::Rebind() {
    auto all = clips();
    if (all.empty()) {
        m_clip.reset();
        m_time = 0;
        return;
    }
    Enter(all.front());
}

bool Animator::AddClipEvent(const std::string& clip, AnimationEvent e) {
    auto found = m_controller ? m_controller->FindClip(clip) : nullptr;
    if (!found) {
        Debug::LogWarning("Animator.AddClipEvent: no clip \"" + clip + "\" on " + path());
        return false;
    }
    found->AddEvent(std::move(e));
    return true;
}

void Animator::OnEnable() { Rebind(); }

void Animator::OnDisable() {
    m_clip.reset();
    m_time = 0;
}

void Animator::Enter(std::shared_ptr<AnimationClip> clip) {
    m_clip = std::move(clip);
    m_time = 0;
    m_fresh = true;
    // Also counts a restart of the same clip, which comparing clip pointers would miss.
    ++m_entered;
}

void Animator::Fire(const AnimationEvent& e) { sceneObject()->CallReceiver(e.function, std::string(e.text)); }

void Animator::Advance(float dt) {
    // Returns before m_fresh is cleared, so an animator held at speed 0 still fires its events at
    // 0 once it moves.
    if (!m_clip || m_speed <= 0 || dt <= 0) return;
    // Copies: a handler may add events to this very clip or switch clips.
    const std::shared_ptr<AnimationClip> clip = m_clip;
    const std::vector<AnimationEvent> events = clip->events();
    const double length = clip->length();
    const double before = m_time;
    const bool fresh = m_fresh;
    m_fresh = false;
    double after = before + static_cast<double>(dt) * m_speed;
    // At the end after equals before, so no event fires again while the last frame is held.
    if (!clip->loop() || length <= 0) after = std::min(after, length);
    m_time = after;
    if (events.empty()) return;
    const uint64_t entered = m_entered;
    const Ref<Animator> self(this);
    // The start is left out and the end included, so an event exactly on a frame's end fires once,
    // not again in the next frame.
    auto crosses = [&](double t) { return (t > before || (fresh && t == 0)) && t <= after; };
    // Length 1 from 0.8 to 2.1 covers passes 0 to 2: an event at 0 fires at 1 and 2. An event at
    // the length goes before the next pass's event at 0, though both fall on the same time.
    const double firstPass = length > 0 ? std::floor(before / length) : 0;
    const double lastPass = clip->loop() && length > 0 ? std::floor(after / length) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationEvent& e : events) {
            if (e.time < 0 || e.time > length) continue;
            const double t = pass * length + e.time;
            if (!crosses(t)) continue;
            Fire(e);
            // self is tested first, so no member is read once a handler has destroyed the
            // animator.
            if (!self || m_entered != entered || !isActiveAndEnabled() || IsDestroying()) return;
        }
}

void Animator::AdvanceAll() {
    auto& all = All();
    const float dt = Time::deltaTime();
    // An event may create animators, which join the list during the loop. They wait for the next
    // frame, and indexing survives the vector's reallocation.
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = all[i].get();
        if (a && a->isActiveAndEnabled() && !all[i].IsDestroying()) a->Advance(dt);
    }
    // Done after the loop, since erasing inside it would shift the indices.
    std::erase_if(all, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace engine
