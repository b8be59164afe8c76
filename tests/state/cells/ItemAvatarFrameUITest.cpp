// The avatar-frame view: shows the frame and logs its name; none changes nothing.
#include "state/cells/ItemAvatarFrameUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/ItemCellFixture.h"
#include "state/items/ItemAvatarFrame.h"

namespace {

class ItemAvatarFrameUITest : public ItemCellFixture {};

// Walks one view through none, a real frame and a tap. The tap must hand back the very object that
// was set.
TEST_F(ItemAvatarFrameUITest, ShowsTheFrameAndLogsItsName) {
    auto* view = m_root->Add<ItemAvatarFrameUI>();
    view->m_ImageAvatarFrame = NewImage("Frame");
    view->m_ImageAvatarFrameBgr = NewImage("FrameBgr");
    // Hidden before the call with none, so the next check shows that none does not activate it.
    // The same state lets the later call prove that a real frame does.
    view->m_ImageAvatarFrame->sceneObject()->SetActive(false);
    view->SetItemAvatarFrame(nullptr);
    EXPECT_FALSE(view->m_ImageAvatarFrame->sceneObject()->activeSelf());

    auto frame = std::make_shared<ItemAvatarFrame>();
    frame->m_ItemName = "Golden Frame";
    view->SetItemAvatarFrame(frame);
    EXPECT_TRUE(view->m_ImageAvatarFrame->sceneObject()->activeSelf());
    // The name is set on the item just above, so finding it in the log ties the line to this call.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Golden Frame"));

    std::shared_ptr<ItemAvatarFrame> tapped;
    view->SetClickCallback([&](std::shared_ptr<ItemAvatarFrame> f) { tapped = std::move(f); });
    view->OnItemClick();
    EXPECT_EQ(tapped, frame);
}

}  // namespace
