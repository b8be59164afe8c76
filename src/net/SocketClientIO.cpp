/*
 * Manages the pair of workers that send and receive for a connection, while the actual opening and
 * data transfer belong to a derived class. Connect makes fresh workers, BeginSendAndReceive starts
 * them and EndSendAndReceive stops them. Messages not yet sent survive a reconnect: they are taken
 * from the stopped send worker and put at the front of the new one's queue.
 */
#include "net/SocketClientIO.h"

#include "net/ThreadDataReceive.h"
#include "net/ThreadDataSend.h"

namespace KvCSCore::Network {

bool SleepUnlessStopped(std::stop_token stop, std::chrono::milliseconds duration) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // The predicate is always false, so a spurious wake-up can't end the sleep early; only the
    // timeout or a stop request does.
    wake.wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

SocketClientIO::SocketClientIO(std::chrono::milliseconds sendPacing)
    : _sendPacing(sendPacing),
      _threadSend(std::make_unique<ThreadDataSend>(*this, sendPacing)),
      _threadReceive(std::make_unique<ThreadDataReceive>(*this)) {}

// Defined here because the header only declares the worker classes, and unique_ptr needs them
// complete to delete them.
SocketClientIO::~SocketClientIO() = default;

void SocketClientIO::Connect() {
    std::deque<engine::Bytes> unsent = TakeUnsentData();
    _threadSend = std::make_unique<ThreadDataSend>(*this, _sendPacing);
    _threadReceive = std::make_unique<ThreadDataReceive>(*this);
    _threadSend->PutBack(std::move(unsent));
}

void SocketClientIO::Disconnect() { EndSendAndReceive(); }

void SocketClientIO::EndSendAndReceive() {
    _threadSend->ThreadStop();
    _threadReceive->ThreadStop();
}

void SocketClientIO::BeginSendAndReceive() {
    _threadSend->ThreadStart();
    _threadReceive->ThreadStart();
}

engine::Bytes SocketClientIO::TryToGetDataReceived() { return _threadReceive->TryToGetDataReceived(); }

std::string SocketClientIO::GetSocketStatus() const {
    return FormatSocketStatus(IsConnectionOpen(), _threadSend->IsRunning(), _threadReceive->IsRunning());
}

std::string SocketClientIO::FormatSocketStatus(bool isOpen, bool runSend, bool runReceive) {
    auto text = [](bool value) { return value ? "True" : "False"; };
    return std::string("isOpen:") + text(isOpen) + " - run send:" + text(runSend) +
           " - run receive:" + text(runReceive);
}

std::deque<engine::Bytes> SocketClientIO::TakeUnsentData() {
    // The worker must stop first, or it could keep taking messages while the queue is handed over.
    EndSendAndReceive();
    return _threadSend->TakeQueued();
}

void SocketClientIO::KeepUnsentData(std::deque<engine::Bytes> segments) {
    _threadSend->PutBack(std::move(segments));
}

}  // namespace KvCSCore::Network
