// The touch processor turns its area's pointer events into canvas points centred on the canvas, or
// into world points, for its handler: down, begin drag, drags, and the end as a last drag and the
// swipe's duration; nothing before it is set up, nothing once its handler is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "modes/labyrinth/ITouchHandler.h"
#include "modes/labyrinth/ITouchProcessor.h"

namespace {

// The recorder is a Behaviour as well as a handler, so it can sit on the touch area and be
// destroyed like a component. A click adds an event without a point, so events and points share
// indexes only while no click arrives.
class Recorder : public engine::Behaviour, public ITouchHandler {
public:
    void OnClick(engine::Vec2) override { events.push_back("click"); }
    void OnPointerDown(engine::Vec2 p) override { Add("down", p); }
    void OnEndDrag(engine::Vec2 p, float seconds) override {
        Add("end", p);
        swipe = seconds;
    }
    void OnDrag(engine::Vec2 p) override { Add("drag", p); }
    void OnBeginDrag(engine::Vec2 p) override { Add("begin", p); }
    void Add(const char* what, engine::Vec2 p) {
        events.push_back(what);
        points.push_back(p);
    }
    std::vector<std::string> events;
    std::vector<engine::Vec2> points;
    // Stays at -1 until an end drag arrives, so a test that wants more than 0 also proves that the
    // end was passed on.
    float swipe = -1;
};

class ITouchProcessorTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SetScreen(1136, 640);
        engine::SceneObject* camera = engine::SceneObject::Create("Camera");
        camera->transform()->SetPosition({4, 2, -10});
        // The main camera stands off the origin, at (4, 2), so a world point that ignored its
        // position would come out wrong.
        camera->Add<engine::Camera>()->SetIsMain(true);
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        engine::SceneObject* area = engine::SceneObject::CreateUi("Area", canvas);
        // Anchors from (0, 0) to (1, 1) stretch the area over the whole canvas, so a drag on it
        // can start anywhere on screen.
        area->transform()->SetAnchorMin({0, 0});
        area->transform()->SetAnchorMax({1, 1});
        area->Add<engine::Image>();
        processor = area->Add<ITouchProcessor>();
        handler = area->Add<Recorder>();
        RunFrames(1);
    }
    engine::SceneObject* canvas = nullptr;
    ITouchProcessor* processor = nullptr;
    Recorder* handler = nullptr;
};

TEST_F(ITouchProcessorTest, CanvasPointsAreCentredOnTheCanvas) {
    processor->SetTouchInCanvasMode(canvas, handler);
    ASSERT_EQ(processor->m_TouchMode, ITouchMode::CANVAS_MODE);
    // The expected corners come from the processor's own canvas size, because canvas units need
    // not equal screen pixels. A size of 0 would turn both corners into (0, 0), so the width is
    // asserted first.
    const engine::Vec2 size = processor->_sizeCanvas;
    ASSERT_GT(size.x, 0);
    struct Case {
        engine::Vec2 screen, point;
    };
    // Screen point (568, 320) is half of 1136 x 640 and so maps to (0, 0); the bottom left and top
    // right corners map to minus and plus half the canvas size.
    for (const Case& c : {Case{{568, 320}, {0, 0}}, Case{{0, 0}, {-size.x / 2, -size.y / 2}},
                          Case{{1136, 640}, {size.x / 2, size.y / 2}}}) {
        const engine::Vec2 p = processor->PointOf(c.screen);
        EXPECT_NEAR(p.x, c.point.x, 1e-3) << c.screen.x;
        EXPECT_NEAR(p.y, c.point.y, 1e-3) << c.screen.y;
    }
}

TEST_F(ITouchProcessorTest, WorldPointsComeThroughTheMainCamera) {
    processor->SetTouchInWorldMode(handler);
    const engine::Vec2 centre = processor->PointOf({568, 320});
    EXPECT_NEAR(centre.x, 4, 1e-4);
    EXPECT_NEAR(centre.y, 2, 1e-4);
    // The top edge is orthographicSize (5) above the centre.
    EXPECT_NEAR(processor->PointOf({568, 640}).y, 7, 1e-4);
}

TEST_F(ITouchProcessorTest, ADragReachesTheHandlerInOrderWithItsDuration) {
    ASSERT_TRUE(Drag("Canvas/Area", {-200, 0}, 6));
    EXPECT_TRUE(handler->events.empty()) << "not set up yet";
    processor->SetTouchInCanvasMode(canvas, handler);
    ASSERT_TRUE(Drag("Canvas/Area", {-200, 0}, 6));
    // Five is the least a full gesture gives: down, begin, one drag, the last drag and the end. It
    // must be an assert, since the lines below index into the list and would read past a shorter
    // one.
    ASSERT_GE(handler->events.size(), 5u);
    EXPECT_EQ(handler->events.front(), "down");
    EXPECT_EQ(handler->events[1], "begin");
    EXPECT_EQ(handler->events[handler->events.size() - 2], "drag") << "the end is a last drag first";
    EXPECT_EQ(handler->events.back(), "end");
    // The drag moves 200 to the left, so the last point has to have a smaller x than the first.
    EXPECT_LT(handler->points.back().x, handler->points.front().x);
    EXPECT_GT(handler->swipe, 0);
    for (const auto& e : handler->events) EXPECT_NE(e, "click");
    // Without its handler it passes nothing on.
    handler->events.clear();
    // The processor is not told that its handler goes; it has to notice by itself during the next
    // drag. The fixture's pointer is cleared too, as it would dangle, and with the recorder gone
    // the test can only check that the gesture still completes.
    engine::DestroyImmediate(handler);
    handler = nullptr;
    EXPECT_TRUE(Drag("Canvas/Area", {-200, 0}, 6));
}

}  // namespace
