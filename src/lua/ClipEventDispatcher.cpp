/*
 * Bridges events on animation clips to script callbacks. Awake registers two receivers on the
 * object and puts matching events on the animator's clips, each carrying the clip's name. When
 * playback fires one, the receiver hands that name to a handler, which calls the script function
 * if one has been set. The functions can be set before or after Awake, as they are looked up at
 * each event.
 */
#include "lua/ClipEventDispatcher.h"

#include <variant>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "lua/LuaAny.h"

namespace {

const char kStart[] = "AnimationStartHandler";
const char kComplete[] = "AnimationCompleteHandler";

// An unset function becomes an empty std::function, so the handlers' test skips it and a script
// can clear a callback by passing none.
std::function<void(const std::string&)> ToCallback(LuaFunction fn, const char* what) {
    if (!fn) return {};
    return [fn, what](const std::string& name) { fn.Call(what, LuaAny::Text(name)); };
}

}  // namespace

void ClipEventDispatcher::Awake() {
    // An argument that is not a string reads as an empty name.
    auto text = [](const engine::ReceiverArg& arg) {
        auto* s = std::get_if<std::string>(&arg);
        return s ? *s : std::string();
    };
    // Registered before the animator check, so the handlers can be reached even on an object
    // without one.
    AddReceiver(kStart, [this, text](const engine::ReceiverArg& arg) { AnimationStartHandler(text(arg)); });
    AddReceiver(kComplete,
                [this, text](const engine::ReceiverArg& arg) { AnimationCompleteHandler(text(arg)); });
    animator = sceneObject()->Get<engine::Animator>();
    if (!animator) {
        engine::Debug::LogError("--- ERROR: ClipEventDispatcher: no animator found on " + path());
        return;
    }
    for (const auto& clip : animator->clips()) {
        if (!clip->HasEvent(kStart)) clip->AddEvent({0, kStart, clip->name()});
        if (!clip->HasEvent(kComplete)) clip->AddEvent({clip->length(), kComplete, clip->name()});
    }
}

// Callbacks belong to the scripts of each copy.
std::unique_ptr<engine::Component> ClipEventDispatcher::Clone(engine::CloneMap&) const {
    return std::make_unique<ClipEventDispatcher>();
}

void ClipEventDispatcher::AnimationStartHandler(const std::string& name) {
    if (OnAnimationStart) OnAnimationStart(name);
}

void ClipEventDispatcher::AnimationCompleteHandler(const std::string& name) {
    if (OnAnimationComplete) OnAnimationComplete(name);
}

bool ClipEventDispatcher::IsAnimationClipContainsEvent(const engine::AnimationClip* clip,
                                                       const std::string& functionName) {
    return clip && clip->HasEvent(functionName);
}

void ClipEventDispatcher::SetOnAnimationStartLua(LuaFunction fn) {
    OnAnimationStart = ToCallback(std::move(fn), "OnAnimationStart");
}

void ClipEventDispatcher::SetOnAnimationCompleteLua(LuaFunction fn) {
    OnAnimationComplete = ToCallback(std::move(fn), "OnAnimationComplete");
}
