// The cell's highlight: loaded once, shown looping "Idle", hidden again; no wrapper, no effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "frame/widgets/SpineObject.h"
#include "state/ItemCellFixture.h"
#include "state/cells/GameItem.h"

namespace {

// Builds a cell whose highlight wrapper is wired by hand, with loadable skeleton data registered
// under the path the cell uses. One object serves both as the mesh that is switched on and off and
// as the holder of the skeleton.
class GameItemHighlightTest : public ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        RegisterData("First");
        cell = m_root->Add<GameItem>();
        engine::SceneObject* mesh = NewObject("Highlight");
        auto* spine = mesh->Add<SpineObject>();
        spine->m_GoMesh = mesh;
        spine->m_SkeletonGraphic = mesh->Add<engine::CanvasSkeleton>();
        cell->m_SpineHighlight = spine;
    }
    // Registers under the same path on each call, so a later call changes what a new load would
    // find. The name given to the data tells which registration a skeleton was loaded from.
    static void RegisterData(const std::string& name) {
        auto data = engine::SkeletonJson::Read(R"({"bones": [{"name": "root"}],
            "animations": [{"name": "Idle", "duration": 1}]})", name);
        engine::Resources::Register<engine::SkeletonData>(std::string(GameItem::kHighlightSpine) + "_SkeletonData",
                                                          data);
    }

    GameItem* cell = nullptr;
};

TEST_F(GameItemHighlightTest, LoadsOnceLoopsIdleAndHides) {
    cell->ShowHighlight();
    engine::CanvasSkeleton* skeleton = cell->m_SpineHighlight->m_SkeletonGraphic.get();
    // Checked before the track is read, because GetCurrent is called through this pointer.
    ASSERT_NE(skeleton->state(), nullptr);
    engine::TrackEntry* entry = skeleton->state()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation().name, "Idle");
    EXPECT_TRUE(entry->loop());
    EXPECT_TRUE(cell->m_SpineHighlight->m_GoMesh->activeSelf());

    cell->HideHighlight();
    EXPECT_FALSE(cell->m_SpineHighlight->m_GoMesh->activeSelf());

    RegisterData("Second");  // a second show must not load again
    cell->ShowHighlight();
    // If the second show had loaded again, the name here would be "Second".
    EXPECT_EQ(skeleton->skeletonData()->name(), "First");
    EXPECT_TRUE(cell->m_SpineHighlight->m_GoMesh->activeSelf());
}

TEST_F(GameItemHighlightTest, NoWrapperNoEffect) {
    // With no wrapper both calls must simply return, and the load flag stays false because nothing
    // was loaded.
    cell->m_SpineHighlight = nullptr;
    cell->ShowHighlight();
    cell->HideHighlight();
    EXPECT_FALSE(cell->m_LoadSpineHighlight);
}

}  // namespace
