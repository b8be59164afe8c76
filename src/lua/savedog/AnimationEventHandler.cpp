/*
 * Registers a receiver for the finish event and forwards its string argument to the callback, if
 * one is set.
 */
#include "lua/savedog/AnimationEventHandler.h"

#include <variant>

void AnimationEventHandler::Awake() {
    AddReceiver("OnAnimationFinish", [this](const engine::ReceiverArg& arg) {
        const auto* name = std::get_if<std::string>(&arg);
        // An argument that is not a string arrives as an empty name.
        OnAnimationFinish(name ? *name : std::string());
    });
}

void AnimationEventHandler::OnAnimationFinish(const std::string& aniName) {
    if (AnimationFinishCb) AnimationFinishCb(aniName);
}
