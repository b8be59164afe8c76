/*
 * Holds an enemy as heroes or monsters and answers questions about it in heroes. The type set by
 * the constructor decides which list GetListAllHero reads, and the team slices are cut from that
 * result. GetBossHero ignores the type and looks at the lists themselves. Monsters become heroes
 * through the static data, by their hero link.
 */
#include "formation/lineup/FormationEnemyData.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "formation/PetModel.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {
// Counted from zero, so a list needs at least five entries to have one.
constexpr size_t kBossEntry = 4;

// A copy of the monster's static hero at the monster's level; null when it names none.
std::shared_ptr<HeroModel> HeroOfMonster(const MonsterModel& monster) {
    auto hero = DbManager::GetInstance().GetHeroModelCopy(monster.m_HeroLink);
    // The level is written to the copy, so the static hero keeps its own.
    if (hero) hero->m_Level = monster.m_Level;
    return hero;
}
}  // namespace

// A null list becomes an empty one, which lets the methods below use the list pointers without
// checking them.
FormationEnemyData::FormationEnemyData(std::shared_ptr<HeroList> heroes, int totalPower, bool isBoss)
    : m_lstHeroes(heroes ? std::move(heroes) : std::make_shared<HeroList>()),
      type(isBoss ? BOSS : HERO),
      m_TotalPower(totalPower) {}

FormationEnemyData::FormationEnemyData(std::shared_ptr<MonsterList> monsters, int totalPower, bool isBoss)
    : m_LstMonster(monsters ? std::move(monsters) : std::make_shared<MonsterList>()),
      type(isBoss ? BOSS : MONSTER),
      m_TotalPower(totalPower) {}

FormationEnemyData::FormationEnemyData(const std::vector<int64_t>& monsterIds, int totalPower, bool isBoss)
    : type(isBoss ? BOSS : MONSTER), m_TotalPower(totalPower) {
    for (int64_t id : monsterIds) {
        if (auto monster = DbManager::GetInstance().GetMonsterModelCopy(static_cast<int>(id)))
            m_LstMonster->push_back(std::move(monster));
    }
}

// Both a team index outside the list and a null pet entry give -1.
int FormationEnemyData::GetPetId(int teamIdx) const {
    if (teamIdx < 0 || static_cast<size_t>(teamIdx) >= m_LstPetModel->size()) return -1;
    const auto& pet = (*m_LstPetModel)[teamIdx];
    return pet ? pet->m_PetId : -1;
}

std::shared_ptr<FormationEnemyData::HeroList> FormationEnemyData::GetListAllHero() const {
    // Here the caller gets the stored list itself and can change it; the monster branch builds a
    // new list on each call.
    if (type != MONSTER) return m_lstHeroes;
    auto heroes = std::make_shared<HeroList>();
    for (const auto& monster : *m_LstMonster) {
        std::shared_ptr<HeroModel> hero = monster ? HeroOfMonster(*monster) : nullptr;
        if (!hero) {
            hero = HeroModel::GenNullHeroModel();
            if (monster) hero->m_Level = monster->m_Level;
        }
        heroes->push_back(std::move(hero));
    }
    return heroes;
}

FormationEnemyData::HeroList FormationEnemyData::GetListHeroByTeamIndex(int index) const {
    HeroList team;
    if (index < 0) return team;
    const auto all = GetListAllHero();
    // For index 1 this runs over entries 6 to 11; a list of 8 gives only entries 6 and 7, and a
    // shorter one than 7 gives an empty team.
    for (size_t i = static_cast<size_t>(index) * kTeamSize;
         i < all->size() && i < static_cast<size_t>(index + 1) * kTeamSize; ++i)
        team.push_back((*all)[i]);
    return team;
}

std::shared_ptr<HeroModel> FormationEnemyData::GetBossHero() const {
    std::shared_ptr<HeroModel> hero;
    // A fifth hero entry settles the choice: if its static hero is not found, the monsters are not
    // tried and the result is null.
    if (m_lstHeroes->size() > kBossEntry && (*m_lstHeroes)[kBossEntry]) {
        const HeroModel& entry = *(*m_lstHeroes)[kBossEntry];
        hero = DbManager::GetInstance().GetHeroModelCopy(entry.m_HeroKey);
        if (hero) hero->m_Level = entry.m_Level;
    } else if (m_LstMonster->size() > kBossEntry && (*m_LstMonster)[kBossEntry]) {
        hero = HeroOfMonster(*(*m_LstMonster)[kBossEntry]);
    }
    if (hero) return hero;
    engine::Debug::LogWarning("---- Boss enemy without a fifth hero or monster hero: boss stage hidden");
    return nullptr;
}
