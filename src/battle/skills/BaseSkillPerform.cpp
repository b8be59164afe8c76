// BaseSkill's cast side and the application of a chain of effect lists: HP, rage and revive HP come
// from the record as they are; nothing is computed here.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "battle/record/BattleEffectData.h"
#include "battle/record/BattleEvent.h"
#include "battle/record/HeroBattleEffect.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/replay/BattleArena.h"
#include "battle/screens/KvPool.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/DamageSplitInfo.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/FollowingCameraInfo.h"
#include "battle/skills/PlayVideo.h"
#include "battle/skills/ShakeCameraInfo.h"
#include "battle/skills/SkillSpineEffect.h"
#include "battle/texts/CanvasBattle.h"
#include "battle/texts/HeroTextUnit.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "battle/units/PrefabsEffect.h"
#include "battle/video/CanvasVideo.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "frame/base/BaseScene.h"
#include "frame/sound/SoundManager.h"
#include "state/context/GameContext.h"

namespace {

// A side's units stand on slots 0 to 5; an effect addressed to slot 6 is meant for the team's pet
// and is never looked up among the units.
constexpr int PET_SLOT = 6;

GameDirection Opposite(GameDirection d) {
    return d == GameDirection::RIGHT ? GameDirection::LEFT : GameDirection::RIGHT;
}

// Returns a reference, so the default name lives in a static string; a temporary would be gone
// before the caller could use it. The other branch refers into info, which must outlive the use.
const std::string& SortingLayerOf(const EffectInfo& info) {
    static const std::string kDefault = BaseSkill::EFFECT_SORTING_LAYER_DEFAULT;
    return info.m_SortingLayer.empty() ? kDefault : info.m_SortingLayer;
}

void PlayBattleSound(const EffectInfo& info) {
    if (!info.m_Sound.empty()) SoundManager::GetInstance().PlaySoundHeroBattle(info.m_Sound);
}

// Turns raw pointers into refs that can be tested again after a wait. Live is the way back: it
// keeps the entries that still hold a unit, in their old order.
std::vector<engine::Ref<BattleHero>> Refs(const BaseSkill::HeroList& heroes) {
    std::vector<engine::Ref<BattleHero>> out;
    out.reserve(heroes.size());
    for (BattleHero* hero : heroes) out.emplace_back(hero);
    return out;
}

BaseSkill::HeroList Live(const std::vector<engine::Ref<BattleHero>>& heroes) {
    BaseSkill::HeroList out;
    for (const auto& hero : heroes) {
        if (hero) out.push_back(hero.get());
    }
    return out;
}

std::shared_ptr<FloatingTextUnit> TextUnit(BattleHero& hero) { return HeroTextUnit::Of(&hero); }

}  // namespace

// The callers in this file ignore the result, so without a scene a cast simply loses its delayed
// effects, videos and chain, with one warning for each routine.
bool BaseSkill::StartOnCurrentScene(engine::Routine routine) {
    BaseScene* scene = GameContext::GetIntance().m_CurrentScene.get();
    if (!scene) {
        engine::Debug::LogWarning("---- No current scene to run a skill routine on");
        return false;
    }
    scene->StartCoroutine(std::move(routine));
    return true;
}

// A pet skill of a kind without its own pet hit still applies what the record says happened.
void BaseSkill::PerformPetSkill(BattlePet*, const HeroList&, const HeroList& listAllHeroes,
                                const BattleChainListEffect& chainListEffect, float delayBattleEffect) {
    StartBattleEffect(delayBattleEffect, listAllHeroes, chainListEffect);
}

// ---- Cast side

void BaseSkill::PerformPlaySkillVideo() {
    for (const auto& video : m_ListPlaySkillVideo) {
        if (!video) continue;
        // The lambda captures nothing and takes the record by value, because the routine outlives
        // both the lambda object and this loop pass. Its parameters are kept in the coroutine
        // itself, so the video can still be queued if the skill is gone.
        auto play = [](PlayVideo record, float delay) -> engine::Routine {
            co_await engine::WaitForSeconds{delay};
            // Tested after the wait, since the arena or the video layer may have gone away in the
            // meantime.
            if (BattleArena::m_Instance && CanvasVideo::m_CanvasVideo)
                CanvasVideo::m_CanvasVideo->AddPlayVideo(record);
        };
        StartOnCurrentScene(play(*video, video->m_TimeDelay));
    }
}

void BaseSkill::PerformCameraShaking() {
    if (BattleArena::m_Instance) BattleArena::m_Instance->DoCameraShaking(m_LstShakeCamInfo);
}

void BaseSkill::PerformCameraFollowing(engine::SceneObject* attacker, engine::SceneObject* target) {
    if (BattleArena::m_Instance)
        BattleArena::m_Instance->DoCameraFollowing(attacker, target, m_lstFollowingCamInfo);
}

void BaseSkill::PerformCastEffect(BattleHero& caster) {
    StartCastEffects(caster.GetFacingDirection(), caster.GetLayerOrder(), caster.GetPosition());
}

// A pet has no base order here, so 0 stands in for the unit's layer order and the entry's offset
// alone decides the depth.
void BaseSkill::PerformPetCastEffect(BattlePet& pet) {
    StartCastEffects(pet.GetFacingDirection(), 0, pet.GetPosition());
}

void BaseSkill::StartCastEffects(GameDirection facing, int baseOrder, engine::Vec2 position) {
    for (const auto& info : m_LstCastEffectInfo) {
        if (!info) continue;
        engine::Vec2 origin =
            info->m_OriginPosType == OriginPositionType::ORIGIN_COORDINATE ? engine::Vec2{0, 0} : position;
        // The offset is added here and again when the effect is shown: a caster at order 10 with
        // an offset of 3 gets its effect at 16. Cast effects play at time scale 1, impact effects
        // at 0.6.
        StartSkillEffect(info->m_TimeDelay, facing, baseOrder + info->m_OffsetLayerOrder, origin, info, 1);
    }
}

// Other effect ids addressed to a pet are dropped without a log line.
void BaseSkill::ProcessInstanceEffectOnPet(BattlePet& pet, const BattleEffectData& data) {
    if (data.m_EffectId == HeroBattleEffect::EFFECT_ALTER_RAGE)
        pet.SetRage(static_cast<float>(data.m_PointRageNew));
}

void BaseSkill::StartSkillEffect(float delay, GameDirection direction, int orderLayer, engine::Vec2 origin,
                                 const std::shared_ptr<EffectInfo>& info, float aniTimeScale) {
    StartOnCurrentScene(DelayGenSkillEffect(delay, direction, orderLayer, origin, info, aniTimeScale));
}

void BaseSkill::StartBattleEffect(float delayTime, const HeroList& listAllHeroes,
                                  const BattleChainListEffect& chain) {
    // The lists of one chain are applied 0.2 seconds apart.
    StartOnCurrentScene(DelayGenBattleEffect(delayTime, 0.2f, listAllHeroes, chain));
}

// Runs in three steps: wait, play the sound, then take a pooled visual and set it up. The sound
// comes before the path and pool tests, so an entry with just a sound still plays it. The origin
// was worked out before the wait, so the effect appears where the unit stood when the cast began,
// even if it has moved since.
engine::Routine BaseSkill::DelayGenSkillEffect(float delay, GameDirection direction, int orderLayer,
                                               engine::Vec2 origin, std::shared_ptr<EffectInfo> info,
                                               float aniTimeScale) {
    auto keep = weak_from_this().lock();  // the description may drop the skill before the wait ends
    co_await engine::WaitForSeconds{delay};
    if (!info) co_return;
    PlayBattleSound(*info);
    KvPool* pool = m_PoolBattleObject.get();
    BattleObject* effect = nullptr;
    if (info->m_PathType == PathType::SPINE) {
        // A skeleton entry needs a skeleton path and a template entry a template path; one path
        // does not stand in for the other here. ShowVisualsOnHero differs: it goes by which path
        // is filled.
        if (info->m_PathSpineSkeleton.empty() || !pool) co_return;
        engine::SceneObject* go = pool->GetSkillEffect(*info);
        auto* spine = go ? go->Get<SkillSpineEffect>() : nullptr;
        if (!spine) co_return;
        spine->SetLayerOrder(orderLayer + info->m_OffsetLayerOrder);
        spine->SetSortingLayer(SortingLayerOf(*info));
        spine->SetFacingDirection(direction);
        spine->SetScale(info->m_Scale);
        spine->SetAnimationTimeScale(aniTimeScale);
        spine->PlayAnimationOne(info->m_AnimationName);
        effect = spine;
    } else {
        if (info->m_PathPrefab.empty() || !pool) co_return;
        engine::SceneObject* go = pool->GetSkillEffectPrefabPool(*info);
        auto* prefab = go ? go->Get<PrefabsEffect>() : nullptr;
        if (!prefab) co_return;
        prefab->SetLayerOrder(orderLayer + info->m_OffsetLayerOrder);
        prefab->SetSortingLayer(SortingLayerOf(*info));
        ApplyEmitterRule(*prefab, *info, direction, info->m_Scale, info->m_Scale);
        effect = prefab;
    }
    // The x offset is mirrored with the facing. With an origin at x 100 and an offset of 30, the
    // effect lands at 130 when facing LEFT and at 70 when facing RIGHT; y is never mirrored.
    float dx = direction == GameDirection::LEFT ? info->m_OffsetPosition.x : -info->m_OffsetPosition.x;
    effect->SetPosition({origin.x + dx, origin.y + info->m_OffsetPosition.y});
}

// ---- Direct hit of the area, vertical, horizontal and melee kinds

void BaseSkill::PerformDirectHit(GameDirection direction, const HeroList& listHeroBeImpacted,
                                 bool playAniHurt) {
    for (BattleHero* target : listHeroBeImpacted) {
        if (!target) continue;
        if (playAniHurt) target->PlayAniHurt();
        // Starts one above the target and climbs by one for each non-null entry. For a target at
        // order 20 two effects pass 21 and 22, and each then gains its own offset when it is
        // shown.
        int layer = target->GetLayerOrder() + 1;
        for (const auto& info : m_LstImpactEffectInfo) {
            if (!info) continue;
            engine::Vec2 origin = info->m_OriginPosType == OriginPositionType::ORIGIN_COORDINATE
                                      ? engine::Vec2{0, 0}
                                      : target->GetPointGotHit(info->m_ImpactPosition);
            StartSkillEffect(info->m_TimeDelay, direction, layer, origin, info, ANI_TIME_SCALE_EFFECT_IMPACT);
            ++layer;
        }
    }
}

void BaseSkill::PerformDirectHitAndChain(BattleHero* heroAction, const HeroList& listHeroBeImpacted,
                                         const HeroList& listAllHeroes,
                                         const BattleChainListEffect& chainListEffect,
                                         float delayBattleEffect) {
    // Without a caster the effects are shown as if it faced RIGHT. The hurt animation is left out
    // here because the chain plays it when the HP loss is applied.
    PerformDirectHit(heroAction ? heroAction->GetFacingDirection() : GameDirection::RIGHT, listHeroBeImpacted,
                     false);
    // A separate routine with its own delay: the chain does not wait for the impact effects to
    // appear.
    StartBattleEffect(delayBattleEffect, listAllHeroes, chainListEffect);
}

// ---- The chain

engine::Routine BaseSkill::DelayGenBattleEffect(float delayTime, float delayPerChain, HeroList listAllHeroes,
                                                BattleChainListEffect chainListEffect) {
    auto keep = weak_from_this().lock();
    // Units are looked up again after each wait: one may be gone by then.
    std::vector<engine::Ref<BattleHero>> heroes = Refs(listAllHeroes);
    // Each list waits for its own time from the start, so the frames' overshoot does not add up
    // over a long chain: list k lands delayTime + k x delayPerChain after the start.
    const float start = engine::Time::time();
    co_await engine::WaitForSeconds{delayTime};
    // A single split record would leave the damage in one piece, so splitting starts at two.
    bool split = m_lstDmgSplitInfo.size() >= 2;
    // Lives as long as the whole chain and not just one list, so a unit's damage is split at most
    // once per cast.
    std::vector<std::string> splitKeys;
    float due = delayTime;
    for (const auto& list : chainListEffect.m_ListOfListEffect) {
        HeroList live = Live(heroes);
        for (const HeroBattleEffect& effect : list) ApplyBattleEffect(live, effect, split, splitKeys);
        due += delayPerChain;
        // Waits for what is left until the next due time. With a delay of 0.5, lists are due 0.5,
        // 0.7 and 0.9 after the start; if the first ran at 0.53, the wait is 0.17 and not 0.2.
        co_await engine::WaitForSeconds{start + due - engine::Time::time()};
    }
}

// Sends one effect down exactly one path, and the order of the tests matters: unknown ids are
// logged and dropped, then pets are handled, then body effects, then the first split loss, and the
// rest is instant. A failed lookup drops that effect alone; the chain goes on.
void BaseSkill::ApplyBattleEffect(const HeroList& listAllHeroes, const HeroBattleEffect& effect, bool split,
                                  std::vector<std::string>& splitKeys) {
    std::optional<BattleEffectData> data = HeroBattleEffect::GenBattleEffectData(effect, false);
    if (!data) {
        engine::Debug::LogError("------ Unknow battle effect : " + std::to_string(effect.m_EffectId));
        return;
    }
    const std::string where = std::to_string(effect.m_TeamId) + "/" + std::to_string(effect.m_SlotIndex);
    if (effect.m_SlotIndex == PET_SLOT) {
        BattlePet* pet =
            BattleArena::m_Instance ? BattleArena::m_Instance->GetPetScript(effect.m_TeamId) : nullptr;
        if (!pet) {
            engine::Debug::LogError("------ Invalid pet got effect team/slot: " + where);
            return;
        }
        ProcessInstanceEffectOnPet(*pet, *data);
        return;
    }
    BattleHero* hero = FindHeroInList(listAllHeroes, effect.m_TeamId, effect.m_SlotIndex);
    if (!hero) {
        engine::Debug::LogError("------ Invalid hero got effect team/slot: " + where);
        return;
    }
    if (data->m_IsBodyEffect) {
        ProcessBodyEffectOnHero(*hero, *data);
        return;
    }
    // Team and slot together name the unit, as both teams use the same slot numbers.
    const std::string key = std::to_string(effect.m_TeamId) + "_" + std::to_string(effect.m_SlotIndex);
    // Suppose a unit on team 1, slot 2 loses 300 and later 200 in the same cast. The first loss
    // finds no key, stores "1_2" and is split; the second finds the key and goes the instant way
    // as one number.
    if (data->m_EffectId == HeroBattleEffect::EFFECT_ALTER_HP && data->m_PointHpChanged < 0 && split &&
        std::find(splitKeys.begin(), splitKeys.end(), key) == splitKeys.end()) {
        splitKeys.push_back(key);
        ProcessInstantEffectLostHp(*hero, *data, m_lstDmgSplitInfo);
        return;
    }
    ProcessInstantEffectOnHero(*hero, *data);
}

// Sets the full new HP at once; just the floating text is cut into pieces, so the bar does not
// follow the split.
void BaseSkill::ProcessInstantEffectLostHp(BattleHero& hero, const BattleEffectData& data,
                                           const std::vector<std::shared_ptr<DamageSplitInfo>>& splits) {
    hero.SetHp(static_cast<float>(data.m_PointHpNew));
    if (data.m_PointHpChanged >= 0) return;
    const std::string who =
        std::to_string(hero.m_HeroBattleInfo ? hero.m_HeroBattleInfo->m_TeamId : 0) + "_" +
        std::to_string(hero.m_HeroBattleInfo ? hero.m_HeroBattleInfo->m_BattleSlotIndex : 0);
    engine::Debug::Log("-------- Hero " + who + " lost hp with new hp: " + std::to_string(data.m_PointHpNew));
    // Asked after SetHp, so that the choice between the death and hurt animations rests on the new
    // HP.
    if (hero.IsDeath()) {
        engine::Debug::Log("--------- Play ani dead on hero " + who);
        hero.PlayAniDie();
    } else {
        hero.PlayAniHurt();
    }
    // The texts are optional: HP and animation are already done when there is no text layer.
    if (!CanvasBattle::m_CanvasBattle) return;
    std::vector<DamageSplitInfo> pieces;
    for (const auto& split : splits) {
        if (split) pieces.push_back(*split);
    }
    CanvasBattle::m_CanvasBattle->AddLostHpTextAndSplit(TextUnit(hero), data.m_PointHpChanged, pieces,
                                                        data.m_HpLostType);
}

// Applies the recorded values first, then animation, texts and visuals. The branches are not
// exclusive: the sign of the HP change picks the loss or gain text, while the effect id picks what
// is set on the unit, so one effect can pass through several of them.
void BaseSkill::ProcessInstantEffectOnHero(BattleHero& hero, const BattleEffectData& data) {
    if (hero.m_BattleStandingStatus == BattleHero::BATTLE_ON_BACKDOWN) {
        engine::Debug::Log("--- Queue instance effect since hero on backdown");
        // Puts off the whole effect, HP and rage included. A copy is queued because the caller's
        // data ends with the call that is handling it.
        hero.QueueIntanceEffect(std::make_shared<BattleEffectData>(data));
        return;
    }
    if (data.m_EffectId == HeroBattleEffect::EFFECT_ALTER_RAGE)
        hero.SetRage(static_cast<float>(data.m_PointRageNew));
    if (data.m_EffectId == HeroBattleEffect::EFFECT_ALTER_HP)
        hero.SetHp(static_cast<float>(data.m_PointHpNew));
    CanvasBattle* texts = CanvasBattle::m_CanvasBattle;
    if (data.m_PointHpChanged < 0) {
        if (hero.IsDeath()) {
            hero.PlayAniDie();
        } else {
            hero.PlayAniHurt();
        }
        if (texts) texts->AddLostHpText(TextUnit(hero), data.m_PointHpChanged, data.m_HpLostType);
    }
    if (data.m_PointHpChanged > 0 && texts) texts->AddBuffHpText(TextUnit(hero), data.m_PointHpChanged);
    if (data.m_EffectId == HeroBattleEffect::EFFECT_BLOCK_ATTACK && texts)
        texts->AddBlockAttackText(TextUnit(hero));
    if (data.m_EffectId == HeroBattleEffect::EFFECT_REVINE) {
        // Revine comes before SetHp so that the recorded HP is the last value written.
        hero.Revine();
        hero.SetHp(static_cast<float>(data.m_PointHpNew));
        if (texts) texts->AddRevineText(TextUnit(hero));
    }
    ShowVisualsOnHero(hero, data);
}

void BaseSkill::ShowVisualsOnHero(BattleHero& hero, const BattleEffectData& data) {
    if (!data.m_LstEffectInfo) return;
    // Visuals on a unit face against it, as if they came from the side it is looking at.
    const GameDirection direction = Opposite(hero.GetFacingDirection());
    for (const auto& info : *data.m_LstEffectInfo) {
        if (!info) continue;
        PlayBattleSound(*info);
        // Follows the sound, so an entry with no paths is heard but shows nothing.
        if (info->m_PathSpineSkeleton.empty() && info->m_PathPrefab.empty()) continue;
        KvPool* pool = m_PoolBattleObject.get();
        if (!pool) {
            engine::Debug::LogError("---- ERROR: NULL POOL BATTLE OBJECT (" + m_SkillBattleDebugInfo + ")");
            continue;
        }
        BattleObject* effect = nullptr;
        const int order = hero.GetLayerOrder() + info->m_OffsetLayerOrder;
        // The effect grows with the unit: an entry scale of 1.5 on a unit scaled 0.8 gives 1.2.
        const float scale = info->m_Scale * hero.m_HeroScale;
        // The skeleton wins when both paths are filled; the template is used only without one.
        if (!info->m_PathSpineSkeleton.empty()) {
            engine::SceneObject* go = pool->GetSkillEffect(*info);
            auto* spine = go ? go->Get<SkillSpineEffect>() : nullptr;
            if (!spine) continue;
            spine->SetLayerOrder(order);
            spine->PlayAnimationOne(info->m_AnimationName);
            spine->SetScale(scale);
            spine->SetFacingDirection(direction);
            effect = spine;
        } else {
            engine::SceneObject* go = pool->GetSkillEffectPrefabPool(*info);
            auto* prefab = go ? go->Get<PrefabsEffect>() : nullptr;
            if (!prefab) continue;
            prefab->SetLayerOrder(order);
            prefab->SetSortingLayer(SortingLayerOf(*info));
            ApplyEmitterRule(*prefab, *info, direction, scale, scale);
            effect = prefab;
        }
        effect->SetPosition(data.m_EffectPosType == EffectPositionType::HIT_POINT
                                ? hero.GetPointGotHit(EffectImpactPosition::BODY)
                                : hero.GetPosition());
    }
}

void BaseSkill::ProcessBodyEffectOnHero(BattleHero& hero, const BattleEffectData& data) {
    if (hero.IsDeath()) {
        engine::Debug::Log("----- Hero DEATH: Cannot add battle effect");
        return;
    }
    // The sign carries the action: 7 adds body effect 7 and -7 removes it. Zero also falls on the
    // removing side.
    if (data.m_EffectId < 1) {
        hero.RemoveBodyEffect(-data.m_EffectId);
    } else {
        hero.AddBodyEffect(data.m_EffectId, data);
    }
}

BattleHero* BaseSkill::FindHeroInList(const HeroList& heroes, int teamId, int slotIndex) {
    for (BattleHero* hero : heroes) {
        if (hero && hero->CheckIsOnSlotBattleField(teamId, slotIndex)) return hero;
    }
    return nullptr;
}

// Sorts from the highest y down and lets each unit above y overwrite the result, so the lowest of
// them decides. With units at y 300, 200 and 100 on orders 10, 20 and 30, a y of 150 gives 11,
// then 21, and the last is passed over: the answer is 21. A unit exactly at y does not count.
int BaseSkill::GetOrderLayerByListHero(const HeroList& heroes, float y) {
    HeroList sorted;
    for (BattleHero* hero : heroes) {
        if (hero) sorted.push_back(hero);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](BattleHero* a, BattleHero* b) { return a->GetPosition().y > b->GetPosition().y; });
    int order = 0;
    for (BattleHero* hero : sorted) {
        if (hero->GetPosition().y > y) order = hero->GetLayerOrder() + 1;
    }
    return order;
}
