#pragma once
// The log: debug, info, warning and error levels plus exceptions and asserts, listeners, a minimum level and
// a stderr sink. Thread-safe: lines logged off the main thread reach listeners at the next DeliverPending
// (frame begin).
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Debug ranks below Info: dropped at the default minimum level.
enum class LogType { Info, Warning, Error, Exception, Assert, Debug };

const char* LogTypeName(LogType type);

class Debug {
public:
    using Listener = std::function<void(const std::string& text, const std::string& trace, LogType type)>;
    using ListenerId = uint64_t;

    static void LogDebug(std::string_view text);
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& e, std::string_view where = {});
    static void LogAssert(std::string_view text);
    static void Write(LogType type, std::string_view text, std::string_view trace = {});
    // Outside data as a log line may hold it: its size and its first bytes, escaped
    // ("12 bytes: \"ab\\x00c\\n...\""), never the whole.
    static std::string Excerpt(std::string_view data, size_t firstBytes = 64);

    static ListenerId AddListener(Listener fn);
    static void RemoveListener(ListenerId id);

    // Lines below this level are dropped (listeners and stderr).
    static void SetMinLevel(LogType level);
    static LogType MinLevel();
    // Turns the stderr sink on or off (tests keep it on; it is where a failing test's log shows).
    static void SetStderr(bool on);

    // The thread whose lines go straight to listeners; set by the engine at start-up.
    static void BindMainThread();
    // Hands lines logged by other threads to the listeners; the engine calls it at frame begin.
    static void DeliverPending();
    // Drops listeners and pending lines, restores the defaults.
    static void Reset();
};

// Calls fn, logging (not propagating) what it throws; returns false when it threw.
bool Guarded(std::string_view where, const std::function<void()>& fn);

}  // namespace engine
