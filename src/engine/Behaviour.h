#pragma once
// A component with a lifecycle. The rules (kept by the engine):
// - Awake once, when the object is active in the hierarchy for the first time (at Add, Instantiate,
//   SetActive or scene build). Never active: no Awake and no OnDestroy.
// - OnEnable / OnDisable whenever the behaviour becomes / stops being enabled on an active object.
// - Start once, before the first Update, while enabled: in the frame's start phase, or the next
//   frame's when created after it.
// - Update / FixedUpdate / LateUpdate of enabled behaviours on active objects, in creation order.
// - Destroy marks now and stops routines and timers; OnDisable, OnDestroy at the end of the frame,
//   children first. Deactivating the object also stops routines and timers; disabling only the
//   behaviour keeps them.
// An exception thrown by a callback is logged with the object path; the next behaviour still runs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Receivers.h"
#include "engine/Routine.h"
#include "engine/Timers.h"

namespace engine {

namespace detail {
class World;
}

class Behaviour : public Component {
public:
    Behaviour() = default;
    // A copy keeps the enabled flag only; it starts a lifecycle of its own.
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines owned by this behaviour: they end when it is deactivated or destroyed.
    // A host that is inactive or being destroyed (also inside its OnDisable/OnDestroy) logs a warning
    // and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Timers owned by this behaviour: they end silently with it. Refused like routines (a warning,
    // id 0) while it is inactive or being destroyed.
    TimerId After(float seconds, std::function<void()> fn, TimeKind kind = TimeKind::Scaled);
    TimerId Every(float interval, std::function<void()> fn, TimeKind kind = TimeKind::Scaled);
    void CancelTimer(TimerId id);
    void CancelTimers();

    // Named receivers for SceneObject::CallReceiver (not copied by Clone: register them in Awake).
    void AddReceiver(std::string name, ReceiverFn fn);

    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The object's rectangle changed size (its own or through its parent); layout and widgets hook here.
    virtual void OnRectTransformDimensionsChange() {}

    // Lifecycle state, for engine modules and tests.
    bool awoken() const { return m_awoken; }
    bool started() const { return m_started; }

private:
    friend class detail::World;
    friend class SceneObject;

    struct Receiver {
        std::string name;
        ReceiverFn fn;
    };

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_registered = false;    // in the creation-order list
    uint64_t m_serial = 0;        // creation order
    std::vector<Receiver> m_receivers;
};

}  // namespace engine
