#pragma once
// The level and tier tab of the hero screen: stats, skills, level-up by one, by ten or held, the tier
// step and the spirit-item offer.
#include <memory>

#include "frame/base/MonoEventHandler.h"

class HeroModel;

class PanelHeroPoint : public MonoEventHandler {
public:
    void SetHeroModel(std::shared_ptr<HeroModel> model);
    // Releases the held level-up buttons.
    void ResetHoldToUpLevel();
};
