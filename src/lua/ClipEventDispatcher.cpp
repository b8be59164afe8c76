#include "lua/ClipEventDispatcher.h"

#include <variant>

#include "engine/Debug.h"

void ClipEventDispatcher::Awake() {
    auto text = [](const engine::ReceiverArg& arg) {
        auto* s = std::get_if<std::string>(&arg);
        return s ? *s : std::string();
    };
    AddReceiver("AnimationStartHandler",
                [this, text](const engine::ReceiverArg& arg) { AnimationStartHandler(text(arg)); });
    AddReceiver("AnimationCompleteHandler",
                [this, text](const engine::ReceiverArg& arg) { AnimationCompleteHandler(text(arg)); });
    engine::Debug::LogError("--- ERROR: ClipEventDispatcher: no animator found on " + path());
}

void ClipEventDispatcher::AnimationStartHandler(const std::string& name) {
    if (OnAnimationStart) OnAnimationStart(name);
}

void ClipEventDispatcher::AnimationCompleteHandler(const std::string& name) {
    if (OnAnimationComplete) OnAnimationComplete(name);
}

bool ClipEventDispatcher::IsAnimationClipContainsEvent(LuaAny, const std::string&) { return false; }
