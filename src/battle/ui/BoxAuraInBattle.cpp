/*
 * Keeps a team's slot factions as plain numbers and converts them to HeroFaction whenever the
 * icons or the popup need them.
 */
#include "battle/ui/BoxAuraInBattle.h"

#include <utility>

#include "formation/lineup/AuraNew.h"
#include "formation/lineup/PopupInformationAuraNew.h"

namespace {

std::vector<HeroFaction> Factions(const std::vector<int>& values) {
    std::vector<HeroFaction> factions;
    factions.reserve(values.size());
    for (int v : values) factions.push_back(static_cast<HeroFaction>(v));
    return factions;
}

}  // namespace

void BoxAuraInBattle::Awake() { AuraNew::ShowFactions(lstFaction, {}); }

void BoxAuraInBattle::SetData(std::vector<int> factions, int count) {
    m_Factions = std::move(factions);
    m_Count = count;
    m_HasData = true;
    AuraNew::ShowFactions(lstFaction, Factions(m_Factions));
}

// Before SetData has run, the popup gets an empty list and a count of 0.
void BoxAuraInBattle::OnClickInformationNewAura() {
    PopupInformationAuraNew::ShowPopup(Factions(m_Factions), m_Count);
}
