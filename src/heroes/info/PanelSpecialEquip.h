#pragma once
// The special-equipment tab: the epic weapon and armor with their levels, bonuses and tiers.
#include <memory>

#include "frame/base/MonoEventHandler.h"

class HeroModel;

class PanelSpecialEquip : public MonoEventHandler {
public:
    void SetHeroModel(std::shared_ptr<HeroModel> model);
    void SetDataPanel(std::shared_ptr<HeroModel> heroModel);

    std::shared_ptr<HeroModel> heroModel;
};
