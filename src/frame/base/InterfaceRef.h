#pragma once
// A handle to an interface that a scene component may implement (a screen listening to a tab bar or
// the UI bus): reads null once that component is destroyed. Other implementations are held as given.
#include <cstddef>

#include "engine/Ref.h"

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(I* p)  // implicit: assigned like the pointer it stands for
        : m_ptr(p), m_life(dynamic_cast<engine::LiveObject*>(p)), m_tracked(m_life.get() != nullptr) {}

    I* get() const { return m_tracked && !m_life ? nullptr : m_ptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Also false while the component is marked for destruction this frame.
    bool usable() const { return get() != nullptr && !(m_tracked && m_life.IsDestroying()); }

private:
    I* m_ptr = nullptr;
    engine::Ref<engine::LiveObject> m_life;
    bool m_tracked = false;
};
