/*
 * Checks that the component copies its layer name and sorting order to the Canvas and the
 * SortingGroup on its own object. The copy runs when the component starts in the first frame, or
 * at once through DoIt. Without a layer name nothing is copied.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayers.h"
#include "engine/testing/EngineFixture.h"
#include "frame/base/LayerCanvasSetter.h"

namespace {

class LayerCanvasSetterTest : public engine::testing::EngineFixture {};

TEST_F(LayerCanvasSetterTest, PutsItsCanvasAndSortingGroupOnTheLayerWhenItStarts) {
    engine::SortingLayers::Define({"Default", "Character", "Effect"});
    auto* go = engine::SceneObject::CreateUi("Fx");
    auto* canvas = go->Add<engine::Canvas>();
    auto* group = go->Add<engine::SortingGroup>();
    auto* setter = go->Add<LayerCanvasSetter>();
    // Setting the fields after Add is early enough, because they are read only when the component
    // starts in the frame below.
    setter->m_LayerName = "Effect";
    setter->m_SortingOrder = 12;
    RunFrames(1);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayer(), "Effect");
    EXPECT_EQ(canvas->sortingOrder(), 12);
    EXPECT_EQ(group->sortingLayer(), "Effect");
    EXPECT_EQ(group->sortingOrder(), 12);
}

TEST_F(LayerCanvasSetterTest, AnEmptyLayerNameChangesNothing) {
    auto* go = engine::SceneObject::CreateUi("Fx");
    auto* canvas = go->Add<engine::Canvas>();
    // The order alone is not enough: with no layer name, 12 is ignored and the canvas keeps order
    // 0.
    go->Add<LayerCanvasSetter>()->m_SortingOrder = 12;
    RunFrames(1);
    EXPECT_FALSE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 0);
}

TEST_F(LayerCanvasSetterTest, AnObjectWithOnlyASortingGroupGetsIt) {
    engine::SortingLayers::Define({"Default", "Effect"});
    auto* go = engine::SceneObject::Create("Fx");
    auto* group = go->Add<engine::SortingGroup>();
    auto* setter = go->Add<LayerCanvasSetter>();
    setter->m_LayerName = "Effect";
    setter->m_SortingOrder = -3;
    // Called directly, so no frame is needed. The missing Canvas is tolerated, and a negative
    // order passes through unchanged.
    setter->DoIt();
    EXPECT_EQ(group->sortingLayer(), "Effect");
    EXPECT_EQ(group->sortingOrder(), -3);
}

}  // namespace
