/*
 * Drives one unit on the battlefield: its figure, animations, movement and health bar. SetHeroInfo
 * is the entry point; it loads either an animator prefab or a spine skeleton, and later calls take
 * the matching branch through IsAnimatorUnit. Timed actions run as coroutines or delayed calls,
 * and m_Death and _waitingToPlayDie tell them on waking whether they may still act. The health bar
 * is a separate object on the battle canvas, linked by Refs in both directions and refreshed by a
 * timer from the HP and rage in the hero info.
 */
#include "battle/units/BattleHero.h"

#include <cmath>

#include "battle/record/BattleEvent.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/screens/KvPool.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/EffectInfo.h"
#include "battle/units/BattleHeroAvatar.h"
#include "battle/units/HealthBar.h"
#include "battle/units/HeroAnimControl.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/WorldSkeleton.h"
#include "frame/base/DevHooks.h"
#include "frame/settings/SettingManager.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/TweenHelper.h"
#include "heroes/EquipSystem.h"
#include "heroes/EquipsVisualsComponent.h"
#include "state/context/Constants.h"

namespace {

constexpr const char* kAnimatorDeath = HeroAnimControl::ANIM_DEAD;
// Stands in for the length of an animation that cannot be found, so that the skill still has a
// usable duration.
constexpr float kSkillDurationFallback = 1.1f;

std::string FloatText(float v) { return std::to_string(v); }

void ShowObject(const engine::Ref<engine::SceneObject>& ref, bool show) {
    if (engine::SceneObject* go = ref.get()) go->SetActive(show);
}

}  // namespace

BattleHero::BattleHero() = default;
BattleHero::~BattleHero() = default;

// Builds the unit's object tree in code. The paths given to Ref count from the root even inside
// nested builders, so a renamed child must be renamed in each path that mentions it.
void BattleHero::RegisterTemplate() {
    engine::Templates::Register(PATH_TEMPLATE, [](engine::TreeBuilder& b) {
        b.Add<BattleHero>();
        b.Child("Mesh", [](engine::TreeBuilder& mesh) {
            mesh.Child("Spine", [](engine::TreeBuilder& spine) {
                spine.Add<engine::WorldSkeleton>(
                    [](engine::WorldSkeleton& s) { s.SetSortingLayer("Character"); });
                spine.Add<EquipsVisualsComponent>();
                spine.Add<EquipSystem>([](EquipSystem& e) { e.equippables = EquipSystem::CatFigureHooks(); });
                spine.Add<BattleHeroAvatar>();
                spine.Ref(&EquipsVisualsComponent::skeletonAnimation, "Mesh/Spine");
                spine.Ref(&EquipSystem::target, "Mesh/Spine");
                spine.Ref(&BattleHeroAvatar::equipSystem, "Mesh/Spine");
            });
        });
        // The markers are laid out for a unit facing LEFT; MirroredOffset flips them for the other
        // direction.
        b.Child("PointGotHit", [](engine::TreeBuilder& p) { p.Position({0, 0.8f, 0}); });
        b.Child("PointFire", [](engine::TreeBuilder& p) { p.Position({0.5f, 0.8f, 0}); });
        b.Child("Selection", [](engine::TreeBuilder& s) { s.Add<engine::SpriteRenderer>(); });
        for (const char* box : {"BoxBody", "BoxAttackRange", "BoxAttackRangeSkill"}) {
            b.Child(box, [](engine::TreeBuilder& c) { c.Add<engine::BoxCollider2D>(); });
        }
        b.Ref(&BattleHero::m_GoMesh, "Mesh")
            .Ref(&BattleHero::m_AnimHeroSpine, "Mesh/Spine")
            .Ref(&BattleHero::m_SkeletonAnimation, "Mesh/Spine")
            .Ref(&BattleHero::m_GoPointGotHit, "PointGotHit")
            .Ref(&BattleHero::m_GoPointFire, "PointFire")
            .Ref(&BattleHero::m_GoSelection, "Selection")
            .Ref(&BattleHero::m_BoxBody, "BoxBody")
            .Ref(&BattleHero::m_BoxAttackRange, "BoxAttackRange")
            .Ref(&BattleHero::m_BoxAttackRangeSkill, "BoxAttackRangeSkill");
    });
}

// ---- Life

void BattleHero::Awake() {
    m_GoHero = engine::Ref<engine::SceneObject>(sceneObject());
    m_Transform = transform();
    for (engine::BoxCollider2D* box :
         {m_BoxBody.get(), m_BoxAttackRange.get(), m_BoxAttackRangeSkill.get()}) {
        // The boxes are switched off as objects, but PrintHeroInfo still reads their sizes.
        if (box) box->sceneObject()->SetActive(false);
    }
    m_AllowDragDrop = Constants::DEBUG_BATTLE;
    engine::SceneObject* canvas = engine::SceneObject::Find("CanvasBattle");
    // Without the canvas or the bar's template the unit simply has no bar, which is why each use
    // of m_HealthBar tests it first.
    auto barTemplate = canvas ? engine::Resources::LoadTemplate(HealthBar::PATH_PREFAB) : nullptr;
    if (barTemplate) {
        if (engine::SceneObject* barGo = engine::Instantiate(barTemplate, canvas)) {
            if (auto* bar = barGo->Get<HealthBar>()) {
                // The bar lives under the canvas and not under the hero, so each side needs a Ref
                // to find the other.
                bar->m_HeroScript = engine::Ref<BattleHero>(this);
                m_HealthBar = engine::Ref<HealthBar>(bar);
            }
        }
    }
}

void BattleHero::Start() {
    SetSelected(false);
    // The bar is refreshed every 0.1 seconds instead of at each change, so SetHp and SetRage need
    // only store their value.
    m_TimerCheckHpAndRage = std::make_unique<ActionRepeatTimer>(0.1f, [this] { UpdateHpAndRageToBar(); });
}

void BattleHero::Update() {
    if (m_TimerCheckHpAndRage) m_TimerCheckHpAndRage->UpdateTimer(engine::Time::deltaTime());
    if (m_AllowDragDrop) UpdateDragging();
}

// Handles press, release and move in that order within one frame. On the frame of the release the
// hero is no longer moved, so a position set by the listener in OnHeroDrop is not overwritten.
void BattleHero::UpdateDragging() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec2 pointer = engine::Input::PointerPosition();
    const engine::Vec3 world3 = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    const engine::Vec2 world{world3.x, world3.y};
    if (engine::Input::PrimaryDown()) {
        // A ray of zero length tests just the point under the pointer.
        const engine::Hit2D hit = engine::Physics2D::Raycast(world, {0, 0});
        if (hit && hit.collider->sceneObject() == sceneObject()) {
            // The old selection is cleared before this hero is selected, or the clearing could
            // undo it. The listener is fetched again for the next call, as it may have gone in
            // between.
            if (auto* listener = m_HeroDragDropListener.get()) listener->ClearHeroSelected();
            SetSelected(true);
            if (auto* listener = m_HeroDragDropListener.get()) listener->OnHeroDrag(sceneObject());
            m_OnMouseDown = true;
            const engine::Vec2 p = GetPosition();
            // Keeps the grabbed point under the pointer. With the hero at x 3 and the press at 3.2
            // the offset is -0.2, so a pointer at 5 puts the hero at 4.8 without a jump.
            m_OffsetDown = {p.x - world.x, p.y - world.y};
        }
    }
    if (engine::Input::PrimaryUp() && m_OnMouseDown) {
        m_OnMouseDown = false;
        if (auto* listener = m_HeroDragDropListener.get()) listener->OnHeroDrop(sceneObject());
    }
    if (m_OnMouseDown) transform()->SetPosition({world.x + m_OffsetDown.x, world.y + m_OffsetDown.y, 0});
}

// A unit without info counts as a skeleton unit, and so does either spine type; any other type
// takes the animator branch.
bool BattleHero::IsAnimatorUnit() const {
    if (!m_HeroBattleInfo) return false;
    const HeroAnimationType type = m_HeroBattleInfo->m_AnimationType;
    return type != HeroAnimationType::SPINE && type != HeroAnimationType::SPINE_MIX_GEN;
}

void BattleHero::SetHeroInfo(std::shared_ptr<HeroBattleInfo> hi) {
    // These flags are cleared even when hi is null; in that case the earlier info and figure stay
    // in place.
    m_Death = false;
    _waitingToPlayDie = false;
    if (!hi) return;
    m_HeroBattleInfo = std::move(hi);
    const HeroBattleInfo& info = *m_HeroBattleInfo;
    const float scale = info.m_Scale;
    // The old animator figure and its control go before the new type is looked at, so a change to
    // a skeleton leaves no second figure behind.
    if (engine::SceneObject* old = m_AnimHeroAnimator.get()) engine::DestroyImmediate(old);
    m_AnimHeroAnimator = {};
    m_HeroAnimControl = {};
    // Relies on m_HeroBattleInfo having been replaced above, since the type is read from there.
    if (IsAnimatorUnit()) {
        LoadAnimatorFigure(info);
    } else {
        LoadSkeletonFigure(info);
    }
    // Must follow the loading, because an animator figure has its current scale multiplied. It
    // must also come before CalculatePointHealthBar, which uses m_HeroScale.
    SetHeroScale(scale);
    if (HealthBar* bar = m_HealthBar.get()) {
        bar->SetHeroName(std::to_string(info.m_HeroKey) + "-" + info.m_HeroName);
        bar->SetLevelAndFaction(info.m_HeroLevel, info.m_Faction);
    }
    SetAnimationTimeScale(1);
    PlayAniIdle();
    CalculatePointHealthBar();
    SetSelected(false);
    if (const auto& bind = DevHooks::Get().bindHeroEditor) bind(*this, m_HeroBattleInfo);
}

void BattleHero::LoadAnimatorFigure(const HeroBattleInfo& info) {
    ShowObject(m_AnimHeroSpine, false);
    engine::SceneObject* figure = ResourceHelper::LoadHeroPrefab(info.m_HeroKey, m_GoMesh.get());
    if (figure) {
        // This is the base size that SetHeroScale multiplies: a hero scale of 1.5 gives 1.2 * 1.5
        // = 1.8 in x and y.
        figure->transform()->SetLocalScale({1.2f, 1.2f, 0});
        m_AnimHeroAnimator = engine::Ref<engine::SceneObject>(figure);
        auto* control = figure->Add<HeroAnimControl>();
        control->m_BattleHero = engine::Ref<BattleHero>(this);
        m_HeroAnimControl = engine::Ref<HeroAnimControl>(control);
    }
    if (!info.m_ListHeroSkill) return;
    for (const auto& skill : *info.m_ListHeroSkill) {
        if (!skill || skill->m_AnimationName.empty()) continue;
        // Without a control there is no clip either, and the skill gets the fallback duration.
        const engine::AnimationClip* clip =
            m_HeroAnimControl ? m_HeroAnimControl->GetAnimationClip(skill->m_AnimationName) : nullptr;
        if (clip) {
            // Skills are shared objects, so the duration is visible to whoever else holds them.
            skill->m_DurationSkill = clip->length();
            engine::Debug::Log("----- Duration of skill 1 :" + FloatText(clip->length()));
        } else {
            engine::Debug::LogError("----- Invalid hero animation: " + skill->m_AnimationName);
            skill->m_DurationSkill = kSkillDurationFallback;
        }
    }
}

void BattleHero::LoadSkeletonFigure(const HeroBattleInfo& info) {
    ShowObject(m_AnimHeroSpine, true);
    const std::string key = std::to_string(info.m_HeroKey);
    engine::Debug::Log("------ path spine tmp: " + key);
    engine::WorldSkeleton* skeleton = m_SkeletonAnimation.get();
    if (skeleton) {
        if (info.m_AnimationType == HeroAnimationType::SPINE_MIX_GEN) {
            ResourceHelper::LoadHeroSpineCat(*skeleton, info);
            BattleHeroAvatar* avatar = m_AnimHeroSpine ? m_AnimHeroSpine->Get<BattleHeroAvatar>() : nullptr;
            if (avatar) avatar->SetGen(*skeleton, info);
        } else {
            ResourceHelper::LoadHeroSpine(*skeleton, info.m_HeroKey);
        }
        // A fresh property block: no tint carried over from an earlier figure.
        skeleton->ClearProperties();
    }
    engine::AnimationState* state = SpineState();
    // The listener is added once for each animation state. Loading can keep the state or make a
    // new one; adding twice to the same state would handle each finished animation twice. The weak
    // pointer does not keep an old state alive, and once that state is gone lock gives null, so a
    // new state at the same address is still recognised as new.
    if (state && m_HandledState.lock().get() != state) {
        m_HandledState = state->weak_from_this();
        // The state may raise its event after the hero is gone, hence the Ref.
        engine::Ref<BattleHero> self(this);
        state->onComplete.AddListener([self](engine::TrackEntry* entry) {
            if (self && entry) self->ProcessAnimationFinished(entry->animationName());
        });
    } else if (!state) {
        engine::Debug::LogError("---- ERROR IN LOADING HERO SPINE:" + key);
    }
    const engine::SkeletonData* data = skeleton ? skeleton->skeletonData().get() : nullptr;
    // The checks run from the state to the skeleton to its data, each with its own log line. Only
    // when all three exist are durations read; otherwise the skills keep the durations they had.
    if (!state && skeleton && skeleton->skeleton()) {
        engine::Debug::LogError("----- Error load spine hero: " + key);
    } else if (!skeleton || !skeleton->skeleton()) {
        engine::Debug::LogError("----- Error load spine skeleton hero: " + key);
    } else if (!data) {
        engine::Debug::LogError("----- Error load spine skeleton data hero: " + key);
    } else if (info.m_ListHeroSkill) {
        for (const auto& skill : *info.m_ListHeroSkill) {
            if (!skill || skill->m_AnimationName.empty()) continue;
            if (const engine::Animation* animation = data->FindAnimation(skill->m_AnimationName)) {
                skill->m_DurationSkill = animation->duration;
            } else {
                engine::Debug::LogError("----- Invalid hero animation: " + skill->m_AnimationName);
                skill->m_DurationSkill = kSkillDurationFallback;
            }
        }
    }
}

// Call after SetHeroInfo: before that there are no skills to hand the pool to, and new info brings
// skills that need it again.
void BattleHero::SetPoolObject(KvPool* pool) {
    if (!m_HeroBattleInfo || !m_HeroBattleInfo->m_ListHeroSkill) return;
    for (const auto& skill : *m_HeroBattleInfo->m_ListHeroSkill) {
        if (skill) skill->m_PoolBattleObject = engine::Ref<KvPool>(pool);
    }
}

void BattleHero::SetSkillDebugInfo(const std::string& info) {
    if (!m_HeroBattleInfo || !m_HeroBattleInfo->m_ListHeroSkill) return;
    for (const auto& skill : *m_HeroBattleInfo->m_ListHeroSkill) {
        if (skill) skill->m_SkillBattleDebugInfo = info;
    }
}

void BattleHero::SetInitPosition(engine::Vec2 point, bool setHeroToPosition) {
    // This is the unit's home: MoveBack returns to it, BackDown counts from it and PlayAniDie
    // walks back to it. With setHeroToPosition false the unit stays where it is.
    m_InitPosition = point;
    if (setHeroToPosition) transform()->SetPosition({point.x, point.y, 0});
}

void BattleHero::SetFacingDirection(GameDirection direction) {
    engine::SceneObject* mesh = m_GoMesh.get();
    if (!mesh) return;
    engine::Vec3 scale = mesh->transform()->localScale();
    // The sign is removed first, so repeated calls with the same direction do not flip the mesh
    // back and forth. A negative x means RIGHT, and GetFacingDirection reads it back from here.
    scale.x = std::fabs(scale.x);
    if (direction == GameDirection::RIGHT) scale.x = -scale.x;
    mesh->transform()->SetLocalScale(scale);
}

void BattleHero::SetLayerOrder(int order) {
    m_OrderInLayer = order;
    if (IsAnimatorUnit()) {
        if (m_HeroAnimControl) m_HeroAnimControl->SetOrderInLayer(order);
        return;
    }
    if (m_SkeletonAnimation) m_SkeletonAnimation->SetSortingOrder(order);
    if (engine::SceneObject* selection = m_GoSelection.get()) {
        // One below the figure, so the selection mark is drawn behind it.
        if (auto* renderer = selection->Get<engine::Renderer>()) renderer->SetSortingOrder(order - 1);
    }
}

void BattleHero::SetHeroScale(float scale) {
    m_HeroScale = scale;
    if (IsAnimatorUnit()) {
        if (engine::SceneObject* figure = m_AnimHeroAnimator.get()) {
            const engine::Vec3 s = figure->transform()->localScale();
            // Multiplies what is there, so it belongs once after each load: a second call with 2
            // would take 1.2 to 2.4 and then to 4.8. The skeleton branch sets the scale outright
            // and can be repeated.
            figure->transform()->SetLocalScale({s.x * scale, s.y * scale, s.z * scale});
        }
    } else if (engine::SceneObject* view = m_AnimHeroSpine.get()) {
        view->transform()->SetLocalScale({scale, scale, scale});
    }
}

void BattleHero::SetSelected(bool selected) {
    m_IsSelected = selected;
    ShowObject(m_GoSelection, selected);
}

void BattleHero::ShowBar(bool show) {
    if (HealthBar* bar = m_HealthBar.get()) bar->sceneObject()->SetActive(show);
}

void BattleHero::Reset() {
    _waitingToPlayDie = false;
    // Must be cleared before PlayAniIdle, because PlayAnimation refuses to act on a dead hero.
    m_Death = false;
    ShowObject(m_GoMesh, true);
    PlayAniIdle();
}

void BattleHero::HideHero() {
    ShowObject(m_GoMesh, false);
    ShowBar(false);
}

void BattleHero::ShowHero() {
    ShowObject(m_GoMesh, true);
    ShowBar(true);
    PlayAniIdle();
}

void BattleHero::DestroyHero() {
    ClearBodyEffect();
    // The bar is not a child of the hero, so destroying the hero would leave it on the canvas.
    if (HealthBar* bar = m_HealthBar.get()) engine::Destroy(bar->sceneObject());
    engine::Destroy(sceneObject());
}

// ---- Questions

engine::Vec2 BattleHero::GetPosition() const {
    const engine::Vec3 p = transform()->position();
    return {p.x, p.y};
}

// There is no separate field for the direction; it is the sign of the mesh's x scale. Without a
// mesh the answer is LEFT.
GameDirection BattleHero::GetFacingDirection() const {
    engine::SceneObject* mesh = m_GoMesh.get();
    return mesh && mesh->transform()->localScale().x < 0 ? GameDirection::RIGHT : GameDirection::LEFT;
}

GameDirection BattleHero::GetBattleSide() const { return Utils::ReverseDirection(GetFacingDirection()); }

engine::Vec2 BattleHero::GetHeroSize() const {
    if (!m_HeroBattleInfo) return {0, 0};
    return {m_HeroBattleInfo->m_SizeBody.x * m_HeroScale, m_HeroBattleInfo->m_SizeBody.y * m_HeroScale};
}

float BattleHero::GetHeroAttackRange(int skillIndex) const {
    if (!m_HeroBattleInfo) return 0;
    // Index 1 selects the skill range and any other index the normal range, both scaled with the
    // hero.
    return (skillIndex == 1 ? m_HeroBattleInfo->m_AttackRangeSkill : m_HeroBattleInfo->m_AttackRange) *
           m_HeroScale;
}

engine::Vec2 BattleHero::MirroredOffset(const engine::Ref<engine::SceneObject>& marker) const {
    const engine::SceneObject* go = marker.get();
    if (!go) return {0, 0};
    const engine::Vec3 local = go->transform()->localPosition();
    // Facing flips only the mesh, not the markers beside it, so their x is negated here. The
    // template's fire point at 0.5 becomes -0.5 for RIGHT.
    return {GetFacingDirection() == GameDirection::RIGHT ? -local.x : local.x, local.y};
}

engine::Vec2 BattleHero::GetPointGotHit(EffectImpactPosition impact) const {
    const engine::Vec2 p = GetPosition();
    // A ground effect lands on the unit's own position; other effects use the hit marker above it.
    if (impact == EffectImpactPosition::GROUND) return p;
    const engine::Vec2 offset = MirroredOffset(m_GoPointGotHit);
    return {p.x + offset.x, p.y + offset.y};
}

// Looks for the most exact point first: the figure's "Arrow" child or the skeleton's "weapon_left"
// bone. When that is missing, the PointFire marker is used.
engine::Vec2 BattleHero::GetPointFire() const {
    const engine::Vec2 p = GetPosition();
    if (IsAnimatorUnit()) {
        engine::SceneObject* figure = m_AnimHeroAnimator.get();
        engine::SceneObject* arrow = figure ? figure->FindChild("Arrow") : nullptr;
        engine::Debug::Log("Arrowww " + (arrow ? arrow->name() : std::string()));
        if (arrow) {
            const engine::Vec3 w = arrow->transform()->position();
            engine::Debug::Log("--------- Bone x, y: " + FloatText(w.x * m_HeroScale) + ", " +
                               FloatText(w.y * m_HeroScale));
            // Already a world position, so neither scale nor direction is applied to it.
            return {w.x, w.y};
        }
    } else if (engine::WorldSkeleton* skeleton = m_SkeletonAnimation.get();
               skeleton && skeleton->skeleton()) {
        if (const engine::Bone* bone = skeleton->skeleton()->FindBone("weapon_left")) {
            // Bone coordinates belong to the skeleton and know nothing of hero scale or facing.
            // With worldX 2, scale 1.5 and the unit at x 10, the point is at 13 facing LEFT and at
            // 7 facing RIGHT.
            const float x = bone->worldX * m_HeroScale;
            return {p.x + (GetFacingDirection() == GameDirection::RIGHT ? -x : x),
                    p.y + bone->worldY * m_HeroScale};
        }
    }
    const engine::Vec2 offset = MirroredOffset(m_GoPointFire);
    return {p.x + offset.x, p.y + offset.y};
}

engine::Vec2 BattleHero::GetPointHeathBar() const {
    const engine::Vec2 p = GetPosition();
    return {p.x + m_PointHealthBar.x, p.y + m_PointHealthBar.y};
}

std::shared_ptr<BaseSkill> BattleHero::GetHeroSkill(int index) const {
    return m_HeroBattleInfo ? m_HeroBattleInfo->GetSkill(index) : nullptr;
}

std::shared_ptr<BaseSkill> BattleHero::GetFirstSkill() const { return GetHeroSkill(0); }

bool BattleHero::CheckIsOnSlotBattleField(int teamId, int slotIdx) const {
    return m_HeroBattleInfo && m_HeroBattleInfo->m_TeamId == teamId &&
           m_HeroBattleInfo->m_BattleSlotIndex == slotIdx;
}

bool BattleHero::CheckIsOnSlotBattleField(const HeroFieldInfo& info) const {
    return CheckIsOnSlotBattleField(info.m_TeamId, info.m_SlotIndex);
}

// Goes by HP, not by m_Death, so it can be true while the death animation has yet to start. A unit
// without info counts as dead.
bool BattleHero::IsDeath() const { return !m_HeroBattleInfo || m_HeroBattleInfo->m_Hp <= 0; }

std::string BattleHero::GetStrDebugInfo() const {
    const int key = m_HeroBattleInfo ? m_HeroBattleInfo->m_HeroKey : 0;
    const int slot = m_HeroBattleInfo ? m_HeroBattleInfo->m_BattleSlotIndex : -1;
    return "HeroKey: " + std::to_string(key) + " Battle slot:" + std::to_string(slot);
}

// ---- Animation

engine::AnimationState* BattleHero::SpineState() const {
    return m_SkeletonAnimation ? m_SkeletonAnimation->state() : nullptr;
}

// An empty name means nothing is playing, so a comparison with a real animation name fails and
// that animation is started.
std::string BattleHero::CurrentAnimation() const {
    if (IsAnimatorUnit()) return m_HeroAnimControl ? m_HeroAnimControl->GetCurrentAnimation() : std::string();
    engine::AnimationState* state = SpineState();
    engine::TrackEntry* current = state ? state->GetCurrent(0) : nullptr;
    return current ? current->animationName() : std::string();
}

void BattleHero::PlayAnimation(const std::string& aniName, bool loop) {
    if (m_Death) return;
    const bool animator = IsAnimatorUnit();
    engine::AnimationState* state = animator ? nullptr : SpineState();
    // Each kind of unit needs its own player: the control for an animator, the state for a
    // skeleton. Without it the call does nothing.
    if (animator ? !m_HeroAnimControl : !state) return;
    const bool same = CurrentAnimation() == aniName;
    // A frozen body accepts only the death animation, and not even that when it is already
    // playing.
    if (IsBodyFreezeByEffect() && (same || aniName != m_StrAniDie)) return;
    // An animation that is already running is not restarted, but its speed is still reset below,
    // which is how a unit stopped by PlayAniPause moves again.
    if (!same) {
        if (animator) {
            m_HeroAnimControl->PlayAnimation(aniName, loop);
        } else {
            state->SetAnimation(0, aniName, loop);
        }
    }
    SetAnimationTimeScale(1);
}

void BattleHero::PlayAnimationOnce(const std::string& aniName) {
    if (m_Death) {
        engine::Debug::Log("----- Errror: Play animation " + aniName + " on death hero");
        return;
    }
    const bool animator = IsAnimatorUnit();
    engine::AnimationState* state = animator ? nullptr : SpineState();
    if (animator ? !m_HeroAnimControl : !state) return;
    const bool same = CurrentAnimation() == aniName;
    if (IsBodyFreezeByEffect() && (same || aniName != m_StrAniDie)) return;
    if (animator) {
        // The controller returns to idle by itself.
        if (!same) m_HeroAnimControl->PlayAnimation(aniName, false);
        return;
    }
    if (!same) {
        state->SetAnimation(0, aniName, false);
        // Queued behind the single run, so the skeleton does not stay on the last frame.
        state->AddAnimation(0, m_StrAniIdle, true, 0);
    }
    SetAnimationTimeScale(1);
}

// Skips the death and freeze tests and restarts even the same animation. ProcessAnimationFinished
// needs this, as m_Death is usually set by then.
void BattleHero::PlayAnimationForce(const std::string& aniName, bool loop) {
    SetAnimationTimeScale(1);
    if (IsAnimatorUnit()) {
        if (m_HeroAnimControl) m_HeroAnimControl->PlayAnimation(aniName, loop);
    } else if (engine::AnimationState* state = SpineState()) {
        state->SetAnimation(0, aniName, loop);
    }
}

void BattleHero::PlayAniIdle() {
    if (!m_HeroBattleInfo) {
        PlayAnimation(m_StrAniIdle, true);
        return;
    }
    switch (m_HeroBattleInfo->m_AnimationType) {
        case HeroAnimationType::SPINE:
        case HeroAnimationType::SPINE_MIX_GEN:
            PlayAnimation(m_StrAniIdle, true);
            break;
        case HeroAnimationType::ANIMATOR:
            if (m_HeroAnimControl) m_HeroAnimControl->PlayAnimationIdle();
            break;
        // IsAnimatorUnit treats such a type as an animator, but no idle is started for it.
        default:
            engine::Debug::LogError("Type Animation = null");
            break;
    }
}

void BattleHero::PlayAniRun(engine::Vec2 destination, float timeMove) {
    if (m_Death) return;
    if (IsAnimatorUnit()) {
        // The control gets the destination and time along with the run; a skeleton just loops its
        // run animation while the tween moves the object.
        if (m_HeroAnimControl) m_HeroAnimControl->Run(destination, timeMove);
        return;
    }
    PlayAnimation(m_StrAniRun, true);
}

// The name and idleAfter matter to skeletons only; an animator unit plays its one standing hit.
// Callers test for death themselves.
void BattleHero::PlayHurt(const std::string& hurt, float idleAfter) {
    if (IsAnimatorUnit()) {
        if (m_HeroAnimControl) m_HeroAnimControl->PlayAnimation(HeroAnimControl::ANIM_HIT_STAND_1, false);
        return;
    }
    engine::AnimationState* state = SpineState();
    if (!state) return;
    state->SetAnimation(0, hurt, false);
    state->AddAnimation(0, m_StrAniIdle, true, idleAfter);
}

void BattleHero::PlayAniHurt() {
    if (m_Death) return;
    if (!IsAnimatorUnit()) {
        engine::AnimationState* state = SpineState();
        if (!state) return;
        // The speed is put back for the hurt only; m_AnimationTimeScale keeps its value.
        state->SetTimeScale(1);
        // Empties the track first, so that a hurt already in progress starts again from its
        // beginning.
        state->SetEmptyAnimation(0, 0);
    }
    PlayHurt(m_StrAniHurt, 0.3f);
}

void BattleHero::DelayPlayAniHurt(float delay) { StartCoroutine(DelayHurtRoutine(m_StrAniHurt, delay)); }

void BattleHero::DelayPlayAniHurt2(float delay) { StartCoroutine(DelayHurtRoutine(m_StrAniHurt2, delay)); }

engine::Routine BattleHero::DelayHurtRoutine(std::string hurt, float delay) {
    co_await engine::WaitForSeconds{delay};
    // Tested after the wait, since the hero may have died or been frozen while the call was
    // pending. The name is passed by value so that it lasts through the wait.
    if (m_Death || IsBodyFreezeByEffect()) co_return;
    PlayHurt(hurt, 2);
}

// A unit more than 1 away from home walks back before it dies. From (5, 4) with home at (2, 0) the
// distance is 5, so it moves for 0.5 seconds and dies at 0.6.
void BattleHero::PlayAniDie() {
    ClearBodyEffect();
    ShowBar(false);
    const std::string name = IsAnimatorUnit() ? std::string(kAnimatorDeath) : m_StrAniDie;
    const engine::Vec2 p = GetPosition();
    const float dx = p.x - m_InitPosition.x, dy = p.y - m_InitPosition.y;
    // The later time matters: MoveTo schedules an idle for 0.5, and a death started before that
    // would be replaced by it.
    if (std::sqrt(dx * dx + dy * dy) > 1.0f) {
        MoveTo(m_InitPosition, 0.5f);
        _waitingToPlayDie = true;
        engine::Ref<BattleHero> self(this);
        DelayFunctionCalling(
            this,
            [self, name] {
                // Reset, Revine and SetHeroInfo clear the flag, and so call off a death that is
                // still waiting.
                if (!self || !self->_waitingToPlayDie) return;
                self->_waitingToPlayDie = false;
                self->PlayAnimation(name, true);
                self->m_Death = true;
            },
            0.6f)
            .DoIt();
        return;
    }
    // Played before m_Death is set, because PlayAnimation ignores a dead hero. The delayed branch
    // above keeps the same order.
    PlayAnimation(name, true);
    m_Death = true;
}

void BattleHero::PlayAniPause() {
    engine::AnimationState* state = SpineState();
    if (!state) return;
    // Affects skeletons only, and lasts until something sets the time scale again.
    m_AnimationTimeScale = 0;
    state->SetTimeScale(0);
}

void BattleHero::DelayPlayAnimation(const std::string& aniName, float delay) {
    StartCoroutine(DelayPlayAnimationRoutine(aniName, delay));
}

engine::Routine BattleHero::DelayPlayAnimationRoutine(std::string aniName, float delay) {
    co_await engine::WaitForSeconds{delay};
    // Needs no test of its own after the wait: PlayAnimation rejects dead and frozen units.
    PlayAnimation(aniName, true);
}

void BattleHero::SetAnimationTimeScale(float scale) {
    if (IsAnimatorUnit()) return;
    engine::AnimationState* state = SpineState();
    if (!state) return;
    // Only a request for normal speed is adapted to the game speed setting: 2 gives 0.5 and 3
    // gives a third, so setting times scale is 1. Other values are used as given.
    if (scale == 1) {
        switch (SettingManager::GetLastTimeScale()) {
            case 2:
                scale = 0.5f;
                break;
            case 3:
                scale = 0.33333334f;
                break;
            default:
                break;
        }
    }
    m_AnimationTimeScale = scale;
    state->SetTimeScale(scale);
}

void BattleHero::CheckAnimationTimeScale() {
    // Reads the speed setting again. It also ends a pause, because the scale is set anew and not
    // restored from m_AnimationTimeScale.
    if (SpineState()) SetAnimationTimeScale(1);
}

void BattleHero::ProcessAnimationFinished(const std::string& animationName) {
    // The death animation is started as a loop, so this first completion is where it is cut off.
    if (animationName != m_StrAniDie) return;
    // Leaves the figure in idle, ready for the next time it is shown. The hero is then hidden only
    // if still dead; one revived during the animation stays visible.
    PlayAnimationForce(m_StrAniIdle, true);
    if (m_Death) HideHero();
}

// ---- Movement

void BattleHero::MoveTo(engine::Vec2 destination, float duration) {
    // A negative duration asks for travel at VELOCITY_HERO, so the time follows from the distance.
    // Whatever its source, it is raised to at least 0.2 seconds.
    if (duration < 0) {
        const engine::Vec2 p = GetPosition();
        const float dx = destination.x - p.x, dy = destination.y - p.y;
        duration = std::sqrt(dx * dx + dy * dy) / VELOCITY_HERO;
    }
    if (duration < 0.2f) duration = 0.2f;
    TweenHelper::MoveGameObject(sceneObject(), destination, duration);
    // The idle is timed to the end of the tween; a hero who dies on the way ignores it.
    DelayPlayAnimation(m_StrAniIdle, duration);
    PlayAniRun(destination, duration);
}

void BattleHero::MoveBack(float durationMoving) { MoveTo(m_InitPosition, durationMoving); }

void BattleHero::BackDown(float durationMoving) {
    // Moves 5 units behind home. A RIGHT unit has its fire point on the negative x side, so behind
    // means a larger x: from home at 3 it goes to 8, and a LEFT unit to -2.
    const float x =
        GetFacingDirection() == GameDirection::RIGHT ? m_InitPosition.x + 5 : m_InitPosition.x - 5;
    MoveTo({x, m_InitPosition.y}, durationMoving);
}

void BattleHero::KnockBack() {
    const float w = m_HeroBattleInfo ? m_HeroBattleInfo->m_SizeBody.x * m_HeroScale : 0;
    // Taken before the push, as this is the place the unit returns to.
    const engine::Vec2 p = GetPosition();
    // The push is between 40% and 100% of the scaled body width: a width of 2 gives 0.8 to 2.
    // Without info the width is 0 and the unit stays in place.
    const float k = Utils::RandomFloat(0.4f * w, w);
    const float t1 = Utils::RandomFloat(0.4f, 0.7f);
    const float t2 = Utils::RandomFloat(0.3f, 0.5f);
    const float x = GetFacingDirection() == GameDirection::RIGHT ? p.x + k : p.x - k;
    TweenHelper::MoveGameObject(sceneObject(), {x, p.y}, t1);
    // The return starts 0.8 seconds after the push has ended. The push is a plain tween with no
    // run animation, while the way back goes through MoveTo and does run.
    DelayMoveHero(t1 + 0.8f, p, t2);
}

void BattleHero::DelayMoveHero(float delay, engine::Vec2 toPostion, float duration) {
    StartCoroutine(DelayMoveHeroRoutine(delay, toPostion, duration));
}

engine::Routine BattleHero::DelayMoveHeroRoutine(float delay, engine::Vec2 toPostion, float duration) {
    co_await engine::WaitForSeconds{delay};
    MoveTo(toPostion, duration);
}

// ---- HP, rage, revive

void BattleHero::SetHp(float hp) {
    if (m_HeroBattleInfo) m_HeroBattleInfo->m_Hp = hp;
}

void BattleHero::SetRage(float rage) {
    if (m_HeroBattleInfo) m_HeroBattleInfo->m_Rage = rage;
}

void BattleHero::Revine() {
    // Cleared at once and not after the delay, so that a waiting death is called off and ShowHero
    // can play the idle.
    _waitingToPlayDie = false;
    m_Death = false;
    StartCoroutine(DelayRevine(1.5f));
}

engine::Routine BattleHero::DelayRevine(float delay) {
    co_await engine::WaitForSeconds{delay};
    ShowHero();
}

void BattleHero::UpdateHpAndRageToBar() {
    HealthBar* bar = m_HealthBar.get();
    if (!bar || !m_HeroBattleInfo) return;
    const HeroBattleInfo& info = *m_HeroBattleInfo;
    // Team-2 units keep maxima of 0: no ratio then.
    bar->SetHeathBarValue(info.m_HpMax > 0 ? info.m_Hp / info.m_HpMax : (info.m_Hp > 0 ? 1.0f : 0.0f));
    bar->SetRageBarValue(info.m_RageMax > 0 ? info.m_Rage / info.m_RageMax : 0.0f);
}

void BattleHero::CalculatePointHealthBar() {
    const float height = m_HeroBattleInfo ? m_HeroBattleInfo->m_SizeBody.y : 0;
    // The gap of 0.1 above the body is scaled as well: height 1.5 at scale 2 gives 3.2. Must be
    // computed again whenever the info or the scale changes.
    m_PointHealthBar = {0, (height + 0.1f) * m_HeroScale};
}

void BattleHero::SetHealthValue(float, float delay) { StartCoroutine(DelaySetHealthValue(delay)); }

engine::Routine BattleHero::DelaySetHealthValue(float delay) {
    co_await engine::WaitForSeconds{delay};
    // Looked up after the wait, since the bar may have been destroyed in the meantime.
    if (HealthBar* bar = m_HealthBar.get()) {
        bar->m_HealthValue -= 0.2f;
        bar->SetHeathBarValue(bar->m_HealthValue);
    }
}

void BattleHero::PrintHeroInfo() const {
    auto size = [](const engine::Ref<engine::BoxCollider2D>& box) {
        return box ? box->size() : engine::Vec2{0, 0};
    };
    const engine::Vec2 body = size(m_BoxBody);
    engine::Debug::Log("----- Hero size: (" + FloatText(body.x) + ", " + FloatText(body.y) + ")");
    // Half the box width is printed, which is the reach to one side of the box's centre.
    engine::Debug::Log("----- Hero Attack Range: " + FloatText(size(m_BoxAttackRange).x / 2));
    engine::Debug::Log("----- Hero Attack Range Skill: " + FloatText(size(m_BoxAttackRangeSkill).x / 2));
}
