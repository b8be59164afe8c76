// The flip reward reveal: rows, flip timing, when closing wakes up, the caller's pause and resume.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/testing/LogCapture.h"
#include "frame/RevealFixture.h"
#include "frame/popups/PopupShowBonusEffect2.h"

namespace {

using engine::Ref;
using engine::testing::EngineFixture;
using namespace revealtest;

const std::string kPopup = "Canvas/PopupShowBonusEffect2(Clone)";
const std::string kClose = kPopup + "/ButtonClose";

class PopupShowBonusEffect2Test : public RevealFixture {
protected:
    // Both closing controls awake: the close control shown, the popup's own button interactable.
    bool Closable() const {
        // The popup's root object carries a button of its own, which lets a tap anywhere close it.
        // It stays in place during the reveal and is merely not interactable.
        auto* tapAnywhere = Find(kPopup)->Get<engine::Button>();
        return IsActive(kClose) && tapAnywhere->interactable();
    }
    // One probe per cell comes first, in flip order, followed by one for closing. With four items,
    // result 0 to 3 are the flips and result 4 is the moment closing wakes. The probes hold plain
    // pointers to the cells, so the popup must outlive them.
    std::vector<std::function<bool()>> FlipProbes(const Ref<PopupShowBonusEffect2>& popup) {
        std::vector<std::function<bool()>> probes;
        for (const auto& cell : popup->m_LstGoGameItem)
            probes.push_back([t = cell->transform()] { return Started(t); });
        probes.push_back([this] { return Closable(); });
        return probes;
    }
};

TEST_F(PopupShowBonusEffect2Test, FlipsOneByOneAndWakesClosingAsTheLastStarts) {
    Ref<PopupShowBonusEffect2> popup(PopupShowBonusEffect2::ShowUp(Reward(4)));
    ASSERT_TRUE(popup);
    // Taken before any frame has run, so the first flip can be measured from the opening.
    const float t0 = engine::Time::time();
    ASSERT_EQ(popup->m_LstGoGameItem.size(), 4u);
    EXPECT_EQ(popup->m_GridLayout->constraintCount(), 1);
    EXPECT_FALSE(Closable());
    EXPECT_FALSE(IsActive(kClose));

    std::vector<float> at = FirstTimes(FlipProbes(popup), 2);
    EXPECT_EQ(at[0] - t0, EngineFixture::kFrame);  // one frame, for the caller's pause check
    // Each flip starts 0.2 s after the one before, so the fourth starts about 0.6 s after the
    // first.
    for (int i = 1; i < 4; ++i) ExpectStep(at[i - 1], at[i], 0.2f);
    // Closing wakes in the same frame in which the last flip starts; it does not wait for that
    // flip to finish.
    EXPECT_EQ(at[4], at[3]);
    EXPECT_EQ(popup->m_CountFlipItem, 4);
    for (const auto& cell : popup->m_LstGoGameItem) {
        EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 1);
        EXPECT_FLOAT_EQ(cell->transform()->localScale().y, 1);
    }

    int closed = 0;
    popup->m_CloseClickCb = [&] { ++closed; };
    // A click on the root is the tap-anywhere route. The callback runs within the click, while the
    // popup itself is gone a frame later.
    EXPECT_TRUE(Click(kPopup));
    EXPECT_EQ(closed, 1);
    RunFrames(1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupShowBonusEffect2Test, SingleItemWakesClosingAfterItsFlipInterval) {
    Ref<PopupShowBonusEffect2> popup(PopupShowBonusEffect2::ShowUp(Reward(1)));
    ASSERT_TRUE(popup);
    std::vector<float> at = FirstTimes(FlipProbes(popup), 1);
    // With one item, result 1 is already the closing probe. Unlike the longer reveal, where
    // closing wakes together with the last flip, it follows here 0.2 s after the only one.
    ExpectStep(at[0], at[1], 0.2f);
}

TEST_F(PopupShowBonusEffect2Test, RowsAndHighlightsFollowTheItems) {
    // 5 and 6 lie on either side of the step from one row to two, and 13 shows that a long list
    // stays at two rows.
    for (int n : {5, 6, 13}) {
        SCOPED_TRACE(n);
        // The two given items lead the reward, so cell 0 is the plain consumable and cell 1 the
        // 5-star hero.
        Ref<PopupShowBonusEffect2> popup(PopupShowBonusEffect2::ShowUp(Reward(n, {Consumable(90), Hero(5)})));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->m_GridLayout->constraintCount(), n <= 5 ? 1 : 2);
        std::vector<GameItem*> cells = CellsUnder(popup->m_TfContainer->sceneObject());
        ASSERT_EQ(static_cast<int>(cells.size()), n);
        EXPECT_FALSE(Highlighted(cells[0]));
        EXPECT_TRUE(Highlighted(cells[1]));  // no size limit on this reveal
        engine::Destroy(popup->sceneObject());
        // The destroy is finished by the next frame. Without this one, the last popup could still
        // be found by the check after the loop.
        RunFrames(1);
    }
    EXPECT_EQ(PopupShowBonusEffect2::ShowUp(nullptr), nullptr);
    EXPECT_EQ(PopupShowBonusEffect2::ShowUp(std::make_shared<BonusModel>()), nullptr);
    EXPECT_EQ(Find(kPopup), nullptr);
}

TEST_F(PopupShowBonusEffect2Test, PauseAfterTheSecondItemAndResumeWithTheThird) {
    // Kept in a variable so that the pause check can recognise this very item when it is asked
    // about it.
    auto second = Consumable(2);
    Ref<PopupShowBonusEffect2> popup(PopupShowBonusEffect2::ShowUp(Reward(4, {Consumable(1), second})));
    ASSERT_TRUE(popup);
    std::vector<ModelObject> asked;
    // Setting the check after ShowUp is early enough because the first flip waits a frame. It is
    // asked once for each flipped item, and true stops the reveal after that item.
    popup->m_CheckPauseReveal = [&](const ModelObject& item) {
        asked.push_back(item);
        return item == second;
    };
    std::vector<float> at = FirstTimes(FlipProbes(popup), 2);
    EXPECT_GT(at[0], 0);
    EXPECT_GT(at[1], 0);
    // A negative time means the probe did not come true within the 2 s watched. Without the pause,
    // the third flip would have started about 0.4 s after the first.
    EXPECT_LT(at[2], 0) << "the third flipped while paused";
    EXPECT_LT(at[4], 0) << "closing woke while paused";
    EXPECT_EQ(popup->m_CountFlipItem, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], second);
    int closed = 0;
    popup->m_CloseClickCb = [&] { ++closed; };
    Click(kPopup);  // asleep: the tap does nothing
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(popup->m_CountFlipItem, 2);

    const float resumedAt = engine::Time::time();
    popup->ResumeRevealBonus();
    // Fresh probes are needed for a second measurement. The first two cells have long flipped, so
    // only results 2 to 4 tell anything: the third flip comes one frame after the resume, and the
    // fourth 0.2 s later.
    std::vector<float> after = FirstTimes(FlipProbes(popup), 1);
    EXPECT_EQ(after[2] - resumedAt, EngineFixture::kFrame);
    ExpectStep(after[2], after[3], 0.2f);
    EXPECT_EQ(after[4], after[3]);
    EXPECT_EQ(popup->m_CountFlipItem, 4);
}

TEST_F(PopupShowBonusEffect2Test, ResumeAfterTheCloseDoesNothing) {
    Ref<PopupShowBonusEffect2> popup(PopupShowBonusEffect2::ShowUp(Reward(3)));
    // Every item asks for a pause, so the reveal stops after the first of the three.
    popup->m_CheckPauseReveal = [](const ModelObject&) { return true; };
    RunFor(0.5f);  // paused after the first
    ASSERT_EQ(popup->m_CountFlipItem, 1);
    int closed = 0;
    popup->m_CloseClickCb = [&] { ++closed; };
    // Called directly, since the closing controls still sleep during a pause. The resume follows
    // in the same frame, when the popup is closing but its object has not yet gone.
    popup->ButtonCloseClick();
    popup->ResumeRevealBonus();
    // The resume must not start a routine on a closing popup: none is left running, the flip count
    // stays at 1, and no warning about a coroutine is logged.
    EXPECT_EQ(engine::Routines::CountFor(popup.get()), 0u);
    EXPECT_EQ(popup->m_CountFlipItem, 1);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "StartCoroutine"));
    EXPECT_EQ(closed, 1);
    RunFrames(1);
    EXPECT_FALSE(popup);
}

}  // namespace
