#pragma once
// Server events for scripts, the routine runner scripts use, and the plain values scripts share.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Types.h"
#include "frame/base/MonoEventHandler.h"
#include "lua/LuaFunction.h"

// Passes every server event (id, payload) to its callback after the base handling.
class LuaProcessEventWrapper : public MonoEventHandler {
public:
    using Callback = std::function<void(int eventId, const engine::Bytes* data)>;
    void SetCallBackReceivedEvent(Callback cb) { cbOnReceicedEvent = std::move(cb); }
    // Script form: fn(eventId, payload bytes as a string or nil).
    void SetCallBackReceivedEventLua(LuaFunction fn);
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    Callback cbOnReceicedEvent;
};

// Runs its callback on the next reward push (116) only, then disarms.
class UpdateBonusForLua : public MonoEventHandler {
public:
    static constexpr int kUpdateBonusEvent = 116;
    void SetCallBackKEvent(std::function<void()> cb) { m_CallBackKEvent = std::move(cb); }
    void SetCallBackKEventLua(LuaFunction fn);
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    std::function<void()> m_CallBackKEvent;
};

// A persistent object scripts start their routines on.
class CSCoroutineRunner : public engine::Behaviour {
public:
    static CSCoroutineRunner* Instance();
    // Script routines: fn runs as a Lua coroutine; a yield of n waits n seconds, a bare yield one frame.
    void StartLuaRoutine(LuaFunction fn);

private:
    static engine::Ref<CSCoroutineRunner> _instance;
};

struct LuaStaticData {
    static int LayerOrderOverride;
};
