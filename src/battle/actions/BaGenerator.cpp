#include "battle/actions/BaGenerator.h"

#include <string>
#include <typeinfo>

#include "battle/record/HeroBattleInfo.h"
#include "battle/replay/BattleArena.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillHorizontal.h"
#include "battle/skills/SkillLaser.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillPassive.h"
#include "battle/skills/SkillRange.h"
#include "battle/skills/SkillVertical.h"
#include "battle/units/BattleHero.h"
#include "campaign/AutoCampaign.h"
#include "engine/Debug.h"

namespace {

template <class Kind>
bool IsKind(const BaseSkill& skill) {
    // Compares the exact dynamic type: a class derived from Kind does not match and falls through
    // to another branch. At most one branch can match, so the order of the checks does not matter.
    return typeid(skill) == typeid(Kind);
}

// The x that stops the attacker its attack range short of the target, on the attacker's side of it.
float StandOffX(float x, float range, const BattleHero& target) {
    // With x 5 and range 2, a target facing RIGHT gives 3 and one facing the other way gives 7.
    return target.GetFacingDirection() == GameDirection::RIGHT ? x - range : x + range;
}

// The marker for a target slot: rows 0-2 / 3-5, or columns 0,3 / 1,4 / 2,5; none for other slots.
std::optional<engine::Vec2> RowPoint(const BattleArena& arena, GameDirection side, int slot) {
    if (slot >= 0 && slot <= 2) return arena.GetPointAttackRow1(side);
    if (slot >= 3 && slot <= 5) return arena.GetPointAttackRow2(side);
    return std::nullopt;
}

// Slot 4, for example, lies in row 2 and column 2. Both lookups are called with the attacker's
// side, not the target's.
std::optional<engine::Vec2> ColumnPoint(const BattleArena& arena, GameDirection side, int slot) {
    if (slot == 0 || slot == 3) return arena.GetPointAttackColumn1(side);
    if (slot == 1 || slot == 4) return arena.GetPointAttackColumn2(side);
    if (slot == 2 || slot == 5) return arena.GetPointAttackColumn3(side);
    return std::nullopt;
}

int SlotOf(const BattleHero& hero) {
    // -1 matches no row or column, so a hero without battle info gets no marker point.
    return hero.m_HeroBattleInfo ? hero.m_HeroBattleInfo->m_BattleSlotIndex : -1;
}

}  // namespace

BattleAction::ActionList BaGenerator::GenChainAction(BattleArena& battleArena,
                                                     const BattleEvent& battleEvent) const {
    BattleAction::ActionList list;
    const std::vector<BattleHero*> targets =
        battleArena.GetListHeroScript(battleEvent.m_LstHeroFieldInfoTarget);
    const std::vector<BattleHero*> all = battleArena.AllHeroes();
    const BattleChainListEffect& chain = battleEvent.m_ChainListEffect;
    const HeroFieldInfo& actor = battleEvent.m_HeroFieldInfoAction;

    if (actor.m_SlotIndex == HeroFieldInfo::PET_SLOT) {
        engine::Debug::Log("========== GEN PET CAST ACTION FOR TEAM: " + std::to_string(actor.m_TeamId));
        if (!battleArena.GetPetObject(actor.m_TeamId)) {
            engine::Debug::LogError("------ NULL PET ACTION");
            return list;
        }
        return list;
    }

    BattleHero* attacker = battleArena.GetHeroScript(actor);
    // The effects must still land when the attacker cannot be found, so a passive skill carries
    // them. BaCast accepts a null hero: it skips the animation and cast effect but still starts
    // the delayed hit. The duration has to be set before BaCast is built, because its constructor
    // reads m_DurationSkill. This path returns before the kill streaks are added.
    if (!attacker) {
        engine::Debug::Log("-------- NULL HERO ACTION: Add battle effect only");
        auto fake = std::make_shared<SkillPassive>();
        fake->m_DurationSkill = DURATION_FAKE_CAST;
        fake->m_SkillBattleDebugInfo = "Skill Fake For Null Action Hero";
        fake->m_PoolBattleObject = battleArena.m_PoolBattleObject;
        list.push_back(std::make_shared<BaCast>(nullptr, 0, fake, targets, all, chain));
        return list;
    }

    std::shared_ptr<BaseSkill> skill = attacker->GetHeroSkill(battleEvent.m_SkillIndex);
    if (!skill) {
        auto passive = std::make_shared<SkillPassive>();
        // A unit without any skill has no pool to lend: the arena's serves.
        std::shared_ptr<BaseSkill> first = attacker->GetFirstSkill();
        passive->m_PoolBattleObject = first ? first->m_PoolBattleObject : battleArena.m_PoolBattleObject;
        skill = passive;
    }

    // Stays null when the event names no target or the lookup finds none; the moves that depend on
    // a target are then left out.
    BattleHero* firstTarget = nullptr;
    if (!battleEvent.m_LstHeroFieldInfoTarget.empty()) {
        firstTarget = battleArena.GetHeroScript(battleEvent.m_LstHeroFieldInfoTarget.front());
    }
    const int n = chain.GetNumChainEffect();
    const float range = attacker->GetHeroAttackRange(battleEvent.m_SkillIndex);
    const GameDirection side = attacker->GetBattleSide();

    auto cast = [&] {
        auto action =
            std::make_shared<BaCast>(attacker, battleEvent.m_SkillIndex, skill, targets, all, chain);
        // Replaces the m_DurationSkill that the constructor stored, so the list waits for the
        // skill's cast time instead.
        action->m_Duration = skill->GetDurationCast();
        list.push_back(action);
    };
    auto move = [&](engine::Vec2 to) {
        list.push_back(std::make_shared<BaMove>(attacker, DURATION_MOVE_IN_BATTLE, to));
    };
    auto moveBack = [&] { move(attacker->m_InitPosition); };
    auto idle = [&](float seconds) { list.push_back(std::make_shared<BaIdle>(attacker, seconds)); };
    // Holds the list while the effects land: 3 chain effects give 3 * 0.2 = 0.6 s, and none gives
    // a zero wait.
    auto chainIdle = [&] { idle(static_cast<float>(n) * DURATION_PER_CHAIN_EFFECT); };

    bool finalIdle = true;
    // With a target and 2 chain effects the steps last 0.2 (run), 0.02, the cast, 0.4, 0.2
    // (return) and 0.02, or 0.84 s plus the cast.
    if (IsKind<SkillMelee>(*skill)) {
        if (firstTarget) {
            engine::Vec2 at = firstTarget->GetPosition();
            // A target at (5, 2) not facing RIGHT, with range 1.5, puts the attacker at (6.5,
            // 1.9).
            move({StandOffX(at.x, range, *firstTarget), at.y - 0.1f});
        }
        idle(DURATION_IDLE_BETWEEN_ACTION);
        cast();
        chainIdle();
        if (firstTarget) moveBack();
    } else if (IsKind<SkillRange>(*skill) || IsKind<SkillLaser>(*skill)) {
        cast();
        chainIdle();
    } else if (IsKind<SkillAoe>(*skill)) {
        if (skill->needMoveUp) {
            engine::Vec2 point = battleArena.GetPointCastSkill(side);
            // Without a target there is no facing to stand off by: the point itself.
            if (skill->needChangePosAoe && firstTarget) point.x = StandOffX(point.x, range, *firstTarget);
            move(point);
        }
        cast();
        chainIdle();
        if (skill->needMoveUp) moveBack();
    } else if (IsKind<SkillPassive>(*skill)) {
        // Differs from cast() only in passing -1 for the event's skill index. Without a chain
        // idle, the next action starts as soon as the cast duration ends.
        auto action = std::make_shared<BaCast>(attacker, -1, skill, targets, all, chain);
        action->m_Duration = skill->GetDurationCast();
        list.push_back(action);
        finalIdle = false;
    } else if (IsKind<SkillVertical>(*skill)) {
        skill->needMoveUp = true;
        if (firstTarget) {
            if (auto point = RowPoint(battleArena, side, SlotOf(*firstTarget))) {
                // Only x is shifted by the attack range; y is the row marker's own, so targets in
                // the same row share one height.
                move({StandOffX(point->x, range, *firstTarget), point->y});
            }
        }
        cast();
        chainIdle();
        if (firstTarget) moveBack();
    } else if (IsKind<SkillHorizontal>(*skill)) {
        // The run needs both the skill's flag and a target. The attacker goes to the column marker
        // itself, with no range offset.
        const bool moves = skill->needMoveUp && firstTarget;
        if (moves) {
            if (auto point = ColumnPoint(battleArena, side, SlotOf(*firstTarget))) move(*point);
        }
        cast();
        chainIdle();
        if (moves) moveBack();
    } else {
        // A skill of any other class adds no actions of its own; only kill streaks can follow.
        finalIdle = false;
    }
    if (finalIdle) idle(DURATION_IDLE_BETWEEN_ACTION);

    // Each streak adds 0.4 s of wait and 1.5 s of banner, so two streaks lengthen the list by 3.8
    // s. A streak whose unit is not found still takes its full time.
    for (const KillStreakData& streak : battleEvent.m_LstKillStreakData) {
        engine::Debug::Log("----------- Gen Streak ba");
        list.push_back(std::make_shared<BaWait>(DURATION_WAIT_BEFORE_STREAK));
        BattleHero* unit = battleArena.GetHeroScript(HeroFieldInfo(streak.m_TeamId, streak.m_HeroSlotIdx));
        list.push_back(std::make_shared<BaKillStreak>(unit, streak.m_StreakValue, DURATION_KILL_STREAK));
    }
    return list;
}

// The two empty results differ: nullopt means the attacker is missing, while an empty list means
// it has no skill or one of a class not handled below.
std::optional<BattleAction::ActionList> BaGenerator::GenChainAction(
    AutoCampaign& autoCampaign, const BattleAutoEvent& battleEvent) const {
    BattleHero* attacker =
        autoCampaign.GetHeroScript(battleEvent.m_TeamAttackId, battleEvent.m_HeroAttackIndex);
    if (!attacker) {
        engine::Debug::LogError("-------- NULL HERO AUTO ACTION");
        return std::nullopt;
    }
    BattleAction::ActionList list;
    std::shared_ptr<BaseSkill> skill = attacker->GetFirstSkill();
    BattleHero* target =
        autoCampaign.GetHeroScript(battleEvent.m_TeamTargetId, battleEvent.m_HeroTargetIndex);
    // Holds one entry even when the target is null; LiveUnits drops it when the hit is performed.
    const std::vector<BattleHero*> targets{target};
    if (!skill) return list;
    auto cast = [&] {
        auto action = std::make_shared<BaCampaignCast>(attacker, skill, targets);
        action->m_Duration = skill->GetDurationCast();
        list.push_back(action);
    };
    auto idle = [&] { list.push_back(std::make_shared<BaIdle>(attacker, DURATION_IDLE_BETWEEN_ACTION)); };
    if (IsKind<SkillMelee>(*skill)) {
        // Taken before the run is queued and used as the return point, where the battle form uses
        // m_InitPosition.
        const engine::Vec2 start = attacker->GetPosition();
        if (target) {
            // Half of both widths plus 0.1 keeps the two bodies apart: widths 1.0 and 1.4 give 0.5
            // + 0.7 + 0.1 = 1.3, so a target at x 4 facing RIGHT is met at 2.7. Attack range plays
            // no part here.
            const float gap = 0.5f * attacker->GetHeroSize().x + 0.5f * target->GetHeroSize().x + 0.1f;
            const engine::Vec2 at = target->GetPosition();
            const float x = target->GetFacingDirection() == GameDirection::RIGHT ? at.x - gap : at.x + gap;
            list.push_back(
                std::make_shared<BaMove>(attacker, DURATION_MOVE_IN_BATTLE, engine::Vec2{x, at.y}));
        }
        idle();
        cast();
        idle();
        if (target) list.push_back(std::make_shared<BaMove>(attacker, DURATION_MOVE_IN_BATTLE, start));
    } else if (IsKind<SkillRange>(*skill)) {
        engine::Debug::Log("------ Gen battle action for skill range");
        cast();
    } else if (IsKind<SkillLaser>(*skill)) {
        engine::Debug::Log("------ Gen battle action for skill laser");
        cast();
    } else if (IsKind<SkillAoe>(*skill)) {
        cast();
    } else {
        // Leaves before the closing idle, so the list stays empty.
        return list;
    }
    idle();
    return list;
}
