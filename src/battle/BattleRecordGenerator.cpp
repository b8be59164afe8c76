/*
 * Plays out made-up battles and writes them down as record messages. Generate seeds one Rng and
 * passes it through the players, units and turns, so adding, dropping or reordering a single draw
 * changes what follows it for the same seed. MakeBattle keeps the running HP, rage and totals in
 * Unit; Hit and the turn branches change them while writing the matching effects, and the totals
 * go into the hero messages after the last turn. InstallTables draws nothing: it adds rows for the
 * id ranges that the draws pick from.
 */
#include "battle/BattleRecordGenerator.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillRange.h"
#include "content/DbManager.h"
#include "formation/PetModel.h"
#include "state/models/HeroModel.h"

namespace battlegen {
namespace {

// splitmix64: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [from, to]
    int Range(int from, int to) {
        // Needs to >= from; with to one below from the divisor would be 0. Range(1, 12) takes a
        // remainder of 0 to 11 and adds 1.
        return from + static_cast<int>(Next() % static_cast<uint64_t>(to - from + 1));
    }
    // Uses up one draw whatever the percent is. Chance(20) holds for the 20 values 0 to 19 out of
    // 100.
    bool Chance(int percent) { return Range(0, 99) < percent; }

private:
    uint64_t state_;
};

// kRageMax is the maximum stated in the records; kRageFull is the amount at which a hero or pet
// uses its big skill and at which the turns cap rage. Change them together, or the stated maximum
// no longer matches the turns.
constexpr int kRageMax = 1000;
constexpr int kRageFull = 1000;

// A hero's running state during the battle. Its message keeps the starting HP and rage, while the
// turns change only this copy; damage, hurt and heal are carried over to the message at the end.
struct Unit {
    int team = 1;
    int slot = 0;
    int64_t hp = 0;
    int64_t hpMax = 0;
    int rage = 0;
    int64_t damage = 0, hurt = 0, heal = 0;
    int kills = 0;
    bool stunned = false;
    bool Alive() const { return hp > 0; }
};

// The layout of info depends on the id: 3 carries the new HP and the change, 61 the HP after a
// revival, and -50 nothing at all.
pbdson::PbEffect Effect(int team, int slot, int id, std::vector<int64_t> info) {
    pbdson::PbEffect e;
    e.set_team(team);
    e.set_position(slot);
    e.set_effectId(id);
    e.info() = std::move(info);
    return e;
}

// Draws a hero's message and sets the unit's starting HP and rage from the same draws, so the
// record's first values and the simulation agree. The unit's team and slot must be set before the
// call.
pbdson::PbBattleHero MakeUnit(Rng& rng, const Options& options, Unit& unit) {
    pbdson::PbBattleHero hero;
    // With geneUnits off no draw is made here, so the option also shifts the draws that come after
    // it, not only the hero ids.
    bool geneOnly = options.geneUnits && rng.Chance(20);
    hero.set_heroId(geneOnly ? 0 : rng.Range(1, kHeroKeys));
    hero.set_pos(unit.slot);
    hero.set_level(rng.Range(1, 120));
    hero.set_star(rng.Range(1, 6));
    hero.set_tier(rng.Range(0, 6));
    unit.hpMax = rng.Range(2000, 9000);
    unit.hp = unit.hpMax;
    unit.rage = rng.Range(0, 500);
    std::vector<float>& p = hero.point();
    // Sized to 20 before the writes by index below; entries not set here stay 0.
    p.assign(20, 0);
    p[0] = static_cast<float>(rng.Range(200, 900));
    p[1] = static_cast<float>(rng.Range(50, 400));
    p[2] = static_cast<float>(unit.hp);
    p[3] = static_cast<float>(rng.Range(80, 200));
    p[4] = static_cast<float>(unit.rage);
    // Tenths from 0 to 30: a draw of 257 becomes 25.7.
    for (int i = 5; i <= 13; ++i) p[static_cast<size_t>(i)] = static_cast<float>(rng.Range(0, 300)) / 10;
    p[16] = static_cast<float>(unit.hpMax);
    p[18] = kRageMax;
    p[19] = kRageMax;
    // A unit with hero id 0 must have a body part, since nothing else in its message says what it
    // looks like. Other units get one in about 10 of 100 cases, and only for them is this chance
    // drawn.
    if (geneOnly || rng.Chance(10)) {
        pbdson::PbBodyPart part;
        // Stays within the weapon genes that InstallTables gives a hand skill.
        part.set_hand(rng.Range(1, kWeaponGenes));
        part.set_ears(rng.Range(1, 9));
        part.set_hair(rng.Range(1, 9));
        part.set_mouth(rng.Range(1, 9));
        part.set_tail(rng.Range(1, 9));
        part.set_eyes(rng.Range(1, 9));
        part.set_faction(rng.Range(1, 6));
        part.set_factionColor(rng.Range(0, 4));
        part.set_clazz(rng.Range(1, 5));
        part.set_clothing(rng.Range(0, 5));
        if (rng.Chance(50))
            part.set_name("Cat " + std::to_string(unit.team) + "-" + std::to_string(unit.slot));
        hero.set_bodyPart(part);
    }
    return hero;
}

// The living units of a team in slot order. The pointers lead into units itself, so they hold only
// while that vector does not grow; the list is a snapshot and may contain units that fall later in
// the same turn.
std::vector<Unit*> AliveOf(std::vector<Unit>& units, int team) {
    std::vector<Unit*> out;
    for (auto& u : units) {
        if (u.team == team && u.Alive()) out.push_back(&u);
    }
    return out;
}

// One hit on a target: HP effect (new HP, change, kind), its death and the attacker's kill streak.
void Hit(Rng& rng, Unit* attacker, Unit& target, int64_t amount, int kind, pbdson::ListPbEffect& list,
         pbdson::ListPbEffect& streaks) {
    // Capped at the HP left, so HP stops at 0 and the totals count only real loss: 2500 against
    // 900 HP deals 900.
    int64_t dealt = std::min(amount, target.hp);
    target.hp -= dealt;
    target.hurt += dealt;
    // For that hit info is {0, -900}, and {0, -900, 2} when the kind is 2. Kind 0 is left out, so
    // the length of info varies.
    std::vector<int64_t> info = {target.hp, -dealt};
    if (kind > 0) info.push_back(kind);
    list.aEffect().push_back(Effect(target.team, target.slot, 3, info));
    // Without an attacker, as for pets and end-of-round damage, nobody is credited with damage or
    // a kill.
    if (attacker) {
        attacker->damage += dealt;
        if (!target.Alive()) {
            ++attacker->kills;
            // The first kill writes nothing; the second writes 2, and from the seventh on the
            // number stays 7. Kills are counted over the whole battle, and a revived unit can be
            // counted again. The effect goes to a separate list because it must follow the hits of
            // the whole attack.
            if (attacker->kills >= 2)
                streaks.aEffect().push_back(
                    Effect(attacker->team, attacker->slot, 84,
                           {attacker->team, attacker->slot, std::min(attacker->kills, 7)}));
        }
    }
    // A fallen target uses no draw here. The flag is kept so that a later ultimate of the same
    // team can write the matching removal.
    if (target.Alive() && rng.Chance(15)) {
        target.stunned = true;
        list.aEffect().push_back(Effect(target.team, target.slot, 50, {1}));
    }
}

pbdson::PbBattleResult MakeBattle(Rng& rng, const Options& options) {
    pbdson::PbBattleResult battle;
    // Filled completely before any pointer into it is taken. MakeBattle relies on this, as growth
    // would move the units and leave the pointers from AliveOf dangling.
    std::vector<Unit> units;
    // Keeps slots within 0 to 5, which leaves position 6 free for the pet.
    int teamSize = std::clamp(options.teamSize, 1, 6);
    for (int team = 1; team <= 2; ++team) {
        for (int slot = 0; slot < teamSize; ++slot) {
            Unit& unit = units.emplace_back();
            unit.team = team;
            unit.slot = slot;
        }
    }
    // Units go into the messages in the order of units, which the copying of totals at the end
    // depends on.
    for (auto& unit : units)
        (unit.team == 1 ? battle.team1() : battle.team2()).push_back(MakeUnit(rng, options, unit));
    // Values in a braced list are evaluated from left to right, so two draws in one statement keep
    // a fixed order here, unlike draws in call arguments.
    battle.buffTeam() = {rng.Range(0, 6), rng.Range(0, 6)};
    // Indexed by team number, 1 or 2; entry 0 is unused.
    std::array<int64_t, 3> petDamage = {0, 0, 0};
    std::array<int, 3> petRage = {0, 0, 0};
    std::array<bool, 3> hasPet = {false, false, false};
    if (options.pets) {
        for (int team = 1; team <= 2; ++team) {
            if (!rng.Chance(80)) continue;
            hasPet[static_cast<size_t>(team)] = true;
            petRage[static_cast<size_t>(team)] = rng.Range(0, 300);
        }
    }

    int round = 1;
    int actorIndex = 0;
    for (int t = 0; t < options.turns; ++t) {
        // Also protects the draws below, which divide by the number of living units or pick from
        // them and so need at least one on each side.
        if (AliveOf(units, 1).empty() || AliveOf(units, 2).empty()) break;
        pbdson::PbHeroTurn& turn = battle.aTurn().emplace_back();
        turn.set_round(round);
        pbdson::PbHeroAttack attack;
        attack.set_round(round);
        pbdson::ListPbEffect streaks;
        // With six a side every 13th turn closes a round: t = 12 gives 13 % 13 == 0. The length
        // stays the same when units have fallen, so survivors then act more often within a round.
        bool endOfRound = (t + 1) % (2 * teamSize + 1) == 0;
        int petTeam = 0;
        // When both pets are full, team 2 goes first, as the later match overwrites the earlier.
        // Team 1's pet keeps its rage and acts on the next turn that does not end a round.
        for (int team = 1; team <= 2 && !endOfRound; ++team) {
            if (hasPet[static_cast<size_t>(team)] && petRage[static_cast<size_t>(team)] >= kRageFull)
                petTeam = team;
        }
        if (endOfRound) {
            // Damage over time at the end of the round: no actor, no targets.
            turn.set_team(0);
            attack.set_team(0);
            attack.set_skillIndex(0);
            pbdson::ListPbEffect list;
            for (auto& unit : units) {
                if (unit.Alive() && rng.Chance(30))
                    Hit(rng, nullptr, unit, rng.Range(50, 400), 3, list, streaks);
            }
            // An end of round in which nobody was hurt still leaves a turn with an attack, but the
            // attack has no effect list.
            if (!list.aEffect().empty()) attack.aListEffect().push_back(list);
            // Raised only after the turn was written, so the closing damage belongs to the round
            // it ends.
            ++round;
        } else if (petTeam != 0) {
            // The pet's area skill on every enemy.
            turn.set_team(petTeam);
            // A position no hero has; the passive step below uses it to recognise a pet's turn.
            turn.set_position(6);
            petRage[static_cast<size_t>(petTeam)] = 0;
            turn.set_anger(0);
            attack.set_team(petTeam);
            attack.set_position(6);
            pbdson::ListPbEffect list;
            // 3 - petTeam is the other side: 1 gives 2 and 2 gives 1.
            for (Unit* target : AliveOf(units, 3 - petTeam)) {
                pbdson::PbTarget& tg = attack.aTarget().emplace_back();
                tg.set_team(target->team);
                tg.set_position(target->slot);
                // Hit gets no attacker here, so the pet's damage is taken from the difference in
                // HP, which already leaves out any excess.
                int64_t before = target->hp;
                Hit(rng, nullptr, *target, rng.Range(200, 900), 0, list, streaks);
                petDamage[static_cast<size_t>(petTeam)] += before - target->hp;
            }
            attack.aListEffect().push_back(list);
        } else {
            std::vector<Unit*> order;
            for (auto& unit : units) {
                if (unit.Alive()) order.push_back(&unit);
            }
            // The index counts hero turns only and is reduced by the number alive now, so the
            // cycle shifts when units fall or come back. With 12 alive, index 13 picks the second
            // in the list.
            Unit* actor = order[static_cast<size_t>(actorIndex++) % order.size()];
            // Tested before this turn's gain: a hero that goes from 700 to 1000 now uses its
            // ultimate on its next turn, which then sets its rage to 0.
            bool ultimate = actor->rage >= kRageFull;
            actor->rage = ultimate ? 0 : std::min(kRageFull, actor->rage + rng.Range(200, 600));
            turn.set_team(actor->team);
            turn.set_position(actor->slot);
            turn.set_anger(actor->rage);
            attack.set_team(actor->team);
            attack.set_position(actor->slot);
            attack.set_skillIndex(ultimate ? 1 : 0);
            std::vector<Unit*> enemies = AliveOf(units, 3 - actor->team);
            // Two or three hits, but no more than there were enemies alive at the start of the
            // turn. The draw is made for an ultimate only.
            int count = ultimate ? std::min<int>(static_cast<int>(enemies.size()), rng.Range(2, 3)) : 1;
            pbdson::ListPbEffect first;
            for (int i = 0; i < count; ++i) {
                // Drawn with repetition, so one enemy can be hit twice by the same ultimate.
                Unit* target =
                    enemies[static_cast<size_t>(rng.Range(0, static_cast<int>(enemies.size()) - 1))];
                pbdson::PbTarget& tg = attack.aTarget().emplace_back();
                tg.set_team(target->team);
                tg.set_position(target->slot);
                // An earlier hit of this attack may have felled the target. It stays in the target
                // list but gets no effect, and no further draws are made for it.
                if (!target->Alive()) continue;
                // Drawn one by one, last argument first as the fixtures were made: the order in which
                // arguments are evaluated differs between compilers.
                int kind = rng.Chance(20) ? 2 : rng.Chance(20) ? 1 : 0;
                int amount = rng.Range(300, 2500);
                Hit(rng, actor, *target, amount, kind, first, streaks);
                if (target->Alive()) {
                    // Being hit also brings a hero closer to its ultimate; a target that fell
                    // gains nothing.
                    target->rage = std::min(kRageFull, target->rage + 100);
                    first.aEffect().push_back(Effect(target->team, target->slot, 5, {target->rage, 100}));
                }
            }
            attack.aListEffect().push_back(first);
            if (ultimate) {
                // A second list: a buff on the actor and a stun removal on a stunned ally.
                pbdson::ListPbEffect second;
                // In the order the fixtures were made with; see the hit above.
                int64_t level = rng.Range(-1, 3);
                int buff = rng.Range(0, 1) ? 1 : -1;
                second.aEffect().push_back(Effect(actor->team, actor->slot, buff, {level}));
                for (Unit* ally : AliveOf(units, actor->team)) {
                    if (ally->stunned) {
                        ally->stunned = false;
                        second.aEffect().push_back(Effect(ally->team, ally->slot, -50, {}));
                        // One removal per ultimate, for the first stunned ally in slot order,
                        // which may be the actor itself.
                        break;
                    }
                }
                attack.aListEffect().push_back(second);
            }
            for (int team = 1; team <= 2; ++team) {
                // Only hero turns charge the pets, both sides alike. A pet that starts at 0 is
                // full after seven of them, as 7 * 150 = 1050 is capped at 1000.
                if (hasPet[static_cast<size_t>(team)])
                    petRage[static_cast<size_t>(team)] =
                        std::min(kRageFull, petRage[static_cast<size_t>(team)] + 150);
            }
        }
        // Added last, so that kill streaks come after the hits that caused them.
        if (!streaks.aEffect().empty()) attack.aListEffect().push_back(streaks);
        // attack is moved from here and must not be used below.
        turn.aAttack().push_back(std::move(attack));

        // Sometimes a passive follows: a heal or a revival of a fallen ally, merged into this event.
        if (turn.team() != 0 && turn.position() != 6 && rng.Chance(25)) {
            pbdson::PbHeroAttack passive;
            passive.set_team(turn.team());
            passive.set_position(turn.position());
            passive.set_skillIndex(2);
            passive.set_round(round);
            pbdson::ListPbEffect list;
            Unit* fallen = nullptr;
            for (auto& unit : units) {
                // With several fallen allies the last in slot order is taken.
                if (unit.team == turn.team() && !unit.Alive()) fallen = &unit;
            }
            if (fallen && rng.Chance(50)) {
                // Half of the maximum, rounded down: 4501 gives 2250. The unit can act and be hit
                // again from the next turn.
                fallen->hp = fallen->hpMax / 2;
                list.aEffect().push_back(Effect(fallen->team, fallen->slot, 61, {fallen->hp}));
            } else {
                auto allies = AliveOf(units, turn.team());
                // The list cannot be empty: the acting hero was alive and its own attack does not
                // touch its team.
                Unit* ally = allies[static_cast<size_t>(rng.Range(0, static_cast<int>(allies.size()) - 1))];
                // No healing above the maximum. An ally at full HP gets a change of 0, and the
                // effect is still written.
                int64_t amount = std::min<int64_t>(ally->hpMax - ally->hp, rng.Range(100, 800));
                ally->hp += amount;
                for (auto& unit : units) {
                    // Credited to the hero that acted, not to the one healed.
                    if (unit.team == turn.team() && unit.slot == turn.position()) unit.heal += amount;
                }
                list.aEffect().push_back(Effect(ally->team, ally->slot, 3, {ally->hp, amount}));
            }
            passive.aListEffect().push_back(list);
            turn.aAttack().push_back(std::move(passive));
        }
    }

    int64_t hp1 = 0, hp2 = 0;
    for (const auto& unit : units) (unit.team == 1 ? hp1 : hp2) += unit.hp;
    // Decided by the HP left in total, so a battle stopped by the turn limit has a winner too;
    // equal sums go to team 1.
    battle.set_teamWin(hp1 >= hp2 ? 1 : 2);
    // The counters pair each unit with its message by position within the team, which works
    // because both were filled in the same order.
    size_t i1 = 0, i2 = 0;
    for (const auto& unit : units) {
        pbdson::PbBattleHero& hero = unit.team == 1 ? battle.team1()[i1++] : battle.team2()[i2++];
        hero.set_totalDamage(unit.damage);
        hero.set_totalDef(unit.hurt);
        hero.set_totalHeal(unit.heal);
    }
    for (int team = 1; team <= 2; ++team) {
        if (!hasPet[static_cast<size_t>(team)]) continue;
        pbdson::PbBattleHero pet;
        // Within the pet ids 1 to 7 that InstallTables adds.
        pet.set_heroId(rng.Range(1, 7));
        pet.set_level(rng.Range(1, 60));
        pet.set_tier(rng.Range(1, 5));
        pet.point().assign(20, 0);
        pet.point()[18] = kRageMax;
        pet.set_totalDamage(petDamage[static_cast<size_t>(team)]);
        (team == 1 ? battle.set_atkPet(pet) : battle.set_defPet(pet));
    }
    return battle;
}

pbdson::CommonVector Player(Rng& rng, const std::string& name) {
    pbdson::CommonVector v;
    // The order of the draws is fixed by the braces, as for the team buffs above.
    v.aLong() = {0, rng.Range(0, 2), rng.Range(1, 40), rng.Range(1, 90), rng.Range(-1, 5)};
    v.aString() = {name};
    return v;
}

}  // namespace

pbdson::PbListBattleResult Generate(const Options& options) {
    // One generator for the whole record: a change in an early battle alters the later ones too.
    Rng rng(options.seed);
    pbdson::PbListBattleResult record;
    record.set_battleId(static_cast<int64_t>(options.seed));
    record.set_battleMode(options.mode);
    record.set_attacker(Player(rng, "Attacker"));
    record.set_defender(Player(rng, "Defender"));
    record.set_attackerPower(rng.Range(10000, 900000));
    record.set_defenderPower(rng.Range(10000, 900000));
    int wins1 = 0;
    for (int b = 0; b < options.battles; ++b) {
        record.aBattle().push_back(MakeBattle(rng, options));
        if (record.aBattle().back().teamWin() == 1) ++wins1;
    }
    // Half of the battles is enough for team 1: one win of two gives 1, one of three gives 2. With
    // no battles the result is 1.
    record.set_teamWin(2 * wins1 >= options.battles ? 1 : 2);
    return record;
}

// Appends to the shared lists without looking for existing rows, so a second call would add the
// hero and pet models again.
void InstallTables() {
    DbManager& db = DbManager::GetInstance();
    DbBattleHeroes& heroes = DbBattleHeroes::GetInstance();
    constexpr std::array kFactions = {HeroFaction::DARK,     HeroFaction::LIGHT,  HeroFaction::SHADOW,
                                      HeroFaction::FORTRESS, HeroFaction::FOREST, HeroFaction::ABYSS};
    for (int key = 1; key <= kHeroKeys; ++key) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = key;
        hero->m_SpineKey = key;
        hero->m_HeroName = "Hero " + std::to_string(key);
        // The remainder keeps the index inside the six factions: key 1 takes the second, LIGHT,
        // and key 6 the first, DARK.
        hero->m_Faction = kFactions[static_cast<size_t>(key) % kFactions.size()];
        // Gives 1 to 4, each with a hand skill below: key 3 gets 4, key 4 gets 1.
        hero->genWeapon = 1 + key % kWeaponGenes;
        db.m_ListHeroModel.push_back(hero);
        auto info = std::make_shared<HeroBattleInfo>(key, hero->m_HeroName);
        // The attack comes before the skill, in the order of the skill indexes 0 and 1 that
        // MakeBattle writes.
        info->m_ListHeroSkill->push_back(std::make_shared<SkillMelee>("Attack", 0.3f));
        info->m_ListHeroSkill->push_back(std::make_shared<SkillAoe>("Skill", 0.5f, key % 2 == 0, false));
        heroes.addHero(info);
    }
    // An existing table is kept and added to.
    if (!db.dbBattleHandSkill) db.dbBattleHandSkill = std::make_shared<DbBattleHeroes>();
    for (int gene = 1; gene <= kWeaponGenes; ++gene) {
        // Hands carry hero key 0 and are told apart by genWeapon.
        auto hand = std::make_shared<HeroBattleInfo>(0, "Hand " + std::to_string(gene));
        hand->genWeapon = gene;
        hand->m_ListHeroSkill->push_back(std::make_shared<SkillRange>(
            "Attack", 0.3f, std::make_shared<SkillObjectInfo>("_Pack/Skills/Arrow", "fly", 0.6f, 0)));
        hand->m_ListHeroSkill->push_back(std::make_shared<SkillAoe>("Skill", 0.5f, true, false));
        db.dbBattleHandSkill->addHero(hand);
    }
    for (int petId = 1; petId <= 7; ++petId) {
        auto pet = std::make_shared<PetModel>(petId, 1, 1, 0);
        pet->m_PetName = "Pet " + std::to_string(petId);
        db.m_ListPetModel.push_back(pet);
    }
}

}  // namespace battlegen
