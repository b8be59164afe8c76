#pragma once
// A small skeleton written in our JSON form, and a recorder of what an animation state sends.
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationState.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Time.h"

namespace enginetest {

// Attack: once-shaped, 0.5 s (its last key), event "hit" at 0.25, root moves to (8, 4).
// Idle: 1 s, arm turns 0 -> 90, "step" at 0 and 0.5. Walk: 0.25 s, no keys. Blink: 0.125 s,
// "step" at 0.0625. Setup: weapon_left sits at (10, 5) in skeleton space.
inline constexpr const char* kSampleSkeletonJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 90},
    {"name": "weapon_left", "parent": "arm", "x": 5}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "weapon", "bone": "weapon_left", "color": "ff000080", "attachment": "sword"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"width": 64, "height": 80}},
      "weapon": {"sword": {"type": "mesh", "uvs": [0, 0, 1, 0, 1, 1]}, "axe": {"width": 20, "height": 40}}}},
    {"name": "gold", "attachments": {"body": {"body": {"path": "body_gold", "width": 66, "height": 82}}}}
  ],
  "events": {"hit": {"int": 1, "string": "slash"}, "step": {}},
  "animations": [
    {"name": "Attack",
     "slots": {"weapon": {"attachment": [{"time": 0, "name": "axe"}],
                          "color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "00000000"}]}},
     "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 8, "y": 4}]}},
     "events": [{"time": 0.25, "name": "hit", "int": 7}]},
    {"name": "Idle", "duration": 1,
     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
     "events": [{"time": 0.5, "name": "step"}, {"time": 0, "name": "step"}]},
    {"name": "Walk", "duration": 0.25},
    {"name": "Blink", "duration": 0.125, "events": [{"time": 0.0625, "name": "step"}]}
  ]
})";

inline std::shared_ptr<const engine::SkeletonData> SampleData() {
    return engine::SkeletonJson::Read(kSampleSkeletonJson, "sample");
}

// Lines "<kind> <animation>[ <event>] t<track> f<frame>", state handlers only.
struct StateLog {
    std::vector<std::string> lines;

    void Attach(engine::AnimationState& state) {
        state.onStart.AddListener([this](engine::TrackEntry* e) { Add("start", e); });
        state.onComplete.AddListener([this](engine::TrackEntry* e) { Add("complete", e); });
        state.onEnd.AddListener([this](engine::TrackEntry* e) { Add("end", e); });
        state.onEvent.AddListener([this](engine::TrackEntry* e, const engine::SkeletonEvent& ev) {
            Add("event", e, " " + ev.name);
        });
    }
    void Add(const char* kind, engine::TrackEntry* e, const std::string& extra = {}) {
        lines.push_back(std::string(kind) + " " + e->animationName() + extra + " t" +
                        std::to_string(e->trackIndex()) + " f" + std::to_string(engine::Time::frameCount()));
    }
};

}  // namespace enginetest
