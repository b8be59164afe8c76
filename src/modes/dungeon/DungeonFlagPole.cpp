/*
 * Switches the action buttons by hiding all of them and then showing the one asked for, so the
 * result does not depend on which was visible before.
 */
#include "modes/dungeon/DungeonFlagPole.h"

#include "engine/SceneObject.h"

namespace {
// An unset reference is skipped.
void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void DungeonFlagPole::HideAllButton() {
    SetActive(m_GoButtonBattle, false);
    SetActive(m_GoButtonBattleInactive, false);
    SetActive(m_GoButtonSkipMerchant, false);
}

void DungeonFlagPole::ShowButtonBattle() {
    HideAllButton();
    SetActive(m_GoButtonBattle, true);
}

void DungeonFlagPole::ShowButtonBattleDisable() {
    HideAllButton();
    SetActive(m_GoButtonBattleInactive, true);
}

void DungeonFlagPole::ShowButtonSkipMerchant() {
    HideAllButton();
    SetActive(m_GoButtonSkipMerchant, true);
}
