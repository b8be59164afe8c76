/*
 * Fills the season reward panel from the content database, borrowing the daily panel's static
 * helpers for the rank texts, the table and the template tree, so a change to those helpers shows
 * here too.
 */
#include "arena/PanelSeasonReward.h"

#include "arena/ArenaRecords.h"
#include "arena/PanelDailyReward.h"
#include "content/DbManager.h"
#include "engine/Template.h"
#include "frame/popups/DialogTemplates.h"

void PanelSeasonReward::FillData(int currRank) {
    const DbManager& db = DbManager::GetInstance();
    // The current rank text reads the daily row, as the daily panel does.
    const auto row = db.GetRewardDailyArenaByRank(currRank);
    // A rank with no daily row leaves the season table unfilled too, because the return comes
    // before FillTable.
    if (!row) return;
    PanelDailyReward::FillRankTexts(m_TextCurrRank.get(), m_TextTitle.get(), *row,
                                    "MSG_ARENA_TITLE_SEASON_REWARD");
    PanelDailyReward::FillTable(m_RewardTable.get(), m_RowTemplate.get(), db.listSeasonReward);
}

void PanelSeasonReward::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        DialogTemplates::Centred(b, {0, 0}, {760, 620});
        PanelDailyReward::Build<PanelSeasonReward>(b, "");
    });
}
