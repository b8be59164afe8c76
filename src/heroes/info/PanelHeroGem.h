#pragma once
// The gem tab: four gem slots from level 100, the class-filtered picker, auto-equip and unequip-all.
#include <memory>

#include "frame/base/MonoEventHandler.h"

class HeroModel;

class PanelHeroGem : public MonoEventHandler {
public:
    void LoadHeroGem(std::shared_ptr<HeroModel> model);
};
