#pragma once
// The send worker: takes one queued message per pass while the connection is open, sends it and
// waits for the send, then sleeps for the pacing interval, so at most one message leaves per interval.
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <stop_token>

#include "engine/Types.h"
#include "engine/Worker.h"

namespace KvCSCore::Network {

class SocketClientIO;

class ThreadDataSend {
public:
    ThreadDataSend(SocketClientIO& socketClient, std::chrono::milliseconds pacing);
    // Stops and joins.
    ~ThreadDataSend();
    ThreadDataSend(const ThreadDataSend&) = delete;
    ThreadDataSend& operator=(const ThreadDataSend&) = delete;

    // Empty segments are ignored.
    void QueueSendData(engine::Bytes segment);
    void ThreadStart();
    // Wakes the worker from its waits and joins it.
    void ThreadStop();
    bool IsRunning() const;

    // Everything still queued, in order; the queue is left empty.
    std::deque<engine::Bytes> TakeQueued();
    // Puts segments in front of the queue, order kept.
    void PutBack(std::deque<engine::Bytes> segments);

private:
    void Run(std::stop_token stop);

    // One lock for all send workers.
    static std::mutex _objLock;

    std::deque<engine::Bytes> _queueDataSend;
    SocketClientIO& _socketClient;
    std::atomic<bool> _keepRunning{false};
    std::chrono::milliseconds _pacing;
    engine::Worker _thread{"ThreadDataSend"};
};

}  // namespace KvCSCore::Network
