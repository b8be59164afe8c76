/*
 * Feeds received messages from the socket client's tasks into a queue that another thread drains
 * from the front. ThreadStop clears the flag, then wakes and joins, so the loop never outlives its
 * owner.
 */
#include "net/ThreadDataReceive.h"

#include <optional>

#include "net/SocketClientIO.h"

namespace KvCSCore::Network {

std::mutex ThreadDataReceive::_objLock;

ThreadDataReceive::ThreadDataReceive(SocketClientIO& socketClient) : _socketClient(socketClient) {}

ThreadDataReceive::~ThreadDataReceive() { ThreadStop(); }

void ThreadDataReceive::ThreadStart() {
    _keepRunning.store(true, std::memory_order_release);
    _thread.Start([this](std::stop_token stop) { Run(stop); });
}

void ThreadDataReceive::ThreadStop() {
    _keepRunning.store(false, std::memory_order_release);
    _thread.RequestStop();
    _thread.Join();
}

bool ThreadDataReceive::IsRunning() const { return _keepRunning.load(std::memory_order_acquire); }

engine::Bytes ThreadDataReceive::TryToGetDataReceived() {
    std::lock_guard lock(_objLock);
    if (_queueDataReceived.empty()) return {};
    engine::Bytes message = std::move(_queueDataReceived.front());
    _queueDataReceived.pop_front();
    return message;
}

void ThreadDataReceive::Run(std::stop_token stop) {
    while (_keepRunning.load(std::memory_order_acquire) && !stop.stop_requested()) {
        if (!_socketClient.IsConnectionOpen()) {
            SleepUnlessStopped(stop, DURATION_WAIT_OPEN);
            continue;
        }
        std::optional<engine::Bytes> message = _socketClient.AsynReceiveData()->Wait(stop);
        // No value means the stop ended the wait. An empty message, which a failed read also
        // yields, only sends the loop back to check the connection.
        if (!message) return;
        if (message->empty()) continue;
        // Locked after the wait, since holding the shared mutex while blocked would stall the
        // other receive workers.
        std::lock_guard lock(_objLock);
        _queueDataReceived.push_back(std::move(*message));
    }
}

}  // namespace KvCSCore::Network
