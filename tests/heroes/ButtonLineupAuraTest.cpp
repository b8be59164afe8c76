// The aura icon held to show its detail: exact counts light it; a press calls its action only when held
// for 0.15 s without moving more than 10 canvas units.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiTesting.h"
#include "heroes/ButtonLineupAura.h"
#include "heroes/LineupAuraInfo.h"

namespace {

// Builds one aura button by hand on a canvas that takes pointer input, with callbacks that only
// count. The tests then either give it lineup counts directly or press, hold and move the pointer
// over it, letting time run to pass or miss the hold delay.
class ButtonLineupAuraTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        // The raycaster, together with the image and the 100 by 100 size given to the button
        // below, lets a simulated press at the button's centre reach it.
        canvas->Add<engine::GraphicRaycaster>();
        engine::SceneObject* go = engine::SceneObject::CreateUi("Aura", canvas);
        go->transform()->SetSizeDelta({100, 100});
        go->Add<engine::Image>();
        m_Button = go->Add<ButtonLineupAura>();
        engine::SceneObject* active = engine::SceneObject::CreateUi("Active", go);
        active->Add<engine::Image>();
        // The lit and unlit pictures are separate objects, wired here because no template is used.
        m_Button->m_GoAuraActive = engine::Ref<engine::SceneObject>(active);
        m_Button->m_ImageAuraInactive =
            engine::Ref<engine::Image>(engine::SceneObject::CreateUi("Inactive", go)->Add<engine::Image>());
        m_Button->m_AuraClickCb = [this](std::shared_ptr<LineupAuraInfo>) { ++m_Clicks; };
        m_Button->m_AuraReleaseCb = [this] { ++m_Releases; };
        // The last six numbers are the counts the row needs, in the order CheckForActive takes
        // them: 4 forest and 2 light, and zero of the other four.
        m_Button->SetAura(std::make_shared<LineupAuraInfo>(3, "Forest call", "More HP", 0, 0, 4, 0, 0, 2));
        RunFrames(1);
    }

    ButtonLineupAura* m_Button = nullptr;
    int m_Clicks = 0;
    int m_Releases = 0;
};

// The counts stand in the same order as the arguments of CheckForActive, so a row can be read
// against the aura made in SetUp.
struct CountsCase {
    int fortress, abyss, forest, shadow, dark, light;
    bool active;
};

class ButtonLineupAuraCountsTest : public ButtonLineupAuraTest,
                                   public ::testing::WithParamInterface<CountsCase> {};

TEST_P(ButtonLineupAuraCountsTest, OnlyTheRowsExactCountsLightTheIcon) {
    const CountsCase& c = GetParam();
    EXPECT_EQ(m_Button->CheckForActive(c.fortress, c.abyss, c.forest, c.shadow, c.dark, c.light), c.active);
    EXPECT_EQ(m_Button->IsActive(), c.active);
    // The unlit picture must be the opposite of the result, so it is hidden while the aura is
    // active.
    EXPECT_EQ(m_Button->m_ImageAuraInactive->sceneObject()->activeSelf(), !c.active);
}

// Around the matching row, one light too few, one forest too many and one fortress where none is
// asked each turn the aura off. A zero in the row is therefore a demand too, and a surplus does
// not count as enough.
INSTANTIATE_TEST_SUITE_P(Counts, ButtonLineupAuraCountsTest,
                         ::testing::Values(CountsCase{0, 0, 4, 0, 0, 2, true},
                                           CountsCase{0, 0, 4, 0, 0, 1, false},
                                           CountsCase{0, 0, 5, 0, 0, 2, false},
                                           CountsCase{1, 0, 4, 0, 0, 2, false}));

TEST_F(ButtonLineupAuraTest, WithoutARowNothingLights) {
    m_Button->SetAura(nullptr);
    // All counts are zero here, so a missing row must not be taken for a row that asks for
    // nothing.
    EXPECT_FALSE(m_Button->CheckForActive(0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(m_Button->IsActive());
}

TEST_F(ButtonLineupAuraTest, HeldPastTheDelayShowsTheDetailAndReleasingHidesIt) {
    PressAt(CenterOf("Aura"));
    // 0.25 s is past the 0.15 s delay, so the action has run while the pointer is still down.
    RunFor(0.25f);
    EXPECT_EQ(m_Clicks, 1);
    Release();
    RunFrames(2);
    EXPECT_EQ(m_Releases, 1);
    // Letting go after a long hold must not call the click action a second time.
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ButtonLineupAuraTest, ReleasedBeforeTheDelayCallsNothing) {
    PressAt(CenterOf("Aura"));
    RunFor(0.1f);
    Release();
    // Waiting well past the delay after the release proves that the pending action was dropped and
    // not just late.
    RunFor(0.5f);
    EXPECT_EQ(m_Clicks, 0);
    // The release callback runs even though the detail was never shown, so its receiver must cope
    // with a release that had no click before it.
    EXPECT_EQ(m_Releases, 1);
}

TEST_F(ButtonLineupAuraTest, MovedFartherThanTenUnitsCallsNothing) {
    const engine::Vec2 at = CenterOf("Aura");
    PressAt(at);
    RunFrames(1);
    // Canvas and screen are the same size headless: units are pixels.
    MoveTo({at.x + 30, at.y});
    RunFrames(2);
    // The move of 30 units is over the limit of 10, so holding on for longer than the delay must
    // still call nothing.
    RunFor(0.3f);
    EXPECT_EQ(m_Clicks, 0);
    Release();
    RunFrames(2);
}

}  // namespace
