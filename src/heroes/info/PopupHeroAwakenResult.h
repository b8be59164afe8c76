#pragma once
// Before and after an awakening: stars, level cap and stats.
#include <memory>

#include "frame/base/BasePopup.h"

class HeroModel;

class PopupHeroAwakenResult : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupHeroAwakenResult";

    static PopupHeroAwakenResult* ShowUp(std::shared_ptr<HeroModel> hmFrom, std::shared_ptr<HeroModel> hmTo);
};
