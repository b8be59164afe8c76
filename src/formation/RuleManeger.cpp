/*
 * Keeps one shared rule per mode in a hash map; looking up a mode never adds an entry.
 */
#include "formation/RuleManeger.h"

#include <utility>

#include "engine/Debug.h"
#include "formation/lineup/HeroesFormationRule.h"

std::shared_ptr<HeroesFormationRule> RuleManeger::GetRule(ModePlay mode) const {
    auto it = m_LstRule.find(mode);
    return it == m_LstRule.end() ? nullptr : it->second;
}

void RuleManeger::AddRule(ModePlay mode, std::shared_ptr<HeroesFormationRule> rule) {
    // The rule goes in as a copy, so it is still there to move in below when the mode is taken.
    auto [it, added] = m_LstRule.try_emplace(mode, rule);
    if (!added) {
        engine::Debug::LogWarning("Mode Play " + ModePlayName(mode) + " override!");
        it->second = std::move(rule);
    }
}
