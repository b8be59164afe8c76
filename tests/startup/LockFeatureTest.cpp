// Feature gating: a locked "coming soon" button drops the scene's listeners and only shows the toast,
// a hidden object goes away, a silenced button stays but does nothing; an open lock or a missing target
// changes nothing.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/Toast.h"
#include "home/HubEntries.h"
#include "startup/LockFeature.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Each test builds a target on the canvas, runs a gate over it with the lock open or closed, then
// taps or inspects the target. The tap counter tells whether the scene's own listener survived the
// gate, and the toast count tells whether the gate put its own reaction in place.
class LockFeatureTest : public FeedbackFixture {
protected:
    // A button "Feature" on the canvas whose scene listener counts taps.
    engine::Button* MakeButton() {
        SceneObject* o = SceneObject::CreateUi("Feature", canvas);
        o->Add<engine::Image>();
        auto* b = o->Add<engine::Button>();
        b->onClick.AddListener([this] { ++sceneTaps; });
        return b;
    }
    // Adds the gate on an inactive holder, so its fields are set before it starts.
    template <class T, class Fill>
    T* Gate(bool lock, Fill fill) {
        SceneObject* holder = SceneObject::CreateUi("Gate", canvas);
        // Has to come before the component is added: a gate on an active holder could start with
        // an open lock and empty targets.
        holder->SetActive(false);
        T* gate = holder->Add<T>();
        gate->m_Lock = lock;
        fill(*gate);
        holder->SetActive(true);
        // The gate acts when it starts, so by the time it is returned its effect on the target has
        // already happened.
        RunFrames(2);
        return gate;
    }
    int sceneTaps = 0;
};

TEST_F(LockFeatureTest, ComingSoonButtonShowsOnlyTheToast) {
    engine::Button* b = MakeButton();
    Gate<CommingSoonFeature>(true, [&](CommingSoonFeature& g) { g.m_button = Ref<engine::Button>(b); });
    // Toasts are compared with the count before the tap, so earlier ones do not matter.
    const int toasts = Toast::ShownCount();
    ASSERT_TRUE(Click("Canvas/Feature"));
    EXPECT_EQ(sceneTaps, 0);
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), HubEntries::ComingSoonText());
    // Without this check the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(Toast::LastText().empty());
}

// The lock treats its two targets differently: the title object is deactivated, while the button
// stays active and accepts the tap but has lost its listener and shows no toast.
TEST_F(LockFeatureTest, HiddenTitleButtonStaysTappableWithoutEffect) {
    engine::Button* b = MakeButton();
    SceneObject* title = SceneObject::CreateUi("Title", canvas);
    Gate<HideTitleFeature>(true, [&](HideTitleFeature& g) {
        g.m_Button = Ref<engine::Button>(b);
        g.m_TitleObj = Ref<SceneObject>(title);
    });
    const int toasts = Toast::ShownCount();
    EXPECT_FALSE(title->activeSelf());
    EXPECT_TRUE(b->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(Click("Canvas/Feature"));
    EXPECT_EQ(sceneTaps, 0);
    EXPECT_EQ(Toast::ShownCount(), toasts);
}

TEST_F(LockFeatureTest, HideFeatureDeactivatesItsObject) {
    SceneObject* target = SceneObject::CreateUi("Target", canvas);
    Gate<HideFeature>(true, [&](HideFeature& g) { g.m_gameobjHide = Ref<SceneObject>(target); });
    EXPECT_FALSE(target->activeSelf());
}

// All three gates run over the same button and target, so a single one that ignored its open lock
// would show up as a hidden target or a missing tap.
TEST_F(LockFeatureTest, OpenLockLeavesEveryTargetUntouched) {
    engine::Button* b = MakeButton();
    SceneObject* target = SceneObject::CreateUi("Target", canvas);
    Gate<CommingSoonFeature>(false, [&](CommingSoonFeature& g) { g.m_button = Ref<engine::Button>(b); });
    Gate<HideTitleFeature>(false, [&](HideTitleFeature& g) {
        g.m_Button = Ref<engine::Button>(b);
        g.m_TitleObj = Ref<SceneObject>(target);
    });
    Gate<HideFeature>(false, [&](HideFeature& g) { g.m_gameobjHide = Ref<SceneObject>(target); });
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(Click("Canvas/Feature"));
    EXPECT_EQ(sceneTaps, 1);
}

TEST_F(LockFeatureTest, GatesWithoutTargetsDoNothingAndReportNothing) {
    // Capturing begins before the gates exist, so a complaint made while they start would be
    // caught.
    engine::testing::LogCapture log;
    // The lock is closed here, so the gates do reach the step that uses their targets and must
    // cope with empty references.
    Gate<CommingSoonFeature>(true, [](CommingSoonFeature&) {});
    Gate<HideFeature>(true, [](HideFeature&) {});
    Gate<HideTitleFeature>(true, [](HideTitleFeature&) {});
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
