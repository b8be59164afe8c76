#pragma once
// The timed steps one battle event is shown with. PerformAction starts something on screen and returns
// at once; the player of a list performs each action in order and waits its duration before the next
// (PlayActions). A cast's hit and effect lists run as routines on the current scene, so they finish
// after the list has moved on.
#include <memory>
#include <vector>

#include "battle/record/BattleEvent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

class BaseSkill;
class BattleHero;

class BattleAction {
public:
    using ActionList = std::vector<std::shared_ptr<BattleAction>>;
    using Units = std::vector<engine::Ref<BattleHero>>;

    virtual ~BattleAction() = default;
    virtual void PerformAction() = 0;

    float m_Duration = 1;
    engine::Ref<BattleHero> m_HeroAction;

    // The playing contract: perform, wait the duration in game time, take the next.
    static engine::Routine PlayActions(ActionList actions);
    static float TotalDuration(const ActionList& actions);

protected:
    BattleAction() = default;
    BattleAction(BattleHero* hero, float duration);
};

class BaMove : public BattleAction {
public:
    BaMove(BattleHero* heroScript, float duration, engine::Vec2 pointDest);
    engine::Vec2 m_PointMoveTo;
    // A dead unit plays the run but keeps its place.
    void PerformAction() override;
};

class BaIdle : public BattleAction {
public:
    BaIdle(BattleHero* heroScript, float duration);
    void PerformAction() override;
};

class BaWait : public BattleAction {
public:
    explicit BaWait(float duration);
    void PerformAction() override {}
};

class BaDie : public BattleAction {
public:
    BaDie(BattleHero* heroScript, float duration);
    void PerformAction() override;
};

class BaCast : public BattleAction {
public:
    BaCast(BattleHero* heroAction, int skillIndex, std::shared_ptr<BaseSkill> skillData,
           const std::vector<BattleHero*>& lstHeroBeImpact, const std::vector<BattleHero*>& lstAllHeroes,
           BattleChainListEffect chainListBattleEff);
    std::shared_ptr<BaseSkill> m_SkillData;
    Units m_LstHeroBeImpact;
    Units m_LstAllHero;
    BattleChainListEffect m_ChainListEffect;
    int m_SkillIndex = 0;
    // Without a unit it still applies the event's effect lists after the skill's cast delay.
    void PerformAction() override;
};

class BaCampaignCast : public BattleAction {
public:
    BaCampaignCast(BattleHero* heroAction, std::shared_ptr<BaseSkill> skillData,
                   const std::vector<BattleHero*>& lstHeroBeImpact);
    std::shared_ptr<BaseSkill> m_SkillData;
    Units m_LstHeroBeImpact;
    void PerformAction() override;
};

class BaKillStreak : public BattleAction {
public:
    BaKillStreak(BattleHero* heroScript, int streakValue, float duration);
    int m_StreakValue = 2;
    void PerformAction() override;
};

// The live units of a list of references.
std::vector<BattleHero*> LiveUnits(const BattleAction::Units& units);
