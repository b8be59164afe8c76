// The keyboard test popup: what is typed through the on-screen keyboard is toasted by the send button.
#include <gtest/gtest.h>

#include <string>

#include "engine/Keyboard.h"
#include "engine/Ref.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/PopupTestKeyboard.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/MyInputField.h"

namespace {

// Types a line through the engine's scripted keyboard and checks that it reaches the input field
// and then the toast. The order matters: the field is clicked to open the keyboard, the text is
// typed and confirmed, and a frame runs before the label is read. Sending leaves the popup open,
// so it is closed separately.
const std::string kDialog = "Canvas/PopupTestKeyboard(Clone)";
const std::string kContent = kDialog + "/Content/";

class PopupTestKeyboardTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        PopupTestKeyboard::RegisterTemplate();
    }
};

TEST_F(PopupTestKeyboardTest, SendToastsWhatWasTypedThroughTheKeyboard) {
    engine::Ref<PopupTestKeyboard> popup(PopupTestKeyboard::ShowUp());
    ASSERT_TRUE(popup);
    RunFor(0.5f);
    ASSERT_TRUE(popup->m_InputField);

    ASSERT_TRUE(Click(kContent + "InputField"));
    ASSERT_TRUE(engine::testing::Keyboard().open());
    engine::testing::Keyboard().Type("hello there");
    engine::testing::Keyboard().Done();
    RunFrames(1);
    EXPECT_EQ(TextOf(kContent + "InputField/Text"), "hello there");

    ASSERT_TRUE(Click(kContent + "ButtonSend"));
    EXPECT_EQ(Toast::LastText(), "hello there");
    EXPECT_TRUE(Shows(kDialog));

    ASSERT_TRUE(Click(kContent + "ButtonClose"));
    // Closing is given a full second before the popup is expected to be gone.
    RunFor(1.f);
    EXPECT_FALSE(Shows(kDialog));
}

}  // namespace
