#pragma once
// Line-up rules the server set for a mode, kept for the whole run (StaticData::m_RuleManager).
#include <memory>
#include <unordered_map>

#include "formation/ModePlay.h"

class HeroesFormationRule;

class RuleManeger {
public:
    std::unordered_map<ModePlay, std::shared_ptr<HeroesFormationRule>> m_LstRule;

    // The rule stored for the mode; null when none is.
    std::shared_ptr<HeroesFormationRule> GetRule(ModePlay mode) const;
    // Stores the rule; one stored already is replaced with the warning "Mode Play {mode} override!".
    void AddRule(ModePlay mode, std::shared_ptr<HeroesFormationRule> rule);
};
