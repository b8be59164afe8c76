// The plain reward list: title, cells at full size, the scroll view's picture off, the close callback.
#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "frame/RevealFixture.h"
#include "frame/popups/PopupShowBonus.h"

namespace {

using engine::Ref;
using namespace revealtest;

// Opens the reward popup through its static ShowUp, once with three rewards and once with a null
// one, and checks it by scene path. The first test depends on timing: the scroll view's picture
// goes off after a frame has run, and the close button is clicked after half a second.
const std::string kPopup = "Canvas/PopupShowBonus(Clone)";
const std::string kView = kPopup + "/Content/ScrollView";

class PopupShowBonusTest : public RevealFixture {};

TEST_F(PopupShowBonusTest, ShowsEveryRewardAtFullSizeAndClosesWithTheCallback) {
    Ref<PopupShowBonus> popup(PopupShowBonus::ShowUp("Mail", Reward(3, {Hero(5)})));
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf(kPopup + "/Content/TextTitle"), "Mail");
    auto cells = CellsUnder(Find(kView + "/Viewport/Content"));
    ASSERT_EQ(cells.size(), 3u);
    for (GameItem* cell : cells) {
        EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 1);
        EXPECT_FALSE(Highlighted(cell));
    }
    EXPECT_TRUE(Find(kView)->Get<engine::Image>()->enabled());
    // ShowUp itself leaves the picture on, so this frame must stay between the two checks.
    RunFrames(1);  // started
    EXPECT_FALSE(Find(kView)->Get<engine::Image>()->enabled());

    int closed = 0;
    popup->m_CloseClickCb = [&] { ++closed; };
    RunFor(0.5f);  // slid in
    EXPECT_TRUE(Click(kPopup + "/Content/ButtonClose"));
    EXPECT_EQ(closed, 1);
    // The callback count is read before this frame, the destroyed popup after it.
    RunFrames(1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupShowBonusTest, AbsentRewardLeavesThePopupEmpty) {
    Ref<PopupShowBonus> popup(PopupShowBonus::ShowUp("Mail", nullptr));
    ASSERT_TRUE(popup);
    // A null reward still gives a live popup, but the title passed in is not shown.
    EXPECT_EQ(TextOf(kPopup + "/Content/TextTitle"), "");
    EXPECT_EQ(Find(kView + "/Viewport/Content")->childCount(), 0);
}

}  // namespace
