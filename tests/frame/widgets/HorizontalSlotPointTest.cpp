/*
 * Checks a row of on/off slots that shows a number of points out of a maximum. SetPoint makes
 * slots from the template when there are too few and hides the surplus, so slots are reused from
 * call to call. The string built by Shown leaves out hidden slots, while the list size counts them
 * too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/InputWidgetsFixture.h"
#include "frame/widgets/HorizontalSlotPoint.h"

namespace {

class HorizontalSlotPointTest : public inputtest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        slots = MakeWidget("Slots")->Add<HorizontalSlotPoint>();
        slots->m_PrefabToggleItem = inputtest::ToggleItemTemplate();
        RunFrames(1);
    }

    // "1" on, "0" off, per shown slot.
    std::string Shown() const {
        std::string shown;
        for (auto& slot : slots->m_LstGoToggleItem)
            if (slot->activeSelf()) shown += slot->Get<ToggleScript>()->m_IsOn ? '1' : '0';
        return shown;
    }

    HorizontalSlotPoint* slots = nullptr;
};

TEST_F(HorizontalSlotPointTest, ShowsMaxPointSlotsWithTheFirstPointOn) {
    struct Case {
        int point, maxPoint;
        std::string shown;
        size_t made;  // slots are never destroyed
    };
    // The cases run in order on one row, so the made column never falls. The second needs a fifth
    // slot; the third shows four of the five, all off because -2 counts as no points. In the last,
    // two old slots come back and the other three stay hidden.
    const Case cases[] = {
        {2, 4, "1100", 4}, {5, 3, "11111", 5}, {-2, 4, "0000", 5},
        {0, 0, "", 5},     {2, -1, "", 5},  // a negative maximum changes nothing: still the empty row of the
                                            // case before
        {1, 2, "10", 5},
    };
    for (const Case& c : cases) {
        slots->SetPoint(c.point, c.maxPoint);
        EXPECT_EQ(Shown(), c.shown) << c.point << " of " << c.maxPoint;
        EXPECT_EQ(slots->m_LstGoToggleItem.size(), c.made) << c.point << " of " << c.maxPoint;
    }
}

TEST_F(HorizontalSlotPointTest, ANegativeMaximumLeavesTheRowAsItWas) {
    slots->SetPoint(1, 3);
    slots->SetPoint(2, -1);
    EXPECT_EQ(Shown(), "100");
}

TEST_F(HorizontalSlotPointTest, WithoutATemplateNothingHappens) {
    slots->m_PrefabToggleItem = nullptr;
    slots->SetPoint(2, 3);
    EXPECT_TRUE(slots->m_LstGoToggleItem.empty());
}

TEST_F(HorizontalSlotPointTest, ASlotWithoutTheOnOffLookLogsAndStopsThere) {
    slots->SetPoint(1, 2);
    // The component is removed at once, so the next SetPoint already meets a slot without it.
    engine::DestroyImmediate(slots->m_LstGoToggleItem[1]->Get<ToggleScript>());
    // The third slot is made before the loop that switches slots on or off, which is why it exists
    // below but is still inactive.
    slots->SetPoint(2, 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "-- Item toggle do not contain ToggleScript"));
    auto& made = slots->m_LstGoToggleItem;
    EXPECT_TRUE(made[0]->Get<ToggleScript>()->m_IsOn);
    EXPECT_TRUE(made[1]->activeSelf());
    EXPECT_FALSE(made[2]->activeSelf());  // the loop stopped before it
}

}  // namespace
