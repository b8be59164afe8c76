/*
 * Answers which battle description a hero is drawn with, by linear search over the table and a
 * chain of fallbacks. FindByKey yields the table's own entry, and the public look-ups clone it
 * before handing it out. Static hero data from DbManager supplies the skeleton key and faction
 * that the fallbacks need, so it has to be loaded before they can match.
 */
#include "battle/record/DbBattleHeroes.h"

#include <string>

#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "state/models/HeroModel.h"

DbBattleHeroes& DbBattleHeroes::GetInstance() {
    auto& instance = engine::InstanceSlot<DbBattleHeroes>();
    if (!instance) instance = std::make_unique<DbBattleHeroes>();
    return *instance;
}

// Destroys the table, so references from earlier GetInstance calls must not be used afterwards.
// The next call makes an empty table that needs filling again.
void DbBattleHeroes::ResetInstance() { engine::InstanceSlot<DbBattleHeroes>().reset(); }

std::shared_ptr<HeroBattleInfo> DbBattleHeroes::FindByKey(int heroKey) const {
    for (const auto& info : m_LstHeroInfo) {
        // With duplicate keys the earliest row wins.
        if (info && info->m_HeroKey == heroKey) return info;
    }
    return nullptr;
}

std::shared_ptr<HeroBattleInfo> DbBattleHeroes::GetHeroInfo(int heroKey, bool warningIfNoSpine) const {
    if (auto own = FindByKey(heroKey)) return own->ShallowClone();
    auto hero = DbManager::GetInstance().GetHeroModel(heroKey);
    if (!hero) {
        engine::Debug::LogError("------ ERROR:FOUND NO HERO MODEL:" + std::to_string(heroKey));
        // Without a static hero there is no faction to go by, so a fixed one is used.
        return GetHeroInfoSameFaction(HeroFaction::FOREST);
    }
    if (auto bySpine = FindByKey(hero->m_SpineKey)) {
        auto copy = bySpine->ShallowClone();
        // Only the copy is rekeyed. If hero 57 has skeleton key 12, the caller gets row 12's
        // description under key 57, and the table's row keeps 12.
        copy->m_HeroKey = heroKey;
        return copy;
    }
    // The flag controls the warning alone; the fallback is the same either way, and its result
    // keeps the key of the row found.
    if (warningIfNoSpine)
        engine::Debug::LogWarning("---- Found no hero in DbHeroBattle :" + std::to_string(heroKey) +
                                  ". Use random hero same faction!");
    return GetHeroInfoSameFaction(hero->m_Faction);
}

std::shared_ptr<HeroBattleInfo> DbBattleHeroes::GetHeroInfoSameFaction(HeroFaction faction) const {
    const DbManager& db = DbManager::GetInstance();
    for (const auto& info : m_LstHeroInfo) {
        if (!info) continue;
        // A description whose hero is not in the static table has no faction to match.
        auto hero = db.GetHeroModel(info->m_HeroKey);
        if (hero && hero->m_Faction == faction) return info->ShallowClone();
    }
    return nullptr;
}

std::shared_ptr<HeroBattleInfo> DbBattleHeroes::GetHeroInfoByWeapon(int weaponKey, bool) const {
    for (const auto& info : m_LstHeroInfo) {
        if (info && info->genWeapon == weaponKey) return info->ShallowClone();
    }
    engine::Debug::LogError("Can't Found Hero weapon" + std::to_string(weaponKey));
    if (m_LstHeroInfo.empty() || !m_LstHeroInfo.front()) return nullptr;
    return m_LstHeroInfo.front()->ShallowClone();
}

int DbBattleHeroes::LookUpHeroSpineReplacement(int heroKeyInput) const {
    auto hero = DbManager::GetInstance().GetHeroModel(heroKeyInput);
    if (!hero) {
        engine::Debug::LogError("------- Invalid hero key: " + std::to_string(heroKeyInput));
        // The input key comes back unchanged when nothing better is known, here and when no row
        // shares the faction.
        return heroKeyInput;
    }
    if (FindByKey(hero->m_SpineKey)) return hero->m_SpineKey;
    auto sameFaction = GetHeroInfoSameFaction(hero->m_Faction);
    return sameFaction ? sameFaction->m_HeroKey : heroKeyInput;
}

// Tests for a row of the hero's own, so it can be false for a hero that GetHeroInfo still finds a
// description for.
bool DbBattleHeroes::IsHeroHasSpine(int heroKey) const { return FindByKey(heroKey) != nullptr; }

void DbBattleHeroes::UpdateHeroName(const std::vector<std::shared_ptr<HeroModel>>& lstHm) {
    for (const auto& info : m_LstHeroInfo) {
        if (!info) continue;
        for (const auto& hm : lstHm) {
            if (hm && hm->m_HeroKey == info->m_HeroKey) {
                // Writes into the table's own entry, so later look-ups carry the name; rows
                // without a matching model keep theirs.
                info->m_HeroName = hm->m_HeroName;
                break;
            }
        }
    }
}
