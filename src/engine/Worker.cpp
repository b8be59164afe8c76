/*
 * Runs a function on a std::jthread and tracks it through an atomic flag shared with the thread.
 * Start raises the flag, the thread lowers it once the function has returned or thrown, and Join
 * waits for the thread itself. A stop is only a request, so the destructor blocks until the
 * function heeds it.
 */
#include "engine/Worker.h"

#include "engine/Debug.h"

namespace engine {

Worker::Worker(std::string name)
    : m_name(std::move(name)), m_running(std::make_shared<std::atomic<bool>>(false)) {}

Worker::~Worker() {
    RequestStop();
    if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach();  // destroyed by its own function: it cannot wait for itself
        return;
    }
    Join();
}

bool Worker::Start(std::function<void(std::stop_token)> fn) {
    if (!fn) {
        Debug::LogWarning(m_name + ": no function to run");
        return false;
    }
    if (IsRunning()) {
        Debug::LogWarning(m_name + ": already running");
        return false;
    }
    Join();
    // Raised before the thread exists: a quick fn could otherwise finish first and leave the flag
    // true.
    m_running->store(true, std::memory_order_release);
    // Captures copies, not this, as a detached thread outlives the Worker.
    m_thread = std::jthread([running = m_running, name = m_name, fn = std::move(fn)](std::stop_token stop) {
        try {
            fn(stop);
        } catch (const std::exception& e) {
            Debug::LogException(e, name);
        } catch (...) {
            Debug::Write(LogType::Exception, name + ": unknown exception");
        }
        running->store(false, std::memory_order_release);
    });
    return true;
}

void Worker::RequestStop() { m_thread.request_stop(); }

void Worker::Join() {
    if (!m_thread.joinable()) return;
    if (m_thread.get_id() == std::this_thread::get_id()) {
        Debug::LogError(m_name + ": a worker cannot join itself");
        return;
    }
    m_thread.join();
}

bool Worker::IsRunning() const { return m_running->load(std::memory_order_acquire); }

}  // namespace engine
