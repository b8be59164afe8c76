#pragma once
// The built-in templates of the arena panels, rows and tier popups.

namespace ArenaPanelTemplates {

// CellTopArena, CellRankDetail, PopupRankDetail, PanelDailyReward, PanelSeasonReward,
// PanelTopArenaPlayer, HeroArena, PopupAllStarsReward, PopupArenaRival (with its rows) and the reward
// tables PopupArenaRewardNew, PopupArenaReward and PopupTrailOfChampionReward.
void RegisterAll();

}  // namespace ArenaPanelTemplates
