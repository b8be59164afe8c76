/*
 * Presses and releases a widget through simulated input and checks that the handler runs whichever
 * callback is set at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/InputWidgetsFixture.h"
#include "frame/widgets/TouchAndReleaseHandler.h"

namespace {

class TouchAndReleaseHandlerTest : public inputtest::InputFixture {};

TEST_F(TouchAndReleaseHandlerTest, PressAndReleaseRunTheirCallbacksEachWhenSet) {
    auto* relay = MakeWidget("Hold")->Add<TouchAndReleaseHandler>();
    std::string seen;
    relay->m_OnTouchCb = [&] { seen += "touch "; };
    RunFrames(1);
    PressAt(CenterOf("Canvas/Hold"));
    RunFrames(1);
    EXPECT_EQ(seen, "touch ");
    Release();
    RunFrames(1);  // no release callback: nothing
    relay->m_OnReleaseCb = [&] { seen += "release"; };
    Click("Canvas/Hold");
    // The held press gave the first touch; the click then adds its own touch and release.
    EXPECT_EQ(seen, "touch touch release");
}

}  // namespace
