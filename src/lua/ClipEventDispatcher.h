#pragma once
// Passes the start and end of its object's animation clips to scripts. When created it gives every
// clip of its animator's controller one start event (at 0) and one end event (at the length) naming
// its handlers; clips are shared by the controller, so a clip that has them already gets no second.
#include <functional>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "lua/LuaFunction.h"

class ClipEventDispatcher : public engine::Behaviour {
public:
    void Awake() override;
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
    void AnimationStartHandler(const std::string& name);
    void AnimationCompleteHandler(const std::string& name);
    // False for no clip.
    static bool IsAnimationClipContainsEvent(const engine::AnimationClip* clip,
                                             const std::string& functionName);

    // Script-facing.
    engine::Animator* GetAnimator() const { return animator; }
    void SetOnAnimationStartLua(LuaFunction fn);
    void SetOnAnimationCompleteLua(LuaFunction fn);

    engine::Animator* animator = nullptr;  // the one on this object, taken at Awake
    std::function<void(const std::string&)> OnAnimationStart;
    std::function<void(const std::string&)> OnAnimationComplete;
};
