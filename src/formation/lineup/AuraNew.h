#pragma once
// A team's faction row: one icon per line-up slot; its button explains the aura tier the team reaches.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Image;
}

class AuraNew : public engine::Behaviour {
public:
    void Awake() override;
    // Keeps both and shows the factions.
    void SetData(std::vector<HeroFaction> lstHeroFaction, int count);
    void OnClickInformationNewAura();

    // Icon i shows the faction of entry i (DARK .. ABYSS); UNKNOWN and any other value leave it hidden.
    static void ShowFactions(const std::vector<engine::Ref<engine::Image>>& icons,
                             const std::vector<HeroFaction>& factions);

    std::vector<engine::Ref<engine::Image>> lstFaction;
    std::vector<HeroFaction> lstHeroFaction;
    int count = 0;
};
