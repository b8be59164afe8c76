#include "heroes/info/PanelHeroEquipment.h"

#include "state/models/HeroModel.h"

void PanelHeroEquipment::LoadHeroItemsAndStone(std::shared_ptr<HeroModel> /*model*/) {}
