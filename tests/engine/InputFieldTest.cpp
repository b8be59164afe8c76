/*
 * Drives an input field the way a user and code do: focus it by click or call, type into it or set
 * its text, then look at the text kept, the label shown and the events raised. The fixture builds
 * one canvas with the field, its label and placeholder, plus a second panel to press outside the
 * field. Listeners append to two lists, so the order and number of notifications can be compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using ::testing::ElementsAre;
using uitest::Box;
using uitest::Panel;
using uitest::RootCanvas;
using ContentType = InputField::ContentType;

namespace {

class InputFieldTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SceneObject* canvas = RootCanvas();
        SceneObject* o = Panel("Field", canvas, {100, 100, 300, 40});
        field = o->Add<InputField>();
        SceneObject* label = Box("Text", o, {0, 0, 300, 40});
        field->textComponent = Ref<Text>(label->Add<Text>());
        // With label and placeholder out of raycasting, a press on the field hits its own panel
        // rather than one of the texts stacked over it.
        field->textComponent->SetRaycastTarget(false);
        SceneObject* hint = Box("Placeholder", o, {0, 0, 300, 40});
        field->placeholder = Ref<Graphic>(hint->Add<Text>());
        field->placeholder->SetRaycastTarget(false);
        field->ForceLabelUpdate();
        Panel("Elsewhere", canvas, {600, 100, 100, 100});
        // Listening starts once the field is set up, so the lists hold what the test itself
        // causes.
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {ContentType::Standard, "Hi there!\t", "Hi there!"},
        {ContentType::IntegerNumber, "-12-3a4", "-1234"},
        {ContentType::DecimalNumber, "-1.2.3", "-1.23"},
        {ContentType::Alphanumeric, "a b_c1\xC3\xA9", "abc1"},
        {ContentType::Pin, "12ab3", "123"},
        {ContentType::EmailAddress, "a@b@c..d e", "a@bc.de"},
        {ContentType::Name, " john  o'NEIL", "John O'neil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetText("");
        field->SetContentType(c.type);
        field->ActivateInputField();
        field->Type(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        // Emptied first, so the next check can't pass on text left over from typing.
        field->SetText("");
        field->SetText(c.typed);  // set from code: the same checks
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(InputFieldTest, CharacterLimitCountsUtf16Units) {
    struct Case {
        int limit;
        const char* text;
        const char* kept;
    };
    const Case cases[] = {
        {3, "abcd", "abc"},
        {3, "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"},  // 1 + 2 units: fits
        {3, "ab\xF0\x9F\x98\x80", "ab"},                // the emoji needs two more
        {3,
         "ab\xF0\x9F\x98\x80"
         "c",
         "abc"},  // later characters may still fit
        {2, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x97\xA5\xE6\x9C\xAC"},  // BMP: one unit each
        {0, "no limit at all", "no limit at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.text);
        EXPECT_EQ(field->text(), c.kept);
    }
    // Zero lifts the limit, so all six characters are in place before the cut.
    field->SetCharacterLimit(0);
    field->SetText("abcdef");
    field->SetCharacterLimit(4);
    EXPECT_EQ(field->text(), "abcd") << "a new limit cuts the text";
}

TEST_F(InputFieldTest, ClickFocusesTypingNotifiesAndAPressElsewhereEndsTheEdit) {
    field->Type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(Click("Canvas/Field"));
    EXPECT_TRUE(field->isFocused());
    field->Type("ab");
    field->Type("c");
    // One notification per Type call, not per character: the two letters of the first call arrive
    // together.
    EXPECT_THAT(changes, ElementsAre("ab", "abc"));
    EXPECT_EQ(TextOf("Canvas/Field/Text"), "abc");
    EXPECT_FALSE(field->placeholder->enabled());

    Click("Canvas/Elsewhere");
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ends, ElementsAre("abc"));

    // A newline ends the edit too.
    Click("Canvas/Field");
    // Focusing again keeps the old text, so d is appended to abc; the e after the newline comes
    // too late and is lost.
    field->Type("d\ne");
    EXPECT_EQ(field->text(), "abcd");
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ends, ElementsAre("abc", "abcd"));
}

TEST_F(InputFieldTest, PasswordShowsStarsAndPlaceholderShowsWhenEmpty) {
    field->SetContentType(ContentType::Password);
    field->SetTextWithoutNotify(
        "s\xC3\xA9"
        "cret");
    // The accented letter takes two bytes in UTF-8, so counting bytes would show seven stars.
    EXPECT_EQ(TextOf("Canvas/Field/Text"), "******") << "one star per character";
    EXPECT_TRUE(changes.empty());
    field->SetText("");
    EXPECT_TRUE(field->placeholder->enabled());
    EXPECT_THAT(changes, ElementsAre(""));
}

TEST_F(InputFieldTest, NotInteractableCannotBeFocused) {
    field->SetInteractable(false);
    Click("Canvas/Field");
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
