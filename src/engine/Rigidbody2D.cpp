#include "engine/Rigidbody2D.h"

#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"

namespace engine {

namespace {

struct Registry {
    std::vector<Ref<Rigidbody2D>> all;  // creation order
    uint64_t nextSerial = 0;
};

Registry& R() {
    static Registry r;
    static const bool hooked = (RegisterShutdownHook([] { R().all.clear(); }), true);
    (void)hooked;
    return r;
}

uint64_t& NextSerial() { return R().nextSerial; }

}  // namespace

Rigidbody2D::Rigidbody2D() : m_serial(++NextSerial()) { R().all.emplace_back(this); }

std::vector<Rigidbody2D*> Rigidbody2D::Live() {
    Registry& r = R();
    std::vector<Rigidbody2D*> live;
    live.reserve(r.all.size());
    bool anyDead = false;
    for (const Ref<Rigidbody2D>& ref : r.all) {
        Rigidbody2D* b = ref.get();
        if (!b) {
            anyDead = true;
            continue;
        }
        if (b->sceneObject() && b->sceneObject()->activeInHierarchy() && !ref.IsDestroying())
            live.push_back(b);
    }
    if (anyDead) std::erase_if(r.all, [](const Ref<Rigidbody2D>& ref) { return !ref; });
    return live;
}

bool Rigidbody2D::AnyExist() { return !R().all.empty(); }

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      m_bodyType(other.m_bodyType),
      m_gravityScale(other.m_gravityScale),
      m_velocity(other.m_velocity),
      m_angularVelocity(other.m_angularVelocity),
      m_velocityChanged(true),
      m_serial(++NextSerial()) {
    R().all.emplace_back(this);
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    m_velocity = v;
    m_velocityChanged = true;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    m_velocityChanged = true;
}

bool Rigidbody2D::TakeVelocityChanged() {
    bool changed = m_velocityChanged;
    m_velocityChanged = false;
    return changed;
}

}  // namespace engine
