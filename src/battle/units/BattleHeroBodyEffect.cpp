// The unit's lasting effects: buff counts for the bar, visual body effects from the pool, freezing and
// tint.
#include <algorithm>

#include "battle/record/BattleEffectData.h"
#include "battle/record/HeroBattleEffect.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/screens/KvPool.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/SkillBodyEffect.h"
#include "battle/units/BattleHero.h"
#include "battle/units/ClientBuffEffectData.h"
#include "battle/units/PrefabsEffect.h"
#include "engine/AnimationState.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"
#include "engine/WorldSkeleton.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/Utils.h"

namespace {

// White stands for no tint: SetHeroColor gives it a fill phase of 0, while the two colours below
// get 0.3.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kFreezeBlue{0, 0.8352941f, 1, 1};
constexpr engine::Color kPetrifyGrey{0.5f, 0.5f, 0.5f, 1};

// Works on the squared distance, so a colour a rounding error away from 1 still counts as white.
// kPetrifyGrey gives 3 * 0.25 = 0.75, far above the limit.
bool IsWhite(engine::Color c) {
    const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

bool BattleHero::IsBodyFreezeByEffect() const {
    return HoldsBodyEffect(HeroBattleEffect::EFFECT_FREEZE) ||
           HoldsBodyEffect(HeroBattleEffect::EFFECT_PETRIFY) ||
           HoldsBodyEffect(HeroBattleEffect::EFFECT_STUN);
}

// Holds the skeleton in its current pose with a time scale of 0, which is also kept in
// m_AnimationTimeScale. Without an animation state the stored scale is left as it was.
void BattleHero::StopWhenFrozen() {
    if (!IsBodyFreezeByEffect()) return;
    if (engine::AnimationState* state = SpineState()) {
        m_AnimationTimeScale = 0;
        state->SetTimeScale(0);
    }
}

// An id that was never added and one whose count has dropped to 0 both give 0.
int BattleHero::GetBuffCount(int clientEffectId) const {
    for (const auto& [id, count] : m_HtbBuffEffect) {
        if (id == clientEffectId) return count;
    }
    return 0;
}

// Takes one of two paths by id. Buff ids are counted, so three adds need three removals, and data
// is not read for them. Other ids are held once, with the objects built from data, and a single
// RemoveBodyEffect ends them. A unit without a record or with no HP left takes neither.
void BattleHero::AddBodyEffect(int bodyEffectId, const BattleEffectData& data) {
    if (!m_HeroBattleInfo || m_HeroBattleInfo->m_Hp <= 0) return;
    if (HeroBattleEffect::IsHeroBuffEffect(bodyEffectId)) {
        // HealthBar polls this flag and clears it once the icon row is redrawn.
        m_NeedUpdateBuffStatus = true;
        auto it = std::find_if(m_HtbBuffEffect.begin(), m_HtbBuffEffect.end(),
                               [bodyEffectId](const auto& e) { return e.first == bodyEffectId; });
        if (it == m_HtbBuffEffect.end()) {
            // New ids go to the back, so icons stand in the order in which their buffs first came.
            m_HtbBuffEffect.emplace_back(bodyEffectId, 1);
        } else {
            ++it->second;
        }
        return;
    }
    if (HoldsBodyEffect(bodyEffectId)) {
        engine::Debug::Log("----- Hero got body effect " + std::to_string(bodyEffectId) + " already");
        return;
    }
    std::vector<engine::Ref<engine::SceneObject>> objects;
    const GameDirection opposite = Utils::ReverseDirection(GetFacingDirection());
    KvPool* pool = m_PoolObject.get();
    if (data.m_LstEffectInfo) {
        for (const auto& entryPtr : *data.m_LstEffectInfo) {
            if (!entryPtr) continue;
            const EffectInfo& entry = *entryPtr;
            // Played before the object is asked for, so an entry that yields no object is still
            // heard.
            if (!entry.m_Sound.empty()) SoundManager::GetInstance().PlaySoundHeroBattle(entry.m_Sound);
            engine::SceneObject* go = nullptr;
            if (entry.m_PathType == PathType::PREFABS) {
                if (entry.m_PathPrefab.empty() || !pool) continue;
                go = pool->GetBodyEffectPrefab(entry);
                if (!go) continue;
                auto* group = go->Get<engine::SortingGroup>();
                if (!group) group = go->Add<engine::SortingGroup>();
                // The offset is relative to the unit: order 10 with an offset of -1 gives 9, just
                // behind it.
                group->SetSortingOrder(entry.m_OffsetLayerOrder + m_OrderInLayer);
                group->SetSortingLayer(entry.m_SortingLayer.empty() ? EFFECT_SORTING_LAYER_DEFAULT
                                                                    : entry.m_SortingLayer);
                if (auto* fx = go->Get<BattleObject>()) {
                    // The unit's scale counts only for effects without emitters. With an entry
                    // scale of 2 and a unit scale of 1.5, such an effect is scaled by 3, one with
                    // emitters by 2 at most.
                    ApplyEmitterRule(*fx, entry, opposite, entry.m_Scale * m_HeroScale, entry.m_Scale);
                    fx->SetFacingDirection(opposite);
                }
            } else {
                if (entry.m_PathSpineSkeleton.empty() || !pool) continue;
                go = pool->GetBodyEffect(entry);
                if (!go) continue;
                if (auto* fx = go->Get<SkillBodyEffect>()) {
                    fx->SetLayerOrder(m_OrderInLayer + entry.m_OffsetLayerOrder);
                    if (entry.m_AnimationNameStart.empty()) {
                        fx->PlayAnimationLoop(entry.m_AnimationName);
                    } else {
                        fx->PlayAnimationLoop(entry.m_AnimationNameStart, entry.m_AnimationName);
                    }
                    fx->SetScale(entry.m_Scale * m_HeroScale);
                    fx->SetFacingDirection(opposite);
                }
            }
            if (auto* fx = go->Get<SkillBodyEffect>()) {
                fx->SetHeroAttachedOn(this, entry.m_OffsetPosition, entry.m_OffsetLayerOrder);
            }
            objects.emplace_back(go);
        }
    }
    // Stored before the two calls below, since both decide by the effects the unit holds. The id
    // is kept even when the list is empty, so an effect without visuals can still be held and
    // removed.
    m_HtbBodyEffect[bodyEffectId] = std::move(objects);
    StopWhenFrozen();
    CheckBodyEffectToSetHeroColor();
}

// Undoes one AddBodyEffect. There is no HP check here, so a dead unit can still be rid of its
// effects.
void BattleHero::RemoveBodyEffect(int bodyEffectId) {
    if (HeroBattleEffect::IsHeroBuffEffect(bodyEffectId)) {
        m_NeedUpdateBuffStatus = true;
        auto it = std::find_if(m_HtbBuffEffect.begin(), m_HtbBuffEffect.end(),
                               [bodyEffectId](const auto& e) { return e.first == bodyEffectId; });
        if (it == m_HtbBuffEffect.end()) {
            engine::Debug::Log("--- Remove buff effect but Effect is not Add before: " +
                               std::to_string(bodyEffectId));
            return;
        }
        // A count already at 0 stays there, so a later add shows the icon again.
        if (it->second > 0) --it->second;
        return;
    }
    auto found = m_HtbBodyEffect.find(bodyEffectId);
    if (found == m_HtbBodyEffect.end()) return;
    // Taken out of the map before anything is pooled, so the freeze and tint checks below no
    // longer count this id.
    std::vector<engine::Ref<engine::SceneObject>> objects = std::move(found->second);
    m_HtbBodyEffect.erase(found);
    for (const auto& ref : objects) {
        if (engine::SceneObject* go = ref.get()) {
            if (auto* fx = go->Get<SkillBodyEffect>()) fx->PoolThis();
        }
    }
    // Another freezing effect may remain: with freeze and stun both held, removing the stun keeps
    // the unit halted, and removing the freeze as well lets it go idle.
    if (IsBodyFreezeByEffect()) {
        StopWhenFrozen();
    } else {
        PlayAniIdle();
    }
    CheckBodyEffectToSetHeroColor();
}

void BattleHero::ClearBodyEffect() {
    // The ids are copied first because RemoveBodyEffect erases from the map, which would
    // invalidate a loop running over it. Buff counts live in another container and stay.
    std::vector<int> ids;
    for (const auto& [id, objects] : m_HtbBodyEffect) ids.push_back(id);
    for (int id : ids) RemoveBodyEffect(id);
}

// Picks one tint by precedence: damage over time, then petrify, then freeze. Petrify with freeze
// gives grey, and a burn on top turns the unit white. A stun has no tint of its own.
void BattleHero::CheckBodyEffectToSetHeroColor() {
    engine::Color color = kWhite;
    if (HoldsBodyEffect(HeroBattleEffect::EFFECT_DOT_BLEED) ||
        HoldsBodyEffect(HeroBattleEffect::EFFECT_DOT_BURN) ||
        HoldsBodyEffect(HeroBattleEffect::EFFECT_DOT_POISON)) {
        color = kWhite;
    } else if (HoldsBodyEffect(HeroBattleEffect::EFFECT_PETRIFY)) {
        color = kPetrifyGrey;
    } else if (HoldsBodyEffect(HeroBattleEffect::EFFECT_FREEZE)) {
        color = kFreezeBlue;
    }
    SetHeroColor(color, 0);
}

void BattleHero::SetHeroColor(engine::Color color, int) {
    // Without a record the tint still goes ahead; a record with a non-spine animation type stops
    // it.
    if (m_HeroBattleInfo && m_HeroBattleInfo->m_AnimationType != HeroAnimationType::SPINE &&
        m_HeroBattleInfo->m_AnimationType != HeroAnimationType::SPINE_MIX_GEN) {
        return;
    }
    engine::WorldSkeleton* renderer = m_SkeletonAnimation.get();
    if (!renderer) return;
    renderer->SetFloat("_FillPhase", IsWhite(color) ? 0.0f : 0.3f);
    renderer->SetColor("_FillColor", color);
}

// The tint of a single id, without the precedence that CheckBodyEffectToSetHeroColor applies to
// effects held together.
engine::Color BattleHero::GetEffectBodyColor(int effectId) {
    if (effectId == HeroBattleEffect::EFFECT_FREEZE) return kFreezeBlue;
    if (effectId == HeroBattleEffect::EFFECT_PETRIFY) return kPetrifyGrey;
    return kWhite;
}

std::vector<ClientBuffEffectData> BattleHero::GetListBuffEffectIdForHealthBar() const {
    std::vector<ClientBuffEffectData> list;
    for (const auto& [id, count] : m_HtbBuffEffect) {
        // Counts of 0 stay in m_HtbBuffEffect and are passed over here, so they get no icon.
        if (count >= 1) list.emplace_back(id, count);
    }
    return list;
}

void BattleHero::QueueIntanceEffect(std::shared_ptr<BattleEffectData> data) {
    m_QueueInstaceBattleEffect.push_back(std::move(data));
}
