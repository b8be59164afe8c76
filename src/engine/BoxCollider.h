#pragma once
// A 3D box collider (centre and size in its object's local space) for Physics3D's ray casts. It
// counts while enabled on an active object not marked for destruction; its layer is its object's.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {

class BoxCollider : public Behaviour {
public:
    BoxCollider();
    BoxCollider(const BoxCollider& other);

    Vec3 center() const { return m_center; }
    void SetCenter(Vec3 c) { m_center = c; }
    Vec3 size() const { return m_size; }
    void SetSize(Vec3 s) { m_size = s; }
    uint64_t serial() const { return m_serial; }

    // Colliders that count now, in creation order.
    static std::vector<BoxCollider*> Live();

    std::unique_ptr<Component> Clone(CloneMap&) const override {
        return std::make_unique<BoxCollider>(*this);
    }

private:
    Vec3 m_center;
    Vec3 m_size{1, 1, 1};
    uint64_t m_serial = 0;
};

}  // namespace engine
