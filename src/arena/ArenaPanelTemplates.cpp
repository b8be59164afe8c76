/*
 * Registers the built-in templates of the arena's cells, panels and popups by calling each class's
 * own RegisterTemplate, so a caller needs one entry point.
 */
#include "arena/ArenaPanelTemplates.h"

#include "arena/CellRankDetail.h"
#include "arena/CellTopArena.h"
#include "arena/HeroArena.h"
#include "arena/PanelDailyReward.h"
#include "arena/PanelSeasonReward.h"
#include "arena/PanelTopArenaPlayer.h"
#include "arena/PopupAllStarsReward.h"
#include "arena/PopupArenaReward.h"
#include "arena/PopupArenaRewardNew.h"
#include "arena/PopupArenaRival.h"
#include "arena/PopupTrailOfChampionReward.h"
#include "arena/PopupRankDetail.h"

namespace ArenaPanelTemplates {

// A new arena panel, row or popup with a built-in template gets its call here. The ladder scenes'
// layouts are registered apart from these, by ArenaLadderScene::RegisterScenes.
void RegisterAll() {
    CellTopArena::RegisterTemplate();
    CellRankDetail::RegisterTemplate();
    PopupRankDetail::RegisterTemplate();
    PanelDailyReward::RegisterTemplate();
    PanelSeasonReward::RegisterTemplate();
    PanelTopArenaPlayer::RegisterTemplate();
    HeroArena::RegisterTemplate();
    PopupAllStarsReward::RegisterTemplate();
    PopupArenaRival::RegisterTemplate();
    PopupArenaRewardNew::RegisterTemplate();
    PopupArenaReward::RegisterTemplate();
    PopupTrailOfChampionReward::RegisterTemplate();
}

}  // namespace ArenaPanelTemplates
