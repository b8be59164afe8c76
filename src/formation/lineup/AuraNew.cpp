/*
 * Draws a row of faction icons from a list of factions and hands the same list, with the hero
 * count, to the information popup. SetData stores both before drawing, so a later press explains
 * what the row shows.
 */
#include "formation/lineup/AuraNew.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "formation/lineup/PopupInformationAuraNew.h"

namespace {

// A range test on the enum's numbers: it relies on the shown factions lying between DARK and
// ABYSS.
bool IsShownFaction(HeroFaction faction) {
    const int value = static_cast<int>(faction);
    return value >= static_cast<int>(HeroFaction::DARK) && value <= static_cast<int>(HeroFaction::ABYSS);
}

}  // namespace

void AuraNew::ShowFactions(const std::vector<engine::Ref<engine::Image>>& icons,
                           const std::vector<HeroFaction>& factions) {
    // All icons go dark first, so a shorter list leaves none lit from the last call: with six
    // icons and four factions, the last two stay hidden.
    for (const auto& icon : icons)
        if (icon) icon->sceneObject()->SetActive(false);
    for (size_t i = 0; i < factions.size() && i < icons.size(); ++i) {
        if (!icons[i] || !IsShownFaction(factions[i])) continue;
        icons[i]->SetSprite(ResourceHelper::LoadFactionSprite(factions[i], 0));
        icons[i]->sceneObject()->SetActive(true);
    }
}

void AuraNew::Awake() { ShowFactions(lstFaction, {}); }

void AuraNew::SetData(std::vector<HeroFaction> factions, int countHero) {
    lstHeroFaction = std::move(factions);
    count = countHero;
    ShowFactions(lstFaction, lstHeroFaction);
}

void AuraNew::OnClickInformationNewAura() { PopupInformationAuraNew::ShowPopup(lstHeroFaction, count); }
