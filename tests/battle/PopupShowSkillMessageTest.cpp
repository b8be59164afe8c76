// The pre-battle dialogue on a driven clock: which side speaks, taps, the 15 s pause, closing once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScreensFixture.h"
#include "battle/ui/PopupShowSkillMessage.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {

using engine::Ref;

// Path of the popup's root object, for taps anywhere on the dialogue.
const std::string kPopup = "PopupShowSkillMessage(Clone)";

// Makes one dialogue line. Both portraits are the same on each line, so the tests vary only the
// name, the text and the position, where 0 puts the speaker on the left and the other values used
// here, 1 and 3, on the right.
Message Line(const std::string& name, const std::string& text, int position) {
    Message m;
    m.urlImageLeft = "11";
    m.urlImageRight = "22";
    m.heroName = name;
    m.message = text;
    m.floatPosition = position;
    return m;
}

class PopupShowSkillMessageTest : public BattleScreensFixture {
protected:
    // The close callback can be attached only once ShowUp has returned, so closed counts the
    // closings that happen after that. The null check covers a popup that did not open.
    Ref<PopupShowSkillMessage> Open(std::vector<Message> lines) {
        Ref<PopupShowSkillMessage> popup(PopupShowSkillMessage::ShowUp(std::move(lines)));
        if (popup) popup->cbCloseMessage = [this] { ++closed; };
        return popup;
    }
    // The side whose plate and bubble show, "" when neither or both.
    std::string Speaker(const Ref<PopupShowSkillMessage>& p) const {
        // A side counts as speaking only when its name plate and its bubble are both on. With both
        // sides on or both off the two flags are equal and the answer is empty, so a half-switched
        // screen fails a comparison.
        const bool left = p->imgTitleLeft->activeSelf() && p->imgMessageLeft->activeSelf();
        const bool right = p->imgTitleRight->activeSelf() && p->imgMessageRight->activeSelf();
        if (left == right) return "";
        return left ? "left:" + p->messageLeft->text() : "right:" + p->messageRight->text();
    }
    // Number of times the close callback ran; the tests use it to show that closing is reported
    // once.
    int closed = 0;
};

TEST_F(PopupShowSkillMessageTest, TheFirstLineShowsAtOnceWithTheListenerGreyed) {
    // Position 3 on the second line shows that the right side is not tied to the value 1.
    Ref<PopupShowSkillMessage> popup = Open({Line("Ann", "Hello", 0), Line("Bo", "Hi", 3)});
    ASSERT_TRUE(popup);
    EXPECT_EQ(Speaker(popup), "left:Hello");
    EXPECT_EQ(popup->titleLeft->text(), "Ann");
    EXPECT_TRUE(popup->goToNextMessage);
    // The listener is tinted to 160 of 255, about 0.627 per channel, while the speaker keeps full
    // colour at 1. The roles swap with the tap further down.
    const float grey = 160.f / 255;
    EXPECT_FLOAT_EQ(popup->m_SkeletonGraphicRight->color().r, grey);
    EXPECT_FLOAT_EQ(popup->m_SkeletonGraphicRight->color().b, grey);
    EXPECT_FLOAT_EQ(popup->m_SkeletonGraphicLeft->color().g, 1);
    EXPECT_TRUE(popup->m_SkeletonGraphicLeft->sceneObject()->activeSelf());
    EXPECT_TRUE(popup->m_SkeletonGraphicRight->sceneObject()->activeSelf());
    EXPECT_TRUE(popup->m_GoMessage->overrideSorting());
    EXPECT_EQ(popup->m_GoMessage->sortingLayer(), "BeyondCanvas");
    EXPECT_EQ(popup->m_GoMessage->sortingOrder(), 1000);

    EXPECT_TRUE(Click(kPopup));
    EXPECT_EQ(Speaker(popup), "right:Hi");
    EXPECT_EQ(popup->titleRight->text(), "Bo");
    EXPECT_FLOAT_EQ(popup->m_SkeletonGraphicLeft->color().r, grey);
    EXPECT_FLOAT_EQ(popup->m_SkeletonGraphicRight->color().r, 1);

    // The last line advanced: the dialogue closes once; a tap while it closes does nothing.
    popup->NextMessage();
    // The callback runs inside NextMessage, before another frame passes. The two calls that follow
    // reach a popup already on its way out and must not raise the count.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->goToNextMessage);
    popup->NextMessage();
    popup->ClosePopup();
    RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupShowSkillMessageTest, LinesAdvanceByThemselvesAfterFifteenGameSeconds) {
    // At triple speed the pause still has to measure 15 on the game clock, which is 5 unscaled
    // seconds.
    engine::Time::SetTimeScale(3);
    RunFrames(1);
    Ref<PopupShowSkillMessage> popup = Open({Line("Ann", "one", 0), Line("Bo", "two", 1)});
    const float t0 = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return Speaker(popup) == "right:two"; }, 2000));
    // The allowance is two frames at scale 3. The later check allows three, since the second pause
    // starts where the first one ended and the lateness adds up.
    EXPECT_NEAR(engine::Time::time() - t0, 15.f, 2 * 3 * kFrame);
    // The last line gets a full pause of its own before the dialogue closes, so two lines take 30
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return closed == 1; }, 2000));
    EXPECT_NEAR(engine::Time::time() - t0, 30.f, 3 * 3 * kFrame);
    // More than another pause goes by to show that nothing is left running that would close a
    // second time.
    RunFor(20);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupShowSkillMessageTest, ATapRestartsTheFifteenSecondPauseOnTheNextLine) {
    // All three lines speak from the left, so only the text tells which one is showing.
    Ref<PopupShowSkillMessage> popup =
        Open({Line("A", "one", 0), Line("B", "two", 0), Line("C", "three", 0)});
    RunFor(10);
    popup->NextMessage();
    EXPECT_EQ(Speaker(popup), "left:two");
    RunFor(10);  // 20 s after opening, 10 s into line two: still shown
    EXPECT_EQ(Speaker(popup), "left:two");
    // Line two has now been up for 15.1 seconds, just past its own pause, so line three follows
    // without a tap.
    RunFor(5.1f);
    EXPECT_EQ(Speaker(popup), "left:three");
    EXPECT_EQ(closed, 0);
}

TEST_F(PopupShowSkillMessageTest, AnEmptyDialogueClosesAtOnceAndNewLinesKeepTheRunningRoutine) {
    Ref<PopupShowSkillMessage> empty = Open({});
    // The close action is set after ShowUp, so the empty dialogue closed before it was given one.
    EXPECT_EQ(closed, 0);
    RunFor(1);
    EXPECT_FALSE(empty);

    Ref<PopupShowSkillMessage> popup = Open({Line("A", "one", 0)});
    // The dialogue had one line and now gets two while the first is showing. The first stays up,
    // and the next advance goes to the added line; with the old list it would have closed instead.
    popup->ShowMessage({Line("A", "one", 0), Line("B", "two", 1)});
    EXPECT_EQ(Speaker(popup), "left:one");
    popup->NextMessage();
    EXPECT_EQ(Speaker(popup), "right:two");
}

}  // namespace
