/*
 * Hands bracket matches to their views: the top-eight popup passes them as pool items to list
 * cells, while the box boards pair match and box by index.
 */
#include "arena/AllStarsBoards.h"

#include "arena/AllStarBattleInfo.h"
#include "arena/AllStarsMatchViews.h"
#include "engine/SceneObject.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"

void PopupAllStarsTop8::Awake() {
    if (!m_PoolGroup) return;
    m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellAllStarsTop8>() : nullptr;
        const auto* match = item.As<std::shared_ptr<AllStarBattleInfo>>();
        // An item without a match leaves its cell untouched.
        if (!cell || !match || !*match) return;
        go->SetActive(true);
        cell->SetBattleInfo(*match);
    });
}

void PopupAllStarsTop8::ShowPlayOffResult(const AllStarMatches& matches) {
    m_Matches = matches;
    if (m_PoolGroup) m_PoolGroup->setAdapter(std::vector<PoolItem>(m_Matches.begin(), m_Matches.end()), true);
}

void AllStarsBoxBoard::LoadData(const AllStarMatches& matches) {
    // Boxes past the last match, or facing a null one, keep what they showed before.
    for (size_t i = 0; i < matches.size() && i < m_Boxes.size(); ++i)
        if (m_Boxes[i] && matches[i]) m_Boxes[i]->SetData(matches[i]);
}
