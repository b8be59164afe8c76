// The disk's kinematics on a driven clock: where each slot stops, the way it turns, the fling-back
// onto the slot, a stop request, and the jar ending an auto run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "shop/ShopTestSupport.h"
#include "shop/SpinDisk.h"
#include "shop/SpinLayout.h"

namespace {

// The gap between two angles on the circle, in degrees.
float Gap(float a, float b) {
    // The shorter way round is the gap. For 359.5 and 0.5 the difference is 359, and 360 - 359
    // gives 1, where a plain difference would fail a disk resting just short of 0.
    const float d = std::fabs(SpinDisk::NomalizeAngle(a) - SpinDisk::NomalizeAngle(b));
    return std::min(d, 360 - d);
}

class SpinDiskTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        disk = SpinLayout::Disk(canvas, {0, 0});
        // Reading the request also clears it, so one request halts one spin.
        disk->m_TakeStopRequest = [this] {
            const bool s = stop;
            stop = false;
            return s;
        };
        // Requests for the next spin are recorded and not answered, so a test that wants another
        // spin must call SpinIt itself. The flag tells whether the spin is paid in pelk.
        disk->m_SendNextSpin = [this](bool pelk) { sent.push_back(pelk); };
        RunFrames(1);
    }
    // A plain reward of gold.
    static std::vector<int64_t> Gold() { return {1, 5000, 500}; }

    SpinDisk* disk = nullptr;
    bool stop = false;
    std::vector<bool> sent;
};

TEST_F(SpinDiskTest, EachSlotHasItsAngleAndEverySpinTurnsAtLeastFourTurns) {
    struct Case {
        int slot;
        float target;
    };
    // Slots lie 45 degrees apart, counting down from 90 at slot 0. Slot 4 is 90 - 180 = -90, which
    // normalizes to 270, and slot 7 is 90 - 315 = -225, which normalizes to 135.
    const Case cases[] = {{0, 90}, {1, 45}, {2, 0}, {4, 270}, {7, 135}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SpinDisk::NomalizeAngle(SpinDisk::TargetAngle(c.slot)), c.target) << c.slot;
    EXPECT_FLOAT_EQ(SpinDisk::TargetAngle(7), -225);

    // The result fits four turns plus the target minus the whole degrees of the start: 1440 + 90 -
    // 359 = 1171. The limits in the loop follow from the same sum: slot 0 from 0 gives 1530, and
    // slot 7 from 359.9 gives 1440 - 225 - 359 = 856.
    EXPECT_FLOAT_EQ(SpinDisk::WayToTurn(359.5f, 90), 1171);
    for (int slot = 0; slot < SpinDisk::kSlotCount; ++slot)
        for (float from : {0.0f, 90.0f, 200.5f, 359.9f}) {
            const float d = SpinDisk::WayToTurn(from, SpinDisk::TargetAngle(slot));
            EXPECT_GE(d, 856) << slot << " from " << from;
            EXPECT_LE(d, 1530) << slot << " from " << from;
        }
}

TEST_F(SpinDiskTest, ASpinComesToRestWithinADegreeOfItsSlotAndShowsTheReward) {
    // The disk is not reset between rounds, so each later spin starts from where the one before
    // came to rest.
    for (int slot : {0, 2, 7}) {
        SCOPED_TRACE(slot);
        disk->SpinIt(slot, Gold(), 1234, 0, 0);
        EXPECT_TRUE(disk->IsOnSpinToShowResult());
        EXPECT_EQ(disk->_state, SpinDisk::STATE_SPINNING);
        // Still turning at three seconds, at rest before seven.
        RunFor(3.0f);
        EXPECT_NE(disk->_state, SpinDisk::STATE_STILL);
        RunFor(4.0f);
        EXPECT_EQ(disk->_state, SpinDisk::STATE_STILL);
        EXPECT_LE(Gap(disk->Angle(), SpinDisk::TargetAngle(slot)), 1.0f);
        EXPECT_FALSE(disk->IsOnSpinToShowResult());
        EXPECT_TRUE(Shows("Canvas/PopupShowBonusEffect(Clone)"));
        EXPECT_EQ(TextOf("Canvas/Jar/TextJarPelk"), "1234");
        // The popup must be gone before the next round, or that round's check would find this one.
        engine::DestroyImmediate(Find("Canvas/PopupShowBonusEffect(Clone)"));
    }
}

TEST_F(SpinDiskTest, AStopRequestHaltsTheNextSpinAtOnce) {
    stop = true;
    // 10 is not the angle of any slot, so finding it again after the spin proves that the disk did
    // not move towards slot 3.
    disk->SetAngle(10);
    disk->SpinIt(3, Gold(), 0, 0, 0);
    RunFrames(1);
    EXPECT_EQ(disk->_state, SpinDisk::STATE_STILL);
    EXPECT_FLOAT_EQ(disk->Angle(), 10);
    EXPECT_FALSE(disk->IsOnSpinToShowResult());
    // A halted spin still gives its reward; the stop skips the turning alone.
    EXPECT_TRUE(Shows("Canvas/PopupShowBonusEffect(Clone)"));
    EXPECT_FALSE(stop);
    RunFor(2.0f);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SpinDiskTest, AJarEndsAnAutoRunAfterItOpens) {
    // Sets up by hand an auto run of five spins with none done yet. Four would remain after this
    // one, so an empty request list at the end can be put down to the jar.
    disk->m_IsSpinTicketX10 = true;
    disk->m_TypeSpinX = 5;
    disk->m_NumDemNguoc = 5;
    disk->m_CheckNumRotate = 0;
    disk->SpinIt(1, Gold(), 0, SpinDisk::kResultJar, 0);
    RunFor(7.0f);
    EXPECT_FALSE(disk->m_IsSpinTicketX10);
    EXPECT_EQ(disk->m_CheckNumRotate, 1);
    EXPECT_TRUE(disk->m_GroupButtonSpin == nullptr || disk->m_GroupButtonSpin->activeSelf());
    EXPECT_FALSE(disk->IsOnSpinToShowResult());
    EXPECT_TRUE(Shows("Canvas/PopupShowBonusEffect(Clone)"));
    RunFor(2.0f);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SpinDiskTest, AnAutoRunAsksTheNextSpinOneSecondAfterEachRewardAndClosesIt) {
    disk->m_IsSpinPelkX10 = true;
    disk->m_TypeSpinX = 2;
    disk->m_NumDemNguoc = 2;
    disk->m_CheckNumRotate = 0;
    disk->SpinIt(4, Gold(), 0, 0, 0);
    // Timing starts when the reward appears, not when the spin starts. The checks at 0.9 and 1.1
    // seconds then fall on either side of the one-second delay, however long the disk turned.
    RunUntil([&] { return Shows("Canvas/PopupShowBonusEffect(Clone)"); }, 64 * 8);
    RunFor(0.9f);
    EXPECT_TRUE(sent.empty());
    RunFor(0.2f);
    ASSERT_EQ(sent, std::vector<bool>{true});
    RunFrames(1);
    EXPECT_FALSE(Shows("Canvas/PopupShowBonusEffect(Clone)"));

    disk->SpinIt(5, Gold(), 0, 0, 0);
    // Long enough for the spin, at rest before seven seconds, and for the one-second delay in
    // which a third request would come.
    RunFor(8.5f);
    // The second of two was the last: the run ends without a third request.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(disk->m_IsSpinPelkX10);
    // The count goes back to 10, not to the 2 this run was started with.
    EXPECT_EQ(disk->m_NumDemNguoc, 10);
    EXPECT_EQ(TextOf("Canvas/Jar/TextNumSpin"), "0");
}

}  // namespace
