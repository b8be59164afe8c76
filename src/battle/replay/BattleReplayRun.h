#pragma once
// Plays a battle record through "BattleScene" on the running engine at a fixed step, as fast as the
// machine allows, and gives back the match as text: every event start, every unit's HP and rage after
// each chain (deaths marked "x"), each battle's end and the result screen's texts. The same record
// gives the same lines every time.
#include <memory>
#include <string>
#include <vector>

class ListBattleData;

namespace BattleReplayRun {

struct Result {
    std::vector<std::string> lines;
    bool finished = false;  // the result screen opened
    long frames = 0;
    double logicSeconds = 0;  // wall time spent in the frames
};

// The scene, its templates and the unit templates must be registered (the app's start does it).
Result Play(std::shared_ptr<ListBattleData> record, float step = 1.f / 60, long maxFrames = 60L * 60 * 60);

}  // namespace BattleReplayRun
