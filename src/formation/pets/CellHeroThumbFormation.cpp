/*
 * Sets the team number and lock of two kinds of hero cell and forwards rules and taps to the
 * components bound to them. Both SetCheckTeam methods read the check mark's current state, so the
 * check must be set before they are called.
 */
#include "formation/pets/CellHeroThumbFormation.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/lineup/RuleUI.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroThumbUI.h"

namespace {

// An unbound object counts as hidden, so a cell without a check mark shows its lock.
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Team number and lock; the same two steps for both cells.
void ShowTeam(int teamID, const engine::Ref<engine::Text>& text, const engine::Ref<engine::SceneObject>& mark,
              const engine::Ref<engine::SceneObject>& check, const engine::Ref<engine::SceneObject>& lock) {
    // Team ids count from 0 and labels from 1, so id 0 shows "1". A negative id hides the mark and
    // leaves the old text in it.
    if (teamID >= 0) {
        if (text) text->SetText(std::to_string(teamID + 1));
        SetActive(mark, true);
    } else {
        SetActive(mark, false);
    }
    SetActive(lock, !Shown(check));
}

}  // namespace

void CellHeroThumbFormation::SetRule(const HeroRuleModel& data) {
    if (m_RuleUI) m_RuleUI->SetRuleShowCondition(data);
}

void CellHeroThumbFormation::SetCheckTeam(int teamID) {
    ShowTeam(teamID, m_TxtTeamIndex, m_GoCheckTeam, m_GoCheck, m_GoLock);
    // This must follow ShowTeam, which shows the team mark again for every id of 0 or more.
    if (Shown(m_GoCheck)) SetActive(m_GoCheckTeam, false);
}

void CellHeroThumbFormation::OnClick() {
    if (m_HeroThumbClickAble) m_HeroThumbClickAble->OnHeroClick();
}

void HeroHeadClickableRule::SetRule(const HeroRuleModel& data) {
    if (ruleUI) ruleUI->SetRuleShowCondition(data);
}

void HeroHeadClickableRule::SetCheckTeam(int teamID) {
    ShowTeam(teamID, txtTeamIndex, goCheckTeam, go_Check, go_Lock);
}

void HeroHeadClickableRule::OnClick() {
    if (m_heroheadClickable) m_heroheadClickable->OnHeroClick();
}
