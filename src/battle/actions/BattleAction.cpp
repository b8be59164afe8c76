/*
 * Performs the timed actions of an attack: PlayActions starts each one and waits out its duration.
 * Units are held through engine::Ref and checked again when used, because they may be gone by the
 * time an action or a delayed hit runs. A cast starts its hit as a separate routine, so the hit
 * runs beside the list and its delay is not part of the list's timing. The team actions change
 * each hero's standing status, and the return to the front line also releases the effects queued
 * on that hero.
 */
#include "battle/actions/BattleAction.h"

#include "battle/record/BattleEffectData.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/PetBattleInfo.h"
#include "battle/replay/BattleArena.h"
#include "battle/skills/BaseSkill.h"
#include "battle/texts/HeroTextUnit.h"
#include "battle/texts/KillStreakEffect.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/utils/Utils.h"

namespace {

// Keeps the size and order of the input, null entries included; LiveUnits filters them out later.
BattleAction::Units RefsOf(const std::vector<BattleHero*>& heroes) {
    BattleAction::Units out;
    out.reserve(heroes.size());
    for (BattleHero* hero : heroes) out.emplace_back(hero);
    return out;
}

// The hit of a cast once its cast delay has passed; the skill is kept alive by the routine.
engine::Routine DelayPerformSkill(std::shared_ptr<BaseSkill> skill, engine::Ref<BattleHero> hero,
                                  BattleAction::Units targets, BattleAction::Units all,
                                  BattleChainListEffect chain) {
    // The parameters are taken by value because the routine outlives the call that started it. The
    // refs become pointers only after the wait, so units lost during the delay are left out. The
    // hero may be null here, as in a cast without an attacker.
    co_await engine::WaitForSeconds{skill->m_DelayCastEffect};
    skill->PerformSkill(hero.get(), LiveUnits(targets), LiveUnits(all), chain, skill->m_DelayBattleEffect);
}

engine::Routine DelayPerformPetSkill(std::shared_ptr<BaseSkill> skill, engine::Ref<BattlePet> pet,
                                     BattleAction::Units targets, BattleAction::Units all,
                                     BattleChainListEffect chain) {
    // Same order as for a hero: wait first, then resolve the pet and units, which may have gone in
    // the meantime.
    co_await engine::WaitForSeconds{skill->m_DelayCastEffect};
    skill->PerformPetSkill(pet.get(), LiveUnits(targets), LiveUnits(all), chain, skill->m_DelayBattleEffect);
}

engine::Routine SetStandingStatusAfter(engine::Ref<BattleHero> hero, int status, float delay) {
    co_await engine::WaitForSeconds{delay};
    // The hero may have been destroyed during the wait.
    if (!hero) co_return;
    hero->m_BattleStandingStatus = status;
    // Only the return to the front line releases the queue; any other status leaves the queued
    // effects where they are.
    if (status != BattleHero::BATTLE_IN_FRONT_LINE) co_return;
    // The queue is taken out of the hero before anything is processed, so an effect that adds to
    // it cannot disturb the loop. The clear() is needed because a moved-from container is not
    // guaranteed to be empty.
    auto queued = std::move(hero->m_QueueInstaceBattleEffect);
    hero->m_QueueInstaceBattleEffect.clear();
    std::shared_ptr<BaseSkill> skill = hero->GetFirstSkill();
    for (const auto& data : queued) {
        engine::Debug::Log("------- Perform queue effect when backdown");
        // The hero's own first skill applies the queued effects, whichever skill they came from.
        if (skill && data) skill->ProcessInstantEffectOnHero(*hero, *data);
    }
}

// The units of the pet's team, in list order.
std::vector<BattleHero*> TeamOf(const engine::Ref<BattlePet>& pet, const BattleAction::Units& units) {
    std::vector<BattleHero*> out;
    // Without a pet or its battle info no team is known, so the result is empty and the team
    // actions move nobody.
    if (!pet || !pet->m_PetBattleInfo) return out;
    for (BattleHero* hero : LiveUnits(units)) {
        if (hero->m_HeroBattleInfo && hero->m_HeroBattleInfo->m_TeamId == pet->m_PetBattleInfo->m_TeamId) {
            out.push_back(hero);
        }
    }
    return out;
}

engine::Routine DelayPerformSkillWithOutBattleEffect(std::shared_ptr<BaseSkill> skill,
                                                     engine::Ref<BattleHero> hero,
                                                     BattleAction::Units targets) {
    // The campaign's version of the delayed hit: it carries no effect chain and no list of all
    // units.
    co_await engine::WaitForSeconds{skill->m_DelayCastEffect};
    skill->PerformSkillWithOutBattleEffect(hero.get(), LiveUnits(targets));
}

}  // namespace

// Keeps the list order and drops units that are gone. The result holds plain pointers, so use it
// at once and call this again after every co_await instead of keeping it across one.
std::vector<BattleHero*> LiveUnits(const BattleAction::Units& units) {
    std::vector<BattleHero*> out;
    for (const auto& unit : units) {
        if (unit) out.push_back(unit.get());
    }
    return out;
}

BattleAction::BattleAction(BattleHero* hero, float duration) : m_Duration(duration), m_HeroAction(hero) {}

// Takes the list by value so that the routine's frame keeps the actions alive until the last wait
// ends. Null entries are skipped without a wait. With durations 0.2, 0.02 and 0.5, the third
// action starts about 0.22 s in and the routine ends near 0.72 s.
engine::Routine BattleAction::PlayActions(ActionList actions) {
    for (const auto& action : actions) {
        if (!action) continue;
        action->PerformAction();
        // The duration is read after PerformAction, so a change made by the action itself would
        // count. A unit that is gone does not shorten the wait.
        co_await engine::WaitForSeconds{action->m_Duration};
    }
}

// Adds up the same waits PlayActions makes, skipping null entries as it does. Work that runs
// beside the list, such as a delayed hit, is not included.
float BattleAction::TotalDuration(const ActionList& actions) {
    float total = 0;
    for (const auto& action : actions) {
        if (action) total += action->m_Duration;
    }
    return total;
}

BaMove::BaMove(BattleHero* heroScript, float duration, engine::Vec2 pointDest)
    : BattleAction(heroScript, duration), m_PointMoveTo(pointDest) {}

void BaMove::PerformAction() {
    BattleHero* hero = m_HeroAction.get();
    if (!hero) return;
    // The run animation is asked for before the checks below; a hero without battle info or with
    // no Hp left is not moved by the tween.
    hero->PlayAniRun(m_PointMoveTo, m_Duration);
    if (!hero->m_HeroBattleInfo || hero->m_HeroBattleInfo->m_Hp <= 0) return;
    // Moves m_GoHero when the hero has one, otherwise the hero's own scene object.
    engine::SceneObject* go = hero->m_GoHero ? hero->m_GoHero.get() : hero->sceneObject();
    // The target is in the parent's space and z ends at 0. The tween lasts as long as the list
    // waits, so the hero arrives about when the next action starts.
    engine::tween::LocalMove(go->transform(), {m_PointMoveTo.x, m_PointMoveTo.y, 0}, m_Duration)
        .SetEase(engine::Ease::Linear);
}

BaIdle::BaIdle(BattleHero* heroScript, float duration) : BattleAction(heroScript, duration) {}

void BaIdle::PerformAction() {
    // A hero that is gone turns this into a plain wait.
    if (m_HeroAction) m_HeroAction->PlayAniIdle();
}

BaWait::BaWait(float duration) : BattleAction(nullptr, duration) {}

BaDie::BaDie(BattleHero* heroScript, float duration) : BattleAction(heroScript, duration) {}

void BaDie::PerformAction() {
    if (m_HeroAction) m_HeroAction->PlayAniDie();
}

// The base class is initialised before the members, so skillData can be read for the duration
// before it is moved into m_SkillData. Without a skill the duration is 1 s. A caller may overwrite
// m_Duration afterwards, as BaGenerator does with the cast time.
BaCast::BaCast(BattleHero* heroAction, int skillIndex, std::shared_ptr<BaseSkill> skillData,
               const std::vector<BattleHero*>& lstHeroBeImpact, const std::vector<BattleHero*>& lstAllHeroes,
               BattleChainListEffect chainListBattleEff)
    : BattleAction(heroAction, skillData ? skillData->m_DurationSkill : 1),
      m_SkillData(std::move(skillData)),
      m_LstHeroBeImpact(RefsOf(lstHeroBeImpact)),
      m_LstAllHero(RefsOf(lstAllHeroes)),
      m_ChainListEffect(std::move(chainListBattleEff)),
      m_SkillIndex(skillIndex) {}

void BaCast::PerformAction() {
    engine::Debug::Log("------- Perform cast action");
    BattleHero* hero = m_HeroAction.get();
    // Missing data skips only the animation here; the steps below make their own checks.
    if (!hero || !m_SkillData || Utils::IsStringEmpty(m_SkillData->m_AnimationName)) {
        engine::Debug::Log("------- Has no hero action or skill data empty");
    } else {
        engine::Debug::Log("------ Play animation attack: " + m_SkillData->m_AnimationName);
        hero->PlayAnimationOnce(m_SkillData->m_AnimationName);
    }
    if (BattleArena::m_Instance) BattleArena::m_Instance->SortOrderAllHeroes();
    if (!m_SkillData) return;
    // The video and cast effect need a caster. The camera steps and the hit do not, which is what
    // lets a cast with a null hero still deliver its effects.
    if (hero) {
        m_SkillData->PerformPlaySkillVideo();
        m_SkillData->PerformCastEffect(*hero);
    }
    m_SkillData->PerformCameraShaking();
    // Null both when the list is empty and when the first target is gone.
    BattleHero* firstTarget = m_LstHeroBeImpact.empty() ? nullptr : m_LstHeroBeImpact.front().get();
    m_SkillData->PerformCameraFollowing(hero ? hero->sceneObject() : nullptr,
                                        firstTarget ? firstTarget->sceneObject() : nullptr);
    // Only starts the hit, which lands m_DelayCastEffect later while the list goes on. With a
    // delay of 0.3 and a duration of 0.5, it lands 0.2 s before the next action; a delay longer
    // than the duration makes it land during a later one.
    BaseSkill::StartOnCurrentScene(
        DelayPerformSkill(m_SkillData, m_HeroAction, m_LstHeroBeImpact, m_LstAllHero, m_ChainListEffect));
}

BaCampaignCast::BaCampaignCast(BattleHero* heroAction, std::shared_ptr<BaseSkill> skillData,
                               const std::vector<BattleHero*>& lstHeroBeImpact)
    : BattleAction(heroAction, skillData ? skillData->m_DurationSkill : 1),
      m_SkillData(std::move(skillData)),
      m_LstHeroBeImpact(RefsOf(lstHeroBeImpact)) {}

// Lighter than BaCast: no video, no camera steps and no effect chain. The hit is still started
// after the cast effect and delayed by the skill's own time.
void BaCampaignCast::PerformAction() {
    BattleHero* hero = m_HeroAction.get();
    if (!m_SkillData) return;
    if (hero && !Utils::IsStringEmpty(m_SkillData->m_AnimationName))
        hero->PlayAnimationOnce(m_SkillData->m_AnimationName);
    if (BattleArena::m_Instance) BattleArena::m_Instance->SortOrderAllHeroes();
    if (hero) m_SkillData->PerformCastEffect(*hero);
    BaseSkill::StartOnCurrentScene(
        DelayPerformSkillWithOutBattleEffect(m_SkillData, m_HeroAction, m_LstHeroBeImpact));
}

BaKillStreak::BaKillStreak(BattleHero* heroScript, int streakValue, float duration)
    : BattleAction(heroScript, duration), m_StreakValue(streakValue) {}

void BaKillStreak::PerformAction() {
    BattleHero* hero = m_HeroAction.get();
    if (!hero) {
        engine::Debug::LogError("--- NULL HERO KILL STREAK");
        return;
    }
    KillStreakEffect* banner = KillStreakEffect::ShowUp(HeroTextUnit::Of(hero));
    if (!banner) return;
    // The key stays 0 for a hero without battle info. Otherwise it depends on the animation type:
    // a SPINE_MIX_GEN hero with genWeapon 7 and m_HeroKey 12 gives 7, and any other type gives 12.
    int key = 0;
    if (const auto& info = hero->m_HeroBattleInfo) {
        key = info->m_AnimationType == HeroAnimationType::SPINE_MIX_GEN ? info->genWeapon : info->m_HeroKey;
    }
    banner->PlayStreak(key, m_StreakValue);
}

// The base class gets a null hero because the caster is a pet, kept in its own ref. The duration
// follows the same rule as in BaCast.
BaPetCast::BaPetCast(BattlePet* petAction, std::shared_ptr<BaseSkill> skillData,
                     const std::vector<BattleHero*>& lstHeroBeImpact,
                     const std::vector<BattleHero*>& lstAllHeroes, BattleChainListEffect chainListBattleEff)
    : BattleAction(nullptr, skillData ? skillData->m_DurationSkill : 1),
      m_PetAction(petAction),
      m_SkillData(std::move(skillData)),
      m_LstHeroBeImpact(RefsOf(lstHeroBeImpact)),
      m_LstAllHero(RefsOf(lstAllHeroes)),
      m_ChainListEffect(std::move(chainListBattleEff)) {}

void BaPetCast::PerformAction() {
    BattlePet* pet = m_PetAction.get();
    // The pet is shown before its attack animation starts. This happens even without skill data,
    // which ends the action just below.
    if (pet) {
        pet->ShowPet();
        pet->PlayAniAttack();
    }
    if (!m_SkillData) return;
    if (pet) m_SkillData->PerformPetCastEffect(*pet);
    m_SkillData->PerformCameraShaking();
    if (pet) m_SkillData->PerformPlaySkillVideo();
    // With no chain effects there is no hit to deliver, so the action ends after the visuals.
    // BaCast has no such check and starts its routine even for an empty chain.
    if (m_ChainListEffect.GetNumChainEffect() == 0) return;
    BaseSkill::StartOnCurrentScene(
        DelayPerformPetSkill(m_SkillData, m_PetAction, m_LstHeroBeImpact, m_LstAllHero, m_ChainListEffect));
}

BaPetIdle::BaPetIdle(BattlePet* petScript, float duration)
    : BattleAction(nullptr, duration), m_BattlePet(petScript) {}

BaPetJumpIn::BaPetJumpIn(BattlePet* petScript, float duration)
    : BattleAction(nullptr, duration), m_BattlePet(petScript) {}

void BaPetJumpIn::PerformAction() {
    if (m_BattlePet) m_BattlePet->ShowPet();
}

BaPetJumpOut::BaPetJumpOut(BattlePet* petScript, float duration)
    : BattleAction(nullptr, duration), m_BattlePet(petScript) {}

BaTeamBackDown::BaTeamBackDown(BattlePet* petAction, float duration,
                               const std::vector<BattleHero*>& lstAllHeroes)
    : BattleAction(nullptr, duration), m_PetAction(petAction), m_LstAllHero(RefsOf(lstAllHeroes)) {}

// Both team actions pick their heroes when performed, not when built, so units lost in between are
// skipped. The status is set with no delay, so it changes near the start of the move back rather
// than at its end.
void BaTeamBackDown::PerformAction() {
    for (BattleHero* hero : TeamOf(m_PetAction, m_LstAllHero)) {
        hero->BackDown(m_Duration);
        DelaySetBattleStandingStatus(*hero, BattleHero::BATTLE_ON_BACKDOWN, 0);
    }
}

BaTeamMoveBack::BaTeamMoveBack(BattlePet* petAction, float duration,
                               const std::vector<BattleHero*>& lstAllHeroes)
    : BattleAction(nullptr, duration), m_PetAction(petAction), m_LstAllHero(RefsOf(lstAllHeroes)) {}

void BaTeamMoveBack::PerformAction() {
    for (BattleHero* hero : TeamOf(m_PetAction, m_LstAllHero)) {
        hero->MoveTo(hero->m_InitPosition, m_Duration);
        // The status changes 0.2 s after the walk should end: a duration of 0.5 gives 0.7. The
        // queued effects are therefore applied once the hero is back at m_InitPosition.
        DelaySetBattleStandingStatus(*hero, BattleHero::BATTLE_IN_FRONT_LINE, m_Duration + 0.2f);
    }
}

// The routine is started on the hero rather than on the current scene. An earlier pending call is
// not cancelled, so when two overlap, the one whose delay ends last decides the status.
void DelaySetBattleStandingStatus(BattleHero& hero, int status, float delay) {
    hero.StartCoroutine(SetStandingStatusAfter(engine::Ref<BattleHero>(&hero), status, delay));
}
