#pragma once
// A Singleton kept across scene loads: the first instance survives every scene change, and the copies
// that later scenes bring destroy themselves.
#include "engine/SceneObject.h"
#include "frame/base/Singleton.h"

template <class T>
class SingletonPersistent : public Singleton<T> {
public:
    void Awake() override {
        Singleton<T>::Awake();
        if (StaticInstance<T>::Slot().get() == this) engine::DontDestroyOnLoad(this->sceneObject());
    }
};
