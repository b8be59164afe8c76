#pragma once
// The leaderboard scene's two lists, on one panel object: the leaderboard kinds and the players.
#include <vector>

#include "arena/rank/PlayerRankInfo.h"
#include "arena/rank/RankItemInfo.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class VerticalPoolGroup;

class RankSceneTabRank : public engine::Behaviour {
public:
    // Binds the rows and makes the kinds the list's data.
    void InitData(const std::vector<RankItemInfo>& items);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
};

class RankSceneFigureRank : public engine::Behaviour {
public:
    void InitData(const std::vector<PlayerRankInfo>& players);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
};
