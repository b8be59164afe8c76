#include "engine/Timers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/Debug.h"
#include "engine/OwnerTable.h"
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
    size_t slot = 0;  // where its id sits in its owner's list
};

// Its nodes come from a pool: timers armed and cancelled by the thousand leave no holes in the heap.
using TimerMap =
    std::map<TimerId, Timer, std::less<>, detail::PooledAllocator<std::pair<const TimerId, Timer>>>;

constexpr double kNoneDue = 1e9;

struct TimersState {
    TimerMap timers;  // id order = creation order
    // The same timers by owner: ending an owner looks at its own timers only, and erases each where
    // it lies.
    detail::OwnerTable<detail::InlineList<TimerMap::iterator>> byOwner;
    TimerId lastId = 0;  // kept across Reset, so a stale id never cancels a new timer
    uint64_t ownedArmed = 0;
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
    if (owner) ++S().ownedArmed;
    auto& owned = S().byOwner.Insert(owner);
    t.slot = owned.size();
    owned.push_back(S().timers.emplace_hint(S().timers.end(), id, std::move(t)));
    return id;
}

// Takes the timer out of both tables.
void Erase(TimerMap::iterator it) {
    auto& s = S();
    if (auto* owned = s.byOwner.Find(it->second.owner)) {
        // The last of the list takes the place of this one.
        const size_t slot = it->second.slot;
        owned->SwapOut(slot);
        if (slot < owned->size()) (*owned)[slot]->second.slot = slot;
        if (owned->empty()) s.byOwner.Erase(it->second.owner);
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
    detail::InlineList<TimerMap::iterator> owned = s.byOwner.Erase(owner);
    if (owned.empty()) return;
    // The callbacks go last: what their captures' destructors do finds these timers gone.
    std::function<void()> one;
    std::vector<std::function<void()>> more;
    if (owned.size() > 1) more.reserve(owned.size());
    for (size_t i = 0; i < owned.size(); ++i) {
        TimerMap::iterator it = owned[i];
        if (owned.size() == 1)
            one = std::move(it->second.fn);
        else
            more.push_back(std::move(it->second.fn));
        s.timers.erase(it);
    }
}

size_t Timers::CountFor(const void* owner) {
    const auto* owned = S().byOwner.Find(owner);
    return owned ? owned->size() : 0;
}

uint64_t Timers::OwnedArmed() { return S().ownedArmed; }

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

double Timers::SecondsToNextDue() {
    double next = kNoneDue;
    for (const auto& [id, t] : S().timers) {
        const double left = t.due - Now(t.kind);
        if (left <= 0) continue;  // due now (or every frame): the next frame takes it
        if (t.kind == TimeKind::Unscaled)
            next = std::min(next, left);
        else if (Time::timeScale() > 0)
            next = std::min(next, left / Time::timeScale());
    }
    return next;
}

void Timers::Reset() {
    S().timers.clear();
    S().byOwner.Clear();
}

}  // namespace engine
