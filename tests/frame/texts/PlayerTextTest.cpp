// Text other players wrote: plain on its own labels, and shown as written inside the client's tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "frame/texts/PlayerText.h"

namespace {

class PlayerTextTest : public engine::testing::UiFixture {};

TEST_F(PlayerTextTest, APlainLabelShowsTagsAsWritten) {
    auto* label = engine::SceneObject::CreateUi("Name")->Add<engine::Text>();
    ASSERT_TRUE(label->richText());
    PlayerText::SetPlain(label, "<color=red>Bob</color>");
    EXPECT_FALSE(label->richText());
    EXPECT_EQ(label->displayedText(), "<color=red>Bob</color>");
    PlayerText::SetPlain(nullptr, "skipped");
}

TEST_F(PlayerTextTest, EscapedInsideTheClientsTagsEveryBracketShows) {
    struct Case {
        std::string player;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"Bob", "1. Bob"},
        {"<b>Bob</b>", "1. <b>Bob</b>"},
        {"<color=#ff0000>x", "1. <color=#ff0000>x"},
        {"a < b > c", "1. a < b > c"},
        {"<lt>", "1. <lt>"},
        {"<<size=40>", "1. <<size=40>"},
        {"", "1. "},
    };
    auto* label = engine::SceneObject::CreateUi("Row")->Add<engine::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        label->SetText("<color=#674F2C>1. " + PlayerText::Escape(c.player) + "</color>");
        EXPECT_EQ(label->displayedText(), c.shown);
    }
}

}  // namespace
