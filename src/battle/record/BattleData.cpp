/*
 * Decodes a battle result message into the data a battle is played from: auras, pets, the units of
 * both teams with their point details, and a flat list of battle events. ParsePbBattleInfo creates
 * the BattleData and lets the helpers fill it in turn. Units are resolved against the content
 * tables, and one that cannot be resolved is logged and kept off the field without stopping the
 * decoding. Events follow the order of the message, which matters because an attack without
 * targets can be folded into the event before it. GenTestBattleData builds random teams without
 * any message.
 */
#include "battle/record/BattleData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "formation/PetModel.h"
#include "frame/utils/Utils.h"
#include "net/proto/BattleMessages.h"
#include "state/models/HeroModel.h"

namespace {

// Positions in a unit's point list, read through Stat. Pets use only the maximum.
constexpr int kStatRage = 4;
constexpr int kStatRageMax = 18;
constexpr int kMinStreak = 2;
constexpr int kMaxStreak = 6;
constexpr int kFirstMergedSkillIndex = 2;

// NaN reads 0 and an infinity the largest or smallest finite value, so later sums stay numbers.
float Stat(const pbdson::PbBattleHero& unit, int index) {
    const float value = Utils::GetListValue(unit.point(), index);
    if (std::isnan(value)) return 0;
    return std::clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

// NaN reads 0, a value past the 32-bit range (infinities included) the largest or smallest one.
int CutToInt(float value) {
    if (std::isnan(value)) return 0;
    // Converting an out-of-range float to int is undefined, so the limits are tested first, and in
    // double, which holds both exactly. 3.9 gives 3 and -3.9 gives -3.
    double d = std::trunc(static_cast<double>(value));
    if (d >= 2147483647.0) return INT32_MAX;
    if (d <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(d);
}

// Leaves both outputs as they were when there is no pet, its id is below 1 or its model is
// unknown, so a battle may have a null pet model and null pet points.
void DecodePet(const std::optional<pbdson::PbBattleHero>& pet, std::shared_ptr<PetModel>& model,
               std::shared_ptr<PetBattlePointDetail>& points) {
    if (!pet || pet->heroId() < 1) return;
    model = DbManager::GetInstance().GetPetModel(static_cast<int32_t>(pet->heroId()));
    if (!model) return;
    model->m_Level = pet->level();
    model->m_Tier = pet->tier();
    model->mp_RageMax = static_cast<float>(CutToInt(Stat(*pet, kStatRageMax)));
    points =
        std::make_shared<PetBattlePointDetail>(model, pet->totalDamage(), pet->totalDef(), pet->totalHeal());
}

void LogSkippedUnit(int team, const pbdson::PbBattleHero& unit, const std::string& why) {
    engine::Debug::LogError("------ ERROR: battle unit left out, team " + std::to_string(team) + " slot " +
                            std::to_string(unit.pos()) + " hero " + std::to_string(unit.heroId()) + ": " +
                            why);
}

// The description and static model of one unit, or nothing (logged) when it cannot be resolved.
bool ResolveUnit(int team, const pbdson::PbBattleHero& unit, std::shared_ptr<HeroModel>& model,
                 std::shared_ptr<HeroBattleInfo>& info) {
    const pbdson::PbBodyPart* bodyPart = unit.bodyPart() ? &*unit.bodyPart() : nullptr;
    // The id is judged after the cast to signed, so one that reads as zero or negative takes the
    // weapon path below.
    if (static_cast<int32_t>(unit.heroId()) >= 1) {
        model = DbManager::GetInstance().GetHeroModelCopy(static_cast<int32_t>(unit.heroId()));
        if (!model) {
            LogSkippedUnit(team, unit, "unknown hero key");
            return false;
        }
        // The two sides look up by different keys, so the same hero can get a different
        // description on each.
        int key = team == 1 ? model->m_HeroKey : model->m_SpineKey;
        info = DbBattleHeroes::GetInstance().GetHeroInfo(key, true);
        if (info && info->m_AnimationType == HeroAnimationType::SPINE_MIX_GEN)
            info = HeroBattleInfo::Convert(*model);
        // Reached also when the conversion above yields nothing. The model stays set here, unlike
        // with an unknown key, and DecodeTeam uses it for the point detail.
        if (!info) {
            LogSkippedUnit(team, unit, "no battle description");
            return false;
        }
        return true;
    }
    // A unit without a hero key is described by its weapon gene alone; DecodeTeam applies the body
    // part to the model once the unit is resolved.
    int weapon = bodyPart ? bodyPart->hand() : 0;
    if (weapon == 0) {
        LogSkippedUnit(team, unit, "no hero key and no weapon gene");
        return false;
    }
    model = std::make_shared<HeroModel>();
    model->genWeapon = weapon;
    info = HeroBattleInfo::Convert(*model);
    if (!info) {
        LogSkippedUnit(team, unit, "no hand-skill description");
        return false;
    }
    return true;
}

// Appends one point detail for each unit but one field description only for each resolved unit.
// After a skipped unit the same index in the two lists no longer means the same unit.
void DecodeTeam(int team, const std::vector<pbdson::PbBattleHero>& units, BattleData& battle) {
    auto& infos = team == 1 ? battle.m_LstHeroInfo_T1 : battle.m_LstHeroInfo_T2;
    auto& points = team == 1 ? battle.m_PointDetail->m_LstBattlePointAttacker
                             : battle.m_PointDetail->m_LstBattlePointDefender;
    std::string ids;
    for (const pbdson::PbBattleHero& unit : units) {
        ids += std::to_string(unit.heroId()) + " , ";
        std::shared_ptr<HeroModel> model;
        std::shared_ptr<HeroBattleInfo> info;
        if (!ResolveUnit(team, unit, model, info)) {
            // Off the field, but its share of the battle still counts on the result and detail screens.
            if (!model) {
                model = std::make_shared<HeroModel>();
                model->m_HeroKey = static_cast<int32_t>(unit.heroId());
            }
            model->m_Level = unit.level();
            model->m_Star = unit.star();
            points.push_back(std::make_shared<HeroBattlePointDetail>(model, unit.totalDamage(),
                                                                     unit.totalDef(), unit.totalHeal()));
            continue;
        }
        info->m_HeroKey = static_cast<int32_t>(unit.heroId());
        info->m_TeamId = team;
        model->m_Level = unit.level();
        model->m_Star = unit.star();
        model->SetBodyPart(unit.bodyPart() ? &*unit.bodyPart() : nullptr);
        info->m_HeroLevel = unit.level();
        info->m_BattleSlotIndex = unit.pos();
        info->ImportFromPbBattleHero(unit);
        // Set after the import, so that the cleaned values from Stat are the ones that stay.
        info->m_Rage = Stat(unit, kStatRage);
        info->m_RageMax = Stat(unit, kStatRageMax);
        if (team == 1) {
            // Only team 1 has a zero maximum raised to 1; a reader of team 2 units can still meet
            // a maximum of 0.
            if (info->m_HpMax == 0) info->m_HpMax = 1;
            if (info->m_RageMax == 0) info->m_RageMax = 1;
        }
        infos.push_back(info);
        points.push_back(std::make_shared<HeroBattlePointDetail>(model, unit.totalDamage(), unit.totalDef(),
                                                                 unit.totalHeal()));
    }
    engine::Debug::Log("---- Hero ID team " + std::to_string(team) + ":" + ids);
}

// Flattens turns and their attacks into one list. Each attack collects its effect lists and kill
// streaks in locals first, and only then becomes an event of its own or joins the last one.
void DecodeEvents(const pbdson::PbBattleResult& pbResult, std::vector<BattleEvent>& events) {
    int turnCounter = 0;
    for (const pbdson::PbHeroTurn& turn : pbResult.aTurn()) {
        engine::Debug::Log("Round " + std::to_string(turn.round()) + " TeamAtk " +
                           std::to_string(turn.team()) + " PosAtk " + std::to_string(turn.position()) +
                           " ======== Turn: " + std::to_string(turnCounter));
        ++turnCounter;
        // The rage change belongs to the turn, so it is built once and handed to the turn's first
        // attack. A turn of team 0 has none, and that of a turn without attacks is not used.
        std::optional<HeroBattleEffect> rage;
        if (turn.team() != 0)
            rage.emplace(turn.team(), turn.position(), HeroBattleEffect::EFFECT_ALTER_RAGE,
                         std::vector<int64_t>{turn.anger(), 0});
        int attackCounter = 0;
        for (const pbdson::PbHeroAttack& attack : turn.aAttack()) {
            ++attackCounter;
            engine::Debug::Log("  ========= Attack Number " + std::to_string(attackCounter));
            BattleChainListEffect chain;
            std::vector<KillStreakData> streaks;
            for (const pbdson::ListPbEffect& list : attack.aListEffect()) {
                std::vector<HeroBattleEffect> effects;
                for (const pbdson::PbEffect& e : list.aEffect()) {
                    // A streak's info holds team, slot and value. It goes to the event's streak
                    // list and never into the chain, even when its value lies outside 2 to 6 and
                    // is dropped.
                    if (e.effectId() == HeroBattleEffect::EFFECT_KILL_STREAK) {
                        int64_t team = Utils::GetListValue(e.info(), 0);
                        int64_t slot = Utils::GetListValue(e.info(), 1);
                        int64_t value = Utils::GetListValue(e.info(), 2);
                        engine::Debug::Log("------- STREAK EFFECT Data: " + std::to_string(team) + "," +
                                           std::to_string(slot) + "," + std::to_string(value));
                        if (value >= kMinStreak && value <= kMaxStreak)
                            streaks.emplace_back(static_cast<int32_t>(team), static_cast<int32_t>(slot),
                                                 static_cast<int>(value));
                        continue;
                    }
                    effects.emplace_back(e.team(), e.position(), e.effectId(), e.info());
                }
                // A list that held nothing but streaks is left out, so the chain gets no empty
                // lists.
                if (!effects.empty()) chain.AddListEffect(std::move(effects));
            }
            // Rage goes to the end of the first list. If the attack brought no effects it gets a
            // list of its own, because front() on an empty vector is undefined.
            if (attackCounter == 1 && rage) {
                if (chain.m_ListOfListEffect.empty()) {
                    chain.AddListEffect({*rage});
                } else {
                    chain.m_ListOfListEffect.front().push_back(*rage);
                }
            }
            // Skill index 2 without targets joins the previous event, while index 0 of team 1
            // without targets stays an event of its own. Team 0 can merge at any index.
            bool mergeable = attack.skillIndex() >= kFirstMergedSkillIndex || attack.team() == 0;
            // Read before the lists are moved out of the chain below, so that the log at the end
            // still describes this attack.
            bool emptyChain = chain.m_ListOfListEffect.empty();
            if (mergeable && !events.empty() && attack.aTarget().empty()) {
                // The last event may come from an earlier turn. It keeps its own round, unit,
                // skill index and targets; the new lists and streaks are added behind those it
                // has.
                BattleEvent& previous = events.back();
                for (auto& list : chain.m_ListOfListEffect)
                    previous.m_ChainListEffect.AddListEffect(std::move(list));
                previous.m_LstKillStreakData.insert(previous.m_LstKillStreakData.end(), streaks.begin(),
                                                    streaks.end());
                engine::Debug::Log("---------------- MERGE LIST EFFECT TO PREV BATTLE EVENT - Round:" +
                                   std::to_string(attack.round()) +
                                   " - team: " + std::to_string(attack.team()) + " - skillIndex " +
                                   std::to_string(attack.skillIndex()));
            } else {
                BattleEvent& event = events.emplace_back();
                // The round comes from the turn but the acting unit from the attack, so the unit
                // need not be the one the turn names.
                event.m_BattleRound = turn.round();
                event.m_HeroFieldInfoAction = HeroFieldInfo(attack.team(), attack.position());
                event.m_SkillIndex = attack.skillIndex();
                for (const pbdson::PbTarget& target : attack.aTarget())
                    event.m_LstHeroFieldInfoTarget.emplace_back(target.team(), target.position());
                event.m_ChainListEffect = std::move(chain);
                event.m_LstKillStreakData = std::move(streaks);
            }
            if (emptyChain) engine::Debug::Log("-- Battle event has empty effect");
        }
    }
}

}  // namespace

BattleData::BattleData() = default;
BattleData::~BattleData() = default;

// Relies on a new BattleData already holding its m_PointDetail, since the pet and team decoding
// write through it unchecked.
std::shared_ptr<BattleData> BattleData::ParsePbBattleInfo(const pbdson::PbBattleResult& pbResult) {
    auto battle = std::make_shared<BattleData>();
    battle->m_TeamIdWin = pbResult.teamWin();
    battle->m_AuraTeam1 = Utils::GetListValue(pbResult.buffTeam(), 0);
    battle->m_AuraTeam2 = Utils::GetListValue(pbResult.buffTeam(), 1);
    DbBattleHeroes::GetInstance();
    DecodePet(pbResult.atkPet(), battle->m_PetModel_T1, battle->m_PointDetail->m_PetBattlePointAttacker);
    DecodePet(pbResult.defPet(), battle->m_PetModel_T2, battle->m_PointDetail->m_PetBattlePointDefender);
    engine::Debug::Log("---- HERO INFO -----TEAM 1");
    DecodeTeam(1, pbResult.team1(), *battle);
    engine::Debug::Log("---- TEAM 2:");
    DecodeTeam(2, pbResult.team2(), *battle);
    DecodeEvents(pbResult, battle->m_LstBattleEvent);
    return battle;
}

// Makes up to six random units a side, in slots 0 to 5, with a fixed winner, auras and pets. No
// events or point details are added. A weaponId of 0 or less keeps each unit's random weapon.
std::shared_ptr<BattleData> BattleData::GenTestBattleData(int weaponId) {
    auto battle = std::make_shared<BattleData>();
    battle->m_TeamIdWin = 1;
    battle->m_AuraTeam1 = -1;
    battle->m_AuraTeam2 = 2;
    const DbManager& db = DbManager::GetInstance();
    for (int team = 1; team <= 2; ++team) {
        auto& infos = team == 1 ? battle->m_LstHeroInfo_T1 : battle->m_LstHeroInfo_T2;
        for (int slot = 0; slot < 6; ++slot) {
            HeroModel cat;
            cat.RandomGen();
            // The asked weapon before the conversion, so a cat is made even when the gene table is empty.
            if (weaponId > 0) cat.genWeapon = weaponId;
            auto info = HeroBattleInfo::Convert(cat);
            if (!info) {
                engine::Debug::LogError("------ ERROR: no hand-skill description for the test battle");
                // The slot stays empty; the units after it keep their own slot numbers.
                continue;
            }
            // Set again so that the lookup below uses the asked weapon whatever the conversion
            // stored. If that weapon has no hand skill, the skill list from the conversion
            // remains.
            if (weaponId > 0) info->genWeapon = weaponId;
            if (auto hand = db.GetHandSkill(info->genWeapon)) info->m_ListHeroSkill = hand->m_ListHeroSkill;
            info->m_BattleSlotIndex = slot;
            info->m_TeamId = team;
            infos.push_back(std::move(info));
        }
    }
    battle->m_PetModel_T1 = db.GetPetModel(4);
    battle->m_PetModel_T2 = db.GetPetModel(5);
    return battle;
}
