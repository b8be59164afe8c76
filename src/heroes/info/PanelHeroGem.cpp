#include "heroes/info/PanelHeroGem.h"

#include "state/models/HeroModel.h"

void PanelHeroGem::LoadHeroGem(std::shared_ptr<HeroModel> /*model*/) {}
