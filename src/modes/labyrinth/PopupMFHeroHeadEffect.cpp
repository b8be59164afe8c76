// The heroes a revive potion brought back, closing by itself.
#include "modes/labyrinth/PopupMFHeroHeadEffect.h"

PopupMFHeroHeadEffect* PopupMFHeroHeadEffect::ShowUp(const std::vector<std::shared_ptr<MFHeroInfo>>& lstAllMfHero,
                                                   const std::vector<int64_t>& lstHeroData, int effectType) {
    (void)lstAllMfHero;
    (void)lstHeroData;
    (void)effectType;
    return nullptr;
}
