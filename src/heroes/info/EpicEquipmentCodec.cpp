/*
 * Turns the number vectors of an epic equipment reply into a record, or into nothing when the
 * reply is too short. ParseInfo and ParseReroll first log the raw vectors, then check sizes, and
 * only after that let the Read helpers index into them. The helpers write into a local record that
 * leaves the parser only once the whole reply has passed, so a caller never gets a half-filled
 * one.
 */
#include "heroes/info/EpicEquipmentCodec.h"

#include <string>

#include "engine/Debug.h"

namespace epiccodec {

namespace {

// Layout shared by 264, 267 and 268: the current values, then six fee lists.
constexpr size_t kCurrentNumbers = 12;
constexpr size_t kFeeLists = 6;
// Vector 0, six fee lists, flags and caps: 1 + 6 + 1 + 1 = 9.
constexpr size_t kInfoVectors = 9;
// The two reward lists sit between the fee lists and the flags, which gives 9 + 2 = 11.
constexpr size_t kRerollVectors = 11;
constexpr size_t kFlagNumbers = 4;
constexpr size_t kCapNumbers = 2;

void LogVectors(const char* what, const Vectors& vectors) {
    for (size_t i = 0; i < vectors.size(); ++i) {
        std::string line = std::string("------ ") + what + " vector " + std::to_string(i) + ":";
        for (int64_t n : vectors[i]) line += " " + std::to_string(n);
        engine::Debug::Log(line);
    }
}

void LogShort(const char* what, const std::string& why) {
    engine::Debug::LogWarning(std::string("------ ") + what + " reply too short, ignored: " + why);
}

// Vector 0 and the fee lists 1-6 into the record; false when vector 0 is short.
bool ReadValuesAndFees(const Vectors& v, EpicEquipment& e) {
    // The caller must have checked the vector count already, since v[0] to v[6] are read without a
    // test. Only the length of vector 0 is checked here; a fee list may be empty.
    const auto& n = v[0];
    if (n.size() < kCurrentNumbers) return false;
    e.SetCurrentData(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
    e.SetNextData(n[8], n[9], n[10], n[11]);
    e.listFeeEnhanceAttack = v[1];
    e.listFeeUpgradeItemAttack = v[2];
    e.listFeeUpgradeAssetAttack = v[3];
    e.listFeeEnhanceArmor = v[4];
    e.listFeeUpgradeItemArmor = v[5];
    e.listFeeUpGradeAssetArmor = v[6];
    return true;
}

// Flags in reply order: enhance-attack, upgrade-attack, enhance-armor, upgrade-armor (1 = set).
void ReadFlags(const std::vector<int64_t>& f, EpicEquipment& e) {
    e.haveNotifyEnhanceATK = f[0] == 1;
    e.haveNotifyUpgradeATK = f[1] == 1;
    e.haveNotifyEnhanceArmor = f[2] == 1;
    e.haveNotifyUpgradeArmor = f[3] == 1;
}

void ReadCaps(const std::vector<int64_t>& c, EpicEquipment& e) {
    e.SetMaxLevel(static_cast<int>(c[0]), static_cast<int>(c[1]));
}

}  // namespace

std::optional<EpicEquipment> ParseInfo(const Vectors& vectors) {
    LogVectors("Epic info", vectors);
    // The locked form has to be recognised before the count check, which would reject its single
    // vector as too short. A lone vector starting with a number other than 0 does end there.
    if (vectors.size() == 1 && !vectors[0].empty() && vectors[0][0] == 0) {
        EpicEquipment locked;
        locked.isLock = true;
        return locked;
    }
    if (vectors.size() < kInfoVectors) {
        LogShort("Epic info", std::to_string(vectors.size()) + " vectors");
        return std::nullopt;
    }
    EpicEquipment e;
    if (!ReadValuesAndFees(vectors, e)) {
        LogShort("Epic info", "vector 0 holds " + std::to_string(vectors[0].size()) + " numbers");
        return std::nullopt;
    }
    // 1 + 6 = 7, so the flags are vector 7 and the caps vector 8.
    const size_t flags = 1 + kFeeLists;
    if (vectors[flags].size() < kFlagNumbers || vectors[flags + 1].size() < kCapNumbers) {
        LogShort("Epic info", "short flag or cap vector");
        return std::nullopt;
    }
    ReadFlags(vectors[flags], e);
    ReadCaps(vectors[flags + 1], e);
    e.isLock = false;
    return e;
}

std::optional<Reroll> ParseReroll(const Vectors& vectors) {
    LogVectors("Epic re-roll", vectors);
    if (vectors.size() < kRerollVectors) {
        LogShort("Epic re-roll", std::to_string(vectors.size()) + " vectors");
        return std::nullopt;
    }
    Reroll r;
    if (!ReadValuesAndFees(vectors, r.record)) {
        LogShort("Epic re-roll", "vector 0 holds " + std::to_string(vectors[0].size()) + " numbers");
        return std::nullopt;
    }
    // Vectors 7 and 8 are the reward lists, 9 the flags and 10 the caps.
    const size_t preview = 1 + kFeeLists;
    if (vectors[preview + 2].size() < kFlagNumbers || vectors[preview + 3].size() < kCapNumbers) {
        LogShort("Epic re-roll", "short flag or cap vector");
        return std::nullopt;
    }
    r.preview = vectors[preview];
    r.received = vectors[preview + 1];
    ReadFlags(vectors[preview + 2], r.record);
    ReadCaps(vectors[preview + 3], r.record);
    r.record.isLock = false;
    return r;
}

}  // namespace epiccodec
