#pragma once
// Turns one attack into its timed actions: who runs where, how long the cast lasts, how long the field
// waits while the effect lists land (0.2 s each), and the kill-streak banners after. The battle form
// reads the arena; the campaign form the idle battle of the campaign screen.
#include <optional>

#include "battle/actions/BattleAction.h"

class AutoCampaign;
class BattleArena;

class BaGenerator {
public:
    static constexpr float DURATION_MOVE_IN_BATTLE = 0.2f;
    static constexpr float DURATION_IDLE_BETWEEN_ACTION = 0.02f;
    static constexpr float DURATION_PER_CHAIN_EFFECT = 0.2f;
    static constexpr float DURATION_WAIT_BEFORE_PET_CAST = 0.3f;
    static constexpr float DURATION_WAIT_AFTER_PET_CAST = 0.5f;
    static constexpr float DURATION_WAIT_BEFORE_STREAK = 0.4f;
    static constexpr float DURATION_KILL_STREAK = 1.5f;
    static constexpr float DURATION_FAKE_CAST = 0.1f;

    BattleAction::ActionList GenChainAction(BattleArena& battleArena, const BattleEvent& battleEvent) const;
    // None when the attacker is missing.
    std::optional<BattleAction::ActionList> GenChainAction(AutoCampaign& autoCampaign,
                                                           const BattleAutoEvent& battleEvent) const;
};
