// The stat labels move from where the screen placed them, fade, and remove themselves at the end.
#include <gtest/gtest.h>

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/FeedbackFixture.h"
#include "heroes/info/HeroPointSlide.h"
#include "heroes/info/HeroUpgradeTemplates.h"

namespace {

// Instantiates both point-slide templates on the fixture's canvas, lets time run and watches each
// label move, fade and vanish. SetUp registers the templates first, because the test loads them by
// path.
class HeroPointSlideTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        HeroUpgradeTemplates::RegisterAll();
    }
};

TEST_F(HeroPointSlideTest, RisingAndFallingLabelsMoveFadeAndGo) {
    for (auto [path, sign] : {std::pair{HeroUpgradeTemplates::kPointSlideUpPath, 1.f},
                              std::pair{HeroUpgradeTemplates::kPointSlideDownPath, -1.f}}) {
        SCOPED_TRACE(path);
        engine::SceneObject* label = engine::Instantiate(engine::Resources::LoadTemplate(path), canvas);
        ASSERT_NE(label, nullptr);
        // Turns false once the label is destroyed, whereas the raw pointer would dangle and could
        // not be tested.
        engine::Ref<engine::SceneObject> alive(label);
        auto* slide = label->Get<HeroPointSlide>();
        slide->SetStringPoint("Attack +12");
        label->transform()->SetLocalPosition({0, 75, 0});  // placed after it was made
        RunFor(0.5f);
        ASSERT_TRUE(alive);
        EXPECT_EQ(label->Get<engine::Text>()->text(), "Attack +12");
        // The sign folds both directions into one check: starting from 75, the rising label must
        // be above 85 and the falling one below 65.
        EXPECT_GT(sign * (label->transform()->localPosition().y - 75), 10);
        EXPECT_LT(label->Get<engine::Text>()->color().a, 1);
        RunFor(1.5f);
        EXPECT_FALSE(alive);
    }
}

}  // namespace
