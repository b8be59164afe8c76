#include "heroes/info/PanelSpecialEquip.h"

#include "engine/Template.h"
#include "state/models/HeroModel.h"

void PanelSpecialEquip::SetHeroModel(std::shared_ptr<HeroModel> model) { heroModel = std::move(model); }

void PanelSpecialEquip::SetDataPanel(std::shared_ptr<HeroModel> hero) { heroModel = std::move(hero); }

void PanelSpecialEquip::BuildTab(engine::TreeBuilder& b) { b.Add<PanelSpecialEquip>(); }
