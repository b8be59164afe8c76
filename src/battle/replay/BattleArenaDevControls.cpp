// The developer controls of BattleArena: made-up skill events on fixed targets for trying skills and
// effects without a server, and the loaded battle played one event a press.
#include <string>
#include <utility>

#include "battle/actions/BaGenerator.h"
#include "battle/record/BattleData.h"
#include "battle/record/BattleEvent.h"
#include "battle/record/HeroBattleEffect.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/replay/BattleArena.h"
#include "battle/sides/BattleSide.h"
#include "battle/units/BattleHero.h"
#include "engine/Debug.h"
#include "tools/BattleTestConfig.h"

namespace {

using Targets = std::vector<HeroFieldInfo>;
using Effects = std::vector<HeroBattleEffect>;

}  // namespace

// Each target gets one HP entry. Only a lone target also gets an entry for m_SkillEffectTest, so
// with several targets enableEffect is not read at all. A false enableEffect negates the id, the
// same sign that AddListBattleVFXEffect uses for a dispel.
Effects BattleArena::GenListHpLostEff(const Targets& targets, bool enableEffect) const {
    Effects out;
    for (const auto& t : targets) {
        out.emplace_back(t.m_TeamId, t.m_SlotIndex, HeroBattleEffect::EFFECT_ALTER_HP,
                         std::vector<int64_t>{100, -200});
        // With m_SkillEffectTest at 62 the extra entry has id 62 and no parameters; at 12 it would
        // have id 12 and the single parameter -100.
        if (targets.size() == 1)
            out.emplace_back(t.m_TeamId, t.m_SlotIndex, enableEffect ? m_SkillEffectTest : -m_SkillEffectTest,
                             m_SkillEffectTest <= 19 ? std::vector<int64_t>{-100} : std::vector<int64_t>{});
    }
    return out;
}

Effects BattleArena::GenListDebuffRageEff(const Targets& targets) const {
    Effects out;
    for (const auto& t : targets)
        out.emplace_back(t.m_TeamId, t.m_SlotIndex, HeroBattleEffect::EFFECT_ALTER_RAGE,
                         std::vector<int64_t>{100, -199});
    return out;
}

// The sign of the id tells applying from taking off: effect 7 is sent as 7, its dispel as -7. The
// parameters depend on the unsigned id, so a dispel of effect 3 carries the same two values as
// applying it.
Effects BattleArena::AddListBattleVFXEffect(int effectId, const Targets& targets, bool isDispel) const {
    Effects out;
    for (const auto& t : targets)
        out.emplace_back(t.m_TeamId, t.m_SlotIndex, isDispel ? -effectId : effectId,
                         effectId == 3 ? std::vector<int64_t>{500, 200} : std::vector<int64_t>{});
    return out;
}

// Differs from the ordinary HP entries by its third parameter and by a first value of 0.
Effects BattleArena::GenListHpLostToDeathEff(const Targets& targets) const {
    Effects out;
    for (const auto& t : targets)
        out.emplace_back(t.m_TeamId, t.m_SlotIndex, HeroBattleEffect::EFFECT_ALTER_HP,
                         std::vector<int64_t>{0, -2000, 2});
    return out;
}

// Puts two HP entries for the same target into one list, so a list may name a unit more than once.
// A lone target also gets an entry with id 0, whose parameters still depend on m_SkillEffectTest.
Effects BattleArena::GenListHpLostEffNoBattleEffect(const Targets& targets) const {
    Effects out;
    for (const auto& t : targets) {
        out.emplace_back(t.m_TeamId, t.m_SlotIndex, HeroBattleEffect::EFFECT_ALTER_HP,
                         std::vector<int64_t>{100, -200});
        out.emplace_back(t.m_TeamId, t.m_SlotIndex, HeroBattleEffect::EFFECT_ALTER_HP,
                         std::vector<int64_t>{100, -400});
        if (targets.size() == 1)
            out.emplace_back(t.m_TeamId, t.m_SlotIndex, 0,
                             m_SkillEffectTest < 20 ? std::vector<int64_t>{-100} : std::vector<int64_t>{});
    }
    return out;
}

Effects BattleArena::GenListRageBuffEff(const Targets& targets) const {
    Effects out;
    for (const auto& t : targets)
        out.emplace_back(t.m_TeamId, t.m_SlotIndex, HeroBattleEffect::EFFECT_ALTER_RAGE,
                         std::vector<int64_t>{500, 200});
    return out;
}

// The selection is kept by the side, not by the arena; null means no side, or what the side itself
// returns.
BattleHero* BattleArena::SelectedHero(bool left) const {
    const engine::Ref<BattleSide>& side = left ? m_BattleSideLeff : m_BattleSideRight;
    return side ? side->GetSelectedHero() : nullptr;
}

// Builds an event as a loaded record would hold it and plays it through the usual chain. Each
// inner list of the chain becomes one effect list of the event, in the order given. Targets and
// effects are kept apart: nothing here checks that they name the same slots.
void BattleArena::PlayTestEvent(int team, int slot, int skillIndex, Targets targets,
                                std::vector<Effects> chain) {
    BattleEvent event;
    event.m_HeroFieldInfoAction = HeroFieldInfo(team, slot);
    event.m_SkillIndex = skillIndex;
    event.m_LstHeroFieldInfoTarget = std::move(targets);
    for (auto& list : chain) event.m_ChainListEffect.AddListEffect(std::move(list));
    // The event is a local that ends with this call, while the actions run on in a coroutine.
    // Whatever an action needs later, it must therefore hold itself instead of referring to the
    // event. A set m_GenChainAction replaces BaGenerator here just as in PlayNextBattleEvent.
    BattleAction::ActionList actions =
        m_GenChainAction ? m_GenChainAction(*this, event) : BaGenerator().GenChainAction(*this, event);
    // An empty chain starts no coroutine, so such an event passes without any effect.
    if (!actions.empty()) StartCoroutine(DoChainBatleAction(event.m_SkillIndex, std::move(actions)));
}

// The callers test for a value above 0, so the -1 of a missing configuration and an id of 0 both
// mean no control effect.
int BattleArena::ControlEffectId() const { return _configTest ? _configTest->m_ControlEffectId : -1; }

// The selected unit of the left side acts with skill index 0 on slot 0 of team 2; without a
// selection, or with a unit that has no battle info, nothing happens. The chain has one list, or
// two when a control effect is configured.
void BattleArena::TestLeftSkill_1() {
    BattleHero* hero = SelectedHero(true);
    if (!hero || !hero->m_HeroBattleInfo) return;
    const Targets target{{2, 0}};
    std::vector<Effects> chain{GenListHpLostEff(target, true)};
    if (ControlEffectId() > 0) chain.push_back(AddListBattleVFXEffect(ControlEffectId(), target, false));
    PlayTestEvent(1, hero->m_HeroBattleInfo->m_BattleSlotIndex, 0, target, std::move(chain));
}

void BattleArena::TestLeftSkill_2() {
    BattleHero* hero = SelectedHero(true);
    if (!hero || !hero->m_HeroBattleInfo) return;
    const Targets hit{{2, 0}, {2, 4}};
    // The order of the lists is the order of the chain: HP loss first, then rage, then the dispel
    // if there is one.
    std::vector<Effects> chain{GenListHpLostEff(hit, false), GenListDebuffRageEff(hit)};
    // The configured control effect taken off again.
    if (ControlEffectId() > 0) chain.push_back(AddListBattleVFXEffect(ControlEffectId(), {{2, 0}}, true));
    PlayTestEvent(1, hero->m_HeroBattleInfo->m_BattleSlotIndex, 1, {{2, 0}, {2, 1}}, std::move(chain));
}

// Same HP and rage lists as TestLeftSkill_2 but with skill index 2 and without the control effect
// step.
void BattleArena::TestLeftSkill_3() {
    BattleHero* hero = SelectedHero(true);
    if (!hero || !hero->m_HeroBattleInfo) return;
    const Targets hit{{2, 0}, {2, 4}};
    PlayTestEvent(1, hero->m_HeroBattleInfo->m_BattleSlotIndex, 2, {{2, 0}, {2, 1}},
                  {GenListHpLostEff(hit, false), GenListDebuffRageEff(hit)});
}

// The right side's tests act as team 2 on team 1 and do not read the configured control effect.
void BattleArena::TestRightSkill_1() {
    BattleHero* hero = SelectedHero(false);
    if (!hero || !hero->m_HeroBattleInfo) return;
    const Targets target{{1, 0}};
    PlayTestEvent(2, hero->m_HeroBattleInfo->m_BattleSlotIndex, 0, target, {GenListHpLostEff(target, true)});
}

// Here one list serves both as the event's targets and as the slots that receive effects.
void BattleArena::TestRightSkill_2() {
    BattleHero* hero = SelectedHero(false);
    if (!hero || !hero->m_HeroBattleInfo) return;
    const Targets hit{{1, 0}, {1, 1}};
    PlayTestEvent(2, hero->m_HeroBattleInfo->m_BattleSlotIndex, 1, hit,
                  {GenListHpLostEff(hit, false), GenListDebuffRageEff(hit)});
}

void BattleArena::TestRightSkill_3() {
    BattleHero* hero = SelectedHero(false);
    if (!hero || !hero->m_HeroBattleInfo) return;
    const Targets hit{{1, 0}, {1, 1}};
    PlayTestEvent(2, hero->m_HeroBattleInfo->m_BattleSlotIndex, 2, hit,
                  {GenListHpLostEff(hit, false), GenListDebuffRageEff(hit)});
}

// A pet needs no selection: the actor is addressed by team and PET_SLOT, and the skill index is 1
// for both pets.
void BattleArena::TestPet_1() {
    const Targets target{{2, 0}};
    PlayTestEvent(1, HeroFieldInfo::PET_SLOT, 1, target, {GenListHpLostEff(target, true)});
}

void BattleArena::TestPet_2() {
    const Targets targets{{1, 0}, {1, 2}};
    PlayTestEvent(2, HeroFieldInfo::PET_SLOT, 1, targets, {GenListHpLostEff(targets, true)});
}

// Steps through the loaded battle with its own counter, m_BattleEventIdx, and leaves the replay
// loop's m_BeIndex alone. With three events, presses one to three start their chains and log 1/3
// to 3/3; every later press goes to CheckToShowBattleResult. Without a loaded battle a press does
// nothing.
void BattleArena::PlayNextBattleEvent() {
    if (!m_CurrentBattleData) return;
    const auto& events = m_CurrentBattleData->m_LstBattleEvent;
    if (m_BattleEventIdx < static_cast<int>(events.size())) {
        const BattleEvent& event = events[m_BattleEventIdx];
        engine::Debug::Log("---- Battle turn: " + std::to_string(m_BattleEventIdx + 1) + "/" +
                           std::to_string(events.size()));
        engine::Debug::Log("------ Size of chain effect: " +
                           std::to_string(event.m_ChainListEffect.CountNumOfListEffect()));
        BattleAction::ActionList actions =
            m_GenChainAction ? m_GenChainAction(*this, event) : BaGenerator().GenChainAction(*this, event);
        // The chain runs as a coroutine, so this method returns at once and the counter moves on
        // whether or not the chain has ended, and also when it was empty.
        if (!actions.empty()) StartCoroutine(DoChainBatleAction(event.m_SkillIndex, std::move(actions)));
        ++m_BattleEventIdx;
        return;
    }
    engine::Debug::Log("------ BATTLE ENDED -----");
    CheckToShowBattleResult();
}
