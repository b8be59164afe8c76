#pragma once
// The special-equipment tab: the epic weapon and armor with their levels, bonuses and tiers.
#include <memory>

#include "frame/base/MonoEventHandler.h"

namespace engine {
class TreeBuilder;
}
class HeroModel;

class PanelSpecialEquip : public MonoEventHandler {
public:
    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    void SetHeroModel(std::shared_ptr<HeroModel> model);
    void SetDataPanel(std::shared_ptr<HeroModel> heroModel);

    std::shared_ptr<HeroModel> heroModel;
};
