// The player's labyrinth heroes with their health, and the revive-all group (617).
#include "modes/labyrinth/PopupMFPlayerHeroes.h"

PopupMFPlayerHeroes* PopupMFPlayerHeroes::ShowUp(const std::vector<std::shared_ptr<MFHeroInfo>>& lstMfHero,
                                               bool showRevineButton) {
    (void)lstMfHero;
    (void)showRevineButton;
    return nullptr;
}

void PopupMFPlayerHeroes::ShowEffectHealing(const std::vector<int64_t>& lstDataLong) { (void)lstDataLong; }

void PopupMFPlayerHeroes::ShowEffectRevineRandom(const std::vector<int64_t>& lstDataLong) { (void)lstDataLong; }
