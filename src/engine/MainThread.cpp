/*
 * Lets other threads hand functions to the main thread: Post queues them under a mutex, and
 * RunPosted, called on the bound thread, takes the whole queue and runs it in order.
 */
#include "engine/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Debug.h"

namespace engine {

namespace {

struct PostState {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

// Built on first use, so posting already works while other static objects are being initialised.
PostState& S() {
    static PostState state;
    return state;
}

// Dynamic initialisation runs on the thread that starts the program.
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};

}  // namespace

void MainThread::Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(S().mutex);
    S().pending.push_back(std::move(fn));
}

bool MainThread::IsCurrent() {
    return g_mainThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

void MainThread::Bind() {
    g_mainThread.store(std::this_thread::get_id(), std::memory_order_release);
    Debug::BindMainThread();
}

void MainThread::RunPosted() {
    if (!IsCurrent()) {
        Debug::LogError("MainThread::RunPosted called off the main thread; ignored");
        return;
    }
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(S().mutex);
        // The swap keeps the lock short and lets a running function call Post without deadlock;
        // what it posts waits for the next RunPosted.
        batch.swap(S().pending);
    }
    for (auto& fn : batch) Guarded("MainThread::Post", fn);
}

void MainThread::Reset() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(S().mutex);
        dropped.swap(S().pending);
    }
    // Destroyed outside the lock: a capture's destructor may post again.
}

}  // namespace engine
