#pragma once
// The transport of a socket connection: its send and receive workers and the operations they call.
// Threads: Connect, Disconnect, SendData and the queue operations come from the owner's (main)
// thread; IsConnectionOpen, AsynSendData and AsynReceiveData are also called by the workers.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/Types.h"

namespace KvCSCore::Network {

class ThreadDataSend;
class ThreadDataReceive;

// The result of an operation that finishes on another thread; one waiter takes it.
template <class T>
class SocketTask {
public:
    // The first result counts; later ones are ignored.
    void Complete(T value) {
        {
            std::lock_guard lock(m_mutex);
            if (m_value) return;
            m_value = std::move(value);
        }
        m_done.notify_all();
    }
    // Waits for the result; nullopt when stop is requested first.
    std::optional<T> Wait(std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        if (!m_done.wait(lock, stop, [this] { return m_value.has_value(); })) return std::nullopt;
        return std::move(m_value);
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_done;
    std::optional<T> m_value;
};

// Sleeps for duration or until stop is requested; false when stopped.
bool SleepUnlessStopped(std::stop_token stop, std::chrono::milliseconds duration);

class SocketClientIO {
public:
    static constexpr std::chrono::milliseconds DURATION_SEND_PACING{2000};

    explicit SocketClientIO(std::chrono::milliseconds sendPacing = DURATION_SEND_PACING);
    // A derived transport stops the workers (EndSendAndReceive) before its own members go:
    // they call its operations.
    virtual ~SocketClientIO();
    SocketClientIO(const SocketClientIO&) = delete;
    SocketClientIO& operator=(const SocketClientIO&) = delete;

    // Raised on the owner's thread.
    std::function<void()> OnFailToConnect;
    std::function<void()> OnConnected;

    virtual void SendData(engine::Bytes bytes) = 0;
    virtual bool IsConnectionOpen() const = 0;
    // Stops the workers and makes new ones (not started); messages not yet sent move to the new
    // send worker.
    virtual void Connect();
    virtual void Disconnect();
    // Any thread. True when the bytes left as one message.
    virtual std::shared_ptr<SocketTask<bool>> AsynSendData(engine::Bytes bytes) = 0;
    // Any thread. One whole message; empty when the connection is not open or failed.
    virtual std::shared_ptr<SocketTask<engine::Bytes>> AsynReceiveData() = 0;

    // Stops both workers and waits for their threads.
    void EndSendAndReceive();
    void BeginSendAndReceive();
    // The next received message, or empty.
    engine::Bytes TryToGetDataReceived();
    std::string GetSocketStatus() const;
    static std::string FormatSocketStatus(bool isOpen, bool runSend, bool runReceive);

    // Stops the workers and hands over the messages not yet sent, so a new connection can take them.
    std::deque<engine::Bytes> TakeUnsentData();
    // Puts messages in front of the send queue, order kept.
    void KeepUnsentData(std::deque<engine::Bytes> segments);

protected:
    std::chrono::milliseconds _sendPacing;
    std::unique_ptr<ThreadDataSend> _threadSend;
    std::unique_ptr<ThreadDataReceive> _threadReceive;
};

}  // namespace KvCSCore::Network
