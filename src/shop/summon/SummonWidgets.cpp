/*
 * Drives a summon figure and a sliding button group, and registers the layouts they are built from
 * together with the friendship panel. The figure keeps a ready or gone state beside its skeleton
 * animation, and its methods tolerate a missing skeleton. The button group remembers its resting
 * position at Awake, and Show and Hide slide between that and a hidden marker. The red dot is
 * refreshed every frame from the notify list in the game context.
 */
#include "shop/summon/SummonWidgets.h"

#include <algorithm>

#include "engine/AnimationState.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "shop/summon/SummonPanels.h"
#include "state/context/GameContext.h"

namespace {

// Null when the skeleton is not set; callers also test the result before they use it.
engine::AnimationState* StateOf(const engine::Ref<engine::CanvasSkeleton>& skeleton) {
    return skeleton ? skeleton->state() : nullptr;
}

}  // namespace

void HeroSummonShadow::Start() {
    // The test keeps a figure visible when PlayAniIdle has already made it ready before Start
    // runs.
    if (m_ModelState == STATE_GONE && m_Skeleton) m_Skeleton->sceneObject()->SetActive(false);
}

void HeroSummonShadow::PlayAniIdle() {
    m_ModelState = STATE_READY;
    if (m_Skeleton) m_Skeleton->sceneObject()->SetActive(true);
    if (auto* state = StateOf(m_Skeleton)) state->SetAnimation(0, "Idle", true);
}

void HeroSummonShadow::ReadyForSummon() {
    // Changes the state alone: the skeleton is neither shown nor animated, unlike in PlayAniIdle.
    if (m_ModelState == STATE_GONE) m_ModelState = STATE_READY;
}

void HeroSummonShadow::PlayAniJumpIn() { m_ModelState = STATE_READY; }

void HeroSummonShadow::PlayAniJumpOut() {
    // The state turns to gone at once, even when there is no skeleton to animate.
    m_ModelState = STATE_GONE;
    auto* state = StateOf(m_Skeleton);
    // Fade replaces what plays on track 0, and Open and the looping Idle queue behind it. If Fade
    // cannot be set, nothing is queued.
    if (!state || !state->SetAnimation(0, "Fade", false)) return;
    state->AddAnimation(0, "Open", false, 0);
    state->AddAnimation(0, "Idle", true, 0);
}

engine::Routine HeroSummonShadow::DelayHideSkeleton() {
    co_await engine::WaitForSeconds{kHideSeconds};
    // The skeleton is tested after the wait, because it may have gone during those 2.5 seconds.
    if (m_Skeleton) m_Skeleton->sceneObject()->SetActive(false);
}

void HeroSummonShadow::OnClick() {
    if (m_ShadowClickCb) m_ShadowClickCb(m_ShadowIndex);
}

void SummonSelection::Awake() {
    // Must run before the first slide: Show moves the group back to this point, so a value taken
    // while the group is hidden would leave it there.
    if (m_GroupButton) m_PointShow = m_GroupButton->transform()->anchoredPosition();
}

void SummonSelection::Update() {
    if (!m_GoNotifyScrollSummon) return;
    const auto& dots = GameContext::GetIntance().listNotify;
    // The dot shows exactly while kScrollDot is in the list, so a list of 2 and 4 lights it and an
    // empty list hides it.
    m_GoNotifyScrollSummon->SetActive(std::find(dots.begin(), dots.end(), kScrollDot) != dots.end());
}

void SummonSelection::Show() {
    if (!m_GroupButton) return;
    engine::Transform* group = m_GroupButton->transform();
    // Ends a slide still in progress, which would otherwise go on moving the same transform.
    engine::Tweens::KillAll(group);
    // Starts from the hidden point even when the group is already visible. In the template below
    // it jumps to y -400 and eases up to 0 in half a second, passing the target slightly because
    // of OutBack.
    if (m_GoPointHide) group->SetAnchoredPosition(m_GoPointHide->transform()->anchoredPosition());
    engine::tween::AnchoredMove(group, m_PointShow, 0.5f).SetEase(engine::Ease::OutBack);
}

void SummonSelection::Hide(bool makeSlide) {
    if (!m_GroupButton || !m_GoPointHide) return;
    engine::Transform* group = m_GroupButton->transform();
    engine::Tweens::KillAll(group);
    const engine::Vec2 hide = m_GoPointHide->transform()->anchoredPosition();
    // With makeSlide the group travels for 0.3 seconds; without it the group is at the hidden
    // point when the call returns.
    if (makeSlide)
        engine::tween::AnchoredMove(group, hide, 0.3f);
    else
        group->SetAnchoredPosition(hide);
}

void SummonWidgets::RegisterTemplates() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    engine::Templates::Register(HeroSummonShadow::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {200, 260});
        b.Add<engine::Image>().Add<engine::Button>().Add<HeroSummonShadow>();
        b.Child("Skeleton", [](TreeBuilder& s) {
            Centred(s, {0, 0}, {200, 260});
            // The skeleton covers the whole button, so it must let taps through to the root that
            // carries OnClick.
            s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& c) { c.SetRaycastTarget(false); });
        });
        b.Ref(&HeroSummonShadow::m_Skeleton, "Skeleton");
        FrameTemplates::BindClick(b, "", &HeroSummonShadow::OnClick);
    });
    engine::Templates::Register(SummonSelection::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {600, 160});
        b.Add<SummonSelection>();
        b.Child("GroupButton", [](TreeBuilder& g) {
            Centred(g, {0, 0}, {560, 120});
            ButtonChild(g, "ButtonScroll", {-140, 0}, {240, 100}, "Text");
            ButtonChild(g, "ButtonOrb", {140, 0}, {240, 100}, "Text");
            // A child of the group, so the dot slides along with the buttons.
            ImageChild(g, "NotifyScrollSummon", {-40, 40}, {24, 24});
        });
        // A sibling of the group, not a child: it has to stay put while the group moves, and both
        // positions must be measured in the same parent.
        ImageChild(b, "PointHide", {0, -400}, {4, 4});
        b.Ref(&SummonSelection::m_GroupButton, "GroupButton")
            .Ref(&SummonSelection::m_GoPointHide, "PointHide")
            .Ref(&SummonSelection::m_GoNotifyScrollSummon, "GroupButton/NotifyScrollSummon");
    });
    engine::Templates::Register(kFriendshipPanelPath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {760, 200});
        b.Add<PanelFriendshipSummon>();
        b.Child("PartTop", [](TreeBuilder& t) {
            Centred(t, {0, 70}, {400, 50});
            TextChild(t, "TextNumHeart", {0, 0}, {200, 40}, 24);
        });
        ButtonChild(b, "Button1", {-150, -30}, {220, 80}, "Text");
        ButtonChild(b, "Button10", {150, -30}, {220, 80}, "Text");
        // These paths repeat the child names given above, so renaming a child means changing its
        // path here and in the click bindings.
        b.Ref(&PanelFriendshipSummon::m_TextNumHeart, "PartTop/TextNumHeart")
            .Ref(&PanelFriendshipSummon::m_GoPartTop, "PartTop")
            .Ref(&PanelFriendshipSummon::m_GoButton1, "Button1")
            .Ref(&PanelFriendshipSummon::m_GoButton10, "Button10");
        FrameTemplates::BindClick(b, "Button1", &PanelFriendshipSummon::ButtonSummon1Click);
        FrameTemplates::BindClick(b, "Button10", &PanelFriendshipSummon::ButtonSummon10Click);
    });
}
