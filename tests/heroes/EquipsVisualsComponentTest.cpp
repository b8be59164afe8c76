// A visuals component that starts before its figure has a skeleton: an empty slot's figure, or a hero
// shown by its template figure, waits quietly and makes its skin when it is first dressed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Attachment.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/Skin.h"
#include "engine/WorldSkeleton.h"
#include "engine/testing/EngineFixture.h"
#include "heroes/EquipsVisualsComponent.h"

namespace {

using engine::LogType;

// Starts a visuals component on a figure whose skeleton has no data yet and follows it until it is
// dressed. Start then only calls back; the work skin is made later by the first Equip, provided
// the skeleton has been given its data and initialized by then. If it has not, that Equip logs an
// error and makes no skin.
std::shared_ptr<engine::SkeletonData> OneSlot() {
    auto data = std::make_shared<engine::SkeletonData>("Body");
    data->bones().push_back({"root"});
    data->slots().push_back({"head", 0, engine::Color::white(), ""});
    return data;
}

class EquipsVisualsComponentTest : public engine::testing::EngineFixture {};

TEST_F(EquipsVisualsComponentTest, WithoutSkeletonDataStartOnlyCallsBackAndTheFirstDressingMakesTheSkin) {
    auto* figure = engine::SceneObject::CreateUi("Figure");
    auto* skeleton = figure->Add<engine::CanvasSkeleton>();
    auto* visuals = figure->Add<EquipsVisualsComponentGraphic>();
    visuals->skeletonAnimation = skeleton;
    int called = 0;
    visuals->m_Callback = [&] { ++called; };
    // The second frame shows that start calls back once and does not repeat while the skeleton is
    // still missing.
    RunFrames(2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(visuals->equipsSkin);
    EXPECT_FALSE(log.Contains(LogType::Error, "without a skeleton"));

    // Data first, then Initialize, then Equip: dressing needs a live skeleton to put the new skin
    // on.
    skeleton->SetSkeletonData(OneSlot());
    skeleton->Initialize();
    visuals->Equip(0, "hat", std::make_shared<engine::Attachment>("hat", engine::AttachmentType::Region));
    ASSERT_TRUE(visuals->equipsSkin);
    EXPECT_EQ(skeleton->skeleton()->skin(), visuals->equipsSkin);
    EXPECT_TRUE(visuals->equipsSkin->GetAttachment(0, "hat"));
}

TEST_F(EquipsVisualsComponentTest, DressingAFigureThatNeverGotItsSkeletonIsLogged) {
    auto* figure = engine::SceneObject::Create("Spine");
    auto* visuals = figure->Add<EquipsVisualsComponent>();
    visuals->skeletonAnimation = figure->Add<engine::WorldSkeleton>();
    RunFrames(1);
    // Checked before dressing, so the error found below can only come from Equip and not from the
    // start.
    EXPECT_FALSE(log.Contains(LogType::Error, "without a skeleton"));
    visuals->Equip(0, "hat", std::make_shared<engine::Attachment>("hat", engine::AttachmentType::Region));
    EXPECT_TRUE(log.Contains(LogType::Error, "---- Equips visuals without a skeleton on Spine"));
    EXPECT_FALSE(visuals->equipsSkin);
}

}  // namespace
