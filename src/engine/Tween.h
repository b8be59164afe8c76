#pragma once
// Tweens: a value of a target (a transform's position, scale or angles, a graphic's colour, a
// CanvasGroup's alpha, or a number handed to a callback) moves from where it is to an end value
// over a duration, eased.
//
//   tween::LocalMove(panel->transform(), {0, 0, 0}, 0.3f).SetEase(Ease::InOutQuart).OnComplete(done);
//
// Rules:
// - The start value is read when the tween is made (From() swaps: the target jumps to the given value
//   and tweens back to where it was).
// - Tweens advance in frame phase 8 (Engine::RunFrame), in creation order, first in the frame after
//   the one they were made in. The delay runs first; what is left of that frame's dt counts.
// - Game time (Time::deltaTime: time scale 0 freezes) unless SetUnscaled.
// - The last step sets the exact end value (the start value after an even number of ping-pong loops),
//   calls OnUpdate, then OnComplete.
// - Keyed by target (value tweens: by owner). Destroying or deactivating the target's object kills the
//   tween at once without OnComplete (also when the object is switched on again in the same frame).
//   A tween made on an inactive object, or one being destroyed, logs a warning and never runs.
// - The tween system owns every tween; a Tween is a handle, safe to use after the tween ended.
// Main thread only. Callback exceptions are logged; the tween goes on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Types.h"

namespace engine {

class LiveObject;
class SceneObject;
class Transform;
class Graphic;
class CanvasGroup;

enum class LoopType { Restart, PingPong };

namespace detail {
struct TweenState;
}

class Tween {
public:
    // Refers to nothing: every call is ignored, IsPlaying() is false.
    Tween() = default;

    // Linear by default.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops < 0 repeats forever; 0 counts as 1. PingPong plays every other loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time.
    Tween& SetUnscaled(bool unscaled = true);
    // The duration given to the factory is a speed (units per second): duration = distance / speed,
    // fixed when the delay is over.
    Tween& SetSpeedBased(bool speedBased = true);
    // Swaps start and end now: the target takes the given value at once and tweens back.
    Tween& From();
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // Ends the tween; complete = true first sets the end value and calls OnComplete.
    void Kill(bool complete = false);
    // Made and neither finished nor killed (also while its delay runs).
    bool IsPlaying() const;

    // Engine internal: the factories wrap the state the tween system owns.
    explicit Tween(std::weak_ptr<detail::TweenState> state) : m_state(std::move(state)) {}

private:
    std::weak_ptr<detail::TweenState> m_state;
};

// The factories. A null target gives an empty handle and a warning.
namespace tween {
Tween LocalMove(Transform* target, Vec3 to, float duration);
Tween LocalMoveX(Transform* target, float to, float duration);
Tween LocalMoveY(Transform* target, float to, float duration);
// World position.
Tween Move(Transform* target, Vec3 to, float duration);
Tween MoveX(Transform* target, float to, float duration);
Tween MoveY(Transform* target, float to, float duration);
// Rectangle transforms only.
Tween AnchoredMove(Transform* target, Vec2 to, float duration);
Tween Scale(Transform* target, Vec3 to, float duration);
Tween Scale(Transform* target, float to, float duration);
// Local Euler angles, component by component (turns of more than 360 degrees are kept).
Tween Rotate(Transform* target, Vec3 toEulerAngles, float duration);
Tween Color(Graphic* target, engine::Color to, float duration);
// Alpha only; the colour's other channels are left to whatever else sets them.
Tween Fade(Graphic* target, float to, float duration);
Tween Fade(CanvasGroup* target, float to, float duration);
// A number from `from` to `to`, handed to onValue on every step. Keyed by owner (a scene object or a
// component); it ends with the owner.
Tween Value(LiveObject* owner, float from, float to, float duration, std::function<void(float)> onValue);
// Shakes the scale around its current value by punch, fading out, ending exactly where it started:
// scale = start + punch * (1 - t) * sin(vibrato * pi * t), the swings back scaled by elasticity (0..1).
Tween PunchScale(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
}  // namespace tween

class Tweens {
public:
    // Ends every tween whose target (or owner) is targetOrObject or lives on that scene object;
    // complete = true sets their end values and calls OnComplete. Returns how many ended.
    static int KillAll(const void* targetOrObject, bool complete = false);
    // Tweens still playing for targetOrObject (as KillAll matches them).
    static int CountFor(const void* targetOrObject);
    static int PlayingCount();
    // What the playing tweens (a delay still running included) move, scale, turn, colour or fade: the
    // object, and whether its tween repeats forever (a pulse or a blink, which never comes to rest).
    // Value tweens are left out: what they change is up to their callback.
    struct Changing {
        const SceneObject* object;
        bool forever;
    };
    static std::vector<Changing> ChangingNow();
    // Frame phase 8 (hooked into the engine on first use).
    static void Advance();
    static void Reset();
};

}  // namespace engine
