#pragma once
// Runs an action once after a delay of game time, as a routine on a host behaviour: if the host is
// destroyed or deactivated first, the action never runs.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class DelayFunctionCalling {
public:
    using Action = std::function<void()>;

    // Keeps the three; nothing starts yet.
    DelayFunctionCalling(engine::Behaviour* host, Action action, float delay);

    // Starts the wait on the host; each call starts its own wait (twice runs the action twice).
    void DoIt();
    // The routine DoIt starts. It holds copies of the delay and the action, so this object may go first.
    engine::Routine CallFunction() const;

    float m_Delay;
    Action m_Action;
    engine::Ref<engine::Behaviour> m_Mono;
};
