/*
 * Carries server events to script functions and runs Lua coroutines on the engine's own routines.
 * The event handlers do the base handling first and then call the stored callback. For a routine,
 * StartLuaRoutine puts the function on a Lua thread, and RunLua resumes it through Step until it
 * ends, waiting in between as the script asked.
 */
#include "lua/LuaEventRelays.h"

#include <lua.hpp>
#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "lua/LuaEnv.h"

namespace {
// A null payload gives an empty value, while a payload of zero bytes gives an empty string, so a
// script can tell them apart.
LuaAny BytesAsText(const engine::Bytes* data) {
    if (!data) return {};
    return LuaAny(LuaAny::Storage(std::string(data->begin(), data->end())));
}
}  // namespace

void LuaProcessEventWrapper::SetCallBackReceivedEventLua(LuaFunction fn) {
    if (!fn) return SetCallBackReceivedEvent({});
    SetCallBackReceivedEvent([fn](int eventId, const engine::Bytes* data) {
        fn.Call("cbOnReceicedEvent", LuaAny(LuaAny::Storage(static_cast<int64_t>(eventId))),
                BytesAsText(data));
    });
}

void LuaProcessEventWrapper::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (cbOnReceicedEvent) {
        // The copy keeps the running callback alive if it replaces or clears the member.
        auto cb = cbOnReceicedEvent;
        cb(eventId, data);
    }
}

void UpdateBonusForLua::SetCallBackKEventLua(LuaFunction fn) {
    if (!fn) return SetCallBackKEvent({});
    SetCallBackKEvent([fn] { fn.Call("UpdateBonusForLua"); });
}

void UpdateBonusForLua::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != kUpdateBonusEvent || !m_CallBackKEvent) return;
    // Disarmed before the call, so the callback may arm it again.
    auto cb = std::move(m_CallBackKEvent);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    m_CallBackKEvent = nullptr;
    cb();
}

engine::Ref<CSCoroutineRunner> CSCoroutineRunner::_instance = [] {
    engine::RegisterShutdownHook([] { CSCoroutineRunner::_instance = nullptr; });
    return engine::Ref<CSCoroutineRunner>();
}();

CSCoroutineRunner* CSCoroutineRunner::Instance() {
    if (!_instance) {
        engine::SceneObject* go = engine::SceneObject::Create("CSCoroutineRunner");
        engine::DontDestroyOnLoad(go);
        _instance = engine::Ref<CSCoroutineRunner>(go->Add<CSCoroutineRunner>());
    }
    return _instance.get();
}

namespace {
// One resumption of a script routine: the seconds to wait (0 = next frame), or negative when it ended.
float Step(const std::shared_ptr<LuaEnv>& env, int threadRef) {
    lua_State* L = env->state();
    // Resumed through coroutine.resume inside PCall, so the instruction limit holds.
    lua_getfield(L, LUA_REGISTRYINDEX, "kv.resume");
    env->Push(threadRef);
    // Asking for two results fixes the layout: the success flag at -2, the first yielded value, or
    // nil, at -1. A failed call leaves nothing to pop.
    if (!env->PCall(1, 2, "CSCoroutineRunner")) return -1;
    bool ok = lua_toboolean(L, -2);
    float wait = lua_isnumber(L, -1) ? static_cast<float>(lua_tonumber(L, -1)) : 0;
    if (!ok) {
        const char* msg = lua_tostring(L, -1);
        engine::Debug::LogError(std::string("--- ERROR: Lua routine: ") + (msg ? msg : "?"));
    }
    lua_pop(L, 2);
    env->Push(threadRef);
    lua_State* co = lua_tothread(L, -1);
    lua_pop(L, 1);
    // A routine that returned normally also reports ok, so only the yield status shows there is
    // more to run.
    if (!ok || !co || lua_status(co) != LUA_YIELD) return -1;
    // A yield of -2 becomes 0, the next frame, since a negative result would end the routine.
    return wait < 0 ? 0 : wait;
}

// Releases the routine's thread also when the runner dies first and the routine is dropped.
struct ThreadRef {
    std::weak_ptr<LuaEnv> env;
    int ref = 0;
    ~ThreadRef() {
        if (auto e = env.lock()) e->Unref(ref);
    }
};

// The env parameter keeps the state open while the routine lives, and outlasts hold, whose
// destructor needs it.
engine::Routine RunLua(std::shared_ptr<LuaEnv> env, int threadRef) {
    ThreadRef hold{env, threadRef};
    for (;;) {
        float wait = Step(env, threadRef);
        if (wait < 0) break;
        if (wait > 0)
            co_await engine::WaitForSeconds{wait};
        else
            co_await engine::NextFrame{};
    }
}
}  // namespace

void CSCoroutineRunner::StartLuaRoutine(LuaFunction fn) {
    auto env = fn.env();
    if (!env) return;
    lua_State* L = env->state();
    lua_State* co = lua_newthread(L);
    env->Push(fn.ref());
    lua_xmove(L, co, 1);
    // The registry reference keeps the waiting thread from being garbage collected.
    int threadRef = env->Ref();
    StartCoroutine(RunLua(env, threadRef));
}

int LuaStaticData::LayerOrderOverride = 100;
