/*
 * Checks when a button's click listeners run: simulated clicks respect interactability, canvas
 * groups and the enabled state, while a direct Invoke does not. Each test starts from the same
 * canvas, group and button, whose one listener counts into the fixture, so most results are read
 * from that count. Listener replacement and copying are covered too.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Instantiate.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using uitest::Box;
using uitest::Panel;
using uitest::RootCanvas;

namespace {

class ButtonTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        clicks = 0;
        canvas = RootCanvas();
        group = Box("Group", canvas, {0, 0, 500, 500});
        button = Panel("Button", group, {10, 10, 100, 40})->Add<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }

public:  // the case table's setups reach in
    SceneObject* canvas = nullptr;
    SceneObject* group = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickFiresOnlyWhileInteractable) {
    struct Case {
        const char* name;
        std::function<void(ButtonTest&)> setup;
        bool fires;
    };
    const Case cases[] = {
        {"interactable", [](ButtonTest&) {}, true},
        {"not interactable", [](ButtonTest& t) { t.button->SetInteractable(false); }, false},
        {"group above not interactable",
         [](ButtonTest& t) { t.group->Add<CanvasGroup>()->SetInteractable(false); }, false},
        {"own group ignoring a non-interactable parent group",
         [](ButtonTest& t) {
             // The parent group alone would block the click, as in the row above; the button's own
             // group with the ignore flag cuts that off.
             t.group->Add<CanvasGroup>()->SetInteractable(false);
             auto* own = t.button->sceneObject()->Add<CanvasGroup>();
             own->SetIgnoreParentGroups(true);
         },
         true},
        {"disabled group counts for nothing",
         [](ButtonTest& t) {
             auto* g = t.group->Add<CanvasGroup>();
             g->SetInteractable(false);
             g->SetEnabled(false);
         },
         true},
        {"button component disabled", [](ButtonTest& t) { t.button->SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once, so tear down first. A group or disabled state left by
        // one row would otherwise decide the next.
        TearDown();
        SetUp();
        c.setup(*this);
        Click("Canvas/Group/Button");
        EXPECT_EQ(clicks, c.fires ? 1 : 0);
    }
}

TEST_F(ButtonTest, InvokeFromCodeAlwaysFires) {
    button->SetInteractable(false);
    // Invoke skips the interactable check that Click goes through, so the count rises although the
    // button is off.
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersCanBeReplaced) {
    int other = 0;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { ++other; });
    EXPECT_TRUE(Click("Canvas/Group/Button"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other, 1);
}

TEST_F(ButtonTest, CopyKeepsSettingsButNotListeners) {
    button->SetInteractable(false);
    SceneObject* copy = Instantiate(*button->sceneObject(), group);
    auto* copied = copy->Get<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->interactable());
    // The source still has the fixture's listener, so 0 shows the copy did not inherit it.
    EXPECT_EQ(copied->onClick.listenerCount(), 0u);
}

}  // namespace
