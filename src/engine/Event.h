#pragma once
// Multicast event: listeners are called over a snapshot, so they may add or remove listeners freely.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Debug.h"

namespace engine {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    Id AddListener(Listener fn) {
        Id id = ++m_nextId;
        m_listeners.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(Id id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    size_t listenerCount() const { return m_listeners.size(); }

    void Invoke(Args... args) const {
        auto snapshot = m_listeners;
        for (auto& e : snapshot) {
            if (!e.fn) continue;
            try {
                e.fn(args...);
            } catch (const std::exception& ex) {
                Debug::LogException(ex, "event listener");
            } catch (...) {
                Debug::LogError("event listener: unknown exception");
            }
        }
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };
    std::vector<Entry> m_listeners;
    Id m_nextId = 0;
};

}  // namespace engine
