/*
 * Checks a row of dots copied from a template, of which at most one is on. SetNumDot replaces the
 * whole row and centres it on the component, and SetActiveIndex then switches the dots by their
 * index. The helpers read positions and states in list order, so one comparison covers the whole
 * row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/InputWidgetsFixture.h"
#include "frame/widgets/DotIndicator.h"

namespace {

class DotIndicatorTest : public inputtest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        dots = MakeWidget("Dots")->Add<DotIndicator>();
        dots->m_PrefabDot = inputtest::ToggleItemTemplate();
        RunFrames(1);
    }

    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (auto& dot : dots->m_LstDotObject) xs.push_back(dot->transform()->anchoredPosition().x);
        return xs;
    }
    std::vector<bool> Ons() const {
        std::vector<bool> ons;
        for (auto& dot : dots->m_LstDotObject) ons.push_back(dot->Get<ToggleScript>()->m_IsOn);
        return ons;
    }

    DotIndicator* dots = nullptr;
};

TEST_F(DotIndicatorTest, TheRowIsCentredOnTheComponent) {
    struct Case {
        int n;
        float spacing;
        std::vector<float> xs;
    };
    // Neighbours stand 25 units plus the spacing apart: 45 for a spacing of 20, 30 for a spacing
    // of 5. The first dot lies half the row's length to the left, so two dots start at -45 / 2 =
    // -22.5 and three at -45.
    const Case cases[] = {
        {1, 20, {0}},
        {2, 20, {-22.5f, 22.5f}},
        {3, 20, {-45, 0, 45}},
        {3, 5, {-30, 0, 30}},
    };
    for (const Case& c : cases) {
        // The spacing must be set before SetNumDot, which places the dots as it makes them.
        dots->DotSpacing = c.spacing;
        dots->SetNumDot(c.n);
        EXPECT_EQ(Xs(), c.xs) << c.n << " dots, spacing " << c.spacing;
        EXPECT_EQ(Ons(), std::vector<bool>(c.xs.size(), false));
        for (auto& dot : dots->m_LstDotObject) {
            EXPECT_EQ(dot->parent(), dots->sceneObject());
            EXPECT_TRUE(dot->activeSelf());
            EXPECT_EQ(dot->transform()->anchoredPosition().y, 0);
        }
    }
}

TEST_F(DotIndicatorTest, ANewCountDestroysTheOldDotsAndBelowOneMakesNone) {
    dots->SetNumDot(4);
    RunFrames(1);
    EXPECT_EQ(dots->sceneObject()->childCount(), 4);
    dots->SetNumDot(0);
    // The children are counted after a frame so that the destroyed dots have left the parent.
    RunFrames(1);
    EXPECT_TRUE(dots->m_LstDotObject.empty());
    EXPECT_EQ(dots->sceneObject()->childCount(), 0);
    dots->SetNumDot(-3);
    EXPECT_TRUE(dots->m_LstDotObject.empty());
}

TEST_F(DotIndicatorTest, OneDotIsOnAndAnIndexOutsideTheRowSwitchesAllOff) {
    dots->SetNumDot(3);
    struct Case {
        int index;
        std::vector<bool> ons;
    };
    const Case cases[] = {
        {0, {true, false, false}},
        {2, {false, false, true}},
        {3, {false, false, false}},
        {-1, {false, false, false}},
    };
    // All cases share one row, so index 3 coming after index 2 also proves that the dot which was
    // on is switched off.
    for (const Case& c : cases) {
        dots->SetActiveIndex(c.index);
        EXPECT_EQ(Ons(), c.ons) << "index " << c.index;
    }
}

TEST_F(DotIndicatorTest, WithoutATemplateNoDotIsMade) {
    dots->m_PrefabDot = nullptr;
    dots->SetNumDot(3);
    EXPECT_TRUE(dots->m_LstDotObject.empty());
    // Nothing is expected after this call; it only has to cope with an empty row.
    dots->SetActiveIndex(0);
}

}  // namespace
