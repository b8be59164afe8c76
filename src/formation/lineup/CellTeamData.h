#pragma once
// The heroes of one team cell of the older line-up editor, in slot order: an empty-slot hero in each
// slot at first; a slot may also hold nothing.
#include <array>
#include <memory>

#include "formation/HeroesTeam.h"

class HeroModel;

class CellTeamData {
public:
    CellTeamData();

    std::array<std::shared_ptr<HeroModel>, HeroesTeam::kSlots> arHero;
};
