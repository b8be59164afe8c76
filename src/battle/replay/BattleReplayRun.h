#pragma once
// Plays a battle record through "BattleScene" on the running engine and gives back the match as text:
// every event start, every unit's HP and rage after each chain (deaths marked "x"), each battle's end
// and the result screen's texts. Headless it runs at a fixed step as fast as the machine allows, and
// the same record gives the same lines every time; paced, each frame takes the real time since the
// last one, so a window shows the record at its own speed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ListBattleData;

namespace BattleReplayRun {

struct Result {
    std::vector<std::string> lines;
    bool finished = false;  // the result screen opened
    bool quit = false;      // the application was asked to quit (the window closed) before the end
    long frames = 0;
    double logicSeconds = 0;  // wall time spent in the frames
};

// The frames at step that the record can take at most: each battle's loading, banners and pauses, and
// each event's chain at the longest cast of the battle's units, with room to spare. Every valid record
// ends well within it.
long FrameCap(const ListBattleData& record, float step = 1.f / 60);

// The scene, its templates and the unit templates must be registered (the app's start does it).
// maxFrames 0 takes FrameCap of the record.
Result Play(std::shared_ptr<ListBattleData> record, float step = 1.f / 60, long maxFrames = 0);

// A real clock and the wait between frames; tests give a clock of their own.
struct Pacing {
    std::function<double()> now;            // seconds, steadily increasing
    std::function<void(double)> waitUntil;  // returns once now() has reached the time
    double frameTime = 1.0 / 60;            // frames are started this far apart
    double maxStep = 0.1;                   // a longer stall (a dragged window) counts as this much
    double holdResult = 0;                  // the result screen stays up this long before returning
    double maxSeconds = 0;                  // gives up after this much real time; 0: FrameCap's time
};
// The steady clock of the machine and a sleeping wait.
Pacing RealClock();

Result PlayPaced(std::shared_ptr<ListBattleData> record, const Pacing& pacing);

}  // namespace BattleReplayRun
