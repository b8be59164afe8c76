#pragma once
// The built-in templates of the arena panels, rows and tier popups.

namespace ArenaPanelTemplates {

// CellTopArena, CellRankDetail, PopupRankDetail, PanelDailyReward, PanelSeasonReward,
// PanelTopArenaPlayer, HeroArena and PopupAllStarsReward.
void RegisterAll();

}  // namespace ArenaPanelTemplates
