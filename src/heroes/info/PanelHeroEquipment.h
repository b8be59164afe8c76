#pragma once
// The equipment tab: four equipment slots, the artifact and stone slots, quick equip and unequip.
#include <memory>

#include "frame/base/MonoEventHandler.h"

namespace engine {
class TreeBuilder;
}
class HeroModel;

class PanelHeroEquipment : public MonoEventHandler {
public:
    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    void LoadHeroItemsAndStone(std::shared_ptr<HeroModel> model);
};
