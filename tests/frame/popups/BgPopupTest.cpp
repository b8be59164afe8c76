/*
 * Checks that a BgPopup, within one frame of being added, stretches its parent over the
 * grandparent, and that it changes nothing when it has no parent.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/popups/BgPopup.h"

namespace {

class BgPopupTest : public engine::testing::EngineFixture {};

TEST_F(BgPopupTest, MakesItsStretchedParentFillTheParentsParent) {
    auto* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->transform()->SetSizeDelta({1136, 640});
    auto* popup = engine::SceneObject::CreateUi("Popup", canvas);
    engine::Transform* rt = popup->transform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({20, 30});
    rt->SetOffsetMax({-40, -50});
    rt->SetLocalScale({0.5f, 0.5f, 0.5f});
    // The component sits on the child, but Popup is what changes: its offsets would leave 1136 -
    // 20 - 40 = 1076 by 640 - 30 - 50 = 560, and clearing them gives the full canvas size.
    engine::SceneObject::CreateUi("Bg", popup)->Add<BgPopup>();
    RunFrames(1);
    EXPECT_EQ(rt->offsetMin(), engine::Vec2(0, 0));
    EXPECT_EQ(rt->offsetMax(), engine::Vec2(0, 0));
    EXPECT_EQ(rt->localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(rt->localScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(rt->rect().size(), engine::Vec2(1136, 640));
}

// With no parent to stretch, the object's own scale must stay too.
TEST_F(BgPopupTest, ARootIsLeftAlone) {
    auto* bg = engine::SceneObject::CreateUi("Bg");
    bg->transform()->SetLocalScale({2, 2, 2});
    bg->Add<BgPopup>();
    RunFrames(1);
    EXPECT_EQ(bg->transform()->localScale(), engine::Vec3(2, 2, 2));
}

}  // namespace
