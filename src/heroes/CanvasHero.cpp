/*
 * Builds and drives a hero figure on a UI canvas, drawn either by one canvas skeleton or by a
 * template figure placed in a holder beside it. The filling methods load a figure, record its key
 * in m_CurrentHeroKey and start an animation on track 0. Playback goes through SpineState, which
 * gives null while there is no animation state, and the play methods then do nothing. Hiding after
 * a clip and returning to idle after victory both hang on one completion listener, which has to be
 * registered again whenever a load brings a new state.
 */
#include "heroes/CanvasHero.h"

#include <algorithm>
#include <cmath>

#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHeroAvatar.h"
#include "battle/units/HeroAnimControl.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/SliderRunner.h"
#include "frame/widgets/TweenHelper.h"
#include "heroes/EquipSystem.h"
#include "heroes/EquipsVisualsComponent.h"
#include "state/models/HeroModel.h"

namespace {

void ShowObject(const engine::Ref<engine::SceneObject>& ref, bool show) {
    if (ref) ref->SetActive(show);
}

// The scale of the canvas new UI goes on, so a figure instantiated there keeps its own size.
engine::Vec2 CanvasScale() {
    engine::SceneObject* canvas = CanvasHelper::GetCanvas();
    engine::Vec3 s = canvas ? canvas->transform()->localScale() : engine::Vec3{1, 1, 1};
    // Callers divide by these values, so an axis of 0 counts as 1.
    return {s.x == 0 ? 1 : s.x, s.y == 0 ? 1 : s.y};
}

}  // namespace

// The references at the end are found by path from the template root, so path must name the node b
// stands on, with a trailing slash, or be empty for the root itself.
void CanvasHero::Build(engine::TreeBuilder& b, const std::string& path, bool clickable) {
    using namespace DialogTemplates;
    b.Add<CanvasHero>();
    b.Child("Shadow", [](engine::TreeBuilder& shadow) {
        shadow.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 30});
        shadow.Add<engine::Image>([](engine::Image& i) {
            i.SetSprite(engine::Resources::TryLoad<engine::Sprite>(kShadowSprite));
            i.SetRaycastTarget(false);
        });
    });
    b.Child("Mesh", [path](engine::TreeBuilder& mesh) {
        mesh.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0});
        mesh.Child("Spine", [path](engine::TreeBuilder& spine) {
            spine.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0});
            // The drawing takes no raycasts, so presses on the figure reach the click area or the
            // item around it.
            spine.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& s) { s.SetRaycastTarget(false); });
            spine.Add<EquipsVisualsComponentGraphic>()
                .Add<EquipSystem>([](EquipSystem& e) { e.equippables = EquipSystem::CatFigureHooks(); })
                .Add<BattleHeroAvatar>();
            // With path "Figure/" this is "Figure/Mesh/Spine", the one node that carries the
            // skeleton, the visuals, the equip system and the avatar.
            const std::string at = path + "Mesh/Spine";
            spine.Ref(&EquipsVisualsComponentGraphic::skeletonAnimation, at)
                .Ref(&EquipSystem::targetGraphic, at)
                .Ref(&BattleHeroAvatar::equipSystem, at);
        });
        mesh.Child("Holder", [](engine::TreeBuilder& holder) {
            holder.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0});
        });
    });
    b.Child("ClickArea", [clickable](engine::TreeBuilder& area) {
        area.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {140, 200});
        // The node exists even when it is not clickable, so m_GoClickArea still resolves; without
        // an image or button it catches no press.
        if (!clickable) return;
        area.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        area.Add<engine::Button>();
    });
    TextChild(b, "Name", {0, -24}, {200, 30}, 20);
    b.Child("SliderHp", [](engine::TreeBuilder& slider) {
        // Starts hidden; SetHpPercent is what turns the bar on.
        slider.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 230}, {120, 12}).Active(false);
        slider.Add<engine::Slider>();
    });
    b.Ref(&CanvasHero::m_GoMesh, path + "Mesh")
        .Ref(&CanvasHero::m_SkeletonGraphic, path + "Mesh/Spine")
        .Ref(&CanvasHero::m_prefabHero, path + "Mesh/Holder")
        .Ref(&CanvasHero::m_GoShadow, path + "Shadow")
        .Ref(&CanvasHero::m_GoClickArea, path + "ClickArea")
        .Ref(&CanvasHero::m_HeroName, path + "Name")
        .Ref(&CanvasHero::m_SliderHp, path + "SliderHp");
    if (clickable) FrameTemplates::BindClick(b, path + "ClickArea", &CanvasHero::OnClick);
}

// Constructor and destructor are defined here because the header only forward-declares
// SliderRunner, and a unique_ptr needs the complete type to delete it.
CanvasHero::CanvasHero() = default;
CanvasHero::~CanvasHero() = default;

void CanvasHero::Awake() { m_Transform = transform(); }

// The runner exists only from Start on, so SetHpPercent has a path for calls that come earlier.
void CanvasHero::Start() { m_SliderRunnerHp = std::make_unique<SliderRunner>(m_SliderHp, HP_RUN_TIME); }

void CanvasHero::Update() {
    if (m_SliderRunnerHp) m_SliderRunnerHp->UpdateSliderRunner(engine::Time::deltaTime());
}

engine::AnimationState* CanvasHero::SpineState() const {
    return m_SkeletonGraphic ? m_SkeletonGraphic->state() : nullptr;
}

// Shows the figure before looking at hi, so a null description still brings back what was loaded
// before. Any type but SPINE loads the cat skeleton and dresses it through the avatar; SPINE loads
// the skeleton by hero key.
void CanvasHero::SetHeroInfo(std::shared_ptr<HeroBattleInfo> hi, bool isScale) {
    ShowHero();
    if (!hi) return;
    m_CurrentHeroKey = hi->m_HeroKey;
    if (m_HeroName) m_HeroName->SetText(hi->m_HeroName);
    if (engine::CanvasSkeleton* skeleton = m_SkeletonGraphic.get()) {
        // ShowTemplateFigure switches this object off, so it has to come back on before the
        // skeleton is used.
        skeleton->sceneObject()->SetActive(true);
        if (hi->m_AnimationType != HeroAnimationType::SPINE) {
            ResourceHelper::LoadHeroSpineCatCanvas(*skeleton, *hi);
            if (auto* avatar = skeleton->sceneObject()->Get<BattleHeroAvatar>()) {
                avatar->SetGen(*skeleton, *hi);
            } else {
                engine::Debug::LogError("------ No hero avatar on the figure's skeleton");
            }
        } else {
            ResourceHelper::LoadHeroSpineCanvas(*skeleton, hi->m_HeroKey);
        }
    }
    // ShowHero asked for idle on the skeleton as it was before the load, so idle is asked for
    // again on the state that exists now. If idle is already on track 0, this changes nothing.
    PlayAnimation(m_StrAniIdle, true);
    SetHeroScale(isScale ? hi->m_Scale : 1);
    if (!SpineState()) {
        engine::Debug::LogError("------ Animation state null - cannot add handler for animation completed!");
        return;
    }
    RegisterHideHandler();
}

void CanvasHero::RegisterHideHandler() {
    engine::AnimationState* state = SpineState();
    if (!state) return;
    // The weak pointer gives null once the old state is gone, so a new state that happens to get
    // the same address is not mistaken for one already handled.
    if (m_HandledState.lock().get() == state) return;
    m_HandledState = state->weak_from_this();
    // The listener belongs to the animation state, not to this component, so it holds a checked
    // reference and does nothing once the component is gone.
    engine::Ref<CanvasHero> self(this);
    state->onComplete.AddListener([self](engine::TrackEntry* entry) {
        if (!self || !entry) return;
        if (!self->_animationFinishThenHide.empty() &&
            entry->animationName() == self->_animationFinishThenHide) {
            self->HideHero();
        }
        // The flag limits the return to idle to a victory begun by PlayAniVictory. It is cleared
        // first, so one request leads to one switch.
        if (self->m_VictoryPending && entry->animationName() == self->m_StrAniVictory) {
            self->m_VictoryPending = false;
            if (engine::AnimationState* s = self->SpineState()) s->SetAnimation(0, self->m_StrAniIdle, true);
        }
    });
}

// This overload shows the hero on the canvas skeleton at scale 1, while the HeroBattleInfo
// overload below shows the template figure.
void CanvasHero::SetHeroInforUnity(const HeroModel& hero) {
    SetHeroInfo(HeroBattleInfo::Convert(hero), false);
}

void CanvasHero::SetHeroInforUnity(std::shared_ptr<HeroBattleInfo> hi) {
    ShowHero();
    ShowTemplateFigure(std::move(hi));
}

// Skips ShowHero, so the click area keeps its current state; SetHeroInforUnity turns it on.
void CanvasHero::SetHeroInforSettingPopup(std::shared_ptr<HeroBattleInfo> hi) {
    ShowTemplateFigure(std::move(hi));
}

// Swaps the holder's content for the template figure of the hero key and hides the canvas
// skeleton, so that only one of the two is drawn.
void CanvasHero::ShowTemplateFigure(std::shared_ptr<HeroBattleInfo> hi) {
    if (!hi || hi->m_HeroKey == m_CurrentHeroKey) return;
    m_CurrentHeroKey = hi->m_HeroKey;
    if (m_HeroName) m_HeroName->SetText(hi->m_HeroName);
    engine::SceneObject* holder = m_prefabHero.get();
    // The loop ends because DestroyImmediate takes the child out at once; with a deferred destroy
    // childCount would never fall.
    if (holder) {
        while (holder->childCount() > 0) engine::DestroyImmediate(holder->GetChild(0));
    }
    engine::SceneObject* figure = holder ? ResourceHelper::LoadHeroPrefab(hi->m_HeroKey, holder) : nullptr;
    ShowObject(m_GoMesh, true);
    if (m_SkeletonGraphic) m_SkeletonGraphic->sceneObject()->SetActive(false);
    if (!figure) return;
    const engine::Vec2 canvas = CanvasScale();
    // Cancels the canvas scale: with m_Scale 0.6 and a canvas at 0.5 the local scale is 1.2, which
    // the canvas brings back to 0.6.
    figure->transform()->SetLocalScale({hi->m_Scale / canvas.x, hi->m_Scale / canvas.y, 0});
    auto* control = figure->Add<HeroAnimControl>();
    control->PlayAnimationIdle();
    // The figure takes the sorting layer of the canvas it stands under, at order 1, so it draws
    // above content at order 0 in that layer.
    const engine::Canvas* parentCanvas = figure->FindInParents<engine::Canvas>();
    control->SetSortingLayerName(parentCanvas ? parentCanvas->sortingLayer() : "Default");
    control->SetOrderInLayer(1);
}

void CanvasHero::SetHeroInforFusing(const HeroModel& hm) {
    if (hm.m_HeroKey != m_CurrentHeroKey) {
        if (engine::CanvasSkeleton* skeleton = m_SkeletonGraphic.get()) {
            ResourceHelper::LoadHeroSkeleton(*skeleton, hm.m_HeroKey);
            const auto& data = skeleton->skeletonData();
            // The first animation is taken by position, so the skeleton needs no clip with the
            // idle name; the empty check must come before front().
            if (data && !data->animations().empty()) {
                skeleton->SetStartingAnimation(data->animations().front().name);
                if (engine::AnimationState* state = skeleton->state())
                    state->SetAnimation(0, data->animations().front().name, true);
            }
        }
        m_CurrentHeroKey = hm.m_HeroKey;
    }
    ShowObject(m_GoMesh, true);
}

void CanvasHero::LoadHeroModel(const std::string& path) {
    ShowHero();
    engine::Debug::Log("------- Load hero spine: " + path);
    if (engine::CanvasSkeleton* skeleton = m_SkeletonGraphic.get()) {
        skeleton->SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(path));
        // Initialize comes before the idle call and the listener, because both work on the state
        // the skeleton has after it.
        skeleton->Initialize();
    }
    PlayAniIdle();
    RegisterHideHandler();
}

void CanvasHero::LoadHeroModelFk(int heroKey) {
    m_CurrentHeroKey = heroKey;
    PlayAniIdle();
    RegisterHideHandler();
}

void CanvasHero::ShowHero() {
    ShowObject(m_GoMesh, true);
    ShowObject(m_GoClickArea, true);
    PlayAnimation(m_StrAniIdle, true);
}

// Only parts of the figure are switched off. The component's own object stays active, so Update
// and running coroutines go on. ShowHero does not bring the HP bar back; the next SetHpPercent
// does.
void CanvasHero::HideHero() {
    ShowObject(m_GoMesh, false);
    ShowObject(m_GoClickArea, false);
    if (m_SliderHp) m_SliderHp->sceneObject()->SetActive(false);
}

void CanvasHero::Reset() {
    ShowObject(m_GoMesh, true);
    PlayAniIdle();
}

void CanvasHero::SetFacingDirection(GameDirection direction) {
    engine::SceneObject* mesh = m_GoMesh.get();
    if (!mesh) return;
    engine::Vec3 scale = mesh->transform()->localScale();
    // Dropping the sign first makes repeated calls harmless: a mesh at -1.2 told to face RIGHT
    // again goes to 1.2 and back to -1.2 instead of flipping.
    scale.x = std::fabs(scale.x);
    if (direction == GameDirection::RIGHT) scale.x = -scale.x;
    mesh->transform()->SetLocalScale(scale);
}

// Positive x is LEFT, and a figure without a mesh also reads as LEFT.
GameDirection CanvasHero::GetFacingDirection() const {
    return m_GoMesh && m_GoMesh->transform()->localScale().x < 0 ? GameDirection::RIGHT : GameDirection::LEFT;
}

void CanvasHero::SetScaleTweak(float s) {
    engine::SceneObject* mesh = m_GoMesh.get();
    if (!mesh) return;
    // Keeps the mirror that SetFacingDirection stores in the sign of x: a mirrored mesh with s 1.2
    // becomes (-1.2, 1.2, 1.2).
    const float sign = mesh->transform()->localScale().x < 0 ? -1.0f : 1.0f;
    mesh->transform()->SetLocalScale({sign * s, s, s});
}

void CanvasHero::SetHeroScale(float scale) {
    m_HeroScale = scale;
    const engine::Vec3 s{scale, scale, scale};
    if (m_SkeletonGraphic) m_SkeletonGraphic->transform()->SetLocalScale(s);
    if (m_prefabHero) m_prefabHero->transform()->SetLocalScale(s);
    if (m_GoShadow) m_GoShadow->transform()->SetLocalScale(s);
}

void CanvasHero::SetAlpha(float a) {
    if (m_SkeletonGraphic) m_SkeletonGraphic->SetColor({1, 1, 1, a});
}

void CanvasHero::SetPosition(engine::Vec2 point) { transform()->SetAnchoredPosition(point); }

engine::Vec2 CanvasHero::GetPosition() const { return transform()->anchoredPosition(); }

void CanvasHero::OnClick() {
    if (m_ClickCallback) m_ClickCallback();
}

void CanvasHero::PlayAnimation(const std::string& name, bool loop) {
    engine::AnimationState* state = SpineState();
    if (!state) return;
    engine::TrackEntry* current = state->GetCurrent(0);
    // A matching name returns early, so a different loop value does not reach a clip already
    // playing.
    if (current && current->animationName() == name) return;
    state->SetAnimation(0, name, loop);
}

void CanvasHero::PlayAnimationOnce(const std::string& name) {
    engine::AnimationState* state = SpineState();
    if (!state) return;
    engine::TrackEntry* current = state->GetCurrent(0);
    if (current && current->animationName() == name) return;
    state->SetAnimation(0, name, false);
    // Delay 0 queues idle to follow when the clip ends, so this path needs no completion listener.
    state->AddAnimation(0, m_StrAniIdle, true, 0);
}

void CanvasHero::PlayAnimationOnceThenHide(const std::string& name) {
    engine::AnimationState* state = SpineState();
    if (!state) return;
    engine::TrackEntry* current = state->GetCurrent(0);
    // A clip already running under this name is not restarted; its coming end is what hides the
    // figure. The hiding itself is done by the listener from RegisterHideHandler.
    if (!current || current->animationName() != name) state->SetAnimation(0, name, false);
    _animationFinishThenHide = name;
}

void CanvasHero::PlayAniVictory() {
    engine::AnimationState* state = SpineState();
    if (!state) return;
    // Sets the clip directly rather than through PlayAnimation, so a second call starts victory
    // over.
    state->SetAnimation(0, m_StrAniVictory, false);
    // Idle follows through the one completion handler of this state.
    m_VictoryPending = true;
    RegisterHideHandler();
}

void CanvasHero::PauseAnimation() {
    // A time scale of 0 freezes the state where it is, and ResumeAnimation goes on from that
    // point.
    if (engine::AnimationState* state = SpineState()) state->SetTimeScale(0);
}

void CanvasHero::ResumeAnimation() {
    if (engine::AnimationState* state = SpineState()) state->SetTimeScale(1);
}

void CanvasHero::MoveTo(engine::Vec2 pos, float duration) {
    PlayAnimation(m_StrAniRun, true);
    // The raised value feeds both the tween and the wait, so running stops when the move does: a
    // request of 0.05 s takes 0.2 s for both.
    duration = std::max(duration, 0.2f);
    TweenHelper::MoveGameObject(sceneObject(), pos, duration);
    StartCoroutine(MoveRoutine(duration));
}

engine::Routine CanvasHero::MoveRoutine(float duration) {
    co_await engine::WaitForSeconds{duration};
    PlayAnimation(m_StrAniIdle, true);
}

void CanvasHero::DelayPlayAniAttack(float delay) { StartCoroutine(DelayAttackRoutine(delay)); }

engine::Routine CanvasHero::DelayAttackRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    PlayAniAttack();
}

void CanvasHero::SetHpPercent(float p) {
    if (!m_SliderHp) return;
    m_SliderHp->sceneObject()->SetActive(true);
    // Only a rise goes to RunSliderValue: from 0.4, a call with 0.7 runs, while 0.2 goes to
    // SetSliderValue. Before Start there is no runner and the slider takes the value directly.
    if (p > m_SliderHp->value() && m_SliderRunnerHp) {
        m_SliderRunnerHp->RunSliderValue(p);
    } else if (m_SliderRunnerHp) {
        m_SliderRunnerHp->SetSliderValue(p);
    } else {
        m_SliderHp->SetValue(p);
    }
}

void CanvasHero::SetHpBarOnHead(engine::Vec2 o) {
    // The offset is added to a fixed height: o (0, 20) puts the bar at y 260.
    if (m_SliderHp) m_SliderHp->transform()->SetAnchoredPosition({o.x, o.y + 240});
}

void CanvasHero::SetHpBarAtFoot(engine::Vec2 o) {
    // The same offset (0, 20) puts the bar at y 10 here.
    if (m_SliderHp) m_SliderHp->transform()->SetAnchoredPosition({o.x, o.y - 10});
}
