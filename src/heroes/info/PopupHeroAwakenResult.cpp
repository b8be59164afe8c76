#include "heroes/info/PopupHeroAwakenResult.h"

#include "state/models/HeroModel.h"

PopupHeroAwakenResult* PopupHeroAwakenResult::ShowUp(std::shared_ptr<HeroModel> /*hmFrom*/,
                                                     std::shared_ptr<HeroModel> /*hmTo*/) {
    return nullptr;
}
