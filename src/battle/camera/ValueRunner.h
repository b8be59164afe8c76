#pragma once
// Linear runners that move a float, or a 3D vector, from a start to a target over a duration in the
// time they are advanced by. Once the count reaches the duration a runner is inert until reset.
#include <functional>

#include "engine/Types.h"

class ValueRunner {
public:
    ValueRunner(float v1, float v2, float duration);
    // Restarts from v1; the callbacks are kept.
    void ResetRunner(float v1, float v2, float duration);
    // Steps report the running value; the last step reports the exact target instead.
    void Ticks(float deltaTime);
    bool IsRunning() const { return _countTime < _duration; }

    std::function<void(float)> m_RunnerValueUpdateCb;
    std::function<void(float)> m_RunnerFinishedCb;

private:
    float _v2 = 0;
    float _deltaValue = 0;
    float _duration = 1;
    float _vTempt = 0;
    float _countTime = 0;
};

class Vector3Runner {
public:
    Vector3Runner(engine::Vec3 v1, engine::Vec3 v2, float duration);
    // The component runners report into this object.
    Vector3Runner(const Vector3Runner&) = delete;
    Vector3Runner& operator=(const Vector3Runner&) = delete;
    void ResetRunner(engine::Vec3 v1, engine::Vec3 v2, float duration);
    void Ticks(float deltaTime);
    bool IsRunning() const { return _countTime < _duration; }

    std::function<void(engine::Vec3)> m_RunnerValueUpdateCb;
    std::function<void(engine::Vec3)> m_RunnerFinishedCb;

private:
    engine::Vec3 _v2;
    float _xTmp = 0, _yTmp = 0, _zTmp = 0;
    engine::Vec3 _vReturn;
    ValueRunner _runnerX{0, 0, 1};
    ValueRunner _runnerY{0, 0, 1};
    ValueRunner _runnerZ{0, 0, 1};
    float _duration = 1;
    float _countTime = 0;
};
