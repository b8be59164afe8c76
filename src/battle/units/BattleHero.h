#pragma once
// One hero or monster on the battlefield while a record is replayed. It draws its figure (a skeleton by
// hero key, an animated figure, or a gene-dressed cat), accepts or refuses animation requests, walks,
// dies (walking home first when it stands away from its slot), revives, and carries its health bar and
// body effects. It decides nothing: HP and rage are the record's numbers in its description.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/base/InterfaceRef.h"
#include "frame/gates/GameDirection.h"

namespace engine {
class AnimationState;
class BoxCollider2D;
class SceneObject;
class Transform;
class WorldSkeleton;
}  // namespace engine

class ActionRepeatTimer;
class BaseSkill;
class BattleEffectData;
class ClientBuffEffectData;
class HealthBar;
class HeroAnimControl;
class HeroBattleInfo;
class HeroFieldInfo;
class KvPool;
enum class EffectImpactPosition : int;

// A unit's skills by position in its description.
enum class SkillNumber : int { SKILL_1 = 0, SKILL_2 = 1, SKILL_3 = 2 };

// The side that places units by dragging (developer placing).
class IHeroDragDropListener {
public:
    virtual ~IHeroDragDropListener() = default;
    virtual void OnHeroDrag(engine::SceneObject* goHero) = 0;
    virtual void OnHeroDrop(engine::SceneObject* goHero) = 0;
    virtual void ClearHeroSelected() = 0;
};

class BattleHero : public engine::Behaviour {
public:
    static constexpr const char* PATH_TEMPLATE = "Prefabs/Battle/Heroes/BattleHero";
    static constexpr float VELOCITY_HERO = 3.0f;
    static constexpr int BATTLE_ON_BACKDOWN = 1;
    static constexpr int BATTLE_IN_FRONT_LINE = 2;
    static constexpr const char* EFFECT_SORTING_LAYER_DEFAULT = "Character";

    BattleHero();
    ~BattleHero() override;

    // The unit's object tree: mesh node with the skeleton view (skeleton, avatar, equip system), the
    // hit and fire markers, the selection marker and the three boxes.
    static void RegisterTemplate();

    float m_AnimationTimeScale = 1;
    int m_OrderInLayer = 0;
    engine::Ref<HealthBar> m_HealthBar;
    engine::Ref<engine::SceneObject> m_AnimHeroAnimator;
    engine::Ref<HeroAnimControl> m_HeroAnimControl;
    engine::Ref<engine::SceneObject> m_GoMesh;
    engine::Ref<engine::SceneObject> m_AnimHeroSpine;
    // Also the renderer: its property block carries the tint.
    engine::Ref<engine::WorldSkeleton> m_SkeletonAnimation;
    engine::Vec2 m_InitPosition{0, 0};
    engine::Ref<engine::SceneObject> m_GoPointGotHit;
    engine::Ref<engine::SceneObject> m_GoPointFire;
    engine::Ref<engine::BoxCollider2D> m_BoxBody;
    engine::Ref<engine::BoxCollider2D> m_BoxAttackRange;
    engine::Ref<engine::BoxCollider2D> m_BoxAttackRangeSkill;
    engine::Ref<engine::SceneObject> m_GoHero;
    engine::Transform* m_Transform = nullptr;  // the unit's own: lives as long as the component
    engine::Vec2 m_PointHealthBar{1, 1};
    bool m_OnMouseDown = false;
    engine::Vec2 m_OffsetDown{0, 0};
    InterfaceRef<IHeroDragDropListener> m_HeroDragDropListener;
    std::string m_StrAniRun = "Run";
    std::string m_StrAniHurt = "Damage";
    std::string m_StrAniHurt2 = "swipe";
    std::string m_StrAniIdle = "Idling";
    std::string m_StrAniDie = "Dead";
    bool m_NeedUpdateBuffStatus = false;
    std::shared_ptr<HeroBattleInfo> m_HeroBattleInfo;
    bool m_IsSelected = false;
    engine::Ref<engine::SceneObject> m_GoSelection;
    // Visual body effects by effect id, with the pool objects shown for each.
    std::map<int, std::vector<engine::Ref<engine::SceneObject>>> m_HtbBodyEffect;
    // Buff stack counts by client effect id, in the order the buffs first came.
    std::vector<std::pair<int, int>> m_HtbBuffEffect;
    std::unique_ptr<ActionRepeatTimer> m_TimerCheckHpAndRage;
    engine::Ref<KvPool> m_PoolObject;
    float m_HeroScale = 1;
    bool m_AllowDragDrop = false;
    bool m_Death = false;
    int m_BattleStandingStatus = BATTLE_IN_FRONT_LINE;
    std::vector<std::shared_ptr<BattleEffectData>> m_QueueInstaceBattleEffect;
    bool _waitingToPlayDie = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- Set-up and life
    void SetHeroInfo(std::shared_ptr<HeroBattleInfo> hi);
    void SetPoolObject(KvPool* pool);
    void SetSkillDebugInfo(const std::string& info);
    void SetInitPosition(engine::Vec2 point, bool setHeroToPosition);
    void SetFacingDirection(GameDirection direction);
    // Skeleton units: the renderer's order and the selection marker one below; animator units: the
    // figure's sorting group.
    void SetLayerOrder(int order);
    void SetHeroScale(float scale);
    void SetSelected(bool selected);
    void Reset();
    void HideHero();
    void ShowHero();
    void DestroyHero();

    // ---- Questions
    engine::Vec2 GetPosition() const;
    engine::Vec2 GetInitPosition() const { return m_InitPosition; }
    GameDirection GetFacingDirection() const;
    bool IsFacingRight() const { return GetFacingDirection() == GameDirection::LEFT; }
    GameDirection GetBattleSide() const;
    engine::Vec2 GetHeroSize() const;
    float GetHeroScaleCompareToStandard() const { return m_HeroScale; }
    // Index 1 is the skill range, every other index the normal one.
    float GetHeroAttackRange(int skillIndex) const;
    float GetHeroAttackRange(SkillNumber skill) const { return GetHeroAttackRange(static_cast<int>(skill)); }
    engine::Vec2 GetPointGotHit(EffectImpactPosition impact) const;
    engine::Vec2 GetPointFire() const;
    engine::Vec2 GetPointHeathBar() const;
    int GetLayerOrder() const { return m_OrderInLayer; }
    std::shared_ptr<BaseSkill> GetHeroSkill(int index) const;
    std::shared_ptr<BaseSkill> GetFirstSkill() const;
    bool CheckIsOnSlotBattleField(int teamId, int slotIdx) const;
    bool CheckIsOnSlotBattleField(const HeroFieldInfo& info) const;
    // HP at 0 or below (not the death flag); a unit without a description counts as dead.
    bool IsDeath() const;
    bool IsBodyFreezeByEffect() const;
    std::string GetStrDebugInfo() const;
    // Animation type 1 (and any value other than 0 and 2).
    bool IsAnimatorUnit() const;

    // ---- Animation. Skeleton requests all go to track 0.
    engine::AnimationState* SpineState() const;
    // The animation of track 0's current entry, or the controller's last request.
    std::string CurrentAnimation() const;
    void PlayAnimation(const std::string& aniName, bool loop);
    void PlayAnimationOnce(const std::string& aniName);
    void PlayAnimationForce(const std::string& aniName, bool loop);
    void PlayAniIdle();
    void PlayAniRun(engine::Vec2 destination, float timeMove);
    void PlayAniHurt();
    void DelayPlayAniHurt(float delay);
    void DelayPlayAniHurt2(float delay);
    void PlayAniDie();
    void PlayAniPause();
    void DelayPlayAnimation(const std::string& aniName, float delay);
    // At 1 the speed follows the saved battle speed level (level 2: 0.5, 3: 1/3).
    void SetAnimationTimeScale(float scale);
    void CheckAnimationTimeScale();
    void ProcessAnimationFinished(const std::string& animationName);

    // ---- Movement
    // A negative duration walks at VELOCITY_HERO; no move takes less than 0.2 s.
    void MoveTo(engine::Vec2 destination, float duration);
    void MoveBack(float durationMoving);
    void BackDown(float durationMoving);
    void KnockBack();
    void DelayMoveHero(float delay, engine::Vec2 toPostion, float duration);

    // ---- HP, rage, revive
    void SetHp(float hp);
    void SetRage(float rage);
    void Revine();
    // A maximum of 0 or less gives no ratio: HP shows full while alive and empty when dead, rage empty.
    void UpdateHpAndRageToBar();
    void CalculatePointHealthBar();
    void SetHealthValue(float healthValue, float delay);
    void PrintHeroInfo() const;

    // ---- Body effects, buffs, tint
    void AddBodyEffect(int bodyEffectId, const BattleEffectData& data);
    void RemoveBodyEffect(int bodyEffectId);
    void ClearBodyEffect();
    void CheckBodyEffectToSetHeroColor();
    void SetHeroColor(engine::Color color, int type);
    static engine::Color GetEffectBodyColor(int effectId);
    std::vector<ClientBuffEffectData> GetListBuffEffectIdForHealthBar() const;
    // The count under a client id; 0 when never counted.
    int GetBuffCount(int clientEffectId) const;
    void QueueIntanceEffect(std::shared_ptr<BattleEffectData> data);

private:
    bool HoldsBodyEffect(int id) const { return m_HtbBodyEffect.count(id) != 0; }
    void StopWhenFrozen();
    void LoadSkeletonFigure(const HeroBattleInfo& hi);
    void LoadAnimatorFigure(const HeroBattleInfo& hi);
    void ShowBar(bool show);
    void UpdateDragging();
    engine::Vec2 MirroredOffset(const engine::Ref<engine::SceneObject>& marker) const;
    // Track 0 set to the hurt, idle queued after delay.
    void PlayHurt(const std::string& hurt, float idleAfter);
    engine::Routine DelayPlayAnimationRoutine(std::string aniName, float delay);
    engine::Routine DelayHurtRoutine(std::string hurt, float delay);
    engine::Routine DelayMoveHeroRoutine(float delay, engine::Vec2 toPostion, float duration);
    engine::Routine DelayRevine(float delay);
    engine::Routine DelaySetHealthValue(float delay);

    // The state the completion handler is on: a reload that keeps the state adds no second one.
    std::weak_ptr<engine::AnimationState> m_HandledState;
};
