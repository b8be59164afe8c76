#pragma once
// A bare frame loop over the time, routine and timer modules, for their tests: no scene objects.
// Frame n: phase 1 (clocks), 6 (the Update stand-in), 7 (routines, then timers), 12 (end of frame).
// Scripted actions run in their phase after that phase's own work.
#include <functional>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Timers.h"

namespace routine_test {

struct Mark {
    int frame;
    int phase;
    bool operator==(const Mark&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Mark& m) {
    return os << "(frame " << m.frame << ", phase " << m.phase << ")";
}

class Frames {
public:
    Frames() { ResetAll(); }
    ~Frames() { ResetAll(); }

    static void ResetAll() {
        engine::Routines::Reset();
        engine::Timers::Reset();
        engine::MainThread::Reset();
        engine::Time::Reset();
        engine::Clock::Reset();
    }

    // The phase being run (0 outside a frame).
    int phase() const { return m_phase; }
    Mark Now() const { return {engine::Time::frameCount(), m_phase}; }

    // Runs fn in that frame's phase (1, 6, 7 or 12).
    void At(int frame, int phase, std::function<void()> fn) {
        m_script[{frame, phase}].push_back(std::move(fn));
    }

    void Run(int n = 1) {
        for (int i = 0; i < n; ++i) RunOne();
    }

    float dt = 1.f / 64;

private:
    void RunOne() {
        engine::Time::BeginFrame(dt);
        Enter(1, [] { engine::MainThread::RunPosted(); });
        Enter(6, [] {});
        Enter(7, [] {
            engine::Routines::ResumeReady();
            engine::Timers::FireDue();
        });
        Enter(12, [] { engine::Routines::ResumeEndOfFrame(); });
        m_phase = 0;
    }

    void Enter(int phase, const std::function<void()>& work) {
        m_phase = phase;
        work();
        auto it = m_script.find({engine::Time::frameCount(), phase});
        if (it == m_script.end()) return;
        auto actions = std::move(it->second);
        m_script.erase(it);
        for (auto& fn : actions) fn();
    }

    int m_phase = 0;
    std::map<std::pair<int, int>, std::vector<std::function<void()>>> m_script;
};

}  // namespace routine_test
