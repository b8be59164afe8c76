#pragma once
// One sandboxed Lua state: base (no dofile/loadfile, text chunks only), string, table, math, coroutine,
// utf8 and a reduced os (time, clock, date, difftime); no io, package or debug. Every call from the
// client runs protected, under an instruction budget and a wall-clock deadline shared by everything
// it calls (other states included), and all states together live under one memory budget. A failure
// is a log line that begins with "--- ERROR", never a crash or a frozen frame. The library tables
// and the string metatable are read-only to scripts.
//
// Lua is the C library here (errors are long jumps): Lua errors are raised only from frames that hold
// no C++ object with a destructor, and the bridge's C++ frames allocate from the host reserve, so an
// allocation there does not fail either.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct lua_State;

class LuaEnv : public std::enable_shared_from_this<LuaEnv> {
public:
    // Instructions one call from the client may run (loops and library work included) before it is
    // stopped, and the wall-clock time it may take.
    static constexpr int64_t kInstructionLimit = 10'000'000;
    static constexpr int kDeadlineMs = 200;
    // Bytes all states together may hold, and how many states may exist at once.
    static constexpr size_t kMemoryLimit = 64u << 20;
    static constexpr int kMaxStates = 8;

    struct Limits {
        int64_t instructions = kInstructionLimit;
        size_t memory = kMemoryLimit;  // this state's own share, within the common budget
        int deadlineMs = kDeadlineMs;
    };

    // A new state with the sandboxed library and the client's bindings; null (logged) when Lua cannot
    // start, kMaxStates are alive or the common memory budget is spent.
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
    // Bytes all states hold together; states alive.
    static size_t TotalMemoryUsed();
    static int LiveStates();

    // Charges units of work done inside a library function to the running call; when the call's
    // instructions or time are spent it raises the stop as a Lua error (so only from frames with no
    // C++ object alive). Outside any call it does nothing.
    static void Spend(lua_State* L, int64_t units);
    // Bytes a script may still allocate.
    static size_t MemoryLeft(lua_State* L);

    // Marks the bridge's C++ frames: allocations made while one is alive may use the host reserve.
    struct BridgeScope {
        BridgeScope();
        ~BridgeScope();
        BridgeScope(const BridgeScope&) = delete;
        BridgeScope& operator=(const BridgeScope&) = delete;
    };

private:
    explicit LuaEnv(Limits limits);
    static void* Alloc(void* ud, void* ptr, size_t osize, size_t nsize);
    static void CountHook(lua_State* L, struct lua_Debug* ar);
    void OpenSandbox();
    void LockLibraries();

    lua_State* m_L = nullptr;
    Limits m_limits;
    size_t m_used = 0;
    int m_depth = 0;  // nesting of PCall in this state
    int m_gcRuns = 0;
};
