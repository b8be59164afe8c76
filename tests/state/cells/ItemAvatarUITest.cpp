// The avatar view: none hides the picture; only picture avatars answer taps.
#include "state/cells/ItemAvatarUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/ItemCellFixture.h"
#include "state/items/ItemAvatar.h"

namespace {

class ItemAvatarUITest : public ItemCellFixture {};

// The avatar type decides only about taps: the picture shows for types 0, 1 and 2, but the
// callback runs for type 1 alone. The callback is set once and stays in place for all rows.
TEST_F(ItemAvatarUITest, OnlyPictureAvatarsAnswerTaps) {
    auto* view = m_root->Add<ItemAvatarUI>();
    view->m_ImageAvatar = NewImage("Avatar");
    int taps = 0;
    view->SetClickCallback([&](std::shared_ptr<ItemAvatar>) { ++taps; });
    struct Case {
        int typeAvatar;
        int taps;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 0}}) {
        // Starts each row from zero, so the expected value is the count of a single tap.
        taps = 0;
        auto avatar = std::make_shared<ItemAvatar>();
        avatar->m_TypeAvatar = c.typeAvatar;
        view->SetItemAvatar(avatar);
        EXPECT_TRUE(view->m_ImageAvatar->sceneObject()->activeSelf());
        view->OnItemClick();
        EXPECT_EQ(taps, c.taps) << c.typeAvatar;
    }
    // The picture is still visible from the last row, so this call has something to hide.
    view->SetItemAvatar(nullptr);
    EXPECT_FALSE(view->m_ImageAvatar->sceneObject()->activeSelf());
    taps = 0;
    view->OnItemClick();
    EXPECT_EQ(taps, 0);
}

}  // namespace
