// The safe-area preview: corner markers at the safe area's corners in canvas positions (cut toward
// zero), the paddings' text, and its close.
#include <gtest/gtest.h>

#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/SettingsFixture.h"
#include "frame/popups/PopupSafeArea.h"
#include "frame/utils/UtilsScene.h"

namespace {

using engine::Ref;
using engine::Vec2;

const std::string kPreview = "Canvas/PopupSafeArea(Clone)";

class PopupSafeAreaTest : public SettingsFixture {};

TEST_F(PopupSafeAreaTest, MarkersSitAtTheSafeCorners) {
    struct Case {
        const char* name;
        int width, height;
        engine::Rect safe;
        Vec2 canvas;
        Vec2 topLeft, bottomRight;
    };
    const Case cases[] = {
        {"whole screen", 1136, 640, {0, 0, 1136, 640}, {1136, 640}, {-568, 320}, {568, -320}},
        // Paddings of 47.38 and 23.70 units: -645.6 cuts to -645, 296.3 to 296.
        {"notched phone", 2340, 1080, {80, 40, 2180, 1000}, {1386, 640}, {-645, 296}, {645, -296}},
        // A design width of 1135 halves to 567.
        {"odd width", 1135, 640, {10, 0, 1125, 640}, {1135, 640}, {-557, 320}, {567, -320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetScreen(c.width, c.height, c.safe);
        Ref<PopupSafeArea> preview(PopupSafeArea::ShowUp(c.canvas));
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->m_GoTopLeft->transform()->anchoredPosition(), c.topLeft);
        EXPECT_EQ(preview->m_GoBottomRight->transform()->anchoredPosition(), c.bottomRight);
        EXPECT_EQ(TextOf(kPreview + "/Text"), Utils::CalculateSafePadding(c.canvas).m_StrDebug);
        engine::Destroy(preview->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupSafeAreaTest, CloseRemovesIt) {
    PopupSafeArea::ShowUp({1136, 640});
    RunFrames(1);
    ASSERT_TRUE(Click(kPreview + "/ButtonClose"));
    EXPECT_EQ(Find(kPreview), nullptr);
}

}  // namespace
