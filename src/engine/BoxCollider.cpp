#include "engine/BoxCollider.h"

#include "engine/Ref.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

struct Registry {
    std::vector<Ref<BoxCollider>> all;  // creation order
    uint64_t nextSerial = 0;
};

Registry& R() {
    static Registry r;
    static const bool hooked = (RegisterShutdownHook([] { R().all.clear(); }), true);
    (void)hooked;
    return r;
}

}  // namespace

BoxCollider::BoxCollider() : m_serial(++R().nextSerial) { R().all.emplace_back(this); }

BoxCollider::BoxCollider(const BoxCollider& other)
    : Behaviour(other), m_center(other.m_center), m_size(other.m_size), m_serial(++R().nextSerial) {
    R().all.emplace_back(this);
}

std::vector<BoxCollider*> BoxCollider::Live() {
    Registry& r = R();
    std::vector<BoxCollider*> live;
    bool anyDead = false;
    for (const Ref<BoxCollider>& ref : r.all) {
        BoxCollider* c = ref.get();
        if (!c) {
            anyDead = true;
            continue;
        }
        if (c->isActiveAndEnabled() && !ref.IsDestroying()) live.push_back(c);
    }
    if (anyDead) std::erase_if(r.all, [](const Ref<BoxCollider>& ref) { return !ref; });
    return live;
}

}  // namespace engine
