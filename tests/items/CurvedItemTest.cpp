// Tier stars on three arcs: one arc at a time, nothing outside 1-15, and the fan-out tilt.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "items/CurvedItem.h"

namespace {

// Checks CurvedItem on an instance built from a template registered for the test, reading results
// back from the star objects themselves. SetStar switches stars on and off, and RotationStar then
// tilts the ones left active, so the second test calls them in that order. Angles are compared as
// multiples of the item's own rotation, so a new value there does not break the test.
class CurvedItemTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Templates::Register("Test/Curved", [](engine::TreeBuilder& b) { CurvedItem::Build(b); });
        curved = engine::Instantiate(engine::Resources::LoadTemplate("Test/Curved"))->Get<CurvedItem>();
    }
    static int Lit(const std::vector<engine::Ref<engine::SceneObject>>& arc) {
        int lit = 0;
        for (const auto& star : arc) lit += star->activeSelf() ? 1 : 0;
        return lit;
    }
    CurvedItem* curved = nullptr;
};

TEST_F(CurvedItemTest, ATierLightsItsOwnArcOnly) {
    struct Case {
        int tier, arc1, arc2, arc3;
    };
    // Five tiers fill one arc before the next starts: 5 is the whole first arc, 6 is one star of
    // the second and none of the first. Tiers 16 and -3 leave all three arcs dark.
    const Case cases[] = {{0, 0, 0, 0},  {1, 1, 0, 0},  {5, 5, 0, 0},  {6, 0, 1, 0}, {10, 0, 5, 0},
                          {11, 0, 0, 1}, {15, 0, 0, 5}, {16, 0, 0, 0}, {-3, 0, 0, 0}};
    ASSERT_EQ(curved->listStar1.size(), 5u);
    for (const auto& c : cases) {
        curved->SetStar(15);  // from a full arc, so every star is switched explicitly
        curved->SetStar(c.tier);
        EXPECT_EQ(Lit(curved->listStar1), c.arc1) << c.tier;
        EXPECT_EQ(Lit(curved->listStar2), c.arc2) << c.tier;
        EXPECT_EQ(Lit(curved->listStar3), c.arc3) << c.tier;
    }
    curved->SetStar(3);
    EXPECT_TRUE(curved->listStar1[2]->activeSelf());
    EXPECT_FALSE(curved->listStar1[3]->activeSelf());
}

TEST_F(CurvedItemTest, RotationFansTheActiveChildren) {
    struct Case {
        int tier;
        std::vector<float> angles;  // of the active stars, in order, in steps of rotation
    };
    // Going from 5 stars to 4 moves the first from -2 steps to -1.5, so old angles must be
    // overwritten. With 5, the fourth star gets 2 steps and the fifth 1.
    const Case cases[] = {{3, {-1, 0, 1}}, {5, {-2, -1, 0, 2, 1}}, {4, {-1.5f, -0.5f, 1.5f, 0.5f}}, {1, {0}}};
    for (const auto& c : cases) {
        curved->SetStar(c.tier);
        curved->RotationStar();
        for (size_t i = 0; i < c.angles.size(); ++i)
            EXPECT_FLOAT_EQ(curved->listStar1[i]->transform()->localEulerAngles().z,
                            c.angles[i] * curved->rotation)
                << c.tier << " star " << i;
    }
}

}  // namespace
