/*
 * Checks the life of a keyboard session: it is current and visible while open, takes text from the
 * test keyboard, and ends as done or cancelled. Opening another session cancels the one shown. A
 * caller's session object keeps its last status and text after it has closed.
 */
#include <gtest/gtest.h>

#include "engine/Keyboard.h"
#include "engine/testing/EngineFixture.h"

namespace {

using Status = engine::KeyboardSession::Status;

class KeyboardTest : public engine::testing::EngineFixture {};

TEST_F(KeyboardTest, ASessionTakesTypedTextUntilItCloses) {
    auto session = engine::Keyboard::Open("abc");
    EXPECT_EQ(engine::Keyboard::Current(), session);
    EXPECT_TRUE(session->active());
    EXPECT_EQ(session->status(), Status::Visible);
    engine::testing::Keyboard().Type("abcd");
    EXPECT_EQ(session->text(), "abcd");
    engine::testing::Keyboard().Done();
    EXPECT_EQ(session->status(), Status::Done);
    EXPECT_FALSE(session->active());
    EXPECT_EQ(engine::Keyboard::Current(), nullptr);
    engine::testing::Keyboard().Type("late");  // none open: nothing
    EXPECT_EQ(session->text(), "abcd");
}

TEST_F(KeyboardTest, OpeningAgainCancelsTheSessionShown) {
    auto first = engine::Keyboard::Open("one");
    auto second = engine::Keyboard::Open("two", engine::KeyboardKind::Numeric, true);
    EXPECT_EQ(first->status(), Status::Canceled);
    EXPECT_EQ(engine::Keyboard::Current(), second);
    engine::testing::Keyboard().Cancel();
    EXPECT_EQ(second->status(), Status::Canceled);
    // Cancelling keeps the text; nothing was typed, so it is still the opening text.
    EXPECT_EQ(second->text(), "two");
}

}  // namespace
