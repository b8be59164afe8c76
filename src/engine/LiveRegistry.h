#pragma once
// Engine internal: the components of one kind in creation order, each with a serial (the tie-break of
// queries), for the physics queries and the solver. Cleared by Engine::Shutdown.
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/Shutdown.h"

namespace engine::detail {

template <typename T>
class LiveRegistry {
public:
    static LiveRegistry& Get() {
        static LiveRegistry r;
        static const bool hooked = (RegisterShutdownHook([] { Get().m_all.clear(); }), true);
        (void)hooked;
        return r;
    }

    // Registers obj and gives its serial.
    uint64_t Add(T* obj) {
        m_all.emplace_back(obj);
        return ++m_nextSerial;
    }
    bool empty() const { return m_all.empty(); }
    // The registered components that are not marked for destruction and for which counts(c) holds;
    // destroyed ones are dropped.
    template <typename Counts>
    std::vector<T*> Live(Counts counts) {
        std::vector<T*> live;
        live.reserve(m_all.size());
        bool anyDead = false;
        for (const Ref<T>& ref : m_all) {
            T* c = ref.get();
            if (!c) {
                anyDead = true;
                continue;
            }
            if (counts(*c) && !ref.IsDestroying()) live.push_back(c);
        }
        if (anyDead) std::erase_if(m_all, [](const Ref<T>& ref) { return !ref; });
        return live;
    }

private:
    std::vector<Ref<T>> m_all;
    uint64_t m_nextSerial = 0;
};

}  // namespace engine::detail
