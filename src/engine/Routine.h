#pragma once
// Routines: C++20 coroutines that resume in later frames, owned by an opaque owner key (a Behaviour's
// address). Main thread only.
//
//   Routine Blink(Ref<Image> image, int times) {      // parameters by value: a reference parameter
//       for (int i = 0; i < times; ++i) {            // dangles after the first suspension
//           co_await WaitForSeconds{0.25f};
//           if (!image) co_return;
//       }
//   }
//   RoutineHandle h = Routines::Start(this, Blink(image, 3));
//
// Rules:
// - Start runs the body at once up to its first suspension.
// - Stop and StopAll destroy the routine now and it is never resumed; a routine asking to stop itself
//   (directly or through its owner) ends at its next suspension, never inside its own resumption.
// - An awaited unstarted Routine runs as a child on the same task: it dies with its parent, and what
//   it throws comes out of the parent's co_await.
// - An exception that leaves the body is logged (Debug::LogException) and the routine ends; routines
//   awaiting its handle continue as for any ending.
//
// Where each awaitable resumes (frame phases as Engine::RunFrame numbers them):
//   NextFrame{}                  phase 7 of the next frame
//   WaitForSeconds{s}            phase 7 of the first later frame whose time() >= the awaiting frame's
//                                time() + s; never while game time stands still (time scale 0)
//   WaitForSecondsRealtime{s}    the same on unscaled time
//   WaitForEndOfFrame{}          phase 12 of this frame; awaited during phase 12, of the next frame
//   WaitUntil{pred}, WaitWhile   pred tested in phase 7 from the next frame on
//   an unstarted Routine         runs now as a child; the parent continues at once when it ends
//   a started RoutineHandle      phase 7 of the frame after it ended; at once if it has ended
//   std::shared_ptr<T>           (T has bool isDone() const) phase 7 of a frame where isDone() is true
// Routines ready in phase 7 resume in the order they suspended; one that suspends again during phase 7
// waits at least for the next frame.
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> pred;
};
struct WaitWhile {
    std::function<bool()> pred;
};

class Routine;
class RoutineHandle;

namespace detail {

struct RoutineTask;

// What a co_await inside a routine yields to; the scheduler does the waiting.
struct RoutineAwait {
    RoutineTask* task = nullptr;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    // Rethrows what a child or a predicate threw.
    void await_resume() const;
};

template <class T>
concept Pollable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

}  // namespace detail

// The coroutine return type. Move-only; an unstarted Routine owns its frame until Start or co_await.
class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::RoutineAwait await_transform(NextFrame);
        detail::RoutineAwait await_transform(WaitForSeconds w);
        detail::RoutineAwait await_transform(WaitForSecondsRealtime w);
        detail::RoutineAwait await_transform(WaitForEndOfFrame);
        detail::RoutineAwait await_transform(WaitUntil w);
        detail::RoutineAwait await_transform(WaitWhile w);
        detail::RoutineAwait await_transform(Routine child);
        detail::RoutineAwait await_transform(RoutineHandle h);
        template <detail::Pollable T>
        detail::RoutineAwait await_transform(std::shared_ptr<T> p) {
            if (!p) return AwaitPoll({});
            return AwaitPoll([p = std::move(p)] { return bool(p->isDone()); });
        }
        // Polled in phase 7; an empty isDone continues at once (with a warning).
        detail::RoutineAwait AwaitPoll(std::function<bool()> isDone);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False once started or moved from.
    bool valid() const { return bool(m_frame); }
    // Hands the frame over (the scheduler owns it from then on).
    Handle Release() noexcept;

private:
    explicit Routine(Handle frame) : m_frame(frame) {}
    Handle m_frame;
};

// Refers to a started routine. Copyable; empty when default-constructed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineTask> task) : m_task(std::move(task)) {}
    // Refers to a routine at all.
    bool valid() const { return bool(m_task); }
    // Finished, stopped, or never started (empty).
    bool done() const;
    bool operator==(const RoutineHandle& other) const { return m_task == other.m_task; }
    const std::shared_ptr<detail::RoutineTask>& task() const { return m_task; }

private:
    std::shared_ptr<detail::RoutineTask> m_task;
};

class Routines {
public:
    // Runs r at once up to its first suspension. An empty r gives an empty handle and a warning.
    static RoutineHandle Start(const void* owner, Routine r);
    // Destroys the routine and its children now; from inside itself, at its next suspension.
    static void Stop(const RoutineHandle& h);
    // Stop for every routine of the owner (deactivated or destroyed): none is ever resumed again.
    static void StopAll(const void* owner);
    // Routines of the owner that have not ended.
    static size_t CountFor(const void* owner);
    // How many routines with an owner have been started so far (it only grows).
    static uint64_t OwnedStarts();
    // Frame phase 7.
    static void ResumeReady();
    // Frame phase 12.
    static void ResumeEndOfFrame();
    // Real seconds from the current frame's start until the first WaitForSeconds (at the current time
    // scale; none while it is 0) or WaitForSecondsRealtime falls due that has not yet; a large number
    // when none waits.
    static double SecondsToNextDue();
    // Destroys every routine (one running now ends at its next suspension).
    static void Reset();
};

}  // namespace engine
