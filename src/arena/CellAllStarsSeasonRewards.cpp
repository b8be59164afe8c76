/*
 * Fills a season reward row with its point range and items, borrowing FillStrip from
 * CellAllStarsKnockOutRewards, whose Build also lays out this cell; Clone points the copy at its
 * own nodes.
 */
#include "arena/CellAllStarsSeasonRewards.h"

#include "arena/CellAllStarsKnockOutRewards.h"
#include "content/DbTableRecords.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

void CellAllStarsSeasonRewards::SetData(const AllStarsSeasonRewards& row) {
    if (m_TextTitle) m_TextTitle->SetText(row.m_PointRange);
    CellAllStarsKnockOutRewards::FillStrip(m_Rewards.get(), row.m_BmRewards.get());
}

std::unique_ptr<engine::Component> CellAllStarsSeasonRewards::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<CellAllStarsSeasonRewards>(*this);
    map.Remap(copy->m_TextTitle);
    map.Remap(copy->m_Rewards);
    return copy;
}
