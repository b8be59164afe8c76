/*
 * Checks a toggle that is driven by real clicks on a button. The click passes through the button's
 * listener to OnClick, which flips the on/off look and then reports the new state through a
 * callback. Changing the state from code alters the look but makes no report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Button.h"
#include "frame/InputWidgetsFixture.h"
#include "frame/widgets/ButtonToggle.h"

namespace {

class ButtonToggleTest : public inputtest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        auto* go = MakeWidget("Sound");
        look = go->Add<ToggleScript>();
        look->m_GoOn = engine::SceneObject::CreateUi("On", go);
        look->m_GoOff = engine::SceneObject::CreateUi("Off", go);
        toggle = go->Add<ButtonToggle>();
        toggle->m_Toggle = look;
        toggle->m_ValueChangedCb = [this](bool on) { reported.push_back(on); };
        // The toggle gets its clicks only through this listener, so each test click covers the
        // whole way from pointer to callback.
        go->Add<engine::Button>()->onClick.AddListener([this] { toggle->OnClick(); });
        RunFrames(1);
    }

    ToggleScript* look = nullptr;
    ButtonToggle* toggle = nullptr;
    std::vector<bool> reported;
};

TEST_F(ButtonToggleTest, AClickFlipsTheLookAndReportsTheNewState) {
    ASSERT_TRUE(Click("Canvas/Sound"));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(IsActive("Canvas/Sound/On"));
    EXPECT_FALSE(IsActive("Canvas/Sound/Off"));
    ASSERT_TRUE(Click("Canvas/Sound"));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(IsActive("Canvas/Sound/Off"));
    // The look starts off and the callback receives the state after the flip, so two clicks report
    // true, then false.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(ButtonToggleTest, SetOnAndSetOffChangeTheLookOnly) {
    toggle->SetOn();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(IsActive("Canvas/Sound/On"));
    toggle->SetOff();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(reported.empty());
}

TEST_F(ButtonToggleTest, WithoutALookAClickDoesNothing) {
    toggle->m_Toggle = nullptr;
    // The click still lands because the button does not depend on the look; it is OnClick that
    // does nothing.
    ASSERT_TRUE(Click("Canvas/Sound"));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(reported.empty());
}

}  // namespace
