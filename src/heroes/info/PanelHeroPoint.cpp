#include "heroes/info/PanelHeroPoint.h"

#include "state/models/HeroModel.h"

void PanelHeroPoint::SetHeroModel(std::shared_ptr<HeroModel> /*model*/) {}

void PanelHeroPoint::ResetHoldToUpLevel() {}
