/*
 * Keeps the clock that decides on each step whether the effect waits, starts or advances, and
 * calls the virtual hooks accordingly.
 */
#include "battle/camera/VFXEffectController.h"

VFXEffectController::VFXEffectController(float delayDuration, float totalDuration)
    : _delayDuration(delayDuration),
      _totalDuration(totalDuration < delayDuration ? delayDuration + 1 : totalDuration) {}

void VFXEffectController::Ticks(float deltaTime) {
    if (_isFinished) return;
    _countTime += deltaTime;
    // The step that finishes still runs the effect once more.
    if (_countTime > _totalDuration) _isFinished = true;
    if (!_isExecuted) {
        if (_countTime <= _delayDuration) return;
        _isExecuted = true;
        Execute();
    }
    // The starting step passes on its whole deltaTime, including the part that fell within the
    // delay.
    UpdateEffectExecution(deltaTime);
}
