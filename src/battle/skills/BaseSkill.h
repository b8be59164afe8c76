#pragma once
// How one skill of a unit or pet is shown: the caster's animation, the timing, the effects at the
// caster and at the targets, videos, camera shakes and follows, damage splits. This is the data half;
// its JSON form is shared with the skill editor. The kinds (SkillMelee ... SkillPassive) add their keys.
#include <memory>
#include <string>
#include <vector>

#include "battle/JSONClass.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/gates/GameDirection.h"

namespace engine {
class SceneObject;
}  // namespace engine

class BattleChainListEffect;
class BattleEffectData;
class BattleHero;
class BattlePet;
class DamageSplitInfo;
class EffectInfo;
class FollowingCameraInfo;
class HeroBattleEffect;
class KvPool;
class PlayVideo;
class ShakeCameraInfo;
class SkillObjectInfo;

enum class ImpactPower : int { NORMAL_HIT = 1, STRONG_HIT = 2 };

class BaseSkill : public std::enable_shared_from_this<BaseSkill> {
public:
    using HeroList = std::vector<BattleHero*>;

    static constexpr int SKILL_MELEE = 1;
    static constexpr int SKILL_RANGE = 2;
    static constexpr int SKILL_AOE = 3;
    static constexpr int SKILL_LASER = 4;
    static constexpr int SKILL_VERTICAL = 5;
    static constexpr int SKILL_HORIZONTAL = 6;
    static constexpr int SKILL_SEQUENTIALLY_HIT = 7;
    static constexpr float ANI_TIME_SCALE_EFFECT_IMPACT = 0.6f;
    static constexpr const char* EFFECT_SORTING_LAYER_DEFAULT = "Character";

    BaseSkill(std::string animationName, float delayCastEffect);
    virtual ~BaseSkill();
    BaseSkill(const BaseSkill&) = default;
    BaseSkill& operator=(const BaseSkill&) = default;

    // The kind named by a "type" number: 1 melee, 2 range, 3 area, 4 laser, 5 vertical, anything else
    // horizontal (whose m_SkillType then keeps the number read).
    static std::shared_ptr<BaseSkill> CreateByType(int type);
    // CreateByType of the object's "type", then filled from the object.
    static std::shared_ptr<BaseSkill> CreateFromJSON(const JSONClass& json);

    std::string m_SkillBattleDebugInfo;
    // The battle pool the skill takes its visuals from; its unit gives it.
    engine::Ref<KvPool> m_PoolBattleObject;
    int m_SkillType = SKILL_MELEE;
    std::string m_AnimationName;
    ImpactPower m_ImpactPower = ImpactPower::NORMAL_HIT;
    float m_DelayCastEffect = 0;
    float m_DelayBattleEffect = 0;
    float m_FixedSkillTime = 0;
    float m_DurationSkill = 1.1f;
    bool needMoveUp = false;
    bool needChangePosAoe = false;
    std::vector<std::shared_ptr<EffectInfo>> m_LstCastEffectInfo;
    std::vector<std::shared_ptr<EffectInfo>> m_LstImpactEffectInfo;
    std::vector<std::shared_ptr<PlayVideo>> m_ListPlaySkillVideo;
    std::vector<std::shared_ptr<ShakeCameraInfo>> m_LstShakeCamInfo;
    std::vector<std::shared_ptr<DamageSplitInfo>> m_lstDmgSplitInfo;
    std::vector<std::shared_ptr<FollowingCameraInfo>> m_lstFollowingCamInfo;

    // m_FixedSkillTime when above 0, else m_DurationSkill + m_DelayBattleEffect.
    float GetDurationCast() const;
    void AddCastEffect(std::shared_ptr<EffectInfo> effect) {
        m_LstCastEffectInfo.push_back(std::move(effect));
    }
    void AddImpactEffect(std::shared_ptr<EffectInfo> effect) {
        m_LstImpactEffectInfo.push_back(std::move(effect));
    }

    virtual JSONClass ToJSONObject() const;
    virtual void ImportFromJSONObject(const JSONClass& json);
    // Cast then impact effects to preload: each once per non-empty template path and once more per
    // non-empty skeleton path.
    virtual std::vector<std::shared_ptr<EffectInfo>> GetListSpineEffectInfo() const;
    // The flying objects drawn by skeletons (range and laser); empty for the other kinds.
    virtual std::vector<std::shared_ptr<SkillObjectInfo>> GetListSpineSkillObjectInfo() const;

    // ---- Performing a cast. Everything that waits runs as a routine on the current scene, so it
    // outlives the action that started it and ends with the scene.

    // Starts the routine on GameContext's current scene; false (and the routine dropped) without one.
    static bool StartOnCurrentScene(engine::Routine routine);

    // The base does nothing; the area kind gives pets their hit.
    virtual void PerformPetSkill(BattlePet* petAction, const HeroList& listHeroBeImpacted,
                                 const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                                 float delayBattleEffect);
    virtual void PerformSkill(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                              const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                              float delayBattleEffect) = 0;
    virtual void PerformSkillWithOutBattleEffect(BattleHero* heroAction,
                                                 const HeroList& listHeroBeImpacted) = 0;

    // One delayed video per record, passed to the video layer while an arena runs.
    void PerformPlaySkillVideo();
    void PerformCameraShaking();
    void PerformCameraFollowing(engine::SceneObject* attacker, engine::SceneObject* target);
    // Cast effects at the caster's order + the entry's offset (the effect adds its offset once more).
    void PerformCastEffect(BattleHero& caster);
    // At the pet, drawn at twice the entry's offset.
    void PerformPetCastEffect(BattlePet& pet);

    // Shows one skill effect after the delay, chosen by its path type.
    engine::Routine DelayGenSkillEffect(float delay, GameDirection direction, int orderLayer,
                                        engine::Vec2 origin, std::shared_ptr<EffectInfo> info,
                                        float aniTimeScale);
    // Waits delayTime, then applies the chain's lists delayPerChain apart.
    engine::Routine DelayGenBattleEffect(float delayTime, float delayPerChain, HeroList listAllHeroes,
                                         BattleChainListEffect chainListEffect);
    // Starts DelayGenSkillEffect / DelayGenBattleEffect on the current scene.
    void StartSkillEffect(float delay, GameDirection direction, int orderLayer, engine::Vec2 origin,
                          const std::shared_ptr<EffectInfo>& info, float aniTimeScale);
    void StartBattleEffect(float delayTime, const HeroList& listAllHeroes,
                           const BattleChainListEffect& chain);

    // One effect of a chain: pets on slot 6, body effects, the first split damage, the rest instant.
    void ApplyBattleEffect(const HeroList& listAllHeroes, const HeroBattleEffect& effect, bool split,
                           std::vector<std::string>& splitKeys);
    // Only rage (effect 5) reaches a pet.
    void ProcessInstanceEffectOnPet(BattlePet& pet, const BattleEffectData& data);
    void ProcessInstantEffectLostHp(BattleHero& hero, const BattleEffectData& data,
                                    const std::vector<std::shared_ptr<DamageSplitInfo>>& splits);
    void ProcessInstantEffectOnHero(BattleHero& hero, const BattleEffectData& data);
    void ProcessBodyEffectOnHero(BattleHero& hero, const BattleEffectData& data);
    static BattleHero* FindHeroInList(const HeroList& heroes, int teamId, int slotIndex);
    // The order just in front of the nearest unit standing above y; 0 when none does.
    static int GetOrderLayerByListHero(const HeroList& heroes, float y);

protected:
    // Area, vertical, horizontal and melee: each impact effect on each target, one layer above the last.
    void PerformDirectHit(GameDirection direction, const HeroList& listHeroBeImpacted, bool playAniHurt);
    // Their replayed form: the hit with the caster's facing, then the chain after the delay.
    void PerformDirectHitAndChain(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                                  const HeroList& listAllHeroes, const BattleChainListEffect& chainListEffect,
                                  float delayBattleEffect);

private:
    void StartCastEffects(GameDirection facing, int baseOrder, engine::Vec2 position);
    void ShowVisualsOnHero(BattleHero& hero, const BattleEffectData& data);
};
