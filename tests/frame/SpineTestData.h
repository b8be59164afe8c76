#pragma once
// A skeleton with short animations for the skeleton-wrapper tests, registered at "Spine/Fx".
#include <memory>

#include "engine/Resources.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"

namespace spinetest {

// Durations: appear 0.5 s, idle 1 s, a / b / c 0.25 s each.
inline constexpr const char* kFxJson = R"({
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "appear", "duration": 0.5},
    {"name": "idle", "duration": 1},
    {"name": "a", "duration": 0.25},
    {"name": "b", "duration": 0.25},
    {"name": "c", "duration": 0.25}
  ]
})";

inline constexpr const char* kFxPath = "Spine/Fx";

inline void RegisterFx() {
    std::shared_ptr<engine::SkeletonData> data = engine::SkeletonJson::Read(kFxJson, "Fx");
    engine::Resources::Register<engine::SkeletonData>(std::string(kFxPath) + "_SkeletonData", data);
}

}  // namespace spinetest
