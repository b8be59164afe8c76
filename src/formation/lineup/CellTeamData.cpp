/*
 * Fills each slot on construction, so a fresh team needs no null checks.
 */
#include "formation/lineup/CellTeamData.h"

#include "state/models/HeroModel.h"

CellTeamData::CellTeamData() {
    for (auto& hero : arHero) hero = HeroModel::GenNullHeroModel();
}
