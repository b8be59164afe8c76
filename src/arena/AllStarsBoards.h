#pragma once
// The boards of the all-stars bracket: the top-eight list of cells and the boxes of the quarter-finals,
// the semi-finals and the final.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class AllStarBattleInfo;
class BoxArenaPlayIn;
class VerticalPoolGroup;

using AllStarMatches = std::vector<std::shared_ptr<AllStarBattleInfo>>;

class PopupAllStarsTop8 : public engine::Behaviour {
public:
    void Awake() override;
    // One CellAllStarsTop8 per match.
    void ShowPlayOffResult(const AllStarMatches& matches);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    AllStarMatches m_Matches;
};

// Match i goes to box i, for i below both counts.
class AllStarsBoxBoard : public engine::Behaviour {
public:
    void LoadData(const AllStarMatches& matches);

    std::vector<engine::Ref<BoxArenaPlayIn>> m_Boxes;
};

class PopupAllStarsTop4 : public AllStarsBoxBoard {};
class PopupAllStarsTop2 : public AllStarsBoxBoard {};

class PopupAllStarsFinal : public AllStarsBoxBoard {
public:
    void LoadData(std::shared_ptr<AllStarBattleInfo> match) {
        AllStarsBoxBoard::LoadData({std::move(match)});
    }
};
