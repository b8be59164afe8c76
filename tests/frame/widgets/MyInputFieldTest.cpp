/*
 * Checks a text field that leaves typing to the device's keyboard. A click focuses the field,
 * greys its background and opens the keyboard with the current text. The field then looks at the
 * keyboard as frames run and takes the text over only when typing is done, which also ends the
 * focus. An empty text swaps the text object for the placeholder.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Keyboard.h"
#include "frame/InputWidgetsFixture.h"
#include "frame/widgets/MyInputField.h"

namespace {

// The background while the field is focused; each channel is 180 / 255, about 0.706.
const engine::Color kGrey{180.f / 255, 180.f / 255, 180.f / 255, 1};

class MyInputFieldTest : public inputtest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        auto* go = MakeWidget("Name");
        field = go->Add<MyInputField>();
        field->m_ImageBgrField = go->Get<engine::Image>();
        field->m_TextInput = engine::SceneObject::CreateUi("Text", go)->Add<engine::Text>();
        field->m_TextPlaceHolder = engine::SceneObject::CreateUi("Placeholder", go)->Add<engine::Text>();
        // The field does not hear clicks by itself in this setup; the button passes them to
        // OnClick.
        go->Add<engine::Button>()->onClick.AddListener([this] { field->OnClick(); });
        field->SetPlaceHolder("Enter a name");
        RunFrames(1);
    }

    MyInputField* field = nullptr;
};

TEST_F(MyInputFieldTest, AnEmptyTextShowsThePlaceholder) {
    struct Case {
        const char* text;
        bool textShown;
    };
    // The last case follows an empty text, so it also proves that the placeholder is hidden again.
    const Case cases[] = {{"Anna", true}, {"", false}, {"Bo", true}};
    for (const Case& c : cases) {
        field->SetText(c.text);
        EXPECT_EQ(IsActive("Canvas/Name/Text"), c.textShown) << '"' << c.text << '"';
        EXPECT_EQ(IsActive("Canvas/Name/Placeholder"), !c.textShown) << '"' << c.text << '"';
        EXPECT_EQ(field->GetText(), c.text);
    }
    EXPECT_EQ(TextOf("Canvas/Name/Placeholder"), "Enter a name");
}

TEST_F(MyInputFieldTest, TypingAndDoneBringsTheTextBackAndUnfocuses) {
    field->SetText("Anna");
    ASSERT_TRUE(Click("Canvas/Name"));
    // The focus line is logged as an error and the line for losing focus as information, so each
    // check must name its own type.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "-------- Focus on input field"));
    ASSERT_TRUE(engine::testing::Keyboard().open());
    EXPECT_EQ(field->m_Keyboard->text(), "Anna");  // opened with the current text
    EXPECT_TRUE(field->m_OnFocus);
    EXPECT_EQ(field->m_ImageBgrField->color(), kGrey);

    engine::testing::Keyboard().Type("Bertil");
    RunFrames(1);
    EXPECT_EQ(field->GetText(), "Anna");  // not yet done
    engine::testing::Keyboard().Done();
    // The field notices the end of typing only when a frame runs, so nothing has changed right
    // after Done.
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Lost focus of input field"));
    EXPECT_EQ(TextOf("Canvas/Name/Text"), "Bertil");
    EXPECT_FALSE(field->m_OnFocus);
    // The field lets go of the keyboard when it is done, so a null m_Keyboard goes together with
    // lost focus.
    EXPECT_EQ(field->m_Keyboard, nullptr);
    EXPECT_EQ(field->m_ImageBgrField->color(), engine::Color::white());
}

TEST_F(MyInputFieldTest, DoneWithNothingTypedShowsThePlaceholder) {
    ASSERT_TRUE(Click("Canvas/Name"));
    engine::testing::Keyboard().Done();
    RunFrames(1);
    EXPECT_TRUE(IsActive("Canvas/Name/Placeholder"));
    EXPECT_FALSE(IsActive("Canvas/Name/Text"));
}

TEST_F(MyInputFieldTest, ACancelledKeyboardLeavesTheFieldFocusedAndGrey) {
    field->SetText("Anna");
    ASSERT_TRUE(Click("Canvas/Name"));
    engine::testing::Keyboard().Type("Bertil");
    engine::testing::Keyboard().Cancel();
    // Three frames show that cancelling never ends the focus: only Done does, so the field stays
    // grey even though the keyboard is closed.
    RunFrames(3);
    EXPECT_EQ(field->GetText(), "Anna");
    EXPECT_TRUE(field->m_OnFocus);
    EXPECT_EQ(field->m_ImageBgrField->color(), kGrey);
    EXPECT_FALSE(engine::testing::Keyboard().open());
}

TEST_F(MyInputFieldTest, WithoutItsPartsTheFieldStillOpensTheKeyboard) {
    auto* bare = MakeWidget("Bare")->Add<MyInputField>();
    bare->SetText("x");
    // There is no text object to hold the value, so the "x" is dropped and the field reads as
    // empty.
    EXPECT_EQ(bare->GetText(), "");
    bare->OnClick();
    engine::testing::Keyboard().Done();
    RunFrames(1);
    // Focus is given up even with no image or text to update.
    EXPECT_FALSE(bare->m_OnFocus);
}

}  // namespace
