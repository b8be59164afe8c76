/*
 * Calls the handler's receiver by name, as an animation event would, and checks which names reach
 * the callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "lua/savedog/AnimationEventHandler.h"

namespace {

class AnimationEventHandlerTest : public engine::testing::EngineFixture {};

TEST_F(AnimationEventHandlerTest, AnAnimationEventPassesTheNameToTheCallback) {
    engine::SceneObject* go = engine::SceneObject::Create("Dog");
    auto* handler = go->Add<AnimationEventHandler>();
    std::vector<std::string> names;
    // No callback is set yet, so this event is dropped and "Hurt" never shows up in names.
    go->CallReceiver("OnAnimationFinish", engine::ReceiverArg(std::string("Hurt")));
    handler->AnimationFinishCb = [&names](const std::string& name) { names.push_back(name); };
    go->CallReceiver("OnAnimationFinish", engine::ReceiverArg(std::string("Idle")));
    // An event without an argument still reaches the callback, with an empty name.
    go->CallReceiver("OnAnimationFinish");
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", ""}));
}

}  // namespace
