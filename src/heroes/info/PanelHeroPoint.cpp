#include "heroes/info/PanelHeroPoint.h"

#include "engine/Template.h"
#include "state/models/HeroModel.h"

void PanelHeroPoint::SetHeroModel(std::shared_ptr<HeroModel> /*model*/) {}

void PanelHeroPoint::ResetHoldToUpLevel() {}

void PanelHeroPoint::BuildTab(engine::TreeBuilder& b) { b.Add<PanelHeroPoint>(); }
