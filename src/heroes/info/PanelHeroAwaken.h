#pragma once
// The awakening tab: next star, its level cap and cost; sends the awakening and keeps the hero as it
// was for the result popup.
#include <memory>

#include "frame/base/MonoEventHandler.h"

namespace engine {
class TreeBuilder;
}
class HeroModel;

class PanelHeroAwaken : public MonoEventHandler {
public:
    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    // The live tab; null when none has started.
    static PanelHeroAwaken* Instance;

    void SetHeroModel(std::shared_ptr<HeroModel> model);

    std::shared_ptr<HeroModel> m_HeroModel;
    // The hero as it was when the awakening reply came; null otherwise.
    std::shared_ptr<HeroModel> m_HeroModelBeforeAwaken;
};
