// The notice board: the first tab on and its text at start, tab presses switch body and images, the
// shown tab again changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "home/PopupNotifyNew.h"

namespace {

const std::string kBoard = "Canvas/PopupNotifyNew(Clone)/Content/";

// Each test opens the board through Open, presses tabs by their object path, then reads the result
// back from the scene: the body text, and one image digit per tab.
class PopupNotifyNewTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupNotifyNew::RegisterTemplate();
        for (const char* path : {CellTabNotifyNew::kTabOn, CellTabNotifyNew::kTabOff}) {
            auto sprite =
                engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
            // Each path gets its own sprite object, because Images tells on from off by comparing
            // sprite pointers. One sprite shared by both paths would make every tab read as on.
            engine::Resources::Register<engine::Sprite>(path, sprite);
        }
    }
    void Open(int count) {
        std::vector<DataNotifyNew> notices;
        // Title and body carry the index, so a text found on screen says which notice it came
        // from: notice 2 gives "Tab 2" and "Text 2".
        for (int i = 0; i < count; ++i)
            notices.push_back({i, 1, "new", "Tab " + std::to_string(i), "Text " + std::to_string(i), "", ""});
        board = engine::Ref<PopupNotifyNew>(PopupNotifyNew::ShowUp(notices));
        ASSERT_TRUE(board);
        RunFrames(3);
    }
    std::string Tab(int i) const { return kBoard + "Tabs/Viewport/Content/item_" + std::to_string(i); }
    // "1" for a tab whose image is on, "0" off, per tab.
    std::string Images(int count) const {
        std::string on;
        for (int i = 0; i < count; ++i) {
            auto* image = engine::SceneObject::Find(Tab(i))->Get<engine::Image>();
            on += image->sprite() == engine::Resources::Load<engine::Sprite>(CellTabNotifyNew::kTabOn) ? '1'
                                                                                                       : '0';
        }
        return on;
    }
    engine::Ref<PopupNotifyNew> board;
};

TEST_F(PopupNotifyNewTest, ASingleNoticeShowsOneTabAlreadyOn) {
    Open(1);
    EXPECT_EQ(TextOf(kBoard + "TxtNotifyContent"), "Text 0");
    EXPECT_EQ(TextOf(Tab(0) + "/TitleTab"), "Tab 0");
    EXPECT_EQ(Images(1), "1");
    // Tabs are numbered from 0, so with one notice item_1 must not exist.
    EXPECT_FALSE(engine::SceneObject::Find(Tab(1)));
}

TEST_F(PopupNotifyNewTest, TabPressesSwitchTheBodyAndTheImages) {
    Open(3);
    EXPECT_EQ(Images(3), "100");
    EXPECT_TRUE(Click(Tab(2)));
    RunFrames(2);
    EXPECT_EQ(TextOf(kBoard + "TxtNotifyContent"), "Text 2");
    EXPECT_EQ(board->currenTab, 2);
    EXPECT_EQ(Images(3), "001");
    // The shown tab again changes nothing.
    board->_TxtNotifyContent->SetText("unchanged");
    // Running the switch again would write "Text 2" over the marker text, so the surviving marker
    // proves the press was ignored.
    EXPECT_TRUE(Click(Tab(2)));
    RunFrames(2);
    EXPECT_EQ(TextOf(kBoard + "TxtNotifyContent"), "unchanged");
    EXPECT_EQ(Images(3), "001");
    // Leaving the tab does overwrite the marker, which shows that only the press on the shown tab
    // is skipped.
    EXPECT_TRUE(Click(Tab(0)));
    RunFrames(2);
    EXPECT_EQ(TextOf(kBoard + "TxtNotifyContent"), "Text 0");
    EXPECT_EQ(Images(3), "100");
}

}  // namespace
