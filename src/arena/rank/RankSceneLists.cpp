/*
 * Passes the parsed kinds and players to their pooled lists through one shared template, Bind.
 */
#include "arena/rank/RankSceneLists.h"

#include "arena/rank/RankSceneRows.h"
#include "engine/SceneObject.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"

namespace {

template <class Row, class Info>
void Bind(VerticalPoolGroup* pool, const std::vector<Info>& items) {
    if (!pool) return;
    // Set before the data, so that cells made for the new items already know how to fill
    // themselves.
    pool->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
        auto* row = go ? go->Get<Row>() : nullptr;
        // Yields a row's data only if Info is the type stored below.
        const auto* info = item.As<Info>();
        if (row && info) row->SetData(*info);
    });
    pool->setAdapter(std::vector<PoolItem>(items.begin(), items.end()), true);
}

}  // namespace

void RankSceneTabRank::InitData(const std::vector<RankItemInfo>& items) {
    Bind<RankSceneRankItem>(m_PoolGroup.get(), items);
}

void RankSceneFigureRank::InitData(const std::vector<PlayerRankInfo>& players) {
    Bind<RankSceneFigureRankItem>(m_PoolGroup.get(), players);
}
