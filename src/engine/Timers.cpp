#include "engine/Timers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Debug.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct Timer {
    const void* owner = nullptr;
    std::function<void()> fn;
    TimeKind kind = TimeKind::Scaled;
    bool repeat = false;
    double interval = 0;
    double due = 0;
    // Armed at this frame and time: it fires in a later frame, once its clock has moved.
    int sinceFrame = 0;
    double since = 0;
};

struct TimersState {
    std::map<TimerId, Timer> timers;  // id order = creation order
    // The same ids by owner: ending an owner looks at its own timers only.
    std::unordered_map<const void*, std::set<TimerId>> byOwner;
    TimerId lastId = 0;  // kept across Reset, so a stale id never cancels a new timer
};

TimersState& S() {
    static TimersState state;
    return state;
}

double Now(TimeKind kind) {
    return kind == TimeKind::Scaled ? Time::timeAsDouble() : Time::unscaledTimeAsDouble();
}

TimerId Add(const void* owner, float seconds, std::function<void()> fn, TimeKind kind, bool repeat) {
    if (!fn) {
        Debug::LogWarning("Timers: no callback given; nothing scheduled");
        return 0;
    }
    Timer t;
    t.owner = owner;
    t.fn = std::move(fn);
    t.kind = kind;
    t.repeat = repeat;
    t.interval = seconds > 0 ? seconds : 0;  // negative and NaN: the next frame
    t.sinceFrame = Time::frameCount();
    t.since = Now(kind);
    t.due = t.since + t.interval;
    TimerId id = ++S().lastId;
    S().byOwner[owner].insert(id);
    S().timers.emplace(id, std::move(t));
    return id;
}

// Takes the timer out of both tables.
void Erase(std::map<TimerId, Timer>::iterator it) {
    auto& s = S();
    if (auto owned = s.byOwner.find(it->second.owner); owned != s.byOwner.end()) {
        owned->second.erase(it->first);
        if (owned->second.empty()) s.byOwner.erase(owned);
    }
    s.timers.erase(it);
}

bool IsDue(const Timer& t, int frame, double now) {
    return frame > t.sinceFrame && now > t.since && now >= t.due;
}

// The next due time after now on the interval grid; ticks a long frame skipped are dropped.
void Rearm(Timer& t, int frame, double now) {
    t.sinceFrame = frame;
    t.since = now;
    if (t.interval <= 0) {
        t.due = now;
        return;
    }
    double next = t.due + t.interval;
    if (next <= now) next += t.interval * std::floor((now - next) / t.interval + 1);
    if (next <= now) next += t.interval;
    t.due = next;
}

}  // namespace

TimerId Timers::After(const void* owner, float seconds, std::function<void()> fn, TimeKind kind) {
    return Add(owner, seconds, std::move(fn), kind, false);
}

TimerId Timers::Every(const void* owner, float interval, std::function<void()> fn, TimeKind kind) {
    return Add(owner, interval, std::move(fn), kind, true);
}

void Timers::Cancel(TimerId id) {
    if (auto it = S().timers.find(id); it != S().timers.end()) Erase(it);
}

void Timers::CancelAll(const void* owner) {
    auto& s = S();
    auto owned = s.byOwner.find(owner);
    if (owned == s.byOwner.end()) return;
    for (TimerId id : owned->second) s.timers.erase(id);
    s.byOwner.erase(owned);
}

size_t Timers::CountFor(const void* owner) {
    auto owned = S().byOwner.find(owner);
    return owned == S().byOwner.end() ? 0 : owned->second.size();
}

void Timers::FireDue() {
    auto& s = S();
    int frame = Time::frameCount();
    // Most overdue first (on its own clock), then creation order.
    std::vector<std::tuple<double, TimerId>> due;
    for (auto& [id, t] : s.timers) {
        double now = Now(t.kind);
        if (IsDue(t, frame, now)) due.emplace_back(t.due - now, id);
    }
    std::sort(due.begin(), due.end());
    for (auto& [lateness, id] : due) {
        auto it = s.timers.find(id);
        if (it == s.timers.end()) continue;  // cancelled by an earlier callback
        std::function<void()> fn;
        if (it->second.repeat) {
            fn = it->second.fn;
            Rearm(it->second, frame, Now(it->second.kind));
        } else {
            fn = std::move(it->second.fn);
            Erase(it);
        }
        Guarded("Timer", fn);
    }
}

void Timers::Reset() {
    S().timers.clear();
    S().byOwner.clear();
}

}  // namespace engine
