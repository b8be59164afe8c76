#pragma once
// A team's aura box on the battle screen, for the line-up popup's enemy and in the battle tool: the six
// slot factions (UNKNOWN 999 for an empty slot) as icons, and the aura information popup on a tap.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

class BoxAuraInBattle : public engine::Behaviour {
public:
    void Awake() override;
    // Keeps both and shows the factions as AuraNew does.
    void SetData(std::vector<int> factions, int count);
    void OnClickInformationNewAura();

    const std::vector<int>& factions() const { return m_Factions; }
    int count() const { return m_Count; }
    // SetData has been called since the box was made.
    bool HasData() const { return m_HasData; }

    // One icon per battle slot, in slot order (set in the template).
    std::vector<engine::Ref<engine::Image>> lstFaction;

private:
    std::vector<int> m_Factions;
    int m_Count = 0;
    bool m_HasData = false;
};
