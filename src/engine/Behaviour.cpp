/*
 * Carries out the enable switch of a component and guards the routines and timers it owns.
 * SetEnabled records the flag first and runs lifecycle callbacks only when the object can take
 * them. Starting a routine or timer first asks CannotOwn, which gives a reason to log or null when
 * the work may start; stopping goes straight to Routines and Timers.
 */
#include "engine/Behaviour.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

using detail::World;

Behaviour::Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) {}

Behaviour::~Behaviour() { World::Unregister(*this); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    World::TreeChanged();
    SceneObject* o = sceneObject();
    // With no object, during a build or during destruction only the flag changes; no callback runs
    // from here.
    if (!o || World::Building() || IsDestroying()) return;
    if (enabled) {
        if (o->activeInHierarchy()) World::AwakeAndEnable(*this);
    } else if (m_enableCalled) {
        // Cleared before the call, so OnDisable already runs with the pair closed. A behaviour
        // whose OnEnable has not run skips OnDisable.
        m_enableCalled = false;
        World::Call(*this, "OnDisable", [&] { OnDisable(); });
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && sceneObject() && sceneObject()->activeInHierarchy();
}

namespace {

// Why the behaviour cannot take a routine or timer now (it could not end it); null when it can.
const char* CannotOwn(const Behaviour& b) {
    // Tested first, so a behaviour both dying and inactive is reported as being destroyed.
    if (b.IsDestroying()) return "is being destroyed";
    if (!b.sceneObject() || !b.sceneObject()->activeInHierarchy()) return "is inactive";
    return nullptr;
}

}  // namespace

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (const char* why = CannotOwn(*this)) {
        Debug::LogWarning("StartCoroutine: " + path() + " " + why + "; the routine does not start");
        return {};
    }
    return Routines::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { Routines::Stop(handle); }

void Behaviour::StopAllCoroutines() { Routines::StopAll(this); }

TimerId Behaviour::After(float seconds, std::function<void()> fn, TimeKind kind) {
    if (const char* why = CannotOwn(*this)) {
        Debug::LogWarning("After: " + path() + " " + why + "; the timer is not set");
        return 0;
    }
    return Timers::After(this, seconds, std::move(fn), kind);
}

TimerId Behaviour::Every(float interval, std::function<void()> fn, TimeKind kind) {
    if (const char* why = CannotOwn(*this)) {
        Debug::LogWarning("Every: " + path() + " " + why + "; the timer is not set");
        return 0;
    }
    return Timers::Every(this, interval, std::move(fn), kind);
}

void Behaviour::CancelTimer(TimerId id) { Timers::Cancel(id); }

void Behaviour::CancelTimers() { Timers::CancelAll(this); }

void Behaviour::AddReceiver(std::string name, ReceiverFn fn) {
    m_receivers.push_back({std::move(name), std::move(fn)});
}

}  // namespace engine
