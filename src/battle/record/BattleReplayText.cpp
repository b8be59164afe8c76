/*
 * Turns a decoded record into printable lines without changing it. BattleReplayLines writes the
 * header, then for each battle a BattleLine summary followed by one EventLine per event, and last
 * the result. Event figures are recomputed here from the effect lists, while the battle's damage
 * totals and best hero come from its BattlePointDetail. Units are named throughout as team:slot
 * with the record's own numbers.
 */
#include "battle/record/BattleReplayText.h"

#include <cstdint>

#include "battle/record/BattleData.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "formation/PetModel.h"
#include "state/models/HeroModel.h"

namespace {

std::string Place(int team, int slot) { return std::to_string(team) + ":" + std::to_string(slot); }

// Record numbers can be anything; sums stop at the 64-bit limits instead of wrapping.
int64_t Add(int64_t a, int64_t b) {
    int64_t sum = 0;
    // Two numbers overflow only when both have the same sign, so the sign of b tells which limit
    // was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}
int64_t Sub(int64_t a, int64_t b) {
    int64_t difference = 0;
    // Here a negative b pushes the result upwards: 0 minus INT64_MIN does not fit and becomes
    // INT64_MAX.
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}

// Joins with single spaces, as in "[1:0 2:3]"; an empty list gives "[]".
std::string PlaceList(const std::vector<std::string>& places) {
    std::string out = "[";
    for (size_t i = 0; i < places.size(); ++i) out += (i ? " " : "") + places[i];
    return out + "]";
}

std::string EventLine(size_t index, const BattleEvent& event) {
    std::vector<std::string> targets, deaths, revivals, streaks;
    for (const auto& t : event.m_LstHeroFieldInfoTarget) targets.push_back(Place(t.m_TeamId, t.m_SlotIndex));
    int64_t damage = 0, heal = 0;
    for (const auto& list : event.m_ChainListEffect.m_ListOfListEffect) {
        for (const auto& e : list) {
            // The id is compared with its sign, so a negative id is not counted. The size test
            // guards the reads of new HP at index 0 and change at index 1.
            if (e.m_EffectId == HeroBattleEffect::EFFECT_ALTER_HP && e.m_EffectData.size() >= 2) {
                int64_t change = e.m_EffectData[1];
                if (change < 0) {
                    // The change is negative, so subtracting it raises the damage: data {0, -500}
                    // adds 500 and, with new HP 0, also lists a death. A unit is listed once for
                    // each such effect, so it can appear twice in one event.
                    damage = Sub(damage, change);
                    if (e.m_EffectData[0] <= 0) deaths.push_back(Place(e.m_TeamId, e.m_SlotIndex));
                } else {
                    heal = Add(heal, change);
                }
            } else if (e.m_EffectId == HeroBattleEffect::EFFECT_REVINE) {
                revivals.push_back(Place(e.m_TeamId, e.m_SlotIndex));
            }
        }
    }
    for (const auto& s : event.m_LstKillStreakData)
        streaks.push_back(Place(s.m_TeamId, s.m_HeroSlotIdx) + "x" + std::to_string(s.m_StreakValue));
    const HeroFieldInfo& actor = event.m_HeroFieldInfoAction;
    std::string line = "  event " + std::to_string(index) + ": round " + std::to_string(event.m_BattleRound) +
                       ", actor " + Place(actor.m_TeamId, actor.m_SlotIndex) +
                       (actor.m_SlotIndex == HeroFieldInfo::PET_SLOT ? " (pet)" : "") + ", skill " +
                       std::to_string(event.m_SkillIndex) + ", targets " + PlaceList(targets) + ", damage " +
                       std::to_string(damage) + ", deaths " + PlaceList(deaths);
    // Damage and deaths are printed even when zero or empty; healing, revivals and streaks appear
    // only when there are some.
    if (heal > 0) line += ", heal " + std::to_string(heal);
    if (!revivals.empty()) line += ", revived " + PlaceList(revivals);
    if (!streaks.empty()) line += ", streaks " + PlaceList(streaks);
    line += ", lists " + std::to_string(event.m_ChainListEffect.CountNumOfListEffect());
    return line;
}

std::string PetText(const std::shared_ptr<PetModel>& pet) { return pet ? std::to_string(pet->m_PetId) : "-"; }

std::string BattleLine(const BattleData& battle) {
    // Relies on m_PointDetail being set, which the member's initializer does for a new BattleData.
    const BattlePointDetail& points = *battle.m_PointDetail;
    std::string line =
        "battle " + std::to_string(battle.m_Number) + ": winner team " + std::to_string(battle.m_TeamIdWin) +
        ", units " + std::to_string(battle.m_LstHeroInfo_T1.size()) + " v " +
        std::to_string(battle.m_LstHeroInfo_T2.size()) + ", pets " + PetText(battle.m_PetModel_T1) + " v " +
        PetText(battle.m_PetModel_T2) + ", auras " + std::to_string(battle.m_AuraTeam1) + " v " +
        std::to_string(battle.m_AuraTeam2) + ", events " + std::to_string(battle.m_LstBattleEvent.size()) +
        ", damage " + std::to_string(points.GetTotalDamageAttacker()) + " v " +
        std::to_string(points.GetTotalDamageDefender());
    auto mvp = points.MVPHeroInfo();
    line += ", mvp ";
    if (!mvp) return line + "none";
    // The descriptions follow the points in order, without the units left off the field, whose hero
    // key differs from the next description's (gene figures, without a key, all match).
    size_t next = 0;
    auto sameKey = [](int a, int b) { return a == b || (a < 1 && b < 1); };
    for (const auto& unit : points.m_LstBattlePointAttacker) {
        // Example: points with keys 101, 102, 103 and descriptions 101, 103. Unit 101 matches and
        // moves next to 1, unit 102 does not match 103 and leaves it there, and unit 103 then
        // matches description 1.
        const bool placed = next < battle.m_LstHeroInfo_T1.size() && unit && unit->m_HeroModel &&
                            sameKey(battle.m_LstHeroInfo_T1[next]->m_HeroKey, unit->m_HeroModel->m_HeroKey);
        // Must come before next is advanced, since next still points at this unit's own
        // description, the source of slot and name.
        if (unit == mvp && placed) {
            const HeroBattleInfo& info = *battle.m_LstHeroInfo_T1[next];
            return line + Place(1, info.m_BattleSlotIndex) + " " + info.m_HeroName;
        }
        if (placed) ++next;
    }
    // Reached when the best unit has no matching description, so no slot can be given; the model's
    // name is used, or "hero" and its key, with 0 when there is no model.
    const std::string name = mvp->m_HeroModel ? mvp->m_HeroModel->m_HeroName : std::string();
    return line + (name.empty() ? "hero " + std::to_string(mvp->m_HeroModel ? mvp->m_HeroModel->m_HeroKey : 0)
                                : name);
}

}  // namespace

std::vector<std::string> BattleReplayLines(const ListBattleData& record) {
    std::vector<std::string> lines;
    lines.push_back("record " + std::to_string(record.battleID) + ": mode " + ModePlayName(record.m_Mode) +
                    ", battles " + std::to_string(record.m_LstBattleData.size()));
    for (const auto& battle : record.m_LstBattleData) {
        lines.push_back(BattleLine(*battle));
        // Events are numbered from 1 in the text, though stored from 0.
        for (size_t i = 0; i < battle->m_LstBattleEvent.size(); ++i)
            lines.push_back(EventLine(i + 1, battle->m_LstBattleEvent[i]));
    }
    // Any result type other than WIN reads as LOSE.
    std::string result = record.m_ResultType == BattleResultType::WIN ? "WIN" : "LOSE";
    lines.push_back("result: " + result + ", score " + std::to_string(record.m_Team1Score) + "-" +
                    std::to_string(record.m_Team2Score));
    return lines;
}
