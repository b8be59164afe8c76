/*
 * DoIt hands the host a coroutine that waits and then calls the action.
 */
#include "frame/timers/DelayFunctionCalling.h"

#include <utility>

#include "engine/Debug.h"

namespace {

// The parameters are taken by value because the coroutine frame keeps them across the wait;
// references could dangle by then.
engine::Routine WaitThenCall(float delay, DelayFunctionCalling::Action action) {
    co_await engine::WaitForSeconds{delay};
    // Calling an empty std::function would throw.
    if (action) action();
}

}  // namespace

DelayFunctionCalling::DelayFunctionCalling(engine::Behaviour* host, Action action, float delay)
    : m_Delay(delay), m_Action(std::move(action)), m_Mono(host) {}

void DelayFunctionCalling::DoIt() {
    if (!m_Mono) {
        engine::Debug::LogWarning("DelayFunctionCalling: the host is gone, nothing is scheduled");
        return;
    }
    m_Mono->StartCoroutine(CallFunction());
}

engine::Routine DelayFunctionCalling::CallFunction() const { return WaitThenCall(m_Delay, m_Action); }
