#pragma once
// Base of components reached through a class-level Instance: the newest one made registers itself.
// T is the derived class: class Foo : public StaticInstance<Foo>. Derived classes that override
// Awake or OnApplicationQuit call these first.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"

template <class T>
class StaticInstance : public engine::Behaviour {
public:
    // Null while none lives.
    static T* Instance() { return Slot().get(); }

    // Creation step: Instance becomes this object (null when it is not a T).
    void Awake() override { Slot() = engine::Ref<T>(dynamic_cast<T*>(this)); }
    // The instance goes with the application.
    void OnApplicationQuit() override {
        Slot().reset();
        engine::Destroy(sceneObject());
    }

protected:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> instance;
        static const bool hooked = (engine::RegisterShutdownHook([] { instance.reset(); }), true);
        (void)hooked;
        return instance;
    }
};
