#pragma once
// The equipment tab: four equipment slots, the artifact and stone slots, quick equip and unequip.
#include <memory>

#include "frame/base/MonoEventHandler.h"

class HeroModel;

class PanelHeroEquipment : public MonoEventHandler {
public:
    void LoadHeroItemsAndStone(std::shared_ptr<HeroModel> model);
};
