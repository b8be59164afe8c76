#pragma once
// The stat list the servers send for a hero: which list index fills which stat.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/models/HeroModel.h"

namespace HeroStatList {

// A stat list is read only when it has at least this many entries.
inline constexpr size_t kMinLength = 20;

struct WholeStat {
    size_t index;
    int64_t HeroModel::*field;
};
inline constexpr std::array kWholeStats = {
    WholeStat{0, &HeroModel::mp_Attack}, WholeStat{1, &HeroModel::mp_Armor},
    WholeStat{2, &HeroModel::mp_Hp},     WholeStat{3, &HeroModel::mp_Speed},
    WholeStat{16, &HeroModel::mp_HpMax}, WholeStat{18, &HeroModel::mp_RageMax},
};

struct FloatStat {
    size_t index;
    float HeroModel::*field;
};
inline constexpr std::array kFloatStats = {
    FloatStat{5, &HeroModel::mp_SkillDamage},    FloatStat{6, &HeroModel::mp_Precision},
    FloatStat{7, &HeroModel::mp_Block},          FloatStat{8, &HeroModel::mp_Crit},
    FloatStat{9, &HeroModel::mp_CritDamage},     FloatStat{10, &HeroModel::mp_ArmorBreak},
    FloatStat{11, &HeroModel::mp_ControlImmune}, FloatStat{12, &HeroModel::mp_ReduceDamage},
    FloatStat{13, &HeroModel::mp_HolyDamage},
};

// Fills the hero's stats from a list of at least kMinLength values (shorter lists change nothing);
// toWhole turns a listed value into a whole stat.
template <class T, class ToWhole>
void Apply(HeroModel& hero, const std::vector<T>& points, ToWhole toWhole) {
    if (points.size() < kMinLength) return;
    for (const auto& s : kWholeStats) hero.*s.field = toWhole(points[s.index]);
    for (const auto& s : kFloatStats) hero.*s.field = static_cast<float>(points[s.index]);
}

}  // namespace HeroStatList
