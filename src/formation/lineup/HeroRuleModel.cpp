/*
 * Judges one hero against line-up rules and folds the verdicts into its stage. AddRule picks the
 * hero value that the rule type compares, looks it up in the rule's list and stores the verdict
 * under that type. UpdateData then runs at once, so the stage is current after each rule.
 */
#include "formation/lineup/HeroRuleModel.h"

#include <algorithm>

#include "formation/lineup/HeroesRule.h"
#include "state/models/HeroModel.h"

int HeroRuleModel::Verdict(int permisstion, bool listed) {
    if (permisstion == 0) return listed ? VERDICT_NOT_AUTHORIZED : VERDICT_ALLOWED;
    if (permisstion == 1) return listed ? VERDICT_ALLOWED : VERDICT_NOT_AUTHORIZED;
    return VERDICT_NOT_CONCERNED;
}

// A hero of class 3 under permission 1 with classes {1, 2} is not listed, so the verdict is
// VERDICT_NOT_AUTHORIZED; under permission 0 it would be VERDICT_ALLOWED.
void HeroRuleModel::AddRule(const HeroesRule& rule) {
    int verdict = VERDICT_NOT_CONCERNED;
    int value = 0;
    bool judged = m_HeroModel != nullptr;
    if (judged) {
        switch (rule.info.type) {
            case RULE_HEROES:
                value = m_HeroModel->m_SpineKey;
                break;
            case RULE_CLASS:
                value = static_cast<int>(m_HeroModel->m_Class);
                break;
            case RULE_FACTION:
                value = static_cast<int>(m_HeroModel->m_Faction);
                break;
            default:
                judged = false;
                break;
        }
    }
    if (judged) {
        const bool listed = std::find(rule.data.begin(), rule.data.end(), value) != rule.data.end();
        verdict = Verdict(rule.info.permisstion, listed);
    } else {
        // Another rule type lists nothing: as "not listed".
        verdict = Verdict(rule.info.permisstion, false);
    }
    infoRule[rule.info.type] = verdict;
    UpdateData();
}

void HeroRuleModel::UpdateData() {
    const bool banned = std::any_of(infoRule.begin(), infoRule.end(),
                                    [](const auto& entry) { return entry.second == VERDICT_NOT_AUTHORIZED; });
    // Replaces whatever stage was there, SP included.
    stage = banned ? UNAUTHORIZED : ALLOWED;
}
