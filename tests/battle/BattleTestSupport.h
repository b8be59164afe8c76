/*
 * Assembles battle messages from the inside out: effects go into lists, lists into an attack,
 * attacks into a hero's turn, while Unit and Stats describe the fighters. The Add functions fill
 * the static tables in which decoding looks up heroes, hand skills and pets. Those tables are
 * shared, so rows stay for whatever runs next until something resets them.
 */
#pragma once
// Records built in code for the decode tests, and the static rows that resolve their units.
#include <memory>
#include <string>
#include <vector>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/SkillMelee.h"
#include "formation/PetModel.h"
#include "net/proto/BattleMessages.h"
#include "state/DbFixture.h"

namespace battletest {

inline pbdson::PbEffect Effect(int team, int slot, int id, std::vector<int64_t> info = {}) {
    pbdson::PbEffect e;
    e.set_team(team);
    e.set_position(slot);
    e.set_effectId(id);
    e.info() = std::move(info);
    return e;
}

// Takes its vector by value and moves it on, so a braced list of Effect calls can be passed
// without copying it again here.
inline pbdson::ListPbEffect List(std::vector<pbdson::PbEffect> effects) {
    pbdson::ListPbEffect list;
    list.aEffect() = std::move(effects);
    return list;
}

inline pbdson::PbHeroAttack Attack(int team, int slot, int skill, std::vector<std::pair<int, int>> targets,
                                   std::vector<pbdson::ListPbEffect> lists) {
    pbdson::PbHeroAttack a;
    a.set_team(team);
    a.set_position(slot);
    a.set_skillIndex(skill);
    // Pairs are read as team, then slot: {{2, 0}, {2, 1}} aims at two units of team 2. Their order
    // is kept.
    for (auto [t, s] : targets) {
        auto& target = a.aTarget().emplace_back();
        target.set_team(t);
        target.set_position(s);
    }
    a.aListEffect() = std::move(lists);
    return a;
}

inline pbdson::PbHeroTurn Turn(int round, int team, int slot, int anger,
                               std::vector<pbdson::PbHeroAttack> attacks) {
    pbdson::PbHeroTurn t;
    t.set_round(round);
    t.set_team(team);
    t.set_position(slot);
    t.set_anger(anger);
    t.aAttack() = std::move(attacks);
    return t;
}

inline pbdson::PbBattleHero Unit(int64_t heroId, int pos, std::vector<float> points = {}) {
    pbdson::PbBattleHero u;
    u.set_heroId(heroId);
    u.set_pos(pos);
    // The level depends on the position, so position 3 gives level 13 and units in different
    // places can be told apart after decoding.
    u.set_level(10 + pos);
    u.set_star(3);
    u.point() = std::move(points);
    return u;
}

// 20 stats with HP max (16), rage (4) and rage max (18) set.
inline std::vector<float> Stats(float hpMax, float rage, float rageMax) {
    // Stats(500, 50, 100) puts 500 in entries 2 and 16, 50 in entry 4 and 100 in entry 18. Tests
    // that change the layout must keep these indexes in step with the decoder.
    std::vector<float> p(20, 0);
    p[2] = hpMax;
    p[4] = rage;
    p[16] = hpMax;
    p[18] = rageMax;
    p[19] = 777;
    return p;
}

// Static hero `key` drawn with description `spineKey`, which is added when asked.
inline void AddHero(int key, int spineKey, HeroFaction faction = HeroFaction::FOREST,
                    bool addDescription = true) {
    auto hero = dbfixture::AddHero(key, 3, faction);
    // The hero's key and the key of its description are separate, so several heroes can share one
    // description.
    hero->m_SpineKey = spineKey;
    hero->genWeapon = 2;
    // Leaving here gives a hero whose description key was not added by this call, for tests of a
    // failed look-up.
    if (!addDescription) return;
    auto info = std::make_shared<HeroBattleInfo>(spineKey, "Info" + std::to_string(spineKey));
    info->m_ListHeroSkill->push_back(std::make_shared<SkillMelee>("Attack", 0.3f));
    DbBattleHeroes::GetInstance().addHero(info);
}

inline DbBattleHeroes& HandSkills() {
    auto& table = dbfixture::Db().dbBattleHandSkill;
    // The table is made on first use and kept, so later calls add to the same one.
    if (!table) table = std::make_shared<DbBattleHeroes>();
    return *table;
}

inline void AddHandSkill(int gene, const std::string& name) {
    // Hand skills all get key 0; what tells them apart is genWeapon, set from gene, and the name.
    auto hand = std::make_shared<HeroBattleInfo>(0, name);
    hand->genWeapon = gene;
    HandSkills().addHero(hand);
}

inline void AddPet(int petId) {
    auto pet = std::make_shared<PetModel>(petId, 1, 1, 0);
    pet->m_PetName = "Pet" + std::to_string(petId);
    // Appends without looking for the id, so adding the same pet twice leaves two rows.
    dbfixture::Db().m_ListPetModel.push_back(pet);
}

}  // namespace battletest
