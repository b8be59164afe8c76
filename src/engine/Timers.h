#pragma once
// Delayed and repeating calls owned by an opaque owner key (a Behaviour's address; nullptr = unowned).
// They fire in frame phase 7, after routines, and end silently with their owner (CancelAll).
// Main thread only.
#include <cstdint>
#include <functional>

namespace engine {

using TimerId = uint64_t;  // 0 = no timer

enum class TimeKind { Scaled, Unscaled };

class Timers {
public:
    // Fires once in the first frame, after the current one, whose time (of that kind) has reached now +
    // seconds. Scaled timers never fire while game time stands still (time scale 0).
    static TimerId After(const void* owner, float seconds, std::function<void()> fn,
                         TimeKind kind = TimeKind::Scaled);
    // Fires each time another interval has passed, at most once per frame (ticks missed by a long frame
    // are dropped); an interval <= 0 fires every frame.
    static TimerId Every(const void* owner, float interval, std::function<void()> fn,
                         TimeKind kind = TimeKind::Scaled);
    // Unknown or finished ids are ignored; a callback may cancel any timer, itself included.
    static void Cancel(TimerId id);
    static void CancelAll(const void* owner);
    static size_t CountFor(const void* owner);
    // How many timers with an owner have been armed so far (it only grows).
    static uint64_t OwnedArmed();
    // Frame phase 7: fires the due timers in due order (ties in creation order). Timers added by a
    // callback fire no earlier than the next FireDue; an exception from a callback is logged.
    static void FireDue();
    // Real seconds from the current frame's start until the first timer falls due that has not yet:
    // scaled ones at the current time scale (none while it is 0); a large number when none waits.
    static double SecondsToNextDue();
    static void Reset();
};

}  // namespace engine
