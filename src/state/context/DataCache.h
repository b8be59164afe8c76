#pragma once
// One entry of GameContext's time-limited cache.
#include <cstdint>
#include <optional>

#include "engine/Types.h"

class DataCache {
public:
    static constexpr int EXPIRE_1M = 60;
    static constexpr int EXPIRE_5M = 300;
    static constexpr int EXPIRE_10M = 600;
    static constexpr int EXPIRE_15M = 900;
    static constexpr int EXPIRE_30M = 1800;
    static constexpr int EXPIRE_1H = 3600;
    static constexpr int EXPIRE_2H = 7200;
    static constexpr int EXPIRE_12H = 43200;
    static constexpr int EXPIRE_1D = 86400;
    static constexpr int EXPIRE_3D = 259200;
    static constexpr int EXPIRE_WEEK = 604800;

    // True once more whole seconds than expTime have passed since lastTime.
    bool expiredTimeCache() const;

    int64_t lastTime = 0;  // local clock, 100 ns ticks (Timer::LocalNowTicks)
    int expTime = EXPIRE_1M;
    std::optional<engine::Bytes> data;
};
