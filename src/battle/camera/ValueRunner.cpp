/*
 * Moves values linearly by adding rate times elapsed time on each step, and hands them out through
 * callbacks. Vector3Runner drives three float runners with one shared duration and reports their
 * values as a single vector.
 */
#include "battle/camera/ValueRunner.h"

ValueRunner::ValueRunner(float v1, float v2, float duration) { ResetRunner(v1, v2, duration); }

void ValueRunner::ResetRunner(float v1, float v2, float duration) {
    _duration = duration <= 0 ? 1 : duration;
    _vTempt = v1;
    _countTime = 0;
    _v2 = v2;
    // From 2 to 6 over 2 s the rate is 2 per second, so a first step of 0.5 s reports 3.
    _deltaValue = (v2 - v1) / _duration;
}

void ValueRunner::Ticks(float deltaTime) {
    if (_countTime >= _duration) return;
    _vTempt += _deltaValue * deltaTime;
    _countTime += deltaTime;
    if (_countTime < _duration) {
        if (m_RunnerValueUpdateCb) m_RunnerValueUpdateCb(_vTempt);
    } else if (m_RunnerFinishedCb) {
        m_RunnerFinishedCb(_v2);
    }
}

Vector3Runner::Vector3Runner(engine::Vec3 v1, engine::Vec3 v2, float duration) {
    _runnerX.m_RunnerValueUpdateCb = [this](float v) { _xTmp = v; };
    _runnerY.m_RunnerValueUpdateCb = [this](float v) { _yTmp = v; };
    _runnerZ.m_RunnerValueUpdateCb = [this](float v) { _zTmp = v; };
    ResetRunner(v1, v2, duration);
}

void Vector3Runner::ResetRunner(engine::Vec3 v1, engine::Vec3 v2, float duration) {
    _countTime = 0;
    _duration = duration <= 0 ? 1 : duration;
    _runnerX.ResetRunner(v1.x, v2.x, _duration);
    _runnerY.ResetRunner(v1.y, v2.y, _duration);
    _runnerZ.ResetRunner(v1.z, v2.z, _duration);
    _xTmp = v1.x;
    _yTmp = v1.y;
    _zTmp = v1.z;
    _v2 = v2;
}

void Vector3Runner::Ticks(float deltaTime) {
    if (_countTime >= _duration) return;
    _countTime += deltaTime;
    _runnerX.Ticks(deltaTime);
    _runnerY.Ticks(deltaTime);
    _runnerZ.Ticks(deltaTime);
    // The component runners have no finished callback, so on the last step these values are one
    // step old; the stored target is reported instead.
    _vReturn = {_xTmp, _yTmp, _zTmp};
    if (_countTime < _duration) {
        if (m_RunnerValueUpdateCb) m_RunnerValueUpdateCb(_vReturn);
    } else if (m_RunnerFinishedCb) {
        // Nothing is touched after this call, so the callback may reset the runner for another
        // run.
        m_RunnerFinishedCb(_v2);
    }
}
