#pragma once
// The static rows the dungeon tests read: hero key 3 (which the monsters 9001 and 9002 look like) and
// the gold and gem items that reward lists show.
#include <memory>

#include "content/DbManager.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace dungeontest {

inline constexpr int kHeroKey = 3;

inline void InstallTables() {
    DbManager& db = DbManager::GetInstance();
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = kHeroKey;
    hero->m_HeroName = "Guard";
    hero->genWeapon = 1;
    db.m_ListHeroModel.push_back(hero);
    for (int id : {9001, 9002}) {
        auto monster = std::make_shared<MonsterModel>();
        monster->m_MonsterId = id;
        monster->m_HeroLink = kHeroKey;
        db.m_ListMonsterModel.push_back(monster);
    }
    for (int key : {ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM}) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        db.m_ListItemConsumable.push_back(item);
    }
}

}  // namespace dungeontest
