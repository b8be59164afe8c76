#include "heroes/info/PanelHeroAwaken.h"

#include "state/models/HeroModel.h"

PanelHeroAwaken* PanelHeroAwaken::Instance = nullptr;

void PanelHeroAwaken::SetHeroModel(std::shared_ptr<HeroModel> model) { m_HeroModel = std::move(model); }
