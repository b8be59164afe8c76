#pragma once
// The level and tier tab of the hero screen: stats, skills, level-up by one, by ten or held, the tier
// step and the spirit-item offer.
#include <memory>

#include "frame/base/MonoEventHandler.h"

namespace engine {
class TreeBuilder;
}
class HeroModel;

class PanelHeroPoint : public MonoEventHandler {
public:
    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    void SetHeroModel(std::shared_ptr<HeroModel> model);
    // Releases the held level-up buttons.
    void ResetHoldToUpLevel();
};
