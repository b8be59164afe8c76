#pragma once
// Passes the start and end of its object's animation clips to scripts. The engine has no clip
// animator yet, so the component finds none and logs it; the handlers work when called by name.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "lua/LuaAny.h"

class ClipEventDispatcher : public engine::Behaviour {
public:
    void Awake() override;
    void AnimationStartHandler(const std::string& name);
    void AnimationCompleteHandler(const std::string& name);
    // Without a clip animator no clip has events.
    static bool IsAnimationClipContainsEvent(LuaAny clip, const std::string& functionName);

    std::function<void(const std::string&)> OnAnimationStart;
    std::function<void(const std::string&)> OnAnimationComplete;
};
