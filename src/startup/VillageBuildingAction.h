#pragma once
// A building of the village: the mill opens the event raid, the others are still to come.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

enum class VillageBuilding { UNKNOW = 0, THE_LAND = 1, MILL = 2, SCHOOL = 3, LAND_WAR = 4, MASTER_ZUBO = 5 };

class VillageBuildingAction : public engine::Behaviour {
public:
    void OnClick();

    VillageBuilding m_Building = VillageBuilding::UNKNOW;
    engine::Ref<engine::SceneObject> m_GoNameTag;
};
