#pragma once
// Weak handles to scene objects and components. A handle reads as null once its target is destroyed
// (end of frame, scene unload, DestroyImmediate); IsDestroying() is true between Destroy and then.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
struct LiveState {
    bool destroying = false;  // marked by Destroy, still in the tree until the end of the frame
    bool destroyed = false;   // gone: every handle reads null
    // Scene objects: how often it has stopped being active in the hierarchy, so what was made for one
    // active spell (a tween) can tell it is over without being looked up.
    uint32_t deactivations = 0;
};
// From a pool: every scene object and component has one, and handles keep it past its object.
std::shared_ptr<LiveState> NewLiveState();
}  // namespace detail

// Base of everything a Ref can point at. Not copyable: a copy is a new object with its own liveness.
class LiveObject {
public:
    LiveObject() : m_live(detail::NewLiveState()) {}
    LiveObject(const LiveObject&) : LiveObject() {}
    LiveObject& operator=(const LiveObject&) = delete;
    virtual ~LiveObject() { m_live->destroyed = true; }

    bool IsDestroying() const { return m_live->destroying || m_live->destroyed; }
    const std::shared_ptr<detail::LiveState>& liveState() const { return m_live; }

private:
    std::shared_ptr<detail::LiveState> m_live;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : m_ptr(p) {
        if (p) m_state = p->liveState();
    }
    Ref(T& p) : Ref(&p) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return m_state && !m_state->destroyed ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True while marked for destruction this frame (the handle still reads live until the end of it).
    bool IsDestroying() const { return m_state && !m_state->destroyed && m_state->destroying; }
    void reset() {
        m_ptr = nullptr;
        m_state.reset();
    }

    // The target as another type (dynamic_cast); null when it is not one or is gone.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<const detail::LiveState> m_state;
};

}  // namespace engine
