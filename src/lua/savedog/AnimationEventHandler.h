#pragma once
// Passes the name of an animation that finished (an animation event calling "OnAnimationFinish")
// to a callback.
#include <functional>
#include <string>

#include "engine/Behaviour.h"

class AnimationEventHandler : public engine::Behaviour {
public:
    void Awake() override;
    void OnAnimationFinish(const std::string& aniName);

    std::function<void(const std::string&)> AnimationFinishCb;
};
