#pragma once
// The gem tab: four gem slots from level 100, the class-filtered picker, auto-equip and unequip-all.
#include <memory>

#include "frame/base/MonoEventHandler.h"

namespace engine {
class TreeBuilder;
}
class HeroModel;

class PanelHeroGem : public MonoEventHandler {
public:
    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    void LoadHeroGem(std::shared_ptr<HeroModel> model);
};
