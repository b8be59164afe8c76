#include "items/fusion/HeroMaterialReturn.h"

#include "state/models/HeroModel.h"

void HeroMaterialReturn::RegisterTemplate() {}
void HeroMaterialReturn::Build(engine::TreeBuilder&, const std::string&) {}
void HeroMaterialReturn::SetHeroMaterial(std::shared_ptr<HeroModel>, int) {}
