#pragma once
// A test tool: writes valid battle records of any size from a seed (teams, turns, skills, pets, deaths,
// revives, kill streaks, buffs, end-of-round damage and merged passive attacks), and installs the static
// rows that let the client resolve every unit it writes. The same seed and options give the same record.
#include <cstdint>

#include "net/proto/BattleMessages.h"

namespace battlegen {

struct Options {
    uint64_t seed = 1;
    int battles = 1;
    int turns = 30;    // turns per battle, at most; a battle ends early when a side falls
    int teamSize = 6;  // 1 to 6
    bool pets = true;
    bool geneUnits = true;  // some units given by genes only (hero id 0)
    int mode = 2;
};

// Hero keys 1..kHeroKeys have static rows and descriptions; weapon genes 1..kWeaponGenes have hand skills;
// pet ids 1..7 have pet rows.
inline constexpr int kHeroKeys = 12;
inline constexpr int kWeaponGenes = 4;

pbdson::PbListBattleResult Generate(const Options& options);

// Adds the static heroes, battle descriptions (two skills each), hand skills and pet rows the generated
// records use to DbManager and DbBattleHeroes.
void InstallTables();

}  // namespace battlegen
