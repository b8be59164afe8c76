// The pointer hand, the key-hole mask and the speech box, driven as a player would: taps by object
// path on a driven clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/FrameTestScene.h"
#include "startup/HandTutorial.h"
#include "startup/PanelTutorial.h"
#include "startup/PanelTutorialKeyHole.h"
#include "startup/TutorialAction.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Calls = std::vector<std::string>;

const std::string kTarget = "Canvas/ButtonTarget";
// The mask is created as a child of the control it covers, hence the path below the target. It is
// built from the constant above, so the two must stay in this order.
const std::string kMask = kTarget + "/PanelTutorialKeyHoleNew(Clone)";

// Two buttons on one canvas, a target to point at and another to press elsewhere, both writing to
// one call list. Because callbacks write there too, comparing that list checks the order of events
// as well as their number.
class HandTutorialTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Templates are registered before the scene loads and before a test asks for a hand. The
        // frame after the load comes before the buttons are added, since they are parented to the
        // scene's Canvas.
        HandTutorial::RegisterTemplates();
        Load("Home2Scene");
        RunFrames(1);
        target = AddButton("ButtonTarget", {-300, 0}, "target");
        other = AddButton("ButtonOther", {300, 0}, "other");
    }
    // The buttons are 160 wide with centres 600 apart, so a press on one cannot land on the other.
    // The listener copies the call name, because the parameter is gone by the time of a click.
    engine::Button* AddButton(const std::string& name, engine::Vec2 position, std::string call) {
        SceneObject* go = SceneObject::CreateUi(name, SceneObject::Find("Canvas"));
        go->transform()->SetSizeDelta({160, 80});
        go->transform()->SetAnchoredPosition(position);
        go->Add<engine::Image>();
        auto* button = go->Add<engine::Button>();
        button->onClick.AddListener([this, call] { calls.push_back(call); });
        return button;
    }
    std::function<void()> Record(std::string call) {
        return [this, call] { calls.push_back(call); };
    }
    // Accepts null so that a hand that failed to load shows up as a failed assertion in the test,
    // not as a crash here.
    static PanelTutorialKeyHole* MaskOf(SceneObject* go) {
        return go ? go->Get<PanelTutorialKeyHole>() : nullptr;
    }

    engine::Button* target = nullptr;
    engine::Button* other = nullptr;
    Calls calls;
};

TEST_F(HandTutorialTest, AKeyHoleTapRunsTheControlThenTheCallbackThenGoes) {
    SceneObject* mask = HandTutorial::LoadHandWithAction(target, -120, 0.5f, Record("callback"), true);
    ASSERT_NE(mask, nullptr);
    // The control is disabled while the mask is up, yet the tap below still records "target": the
    // mask takes the tap and performs the control's click itself, then gives the control back.
    EXPECT_FALSE(target->interactable());
    EXPECT_TRUE(IsActive(kMask + "/Hand"));
    EXPECT_TRUE(Click(kMask));
    EXPECT_EQ(calls, (Calls{"target", "callback"}));
    EXPECT_TRUE(target->interactable());
    // The mask is looked up after a further frame, so the test does not demand that it vanish
    // within the tap.
    RunFrames(1);
    EXPECT_EQ(Find(kMask), nullptr);
}

TEST_F(HandTutorialTest, AKeyHoleKeptOpenRepeatsOnEveryTap) {
    // The last argument decides whether a tap closes the mask. With false, two taps give two full
    // rounds of control then callback.
    HandTutorial::LoadHandWithAction(target, 0, 0, Record("callback"), false);
    EXPECT_TRUE(Click(kMask));
    EXPECT_TRUE(Click(kMask));
    EXPECT_EQ(calls, (Calls{"target", "callback", "target", "callback"}));
    EXPECT_NE(Find(kMask), nullptr);
}

TEST_F(HandTutorialTest, RotationAndScaleTurnAndMirrorTheHand) {
    auto* mask = MaskOf(HandTutorial::LoadHandWithAction(target, -120, -0.5f, nullptr, true));
    ASSERT_TRUE(mask && mask->m_Hand);
    EXPECT_EQ(mask->m_Hand->transform()->localEulerAngles().z, -120);
    // The sign of the scale reaches x alone: -0.5 gives (-0.5, 0.5, 0.5), which mirrors the hand
    // left to right at half size without turning it upside down.
    EXPECT_EQ(mask->m_Hand->transform()->localScale(), engine::Vec3(-0.5f, 0.5f, 0.5f));
    // Zero offset from its parent, the target, keeps the hole on the control even though the hand
    // is rotated and mirrored.
    EXPECT_EQ(mask->transform()->anchoredPosition(), engine::Vec2(0, 0));
    // Without a callback the tap still performs the control.
    EXPECT_TRUE(Click(kMask));
    EXPECT_EQ(calls, (Calls{"target"}));
}

// Level 1 is the darker one, 200/255 or about 0.78, and level 2 about 0.39. Level 0 and values
// outside the known range, here 3 and -1, give a fully clear mask instead of an error.
TEST_F(HandTutorialTest, DarknessLevelsSetTheMaskAlpha) {
    const struct {
        int level;
        float alpha;
    } cases[] = {{0, 0}, {1, 200 / 255.0f}, {2, 100 / 255.0f}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        auto* mask = MaskOf(HandTutorial::LoadHand(target, 0, 0, c.level, nullptr, true));
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->m_ImageKeyHole->color(), engine::Color(1, 1, 1, c.alpha)) << "level " << c.level;
        // Removed at once, since no frame runs in this loop; otherwise the next level's mask would
        // be added to a target that still has this one.
        engine::DestroyImmediate(mask->sceneObject());
    }
}

TEST_F(HandTutorialTest, AHintClosesOnAnyPressAndLetsThePressThrough) {
    auto* hint = MaskOf(HandTutorial::LoadHandSuggest(target->sceneObject(), 30, 0.5f, Record("hint"), true));
    ASSERT_TRUE(hint);
    // A Ref turns false once its object is destroyed, so it can be tested after the press, when
    // the raw hint pointer must no longer be used.
    Ref<SceneObject> go(hint->sceneObject());
    // See-through, the scale argument ignored, sorted on top.
    EXPECT_EQ(hint->m_ImageKeyHole->color().a, 0);
    EXPECT_EQ(hint->m_Hand->transform()->localScale(), engine::Vec3::one());
    EXPECT_EQ(hint->m_Hand->transform()->localEulerAngles().z, 30);
    EXPECT_TRUE(hint->sceneObject()->Get<engine::Canvas>()->overrideSorting());
    // Time alone must not close the hint or fire its callback.
    RunFrames(3);
    EXPECT_TRUE(calls.empty());

    EXPECT_TRUE(Click("Canvas/ButtonOther"));
    // The hint's callback comes first, so it reacts to the press itself, before the button
    // underneath reports its click.
    EXPECT_EQ(calls, (Calls{"hint", "other"}));
    EXPECT_FALSE(go);
    EXPECT_TRUE(target->interactable());
}

TEST_F(HandTutorialTest, APlainHandWithAMaskKeepsTheMaskLevel) {
    target->transform()->SetLocalEulerAngles({0, 0, 40});
    SceneObject* hand = HandTutorial::LoadHand(target->transform(), true, PanelTutorialKeyHole::ALPHA_DARK);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), target->sceneObject());
    auto* mask = hand->FindInChildren<PanelTutorialKeyHole>();
    ASSERT_TRUE(mask);
    // The mask hangs below the turned target, so it is turned back by the same angle: 40 - 40 = 0
    // leaves it upright on the canvas.
    EXPECT_EQ(mask->transform()->localEulerAngles().z, -40);
    EXPECT_EQ(mask->m_ImageKeyHole->color().a, 200 / 255.0f);
    // The plain mask only darkens: the control under it still takes the tap.
    EXPECT_TRUE(Click(kTarget));
    EXPECT_EQ(calls, (Calls{"target"}));

    SceneObject* drag = HandTutorial::LoadHandDrag(other->transform());
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->name(), "HandTutorialDrag(Clone)");
}

// ---- speech box

class PanelTutorialTest : public HandTutorialTest {
protected:
    // The step is also kept in the fixture, so it lives as long as the test. The panel comes back
    // as a Ref because some tests check that it has been destroyed.
    Ref<PanelTutorial> Open(std::vector<std::string> texts) {
        step = std::make_shared<TutorialActionNPCSay>(std::move(texts), TutorialActionNPCSay::HELPER_NPC_3);
        return Ref<PanelTutorial>(PanelTutorial::ShowPanelTutorial(step));
    }
    std::shared_ptr<TutorialActionNPCSay> step;
    const std::string kBox = "Canvas/PanelTutorial(Clone)/Box";
};

TEST_F(PanelTutorialTest, TheBoxSlidesInFromItsHidingPoint) {
    Ref<PanelTutorial> panel = Open({"Hi"});
    ASSERT_TRUE(panel);
    // The resting place has to be read before the first frame, as that frame moves the box to its
    // hiding point. Half a second later the box must be back at exactly this position.
    const engine::Vec2 home = panel->m_GoBox->transform()->anchoredPosition();
    RunFrames(1);
    EXPECT_EQ(panel->m_GoBox->transform()->anchoredPosition(),
              panel->m_GoPointHideBox->transform()->anchoredPosition());
    RunFor(0.5f);
    EXPECT_EQ(panel->m_GoBox->transform()->anchoredPosition(), home);
}

TEST_F(PanelTutorialTest, TwoTextsNeedTwoTapsOnNext) {
    Ref<PanelTutorial> panel = Open({"Hello", "Tap the map"});
    std::vector<int> completed;
    // Setting this callback is what lets the last tap finish the step; without it the panel stays
    // open, as the next test shows.
    panel->m_RunTextCompleteCb = [&](int actId) { completed.push_back(actId); };
    RunFor(0.5f);
    EXPECT_EQ(TextOf(kBox + "/TextTutorial"), "Hello");
    EXPECT_TRUE(Click(kBox + "/ButtonNext"));
    EXPECT_EQ(TextOf(kBox + "/TextTutorial"), "Tap the map");
    // The first tap moves from text 0 to text 1 and must not report completion. The second finds
    // no further text, reports the step's action id once, and the panel is gone a frame later.
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(Click(kBox + "/ButtonNext"));
    EXPECT_EQ(completed, (std::vector<int>{TutorialAction::ACT_NPC_SAY}));
    RunFrames(1);
    EXPECT_FALSE(panel);
}

// Next past the last text has nobody to report to, so neither tap closes the panel or blanks the
// text. The same panel can then be given a new step, which puts the index back to 0 and shows its
// first text straight away.
TEST_F(PanelTutorialTest, WithoutACallbackTheLastTextStays) {
    Ref<PanelTutorial> panel = Open({"Only"});
    RunFor(0.5f);
    EXPECT_TRUE(Click(kBox + "/ButtonNext"));
    EXPECT_TRUE(Click(kBox + "/ButtonNext"));
    RunFrames(1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(TextOf(kBox + "/TextTutorial"), "Only");
    // A new step starts the box over.
    panel->SetTutorialData(std::make_shared<TutorialActionNPCSay>(std::vector<std::string>{"Again", "More"}));
    EXPECT_EQ(panel->m_TextIdx, 0);
    EXPECT_EQ(TextOf(kBox + "/TextTutorial"), "Again");
    // Without a step Next does nothing.
    panel->m_TutoritalData = nullptr;
    panel->MoveToNextTutorial();
    EXPECT_EQ(panel->m_TextIdx, 0);
}

// An empty string counts as a text like any other: it is shown, and completion waits for the tap
// instead of firing when the panel opens.
TEST_F(PanelTutorialTest, AnEmptyTextStillNeedsItsTap) {
    Ref<PanelTutorial> panel = Open({""});
    int completed = 0;
    panel->m_RunTextCompleteCb = [&](int) { ++completed; };
    RunFor(0.5f);
    EXPECT_EQ(TextOf(kBox + "/TextTutorial"), "");
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Click(kBox + "/ButtonNext"));
    EXPECT_EQ(completed, 1);
}

}  // namespace
