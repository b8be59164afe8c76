#include "heroes/info/PanelHeroEquipment.h"

#include "engine/Template.h"
#include "state/models/HeroModel.h"

void PanelHeroEquipment::LoadHeroItemsAndStone(std::shared_ptr<HeroModel> /*model*/) {}

void PanelHeroEquipment::BuildTab(engine::TreeBuilder& b) { b.Add<PanelHeroEquipment>(); }
