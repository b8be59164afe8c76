#pragma once
// A component of which one instance lives at a time: a second one destroys its own object and leaves
// Instance on the first.
#include "frame/base/StaticInstance.h"

template <class T>
class Singleton : public StaticInstance<T> {
public:
    void Awake() override {
        if (StaticInstance<T>::Slot()) {
            engine::Destroy(this->sceneObject());
            return;
        }
        StaticInstance<T>::Awake();
    }
};
