/*
 * Checks that a Toggle flips on a click, shows its state through its graphic, and reports real
 * changes alone, and that a ToggleGroup keeps its members exclusive. Each toggle is a panel on a
 * shared canvas that simulated clicks find by path. Listeners append to one common list, so the
 * tests can also check the order of notifications between toggles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using ::testing::ElementsAre;
using uitest::Panel;
using uitest::RootCanvas;

namespace {

class ToggleTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = RootCanvas();
    }
    // Tests place toggles 100 apart while each is 50 wide, so they do not overlap.
    Toggle* MakeToggle(const std::string& name, float x, bool on) {
        SceneObject* o = Panel(name, canvas, {x, 0, 50, 50});
        Toggle* t = o->Add<Toggle>();
        // Sets the starting state silently and before the listener is added, so set-up leaves no
        // entry in changes.
        t->SetIsOnWithoutNotify(on);
        t->graphic = Ref<Graphic>(Panel("Check", o, {0, 0, 10, 10})->Get<Image>());
        // The name is captured as a copy because the listener outlives the argument it came from.
        t->onValueChanged.AddListener(
            [this, name](bool v) { changes.push_back(name + (v ? ":on" : ":off")); });
        return t;
    }
    SceneObject* canvas = nullptr;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ClickFlipsAndNotifiesOnChangeOnly) {
    Toggle* t = MakeToggle("T", 0, false);
    EXPECT_TRUE(Click("Canvas/T"));
    EXPECT_TRUE(t->isOn());
    // The check graphic follows the state: alpha 1 when on, 0 when off.
    EXPECT_FLOAT_EQ(t->graphic->renderAlpha(), 1);
    EXPECT_TRUE(Click("Canvas/T"));
    EXPECT_FALSE(t->isOn());
    EXPECT_FLOAT_EQ(t->graphic->renderAlpha(), 0);
    t->SetIsOn(false);  // no change
    // Changes the state without telling listeners, so the list below still holds just the two
    // clicks.
    t->SetIsOnWithoutNotify(true);
    EXPECT_THAT(changes, ElementsAre("T:on", "T:off"));
    EXPECT_TRUE(t->isOn());
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    ToggleGroup* group = canvas->Add<ToggleGroup>();
    Toggle* a = MakeToggle("A", 0, true);
    Toggle* b = MakeToggle("B", 100, false);
    Toggle* c = MakeToggle("C", 200, false);
    for (Toggle* t : {a, b, c}) t->SetGroup(group);

    EXPECT_TRUE(Click("Canvas/B"));
    // The toggle that was on is reported off before the clicked one is reported on.
    EXPECT_THAT(changes, ElementsAre("A:off", "B:on"));
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(b));

    // The one that is on cannot be switched off while the group forbids it.
    changes.clear();
    // The click still counts as handled, though the group keeps the state and nothing is reported.
    EXPECT_TRUE(Click("Canvas/B"));
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(changes.empty());

    group->SetAllowSwitchOff(true);
    EXPECT_TRUE(Click("Canvas/B"));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_THAT(changes, ElementsAre("B:off"));

    // Joining while on turns the others off.
    changes.clear();
    c->SetIsOnWithoutNotify(true);
    Toggle* d = MakeToggle("D", 300, true);
    // Joining makes the group turn C off, and C's listener hears of it even though C had been
    // switched on silently. D was already on, so it reports nothing.
    d->SetGroup(group);
    EXPECT_THAT(changes, ElementsAre("C:off"));
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(d));
}

TEST_F(ToggleTest, InactiveTogglesAreNotInTheGroup) {
    ToggleGroup* group = canvas->Add<ToggleGroup>();
    Toggle* a = MakeToggle("A", 0, true);
    Toggle* b = MakeToggle("B", 100, false);
    a->SetGroup(group);
    b->SetGroup(group);
    // Deactivating takes the toggle out of the group, so switching B on afterwards has nothing to
    // turn off.
    a->sceneObject()->SetActive(false);
    EXPECT_THAT(group->Toggles(), ElementsAre(b));
    b->SetIsOn(true);
    EXPECT_TRUE(a->isOn()) << "an inactive toggle keeps its state";
}

}  // namespace
