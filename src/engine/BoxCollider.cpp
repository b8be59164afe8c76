/*
 * Enters each collider, built or copied, in a shared registry that gives it its own serial, and
 * lists those enabled on active objects.
 */
#include "engine/BoxCollider.h"

#include "engine/LiveRegistry.h"

namespace engine {

using Registry = detail::LiveRegistry<BoxCollider>;

BoxCollider::BoxCollider() : m_serial(Registry::Get().Add(this)) {}

BoxCollider::BoxCollider(const BoxCollider& other)
    : Behaviour(other), m_center(other.m_center), m_size(other.m_size), m_serial(Registry::Get().Add(this)) {}

std::vector<BoxCollider*> BoxCollider::Live() {
    return Registry::Get().Live([](const BoxCollider& c) { return c.isActiveAndEnabled(); });
}

}  // namespace engine
