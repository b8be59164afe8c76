#pragma once
// Timing base of a camera effect: waits out its delay, then starts and advances the effect every
// step until the accumulated time passes the total duration.

class VFXEffectController {
public:
    // A total below the delay becomes delay + 1.
    VFXEffectController(float delayDuration, float totalDuration);
    virtual ~VFXEffectController() = default;

    virtual void Execute() = 0;
    virtual void UpdateEffectExecution(float deltaTime) = 0;
    virtual void Ticks(float deltaTime);
    bool IsFinished() const { return _isFinished; }
    bool IsExecuted() const { return _isExecuted; }

protected:
    bool _isFinished = false;
    float _delayDuration = 0;
    float _countTime = 0;
    bool _isExecuted = false;
    float _totalDuration = 0;
};
