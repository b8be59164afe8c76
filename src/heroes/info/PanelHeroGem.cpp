#include "heroes/info/PanelHeroGem.h"

#include "engine/Template.h"
#include "state/models/HeroModel.h"

void PanelHeroGem::LoadHeroGem(std::shared_ptr<HeroModel> /*model*/) {}

void PanelHeroGem::BuildTab(engine::TreeBuilder& b) { b.Add<PanelHeroGem>(); }
