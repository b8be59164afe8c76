#pragma once
// The receive worker: while the connection is open, waits for one message at a time and queues
// every non-empty one; the owner takes them with TryToGetDataReceived.
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <stop_token>

#include "engine/Types.h"
#include "engine/Worker.h"

namespace KvCSCore::Network {

class SocketClientIO;

class ThreadDataReceive {
public:
    // How long the worker rests while the connection is not open before it looks again.
    static constexpr std::chrono::milliseconds DURATION_WAIT_OPEN{100};

    explicit ThreadDataReceive(SocketClientIO& socketClient);
    // Stops and joins.
    ~ThreadDataReceive();
    ThreadDataReceive(const ThreadDataReceive&) = delete;
    ThreadDataReceive& operator=(const ThreadDataReceive&) = delete;

    void ThreadStart();
    // Wakes the worker from its waits (a receive in flight is abandoned) and joins it.
    void ThreadStop();
    bool IsRunning() const;
    // The oldest received message, or empty.
    engine::Bytes TryToGetDataReceived();

private:
    void Run(std::stop_token stop);

    // One lock for all receive workers.
    static std::mutex _objLock;

    std::deque<engine::Bytes> _queueDataReceived;
    SocketClientIO& _socketClient;
    std::atomic<bool> _keepRunning{false};
    engine::Worker _thread{"ThreadDataReceive"};
};

}  // namespace KvCSCore::Network
