#pragma once
// The damage dealt, damage taken and healing of every unit and pet of one battle, and the most valuable
// hero of team 1. Sums are 64-bit.
#include <cstdint>
#include <memory>
#include <vector>

class HeroModel;
class PetModel;

class HeroBattlePointDetail {
public:
    HeroBattlePointDetail(std::shared_ptr<HeroModel> herobattledata, int64_t pointDmg, int64_t pointHurt,
                          int64_t pointHeal)
        : m_HeroModel(std::move(herobattledata)),
          m_PointDamage(pointDmg),
          m_PointHurt(pointHurt),
          m_PointHeal(pointHeal) {}

    std::shared_ptr<HeroModel> m_HeroModel;  // the battle's copy: level, star and body parts of the record
    int64_t m_PointDamage = 0;
    int64_t m_PointHurt = 0;
    int64_t m_PointHeal = 0;
};

class PetBattlePointDetail {
public:
    PetBattlePointDetail(std::shared_ptr<PetModel> petModel, int64_t pointDmg, int64_t pointHurt,
                         int64_t pointHeal)
        : m_PetModel(std::move(petModel)),
          m_PointDamage(pointDmg),
          m_PointHurt(pointHurt),
          m_PointHeal(pointHeal) {}

    std::shared_ptr<PetModel> m_PetModel;
    int64_t m_PointDamage = 0;
    int64_t m_PointHurt = 0;
    int64_t m_PointHeal = 0;
};

class BattlePointDetail {
public:
    std::vector<std::shared_ptr<HeroBattlePointDetail>> m_LstBattlePointAttacker;
    std::vector<std::shared_ptr<HeroBattlePointDetail>> m_LstBattlePointDefender;
    std::shared_ptr<PetBattlePointDetail> m_PetBattlePointAttacker;
    std::shared_ptr<PetBattlePointDetail> m_PetBattlePointDefender;
    bool m_ShowTotalDamage = false;

    // Team 1's units' damage plus its pet's (the defender form: team 2's).
    int64_t GetTotalDamageAttacker() const;
    int64_t GetTotalDamageDefender() const;
    // The team-1 unit with the strictly highest damage + hurt + heal (the earlier on a tie); null when
    // every score is 0 or there are no units. Pets never compete.
    std::shared_ptr<HeroBattlePointDetail> MVPHeroInfo() const;
};
