#pragma once
// One background thread that honours a stop request. What its function throws is caught and logged.
// Use it from the thread that owns it; the function itself may use only thread-safe facilities
// (Debug, MainThread::Post, atomics of its own).
#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

namespace engine {

class Worker {
public:
    // name prefixes the log line of an exception.
    explicit Worker(std::string name = "Worker");
    // Requests a stop and joins.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Runs fn on a new thread. False (and a warning) while a previous run is still going;
    // a finished previous run is joined first.
    bool Start(std::function<void(std::stop_token)> fn);
    // Sets the stop token; fn decides when to return.
    void RequestStop();
    // Waits for fn to return; nothing to wait for is fine. Joining from the worker itself is refused.
    void Join();
    // True from Start until fn has returned.
    bool IsRunning() const;

private:
    std::string m_name;
    std::shared_ptr<std::atomic<bool>> m_running;
    std::jthread m_thread;
};

}  // namespace engine
