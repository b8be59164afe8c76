#pragma once
// What a line-up will fight: another player's heroes, a level's monsters, or a boss. Six positions
// per team: entries 6t to 6t + 5 are team t. The lists are the caller's own.
#include <cstdint>
#include <memory>
#include <vector>

class HeroModel;
class MonsterModel;
class PetModel;

class FormationEnemyData {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    using MonsterList = std::vector<std::shared_ptr<MonsterModel>>;
    using PetList = std::vector<std::shared_ptr<PetModel>>;

    static constexpr uint32_t MONSTER = 1;
    static constexpr uint32_t HERO = 2;
    static constexpr uint32_t BOSS = 3;
    static constexpr int kTeamSize = 6;

    FormationEnemyData() = default;
    FormationEnemyData(std::shared_ptr<HeroList> heroes, int totalPower, bool isBoss);
    FormationEnemyData(std::shared_ptr<MonsterList> monsters, int totalPower, bool isBoss);
    // A copy of the static monster of each id, in order; unknown ids are skipped.
    FormationEnemyData(const std::vector<int64_t>& monsterIds, int totalPower, bool isBoss);

    std::shared_ptr<HeroList> m_lstHeroes = std::make_shared<HeroList>();
    std::shared_ptr<MonsterList> m_LstMonster = std::make_shared<MonsterList>();
    std::shared_ptr<PetList> m_LstPetModel = std::make_shared<PetList>();
    uint32_t type = HERO;
    int m_TotalPower = 0;
    bool m_secret = false;
    int m_GuildSkillState = 0;

    // The pet of that team, -1 without one.
    int GetPetId(int teamIdx) const;
    // Heroes and bosses: the hero list itself. Monsters: per monster a copy of its static hero (the
    // null hero when it has none) at the monster's level.
    std::shared_ptr<HeroList> GetListAllHero() const;
    // Entries 6 x index .. 6 x index + 5 of GetListAllHero (fewer at the end of the list).
    HeroList GetListHeroByTeamIndex(int index) const;
    // The boss figure's hero: a copy of the static hero of the fifth hero entry at that entry's level
    // when there is one, else of the fifth monster's hero at that monster's level; null (logged) when
    // neither gives a static hero.
    std::shared_ptr<HeroModel> GetBossHero() const;
};
