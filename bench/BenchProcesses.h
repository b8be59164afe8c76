#pragma once
// For the benches that run the built programs: child processes with their output read as it comes
// (each line stamped with the moment it was read), their CPU time and memory, an Xvfb of their own, and
// the frames a window puts on that display (the X damage extension, loaded at run time; without it
// nothing is counted).
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// <build>/bench/.. -> <build>/app/NAME; KESTROW_BENCH_APPS names another folder of the programs (a
// second build, for side-by-side figures).
inline fs::path AppBinary(const char* name) {
    if (const char* dir = std::getenv("KESTROW_BENCH_APPS"); dir && *dir) return fs::path(dir) / name;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / name;
}

inline std::string FindXvfb() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (fs::exists(std::string(dir) + "/Xvfb")) return std::string(dir) + "/Xvfb";
    return "";
}

// A child process, ended (SIGTERM) with its owner.
struct Child {
    struct Line {
        Clock::time_point at;
        std::string text;
    };
    pid_t pid = -1;
    int out = -1;  // stdout and stderr, when captured
    std::string partial;
    std::vector<Line> lines;

    Child() = default;
    Child(Child&& o) noexcept { *this = std::move(o); }
    Child& operator=(Child&& o) noexcept {
        if (this != &o) {
            Stop();
            pid = std::exchange(o.pid, -1);
            out = std::exchange(o.out, -1);
            partial = std::move(o.partial);
            lines = std::move(o.lines);
        }
        return *this;
    }

    // Reads what is there within ms milliseconds; complete lines are stamped with the time of reading.
    void Drain(int ms) {
        if (out < 0) return;
        pollfd p{out, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return;
        char buffer[65536];
        const ssize_t n = ::read(out, buffer, sizeof buffer);
        if (n <= 0) return;
        const auto now = Clock::now();
        partial.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
            lines.push_back({now, partial.substr(0, end)});
    }
    // The first line from index from on that holds text, waiting up to seconds for it; its index, or
    // nullopt when the time ran out or the process ended.
    std::optional<size_t> WaitFor(const std::string& text, size_t from, double seconds) {
        const auto limit = Clock::now() + std::chrono::duration<double>(seconds);
        for (size_t i = from;;) {
            for (; i < lines.size(); ++i)
                if (lines[i].text.find(text) != std::string::npos) return i;
            if (Clock::now() >= limit || Exited()) return std::nullopt;
            Drain(2);
        }
    }
    size_t Count(const std::string& text, size_t from = 0, size_t to = SIZE_MAX) const {
        size_t n = 0;
        for (size_t i = from; i < lines.size() && i < to; ++i)
            n += lines[i].text.find(text) != std::string::npos;
        return n;
    }
    bool Exited() const { return pid <= 0 || ::waitpid(pid, nullptr, WNOHANG) != 0; }
    // User and system CPU seconds of the process so far (/proc/PID/stat fields 14 and 15).
    std::optional<double> CpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) return std::nullopt;
        std::istringstream fields(stat.substr(close + 2));
        std::string skip;
        for (int i = 3; i < 14; ++i) fields >> skip;
        double user = 0, system = 0;
        if (!(fields >> user >> system)) return std::nullopt;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    // A field of /proc/PID/status in MB ("VmRSS", "VmHWM"); -1 when unknown.
    double MemoryMb(const std::string& field) const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(field + ":")) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
        return -1;
    }
    void Stop() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        if (out >= 0) ::close(out);
        pid = -1;
        out = -1;
    }
    ~Child() { Stop(); }
};

// Starts args[0] with extraEnv over this process's environment (D-Bus left out); output captured or
// thrown away.
inline Child Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                   bool capture) {
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& x : extraEnv) replaced |= entry.starts_with(x.substr(0, x.find('=') + 1));
        if (!replaced && !entry.starts_with("DBUS_")) env.push_back(entry);
    }
    std::vector<std::string> a = args;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (capture && ::pipe(fds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv, envp;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (fds[1] >= 0) ::close(fds[1]);
    child.out = fds[0];
    return child;
}

// An Xvfb on a display it picks itself (-displayfd), so runs side by side never share one.
struct VirtualDisplay {
    Child server;
    std::string display;

    bool Start(std::string& why) {
        const std::string xvfb = FindXvfb();
        if (xvfb.empty()) {
            why = "Xvfb is not installed (scripts/install-deps installs xvfb)";
            return false;
        }
        int fds[2];
        if (::pipe(fds) != 0) {
            why = "no pipe for Xvfb";
            return false;
        }
        server.pid = fork();
        if (server.pid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) {
            why = "Xvfb did not start";
            return false;
        }
        display = ":" + number;
        return true;
    }
};

// The frames put on a display: damage reports of its root window, those less than kGapMs apart (by the
// server's clock) taken as one frame, since a frame reaches the display as a burst of rectangles.
class FrameCounter {
public:
    FrameCounter() = default;
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;
    ~FrameCounter() {
        if (m_display) m_close(m_display);
        if (m_damageLib) dlclose(m_damageLib);
        if (m_x11) dlclose(m_x11);
    }

    bool Open(const std::string& display, std::string& why) {
        m_x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        m_damageLib = dlopen("libXdamage.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!m_x11 || !m_damageLib) {
            why = "libX11 or libXdamage is not installed";
            return false;
        }
        auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(m_x11, "XOpenDisplay"));
        m_close = reinterpret_cast<int (*)(Display*)>(dlsym(m_x11, "XCloseDisplay"));
        auto root = reinterpret_cast<Window (*)(Display*)>(dlsym(m_x11, "XDefaultRootWindow"));
        m_pending = reinterpret_cast<int (*)(Display*)>(dlsym(m_x11, "XPending"));
        m_next = reinterpret_cast<int (*)(Display*, XEvent*)>(dlsym(m_x11, "XNextEvent"));
        m_flush = reinterpret_cast<int (*)(Display*)>(dlsym(m_x11, "XFlush"));
        auto query =
            reinterpret_cast<Bool (*)(Display*, int*, int*)>(dlsym(m_damageLib, "XDamageQueryExtension"));
        auto version =
            reinterpret_cast<Status (*)(Display*, int*, int*)>(dlsym(m_damageLib, "XDamageQueryVersion"));
        auto create = reinterpret_cast<XID (*)(Display*, Drawable, int)>(dlsym(m_damageLib, "XDamageCreate"));
        m_subtract =
            reinterpret_cast<void (*)(Display*, XID, XID, XID)>(dlsym(m_damageLib, "XDamageSubtract"));
        if (!open || !m_close || !root || !m_pending || !m_next || !m_flush || !query || !version ||
            !create || !m_subtract) {
            why = "libX11 or libXdamage lacks a function";
            return false;
        }
        m_display = open(display.c_str());
        int error = 0, major = 1, minor = 1;
        if (!m_display || !query(m_display, &m_eventBase, &error) || !version(m_display, &major, &minor)) {
            why = "the display has no damage extension";
            return false;
        }
        m_damage = create(m_display, root(m_display), kReportNonEmpty);
        m_flush(m_display);
        return true;
    }
    // Takes the reports that came; call often (each report is cleared so the next one comes).
    void Drain() {
        if (!m_display) return;
        while (m_pending(m_display) > 0) {
            XEvent event;
            m_next(m_display, &event);
            if (event.type != m_eventBase + kDamageNotify) continue;
            const auto& notify = reinterpret_cast<const DamageNotify&>(event);
            if (!m_seen || notify.timestamp - m_last >= kGapMs) ++m_frames;
            m_seen = true;
            m_last = notify.timestamp;
            m_subtract(m_display, m_damage, 0, 0);
        }
        m_flush(m_display);
    }
    int ConnectionFd() const { return m_display ? ConnectionNumber(m_display) : -1; }
    uint64_t frames() const { return m_frames; }
    bool open() const { return m_display != nullptr; }

private:
    static constexpr int kReportNonEmpty = 3;
    static constexpr int kDamageNotify = 0;
    static constexpr Time kGapMs = 5;
    // XDamageNotifyEvent of <X11/extensions/Xdamage.h>.
    struct DamageNotify {
        int type;
        unsigned long serial;
        Bool send_event;
        Display* display;
        Drawable drawable;
        XID damage;
        int level;
        Bool more;
        Time timestamp;
        XRectangle area;
        XRectangle geometry;
    };

    void* m_x11 = nullptr;
    void* m_damageLib = nullptr;
    Display* m_display = nullptr;
    int (*m_close)(Display*) = nullptr;
    int (*m_pending)(Display*) = nullptr;
    int (*m_next)(Display*, XEvent*) = nullptr;
    int (*m_flush)(Display*) = nullptr;
    void (*m_subtract)(Display*, XID, XID, XID) = nullptr;
    int m_eventBase = 0;
    XID m_damage = 0;
    uint64_t m_frames = 0;
    Time m_last = 0;
    bool m_seen = false;
};

}  // namespace bench
