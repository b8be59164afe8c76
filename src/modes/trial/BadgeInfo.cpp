/*
 * Copies the status reply's positional values into named fields, refusing a list that is too
 * short.
 */
#include "modes/trial/BadgeInfo.h"

#include <string>

#include "engine/Debug.h"

std::optional<BadgeInfo> BadgeInfo::FromValues(const std::vector<int32_t>& values) {
    if (values.size() < kValueCount) {
        engine::Debug::LogWarning("---- Brave trial badge info of " + std::to_string(values.size()) +
                                  " values, 8 expected");
        return std::nullopt;
    }
    BadgeInfo info;
    // The order of this table is the order of the reply, so it must not follow a reordering of the
    // fields. Values past the eighth are ignored.
    int64_t* fields[kValueCount] = {&info.number,    &info.feeBuy, &info.feeBless, &info.feeHeal,
                                    &info.feeRevive, &info.bless1, &info.bless2,   &info.bless3};
    for (int i = 0; i < kValueCount; ++i) *fields[i] = values[static_cast<size_t>(i)];
    return info;
}
