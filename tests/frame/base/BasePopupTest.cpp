/*
 * Checks how popups opened through BasePopup::ShowPopup are sorted on the canvas, take touches,
 * animate and go away. The fixture registers two templates around one probe class, one with
 * content that is animated by a TweenPopup and one without, and then loads a scene for them to
 * open in. Each test opens popups, runs frames so that the tweens advance, and reads the canvas,
 * the content transform or a Ref that tells whether the popup is still alive. The sorting tests
 * share the static counter StaticData::m_LayerOrderCurrent, so the order in which popups are
 * opened and scenes loaded decides the numbers they expect.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SortingLayers.h"
#include "engine/Transform.h"
#include "frame/FrameTestScene.h"
#include "frame/base/BasePopup.h"
#include "frame/popups/TweenPopup.h"
#include "frame/utils/UtilsScene.h"
#include "state/context/StaticData.h"

namespace {

constexpr const char* kProbePath = "Prefabs/Common/PopupProbe";
constexpr const char* kBarePath = "Prefabs/Common/PopupBare";

// A popup with an OK button inside its content, as the feedback popups have.
class PopupProbe : public BasePopup {
public:
    // Bound to the template's ButtonOk, so the count tells which of several open popups a touch
    // reached.
    void OnOk() { ++okClicks; }
    int okClicks = 0;
};

class PopupTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        FrameTemplates::RegisterPopup<PopupProbe>(kProbePath, [](engine::TreeBuilder& b) {
            b.Child("ButtonOk", [](engine::TreeBuilder& ok) {
                ok.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {200, 60});
                ok.Add<engine::Image>().Add<engine::Button>();
            });
            FrameTemplates::BindClick(b, "ButtonOk", &PopupProbe::OnOk);
        });
        // A popup without content: no animation.
        engine::Templates::Register(kBarePath, [](engine::TreeBuilder& b) {
            // The probe sits directly on the root, with no content object below it, so m_GoContent
            // and tween stay empty and closing has nothing to animate.
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<PopupProbe>();
        });
        Load("Home2Scene");
    }
    // The scene owns the returned popup. A test that looks at it after ClosePopup holds an
    // engine::Ref, which turns false once the popup is destroyed; the raw pointer would dangle.
    static PopupProbe* Open(const char* path = kProbePath) { return BasePopup::ShowPopup<PopupProbe>(path); }
};

// The counter holds the order given last and grows by 100 for each popup: from 1 the first gets
// 101, the next 201, then 301.
TEST_F(PopupTest, EachPopupSortsAboveTheOnesBeforeUntilTheNextLoadScene) {
    EXPECT_EQ(StaticData::m_LayerOrderCurrent, 1);
    std::vector<int> orders;
    for (int i = 0; i < 3; ++i) orders.push_back(Open()->m_CanvasOverride->sortingOrder());
    EXPECT_EQ(orders, (std::vector<int>{101, 201, 301}));

    // The named loaders leave the counter alone; only LoadScene sets it back.
    Utils::LoadHome2Scene(PopupId::PopupNone);
    RunFrames(1);
    EXPECT_EQ(Open()->m_CanvasOverride->sortingOrder(), 401);
    Utils::LoadWorldScene(PopupId::PopupNone);
    RunFrames(1);
    Utils::LoadBattleScene(nullptr, "Home2Scene", PopupId::PopupNone);
    RunFrames(1);
    // Still the order of the fourth popup, although three scenes were loaded by name and none of
    // them has opened a popup of its own.
    EXPECT_EQ(StaticData::m_LayerOrderCurrent, 401);

    Utils::LoadScene("Home2Scene");
    // Read before any frame runs: LoadScene resets the counter in the call itself, not when the
    // new scene comes up.
    EXPECT_EQ(StaticData::m_LayerOrderCurrent, 1);
    RunFrames(1);
    EXPECT_EQ(Open()->m_CanvasOverride->sortingOrder(), 101);
}

TEST_F(PopupTest, APopupTakesTheCanvasLayerAndARaycasterOnItsOwnObject) {
    // The layers are defined before the canvas is moved to one of them. "UI" differs from the
    // first layer, so the check below shows that the popup copied the canvas's layer.
    engine::SortingLayers::Define({"Default", "UI", "Top"});
    engine::SceneObject::Find("Canvas")->Get<engine::Canvas>()->SetSortingLayer("UI");
    PopupProbe* popup = Open();
    engine::SceneObject* go = popup->sceneObject();
    EXPECT_EQ(go->parent(), engine::SceneObject::Find("Canvas"));
    EXPECT_EQ(go->name(), "PopupProbe(Clone)");
    ASSERT_TRUE(popup->m_CanvasOverride);
    EXPECT_EQ(popup->m_CanvasOverride.get(), go->Get<engine::Canvas>());
    EXPECT_TRUE(popup->m_CanvasOverride->overrideSorting());
    EXPECT_EQ(popup->m_CanvasOverride->sortingLayer(), "UI");
    EXPECT_NE(go->Get<engine::GraphicRaycaster>(), nullptr);

    popup->ForceJumpSortingLayer("Top");
    EXPECT_EQ(popup->m_CanvasOverride->sortingLayer(), "Top");
}

// Two ways to open a popup without moving the counter, which is therefore still 1 after both.
TEST_F(PopupTest, SortingExceptions) {
    // Not set to last: the template's own sorting stays and the counter does not move.
    engine::Templates::Register("Prefabs/Common/PopupKept", [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>([](engine::Canvas& c) {
            c.SetOverrideSorting(true);
            // 7 cannot come from the counter, which would have given 101, so finding it later
            // proves that the template's value was left alone.
            c.SetSortingOrder(7);
        });
        b.Add<PopupProbe>([](PopupProbe& p) { p.m_SetToLast = false; });
    });
    PopupProbe* kept = Open("Prefabs/Common/PopupKept");
    EXPECT_EQ(kept->sceneObject()->Get<engine::Canvas>()->sortingOrder(), 7);
    EXPECT_EQ(StaticData::m_LayerOrderCurrent, 1);

    // No canvas above: it gets a canvas of its own, but no sorting and no raycaster.
    engine::SceneObject* loose = engine::SceneObject::CreateUi("Loose");
    // Added straight to an object without a parent, so the search for a canvas above finds none.
    // The results are read without running a frame, as the setup is done within Add.
    auto* popup = loose->Add<PopupProbe>();
    ASSERT_TRUE(popup->m_CanvasOverride);
    EXPECT_FALSE(popup->m_CanvasOverride->overrideSorting());
    EXPECT_EQ(popup->m_CanvasOverride->sortingOrder(), 0);
    EXPECT_EQ(loose->Get<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(StaticData::m_LayerOrderCurrent, 1);
}

TEST_F(PopupTest, ButtonsAreClickedThroughThePointerAndTheNewestPopupIsOnTop) {
    PopupProbe* first = Open();
    RunFrames(30);  // the show animation is over
    EXPECT_TRUE(Click("PopupProbe(Clone)/ButtonOk"));
    EXPECT_EQ(first->okClicks, 1);

    // A second popup over the first takes the touch at the same place.
    PopupProbe* second = Open();
    // Both clones carry the same name; renaming one lets the paths below tell them apart.
    second->sceneObject()->SetName("Second");
    RunFrames(30);
    EXPECT_EQ(SortingOrderOf("Canvas/Second/ButtonOk"), 201);
    EXPECT_EQ(SortingOrderOf("Canvas/PopupProbe(Clone)/ButtonOk"), 101);
    // Click aims at the place of the first popup's button and answers false because another object
    // took the touch. That object is the second popup's button, whose own count goes up to 1.
    EXPECT_FALSE(Click("Canvas/PopupProbe(Clone)/ButtonOk"));
    EXPECT_EQ(first->okClicks, 1);
    EXPECT_EQ(second->okClicks, 1);
}

// The content starts 1136 above its place and ends at 0. At 0.15 s it must be between the two, and
// after 0.35 s in all it must have arrived.
TEST_F(PopupTest, ShowSlidesTheContentDownFromAboveOnGameTime) {
    PopupProbe* popup = Open();
    ASSERT_TRUE(popup->tween);
    engine::Transform* content = popup->m_GoContent->transform();
    RunFrames(1);  // the tween starts when the popup does
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1136);
    RunFor(0.15f);
    EXPECT_GT(content->anchoredPosition().y, 0);
    EXPECT_LT(content->anchoredPosition().y, 1136);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(PopupTest, ClosePopupHidesThroughTheTweenOrGoesAtOnce) {
    PopupProbe* animated = Open();
    // Lets the show animation end, so that the hide starts from a popup at rest.
    RunFor(0.4f);
    engine::Ref<PopupProbe> animatedRef(animated);
    animated->ClosePopup();
    // The popup has to outlive the call while its hide plays: alive 0.2 s after ClosePopup, gone
    // after 0.4 s.
    RunFor(0.2f);
    EXPECT_TRUE(animatedRef) << "still hiding";
    RunFor(0.2f);
    EXPECT_FALSE(animatedRef);

    PopupProbe* bare = Open(kBarePath);
    EXPECT_FALSE(bare->tween);
    engine::Ref<PopupProbe> bareRef(bare);
    // With no tween there is no hide to wait for, so one frame is enough for the popup to be gone.
    bare->ClosePopup();
    RunFrames(1);
    EXPECT_FALSE(bareRef);
}

// A callback left over from showing must not take the place of the destruction at the end of the
// hide, nor be called a second time by it.
TEST_F(PopupTest, ClosePopupDestroysEvenWhenTheShowHadACallback) {
    PopupProbe* popup = Open();
    RunFrames(1);  // past the show on start
    int shown = 0;
    // Plays the show once more, this time with a callback.
    popup->tween->onShow([&](const std::any&) { ++shown; });
    RunFor(0.4f);
    EXPECT_EQ(shown, 1);
    engine::Ref<PopupProbe> ref(popup);
    popup->ClosePopup();
    RunFor(0.4f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(shown, 1);
}

// Calling onHide on the tween directly only hides: unlike ClosePopup it does not destroy, so
// whoever calls it has to deal with the popup afterwards. The std::any reaches the callback as it
// was passed in, and must be cast back to the type that was stored.
TEST_F(PopupTest, HideWithACallbackLeavesThePopupAliveAndHandsOverTheData) {
    PopupProbe* popup = Open();
    RunFor(0.4f);
    std::any received;
    popup->tween->onHide([&](const std::any& data) { received = data; }, std::string("closed"));
    RunFor(0.4f);
    EXPECT_TRUE(engine::Ref<PopupProbe>(popup));
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(std::any_cast<std::string>(received), "closed");
    EXPECT_FLOAT_EQ(popup->m_GoContent->transform()->localPosition().y, 1136);
}

TEST_F(PopupTest, ScaleAnimationsGoThroughTheScales) {
    PopupProbe* popup = Open();
    TweenPopup* tween = popup->tween.get();
    // Set before the first frame, because the show that starts there reads the type; set later,
    // the slide would already be running.
    tween->m_TypeShow = TweenEnum::Scale;
    tween->m_TypeHide = TweenEnum::Scale;
    RunFrames(1);  // shows on start, now as a scale from nothing
    engine::Transform* content = popup->m_GoContent->transform();
    EXPECT_FLOAT_EQ(content->localScale().x, 0);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(content->localScale().x, 1);
    tween->onHide([](const std::any&) {});
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(content->localScale().x, 0);
}

TEST_F(PopupTest, ContentHelpers) {
    PopupProbe* popup = Open();
    // The slide drives anchoredPosition too and would overwrite the offset, so it is left to
    // finish first.
    RunFor(0.4f);
    engine::Transform* content = popup->m_GoContent->transform();
    popup->SetContentOffset({10, -20});
    EXPECT_EQ(content->anchoredPosition(), (engine::Vec2{10, -20}));

    // The scale drops to 0.7 within the call and is back at 1 by 0.15 s.
    popup->PopContentUp();
    EXPECT_FLOAT_EQ(content->localScale().x, 0.7f);
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(content->localScale().x, 1);

    // Without content both do nothing.
    PopupProbe* bare = Open(kBarePath);
    bare->SetContentOffset({5, 5});
    bare->PopContentUp();
    EXPECT_FALSE(bare->m_GoContent);
}

}  // namespace
