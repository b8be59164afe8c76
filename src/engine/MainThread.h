#pragma once
// Hand-over from other threads to the main thread.
#include <functional>

namespace engine {

class MainThread {
public:
    // Any thread: fn runs on the main thread at the next RunPosted (frame phase 1), in post order.
    static void Post(std::function<void()> fn);
    // True on the bound main thread (by default the thread that started the program).
    static bool IsCurrent();
    // The calling thread becomes the main thread (for the log too: Debug::BindMainThread).
    static void Bind();
    // Frame phase 1: runs what was posted before the call; posts made meanwhile wait for the next one.
    // An exception from a posted function is logged and the next one runs.
    static void RunPosted();
    // Drops what is pending.
    static void Reset();
};

}  // namespace engine
