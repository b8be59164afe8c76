#include "net/ThreadDataSend.h"

#include <optional>
#include <utility>

#include "net/SocketClientIO.h"

namespace KvCSCore::Network {

std::mutex ThreadDataSend::_objLock;

ThreadDataSend::ThreadDataSend(SocketClientIO& socketClient, std::chrono::milliseconds pacing)
    : _socketClient(socketClient), _pacing(pacing) {}

ThreadDataSend::~ThreadDataSend() { ThreadStop(); }

void ThreadDataSend::QueueSendData(engine::Bytes segment) {
    if (segment.empty()) return;
    std::lock_guard lock(_objLock);
    _queueDataSend.push_back(std::move(segment));
}

void ThreadDataSend::ThreadStart() {
    _keepRunning.store(true, std::memory_order_release);
    _thread.Start([this](std::stop_token stop) { Run(stop); });
}

void ThreadDataSend::ThreadStop() {
    _keepRunning.store(false, std::memory_order_release);
    _thread.RequestStop();
    _thread.Join();
}

bool ThreadDataSend::IsRunning() const { return _keepRunning.load(std::memory_order_acquire); }

std::deque<engine::Bytes> ThreadDataSend::TakeQueued() {
    std::lock_guard lock(_objLock);
    return std::exchange(_queueDataSend, {});
}

void ThreadDataSend::PutBack(std::deque<engine::Bytes> segments) {
    std::lock_guard lock(_objLock);
    _queueDataSend.insert(_queueDataSend.begin(), std::make_move_iterator(segments.begin()),
                          std::make_move_iterator(segments.end()));
}

void ThreadDataSend::Run(std::stop_token stop) {
    while (_keepRunning.load(std::memory_order_acquire) && !stop.stop_requested()) {
        // Taken only while open: a message must not be lost to a connection that is down.
        std::optional<engine::Bytes> segment;
        if (_socketClient.IsConnectionOpen()) {
            std::lock_guard lock(_objLock);
            if (!_queueDataSend.empty()) {
                segment = std::move(_queueDataSend.front());
                _queueDataSend.pop_front();
            }
        }
        if (segment) {
            // A send that failed goes back first in line; one cut short by a stop is not known to
            // have failed and is not repeated.
            std::optional<bool> sent = _socketClient.AsynSendData(*segment)->Wait(stop);
            if (sent && !*sent) {
                std::lock_guard lock(_objLock);
                _queueDataSend.push_front(std::move(*segment));
            }
        }
        SleepUnlessStopped(stop, _pacing);
    }
}

}  // namespace KvCSCore::Network
