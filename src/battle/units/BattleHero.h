#pragma once
// One hero or monster on the battlefield while a record is replayed. This holds what its health bar
// and its body effects need: placement questions, the skeleton's track-0 requests, the HP and rage push
// to the bar, and the two effect tables with freezing and tint. Figure building (descriptions,
// animator figures, avatars), movement, death and revive come with the rest of the unit.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/GameDirection.h"

namespace engine {
class AnimationState;
class SceneObject;
class WorldSkeleton;
}  // namespace engine

class ActionRepeatTimer;
class BaseSkill;
class BattleEffectData;
class ClientBuffEffectData;
class HealthBar;
class HeroBattleInfo;
class KvPool;

class BattleHero : public engine::Behaviour {
public:
    static constexpr float VELOCITY_HERO = 3.0f;
    static constexpr int BATTLE_ON_BACKDOWN = 1;
    static constexpr int BATTLE_IN_FRONT_LINE = 2;
    static constexpr const char* EFFECT_SORTING_LAYER_DEFAULT = "Character";

    BattleHero();
    ~BattleHero() override;

    float m_AnimationTimeScale = 1;
    int m_OrderInLayer = 0;
    engine::Ref<HealthBar> m_HealthBar;
    engine::Ref<engine::SceneObject> m_GoMesh;
    engine::Ref<engine::SceneObject> m_AnimHeroSpine;
    engine::Ref<engine::WorldSkeleton> m_SkeletonAnimation;
    engine::Vec2 m_InitPosition{0, 0};
    engine::Vec2 m_PointHealthBar{1, 1};
    std::string m_StrAniRun = "Run";
    std::string m_StrAniHurt = "Damage";
    std::string m_StrAniHurt2 = "swipe";
    std::string m_StrAniIdle = "Idling";
    std::string m_StrAniDie = "Dead";
    bool m_NeedUpdateBuffStatus = false;
    std::shared_ptr<HeroBattleInfo> m_HeroBattleInfo;
    // Visual body effects by effect id, with the pool objects shown for each.
    std::map<int, std::vector<engine::Ref<engine::SceneObject>>> m_HtbBodyEffect;
    // Buff stack counts by client effect id, in the order the buffs first came.
    std::vector<std::pair<int, int>> m_HtbBuffEffect;
    std::unique_ptr<ActionRepeatTimer> m_TimerCheckHpAndRage;
    engine::Ref<KvPool> m_PoolObject;
    float m_HeroScale = 1;
    bool m_Death = false;
    int m_BattleStandingStatus = BATTLE_IN_FRONT_LINE;
    std::vector<std::shared_ptr<BattleEffectData>> m_QueueInstaceBattleEffect;

    void Start() override;
    void Update() override;

    // ---- Placement
    engine::Vec2 GetPosition() const;
    void SetFacingDirection(GameDirection direction);
    GameDirection GetFacingDirection() const;
    bool IsFacingRight() const { return GetFacingDirection() == GameDirection::LEFT; }
    engine::Vec2 GetPointHeathBar() const;
    int GetLayerOrder() const { return m_OrderInLayer; }
    // Skeleton units: the renderer's order.
    void SetLayerOrder(int order);
    bool IsDeath() const;
    std::shared_ptr<BaseSkill> GetFirstSkill() const;

    // ---- Skeleton animation on track 0
    engine::AnimationState* SpineState() const;
    void PlayAnimation(const std::string& aniName, bool loop);
    void PlayAniIdle();
    // At 1 the speed follows the saved battle speed level (level 2: 0.5, 3: 1/3).
    void SetAnimationTimeScale(float scale);

    // ---- Bar: HP and rage pushed every 0.1 s. A maximum of 0 or less gives no ratio: HP shows full
    // while alive and empty when dead, rage empty.
    void UpdateHpAndRageToBar();

    // ---- Body effects, buffs, tint
    void AddBodyEffect(int bodyEffectId, const BattleEffectData& data);
    void RemoveBodyEffect(int bodyEffectId);
    void ClearBodyEffect();
    bool IsBodyFreezeByEffect() const;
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
};
