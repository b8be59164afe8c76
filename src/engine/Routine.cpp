#include "engine/Routine.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/OwnerTable.h"
#include "engine/Time.h"

namespace engine {

namespace detail {

enum class WaitKind { None, Frames, Scaled, Unscaled, EndOfFrame, Until, While, Handle, Poll };

// One started routine: its own frame at the bottom of the stack, the children it awaits above.
// Only the top frame is ever suspended on a wait; the ones below wait for the frame above to end.
struct RoutineTask {
    const void* owner = nullptr;
    uint64_t serial = 0;  // start order
    detail::InlineList<Routine::Handle> frames;
    WaitKind wait = WaitKind::None;
    int waitFrame = 0;     // frame in which it suspended
    double waitStart = 0;  // time (of the wait's kind) when it suspended
    double waitTarget = 0;
    std::function<bool()> pred;
    std::shared_ptr<RoutineTask> other;  // the routine awaited by handle
    std::exception_ptr pendingError;     // delivered at the co_await being resumed
    bool running = false;                // its body is on the call stack: never destroyed now
    bool stopRequested = false;
    bool ended = false;
    int endFrame = 0;
};

void RoutineAwait::await_resume() const {
    if (task && task->pendingError) std::rethrow_exception(std::exchange(task->pendingError, nullptr));
}

}  // namespace detail

using detail::RoutineTask;
using detail::WaitKind;
using TaskPtr = std::shared_ptr<RoutineTask>;

namespace {

struct RoutinesState {
    // Started, not ended, by owner, in start order: ending an owner looks at its own routines only.
    detail::OwnerTable<detail::InlineList<TaskPtr>> live;
    uint64_t lastSerial = 0;
    uint64_t ownedStarts = 0;
    std::vector<TaskPtr> waiting;     // resumed in phase 7, in suspension order
    std::vector<TaskPtr> endOfFrame;  // resumed in phase 12
    bool inReady = false;
    bool inEndOfFrame = false;
};

RoutinesState& S() {
    static RoutinesState state;
    return state;
}

void LogRoutineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(e, "Routine");
    } catch (...) {
        Debug::Write(LogType::Exception, "Routine: unknown exception");
    }
}

void ClearWait(RoutineTask& t) {
    t.wait = WaitKind::None;
    t.pred = nullptr;
    t.other.reset();
}

// Never called for a running task: its frames are not destroyed from inside their own resumption.
void End(const TaskPtr& t) {
    if (t->ended) return;
    t->ended = true;
    t->endFrame = Time::frameCount();
    ClearWait(*t);
    auto frames = std::exchange(t->frames, {});
    if (auto* owned = S().live.Find(t->owner)) {
        if (size_t at = owned->IndexOf(t); at < owned->size()) owned->EraseAt(at);
        if (owned->empty()) S().live.Erase(t->owner);
    }
    // Children first, as an unwinding stack would; a destructor may start or stop other routines.
    for (size_t i = frames.size(); i-- > 0;) frames[i].destroy();
}

// Resumes the top frame and carries on until the task waits on something or ends.
void Drive(TaskPtr t) {
    t->running = true;
    while (!t->frames.empty()) {
        Routine::Handle h = t->frames.back();
        ClearWait(*t);
        h.resume();
        if (h.done()) {
            std::exception_ptr error = std::exchange(h.promise().error, nullptr);
            t->frames.pop_back();
            h.destroy();
            if (error && (t->frames.empty() || t->stopRequested))
                LogRoutineError(error);
            else
                t->pendingError = error;
            if (t->stopRequested) break;
            continue;  // the parent continues at once
        }
        if (t->stopRequested) break;
        if (t->frames.back() != h) continue;  // it awaited a child: the child runs now
        t->running = false;
        if (t->wait == WaitKind::EndOfFrame)
            S().endOfFrame.push_back(t);
        else
            S().waiting.push_back(t);
        return;
    }
    t->running = false;
    End(t);
}

double Now(WaitKind kind) {
    return kind == WaitKind::Unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

// May throw (a predicate); the caller hands the exception to the routine.
bool IsReady(RoutineTask& t) {
    int frame = Time::frameCount();
    bool later = frame > t.waitFrame;
    switch (t.wait) {
        case WaitKind::Frames:
            return later;
        case WaitKind::Scaled:
        case WaitKind::Unscaled: {
            // Time must have moved since the wait began: a frozen clock holds even a zero wait.
            double now = Now(t.wait);
            return later && now > t.waitStart && now >= t.waitTarget;
        }
        case WaitKind::Until:
            return later && t.pred();
        case WaitKind::While:
            return later && !t.pred();
        case WaitKind::Handle:
            return t.other->ended && frame > t.other->endFrame;
        case WaitKind::Poll:
            return t.pred();
        case WaitKind::None:
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

detail::RoutineAwait Suspend(RoutineTask* t, WaitKind kind) {
    t->wait = kind;
    t->waitFrame = Time::frameCount();
    return {t, false};
}

detail::RoutineAwait SuspendFor(RoutineTask* t, WaitKind kind, float seconds) {
    auto a = Suspend(t, kind);
    t->waitStart = Now(kind);
    t->waitTarget = t->waitStart + (seconds > 0 ? seconds : 0);  // negative and NaN: no wait beyond a frame
    return a;
}

detail::RoutineAwait SuspendOn(RoutineTask* t, WaitKind kind, std::function<bool()> pred, const char* what) {
    if (!pred) {
        Debug::LogWarning(std::string("Routine awaited ") + what + " without a predicate; continuing");
        return {t, true};
    }
    auto a = Suspend(t, kind);
    t->pred = std::move(pred);
    return a;
}

}  // namespace

Routine Routine::promise_type::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

detail::RoutineAwait Routine::promise_type::await_transform(NextFrame) {
    return Suspend(task, WaitKind::Frames);
}

detail::RoutineAwait Routine::promise_type::await_transform(WaitForSeconds w) {
    return SuspendFor(task, WaitKind::Scaled, w.seconds);
}

detail::RoutineAwait Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return SuspendFor(task, WaitKind::Unscaled, w.seconds);
}

detail::RoutineAwait Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Suspend(task, WaitKind::EndOfFrame);
}

detail::RoutineAwait Routine::promise_type::await_transform(WaitUntil w) {
    return SuspendOn(task, WaitKind::Until, std::move(w.pred), "WaitUntil");
}

detail::RoutineAwait Routine::promise_type::await_transform(WaitWhile w) {
    return SuspendOn(task, WaitKind::While, std::move(w.pred), "WaitWhile");
}

detail::RoutineAwait Routine::promise_type::AwaitPoll(std::function<bool()> isDone) {
    return SuspendOn(task, WaitKind::Poll, std::move(isDone), "an empty request");
}

detail::RoutineAwait Routine::promise_type::await_transform(Routine child) {
    if (!child.valid()) {
        Debug::LogWarning("Routine awaited an empty routine; continuing");
        return {task, true};
    }
    Handle h = child.Release();
    h.promise().task = task;
    task->frames.push_back(h);  // Drive sees the new top frame and starts it
    return {task, false};
}

detail::RoutineAwait Routine::promise_type::await_transform(RoutineHandle h) {
    const TaskPtr& other = h.task();
    if (!other || other->ended) return {task, true};
    if (other.get() == task) {
        Debug::LogError("Routine awaited its own handle; continuing");
        return {task, true};
    }
    auto a = Suspend(task, WaitKind::Handle);
    task->other = other;
    return a;
}

Routine::Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_frame) m_frame.destroy();
        m_frame = std::exchange(other.m_frame, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_frame) m_frame.destroy();
}

Routine::Handle Routine::Release() noexcept { return std::exchange(m_frame, {}); }

bool RoutineHandle::done() const { return !m_task || m_task->ended; }

RoutineHandle Routines::Start(const void* owner, Routine r) {
    if (!r.valid()) {
        Debug::LogWarning("Routines::Start: empty routine");
        return {};
    }
    auto t = std::allocate_shared<RoutineTask>(detail::PooledAllocator<RoutineTask>{});
    t->owner = owner;
    t->serial = ++S().lastSerial;
    if (owner) ++S().ownedStarts;
    Routine::Handle h = r.Release();
    h.promise().task = t.get();
    t->frames.push_back(h);
    S().live.Insert(owner).push_back(t);
    RoutineHandle handle(t);
    Drive(t);
    return handle;
}

void Routines::Stop(const RoutineHandle& h) {
    const TaskPtr& t = h.task();
    if (!t || t->ended) return;
    if (t->running) {
        t->stopRequested = true;
        return;
    }
    End(t);
}

void Routines::StopAll(const void* owner) {
    // Taken out whole, in start order, so what their frames' destructors do happens in a fixed
    // order; routines those start meanwhile are the owner's new ones.
    detail::InlineList<TaskPtr> owned = S().live.Erase(owner);
    for (size_t i = 0; i < owned.size(); ++i) {
        const TaskPtr& t = owned[i];
        Stop(RoutineHandle(t));
        // One asked to stop from inside itself ends at its next suspension: still the owner's until then.
        if (!t->ended) S().live.Insert(owner).push_back(t);
    }
}

size_t Routines::CountFor(const void* owner) {
    auto* owned = S().live.Find(owner);
    size_t count = 0;
    for (size_t i = 0; owned && i < owned->size(); ++i)
        count += !(*owned)[i]->ended && !(*owned)[i]->stopRequested;
    return count;
}

uint64_t Routines::OwnedStarts() { return S().ownedStarts; }

void Routines::ResumeReady() {
    auto& s = S();
    if (s.inReady) {
        Debug::LogWarning("Routines::ResumeReady called from a routine; ignored");
        return;
    }
    s.inReady = true;
    std::vector<TaskPtr> batch;
    batch.swap(s.waiting);  // what suspends from here on waits for the next frame
    std::vector<TaskPtr> kept;
    for (auto& t : batch) {
        if (t->ended) continue;
        bool ready;
        try {
            ready = IsReady(*t);
        } catch (...) {
            t->pendingError = std::current_exception();
            ready = true;
        }
        if (ready)
            Drive(t);
        else
            kept.push_back(t);
    }
    kept.insert(kept.end(), s.waiting.begin(), s.waiting.end());
    s.waiting = std::move(kept);
    s.inReady = false;
}

void Routines::ResumeEndOfFrame() {
    auto& s = S();
    if (s.inEndOfFrame) {
        Debug::LogWarning("Routines::ResumeEndOfFrame called from a routine; ignored");
        return;
    }
    s.inEndOfFrame = true;
    std::vector<TaskPtr> batch;
    batch.swap(s.endOfFrame);  // awaited during this phase: the next frame's
    for (auto& t : batch)
        if (!t->ended) Drive(t);
    s.inEndOfFrame = false;
}

double Routines::SecondsToNextDue() {
    double next = 1e9;
    for (const TaskPtr& t : S().waiting) {
        if (t->ended || (t->wait != WaitKind::Scaled && t->wait != WaitKind::Unscaled)) continue;
        const double left = t->waitTarget - Now(t->wait);
        if (left <= 0) continue;  // due now: the next frame takes it
        if (t->wait == WaitKind::Unscaled)
            next = std::min(next, left);
        else if (Time::timeScale() > 0)
            next = std::min(next, left / Time::timeScale());
    }
    return next;
}

void Routines::Reset() {
    auto& s = S();
    std::vector<TaskPtr> all;
    s.live.ForEach([&](const void*, detail::InlineList<TaskPtr>& tasks) {
        for (size_t i = 0; i < tasks.size(); ++i) all.push_back(tasks[i]);
    });
    s.waiting.clear();
    s.endOfFrame.clear();
    std::sort(all.begin(), all.end(),
              [](const TaskPtr& a, const TaskPtr& b) { return a->serial < b->serial; });
    for (auto& t : all) Stop(RoutineHandle(t));
}

}  // namespace engine
