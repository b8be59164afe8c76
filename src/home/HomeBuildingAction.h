#pragma once
// A building of the town home: its name plate is shown or hidden by the player's progress when it
// starts, and a click opens what the building stands for, behind its level or campaign gate.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

enum class HomeBuilding : int {
    CAMPAINGN = 1,
    MARKET = 2,
    BLACK_SMITH = 3,
    TARVEN = 4,
    SUMMONING_HOUSE = 5,
    EXPLORE = 6,
    FUSION_HOUSE = 7,
    ALTAR_HOUSE = 8,
    TOWER = 9,
    LUCKY_SPIN = 10,
    PROPHET_TREE = 11,
    BRAVE_TRIAL = 12,
    DUNGEON = 13,
    ARENA = 14,
    SEALED_LAND = 15,
    EVENT_RAID = 16,
    GUILD = 17,
    WORLDBOSS = 18,
    MINIGAME = 19,
};

class HomeBuildingAction : public engine::Behaviour {
public:
    static constexpr int kMarketLevel = 15;
    static constexpr int kAltarLevel = 20;
    static constexpr int kEventRaidCampaign = 220;
    static constexpr int kGuildCampaign = 61;

    void Start() override;
    void OnClick();

    HomeBuilding m_BuildingType = HomeBuilding::CAMPAINGN;
    engine::Ref<engine::SceneObject> m_GoNameTag;
};
