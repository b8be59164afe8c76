#include "heroes/info/PanelHeroAwaken.h"

#include "engine/Template.h"
#include "state/models/HeroModel.h"

PanelHeroAwaken* PanelHeroAwaken::Instance = nullptr;

void PanelHeroAwaken::SetHeroModel(std::shared_ptr<HeroModel> model) { m_HeroModel = std::move(model); }

void PanelHeroAwaken::BuildTab(engine::TreeBuilder& b) { b.Add<PanelHeroAwaken>(); }
