// The battle look-ups of the static tables.
#include <string>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"

std::shared_ptr<DbBattleHeroes> DbManager::NewBattleHeroTable() { return std::make_shared<DbBattleHeroes>(); }

// Null until the hand-skill table has been set, so callers must check the result; the search
// itself is left to that table.
std::shared_ptr<HeroBattleInfo> DbManager::GetHandSkill(int genWeapon) const {
    if (!dbBattleHandSkill) return nullptr;
    return dbBattleHandSkill->GetHeroInfoByWeapon(genWeapon, true);
}
