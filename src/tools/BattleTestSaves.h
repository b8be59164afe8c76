#pragma once
// What the battle test scenes keep in the settings store: each side's six slots ("team_1_0" ..
// "team_2_5", the JSON of the hero in that slot or empty text), its pet ("pet_1", "pet_2") and its relic
// set ("relics_1", "relics_2"); and their shared handling of a battle reply.
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

class BattleHeroTest;
class RelicTest;

namespace BattleTestSaves {

inline constexpr int kSlots = 6;

// side is 1 or 2.
std::string TeamKey(int side, int slot);
std::string PetKey(int side);
std::string RelicsKey(int side);

// Every slot of the side emptied, then each record written under its own slot (pos); a record whose pos
// is no slot is logged and left out.
void SaveTeam(int side, const std::vector<std::shared_ptr<BattleHeroTest>>& records);
// The side's saved records in slot order; a slot that does not read back is logged and skipped.
std::vector<std::shared_ptr<BattleHeroTest>> LoadTeam(int side);

int LoadPet(int side);
void SavePet(int side, int petId);
// A new empty set when none is saved or the saved text does not read back (logged).
RelicTest LoadRelics(int side);
void SaveRelics(int side, const RelicTest& relics);

// A battle record reply replayed in the battle scene, which comes back to backScene; a reply that does
// not decode is toasted and logged. False then.
bool ReplayBattle(const engine::Bytes* data, const std::string& backScene);

inline constexpr const char* kToastBadReply = "Không đọc được dữ liệu trận đấu!";

}  // namespace BattleTestSaves
