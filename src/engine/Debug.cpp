/*
 * Filters log lines by level, prints them to stderr and passes them to listeners. A line from the
 * main thread is delivered within the call that logs it, while one from another thread is queued
 * until DeliverPending runs. One mutex guards the shared state, but listeners are called with it
 * released.
 */
#include "engine/Debug.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct Line {
    std::string text;
    std::string trace;
    LogType type;
};

struct LogState {
    std::recursive_mutex mutex;
    std::vector<std::pair<Debug::ListenerId, Debug::Listener>> listeners;
    std::vector<Line> pending;
    Debug::ListenerId nextId = 0;
    LogType minLevel = LogType::Info;
    bool toStderr = true;
    std::thread::id mainThread = std::this_thread::get_id();
};

LogState& State() {
    static LogState state;
    return state;
}

// The enum's order is not one of severity, so levels are compared by rank. Exception and Assert
// share rank 2 with Error, so a minimum of Error still lets them through.
int Rank(LogType t) {
    switch (t) {
        case LogType::Debug:
            return -1;
        case LogType::Info:
            return 0;
        case LogType::Warning:
            return 1;
        default:
            return 2;
    }
}

void Deliver(const Line& line) {
    // Works on copies so that a listener may log, or add and remove listeners, without disturbing
    // this loop. One removed during delivery can therefore still get the current line.
    std::vector<Debug::Listener> snapshot;
    {
        std::lock_guard lock(State().mutex);
        for (auto& [id, fn] : State().listeners) snapshot.push_back(fn);
    }
    for (auto& fn : snapshot) {
        try {
            fn(line.text, line.trace, line.type);
        } catch (const std::exception& e) {
            // Goes straight to stderr, since logging it through Write could call the throwing
            // listener again without end.
            std::fprintf(stderr, "[Error] log listener threw: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "[Error] log listener threw\n");
        }
    }
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Info:
            return "Info";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
        case LogType::Assert:
            return "Assert";
        case LogType::Debug:
            return "Debug";
    }
    return "Info";
}

void Debug::Write(LogType type, std::string_view text, std::string_view trace) {
    auto& s = State();
    Line line{std::string(text), std::string(trace), type};
    bool onMain;
    {
        std::lock_guard lock(s.mutex);
        if (Rank(type) < Rank(s.minLevel)) return;
        if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), int(text.size()), text.data());
        onMain = std::this_thread::get_id() == s.mainThread;
        // Off the main thread only the listeners wait; stderr already has the line.
        if (!onMain) s.pending.push_back(line);
    }
    if (onMain) Deliver(line);
}

void Debug::LogDebug(std::string_view text) { Write(LogType::Debug, text); }

void Debug::Log(std::string_view text) { Write(LogType::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogAssert(std::string_view text) { Write(LogType::Assert, text); }

void Debug::LogException(const std::exception& e, std::string_view where) {
    std::string text = where.empty() ? std::string(e.what()) : std::string(where) + ": " + e.what();
    Write(LogType::Exception, text, where);
}

Debug::ListenerId Debug::AddListener(Listener fn) {
    std::lock_guard lock(State().mutex);
    auto id = ++State().nextId;
    State().listeners.emplace_back(id, std::move(fn));
    return id;
}

void Debug::RemoveListener(ListenerId id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const auto& p) { return p.first == id; });
}

void Debug::SetMinLevel(LogType level) {
    std::lock_guard lock(State().mutex);
    State().minLevel = level;
}

LogType Debug::MinLevel() {
    std::lock_guard lock(State().mutex);
    return State().minLevel;
}

void Debug::SetStderr(bool on) {
    std::lock_guard lock(State().mutex);
    State().toStderr = on;
}

void Debug::BindMainThread() {
    std::lock_guard lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
}

void Debug::DeliverPending() {
    std::vector<Line> lines;
    {
        std::lock_guard lock(State().mutex);
        // Swapping empties the queue under the lock, so lines that other threads log during
        // delivery wait for the next call.
        lines.swap(State().pending);
    }
    for (auto& line : lines) Deliver(line);
}

void Debug::Reset() {
    std::lock_guard lock(State().mutex);
    // nextId is not reset, so an id from before the reset cannot remove a listener added after it.
    // The main thread binding stays too.
    auto& s = State();
    s.listeners.clear();
    s.pending.clear();
    s.minLevel = LogType::Info;
    s.toStderr = true;
}

bool Guarded(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e, where);
    } catch (...) {
        Debug::Write(LogType::Exception, std::string(where) + ": unknown exception");
    }
    return false;
}

std::string Debug::Excerpt(std::string_view data, size_t firstBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = std::to_string(data.size()) + " bytes: \"";
    // Bytes are read as unsigned because a negative char would index outside kHex. Byte 0xe9 gives
    // 14 and 9, written as \xe9.
    for (unsigned char c : data.substr(0, firstBytes)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    // The dots show that data was cut: 100 bytes with a limit of 64 end in them, exactly 64 do
    // not.
    out += data.size() > firstBytes ? "...\"" : "\"";
    return out;
}

}  // namespace engine
