// Toasts: the slide to the middle, the fade of the plate alone, the end 1.3 s after the start, toasts
// side by side, and a missing template.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/Toast.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;

class ToastTest : public FeedbackFixture {};

TEST_F(ToastTest, SlidesToTheMiddleThenFadesItsPlateAndGoes) {
    Ref<SceneObject> go(Toast::ShowToast("Not enough gold"));
    ASSERT_TRUE(go);
    EXPECT_EQ(go->parent(), canvas);
    EXPECT_EQ(TextOf("Canvas/Toast(Clone)"), "Not enough gold");
    auto* toast = go->Get<Toast>();
    float startY = go->transform()->localPosition().y;
    float plateAlpha = toast->m_ImageBgr->color().a;
    ASSERT_LT(startY, 0.f);

    RunFor(0.5f);  // sliding, eased out: past half way at half time
    float y = go->transform()->localPosition().y;
    EXPECT_GT(y, startY / 2);
    EXPECT_LT(y, 0.f);
    EXPECT_FLOAT_EQ(toast->m_ImageBgr->color().a, plateAlpha);

    RunFor(0.65f);  // 1.15 s: in the middle, the plate fading, the text untouched
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0.f);
    EXPECT_LT(toast->m_ImageBgr->color().a, plateAlpha);
    EXPECT_GT(toast->m_ImageBgr->color().a, 0.f);
    EXPECT_FLOAT_EQ(toast->m_Text->color().a, 1.f);

    RunFor(0.1f);  // 1.25 s
    EXPECT_TRUE(go);
    RunFor(0.1f);  // 1.35 s
    EXPECT_FALSE(go);
}

TEST_F(ToastTest, ToastsShownTogetherRunSideBySideEachOnItsOwnClock) {
    Ref<SceneObject> first(Toast::ShowToast("first"));
    Ref<SceneObject> second(Toast::ShowToast("second"));
    ASSERT_TRUE(first && second);
    RunFrames(1);
    ASSERT_TRUE(first->Get<engine::Canvas>() && second->Get<engine::Canvas>());
    EXPECT_EQ(first->Get<engine::Canvas>()->sortingOrder(), 101);
    EXPECT_EQ(second->Get<engine::Canvas>()->sortingOrder(), 201);

    RunFor(0.5f);
    Ref<SceneObject> third(Toast::ShowToast("third"));
    EXPECT_EQ(third->Get<engine::Canvas>()->sortingOrder(), 301);

    RunFor(0.85f);  // 1.35 s after the first two started, 0.85 s after the third
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);
    EXPECT_EQ(TextOf("Canvas/Toast(Clone)"), "third");
    RunFor(0.5f);
    EXPECT_FALSE(third);
}

TEST_F(ToastTest, ToastTakesNoTouchMeantForTheScreenBelow) {
    SceneObject* below = SceneObject::CreateUi("Button", canvas);
    below->transform()->SetSizeDelta({400, 200});
    below->Add<engine::Image>();
    int clicks = 0;
    below->Add<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    Toast::ShowToast("hello");
    RunFor(1.05f);  // resting in the middle, over the button
    EXPECT_TRUE(Click("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
}

class ToastWithoutTemplateTest : public engine::testing::UiFixture {};

TEST_F(ToastWithoutTemplateTest, MissingTemplateShowsNothingAndSaysSo) {
    EXPECT_EQ(Toast::ShowToast("lost"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "------- No prefab :Prefabs/Common/Toast"));
    EXPECT_EQ(Toast::LastText(), "lost");
    EXPECT_EQ(Toast::ShownCount(), 1);
}

}  // namespace
