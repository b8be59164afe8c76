// The widgets no scene places, opened from their templates: the shadow figure's states and click, the
// sliding group with the scroll-summon dot, and the friendship panel's draws (no touch block).
#include <gtest/gtest.h>

#include "engine/CanvasSkeleton.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/popups/PopupBlockTouch.h"
#include "requests/DataSender.h"
#include "shop/summon/SummonPanels.h"
#include "shop/summon/SummonTestSupport.h"
#include "shop/summon/SummonWidgets.h"
#include "state/context/GameContext.h"

namespace {

using summontest::SummonFixture;

class SummonWidgetsTest : public SummonFixture {
protected:
    template <class T>
    T* Open(const char* path) {
        // The widget is created under the fixture's canvas and given one frame before its
        // component is read. Null comes back if nothing was created or the component is absent,
        // which is why the tests assert the result first.
        engine::SceneObject* go = engine::Instantiate(engine::Resources::LoadTemplate(path), canvas, false);
        RunFrames(1);
        return go ? go->Get<T>() : nullptr;
    }
};

TEST_F(SummonWidgetsTest, TheShadowStartsGoneAndAnswersItsIndex) {
    auto* shadow = Open<HeroSummonShadow>(HeroSummonShadow::kTemplatePath);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->m_ModelState, HeroSummonShadow::STATE_GONE);
    EXPECT_FALSE(shadow->m_Skeleton->sceneObject()->activeSelf());
    // No frames run between these calls, so both state changes are immediate: ready on the first
    // call, gone again as soon as the jump-out starts.
    shadow->ReadyForSummon();
    EXPECT_EQ(shadow->m_ModelState, HeroSummonShadow::STATE_READY);
    shadow->PlayAniJumpOut();
    EXPECT_EQ(shadow->m_ModelState, HeroSummonShadow::STATE_GONE);
    shadow->PlayAniIdle();
    EXPECT_TRUE(shadow->m_Skeleton->sceneObject()->activeSelf());
    shadow->StartCoroutine(shadow->DelayHideSkeleton());
    // The two waits bracket the delay: the figure is still shown after 2.4 seconds and hidden
    // after 2.6 in all.
    RunFor(2.4f);
    EXPECT_TRUE(shadow->m_Skeleton->sceneObject()->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(shadow->m_Skeleton->sceneObject()->activeSelf());
    // -1 is no index the widget was given, so reading 3 afterwards proves that the callback ran
    // and got the shadow's own index.
    int clicked = -1;
    shadow->m_ShadowIndex = 3;
    shadow->m_ShadowClickCb = [&clicked](int i) { clicked = i; };
    shadow->OnClick();
    EXPECT_EQ(clicked, 3);
}

TEST_F(SummonWidgetsTest, TheSelectionSlidesAndShowsTheScrollDot) {
    auto* selection = Open<SummonSelection>(SummonSelection::kTemplatePath);
    ASSERT_TRUE(selection);
    engine::Transform* group = selection->m_GroupButton->transform();
    selection->Hide(false);
    // Hide(false) takes effect at once, with no frame run. Show then starts from that same -400,
    // so the position is unchanged until time passes, and 0.6 seconds is enough to reach 0 within
    // 0.01.
    EXPECT_FLOAT_EQ(group->anchoredPosition().y, -400);
    selection->Show();
    EXPECT_FLOAT_EQ(group->anchoredPosition().y, -400);
    RunFor(0.6f);
    EXPECT_NEAR(group->anchoredPosition().y, 0, 0.01);
    GameContext::GetIntance().listNotify = {4};
    // The dot follows listNotify on a frame, not on assignment, so one frame runs after each
    // change. Id 4 lights it, and replacing the list with 5 turns it off.
    RunFrames(1);
    EXPECT_TRUE(selection->m_GoNotifyScrollSummon->activeSelf());
    GameContext::GetIntance().listNotify = {5};
    RunFrames(1);
    EXPECT_FALSE(selection->m_GoNotifyScrollSummon->activeSelf());
}

TEST_F(SummonWidgetsTest, TheFriendshipPanelDrawsNineAndTenWithoutABlock) {
    auto* panel = Open<PanelFriendshipSummon>(SummonWidgets::kFriendshipPanelPath);
    ASSERT_TRUE(panel);
    panel->SetFriendshipSummonData(35);
    EXPECT_EQ(panel->m_TextNumHeart->text(), "35");
    panel->HidePartTop();
    EXPECT_FALSE(panel->m_GoPartTop->activeSelf());
    // Dropping earlier requests leaves just the two clicks to be counted below.
    TakeSent();
    panel->ButtonSummon1Click();
    panel->ButtonSummon10Click();
    RunFrames(1);
    // Both clicks get through in the same frame, as two separate requests in click order: the
    // first draw sends 9 and the second 10.
    auto sent = SentPayloads(DataSender::SUMMON_PERFORM);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].aLong(), std::vector<int64_t>{9});
    EXPECT_EQ(sent[1].aLong(), std::vector<int64_t>{10});
    EXPECT_FALSE(engine::SceneObject::FindFirst<PopupBlockTouch>());
}

}  // namespace
