// The login notice shows the notice of the login reply and marks it shown.
#include <gtest/gtest.h>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/PopupNotify.h"
#include "state/context/GameContext.h"

namespace {

using engine::Ref;

// The notice text and its shown flag both live in the shared game context: the test fills in the
// text, and the popup reads it and sets the flag.
class PopupNotifyTest : public FeedbackFixture {};

TEST_F(PopupNotifyTest, ShowsTheLoginNoticeWhenItStartsAndCloses) {
    GameContext& context = GameContext::GetIntance();
    context.m_Notice = "Double rewards this weekend";
    Ref<PopupNotify> notice(PopupNotify::ShowUp());
    ASSERT_TRUE(notice);
    // Opening alone does not mark the notice as shown. Text and flag both change when the popup
    // starts, one frame later.
    EXPECT_FALSE(context.isShowNotice);
    RunFrames(1);
    EXPECT_EQ(TextOf("Canvas/PopupNotify(Clone)/Panel/TextContent"), "Double rewards this weekend");
    EXPECT_TRUE(context.isShowNotice);

    ASSERT_TRUE(Click("Canvas/PopupNotify(Clone)/Panel/ButtonClose"));
    // No frame runs after the click, so the close removes the popup at once.
    EXPECT_FALSE(notice);
}

}  // namespace
