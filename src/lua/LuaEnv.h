#pragma once
// One sandboxed Lua state: base (no dofile/loadfile, text chunks only), string, table, math, coroutine,
// utf8 and a reduced os (time, clock, date, difftime); no io, package or debug. Every call from the
// client runs protected, under an instruction budget and a memory cap, and a failure is a log line
// that begins with "--- ERROR", never a crash or a frozen frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct lua_State;

class LuaEnv : public std::enable_shared_from_this<LuaEnv> {
public:
    // Instructions one call from the client may run (loops included) before it is stopped.
    static constexpr int64_t kInstructionLimit = 10'000'000;
    // Bytes a state may hold.
    static constexpr size_t kMemoryLimit = 64u << 20;

    struct Limits {
        int64_t instructions = kInstructionLimit;
        size_t memory = kMemoryLimit;
    };

    // A new state with the sandboxed library and the client's bindings; null when Lua cannot start.
    static std::shared_ptr<LuaEnv> Create();
    static std::shared_ptr<LuaEnv> Create(Limits limits);
    // The env a state belongs to.
    static LuaEnv* From(lua_State* L);

    ~LuaEnv();
    LuaEnv(const LuaEnv&) = delete;
    LuaEnv& operator=(const LuaEnv&) = delete;

    lua_State* state() const { return m_L; }
    const Limits& limits() const { return m_limits; }

    // Loads text as the chunk chunkName and runs it; envRef (a registry reference of a table) becomes
    // its _ENV, 0 keeps the global table. False (logged) on a syntax or run-time error.
    bool Run(std::string_view text, const std::string& chunkName, int envRef = 0);
    // Calls the function below its nargs arguments on the stack; leaves nresults values on success,
    // nothing on failure (logged with what).
    bool PCall(int nargs, int nresults, std::string_view what);

    // Table access that may run script metamethods, so it is protected: PGetField replaces the table on
    // top of the stack by table[name] (nil when that fails, logged); PSetGlobal pops a value into the
    // global name.
    void PGetField(const char* name);
    bool PSetGlobal(const char* name);

    // Registry references: Ref pops the top value, Push pushes it back, Unref releases it.
    int Ref();
    void Push(int ref) const;
    void Unref(int ref);

    // The periodic clean-up: a full garbage collection.
    void CollectGarbage();
    int gcRuns() const { return m_gcRuns; }
    size_t memoryUsed() const { return m_used; }

private:
    explicit LuaEnv(Limits limits);
    static void* Alloc(void* ud, void* ptr, size_t osize, size_t nsize);
    static void CountHook(lua_State* L, struct lua_Debug* ar);
    void OpenSandbox();

    lua_State* m_L = nullptr;
    Limits m_limits;
    size_t m_used = 0;
    int64_t m_budget = 0;
    int m_depth = 0;  // nesting of PCall: only the outermost call refills the budget
    bool m_limitHit = false;
    int m_gcRuns = 0;
};
