#pragma once
// Shortcuts for the moves, scales and value tweens every screen uses. All run on the object's local
// coordinates in game time (they slow and pause with the time scale) and end with the object.
// Callbacks are receiver names called on the object (SceneObject::CallReceiver); an empty name means
// none.
#include <string>

#include "engine/Ease.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
}

class TweenHelper {
public:
    TweenHelper() = delete;

    // Local position to `to`; completedCb is called on go when the move ends.
    static void MoveGameObject3(engine::SceneObject* go, engine::Vec3 to, float duration,
                                engine::Ease easeType, const std::string& completedCb = {});
    // Local position to (to.x, to.y, 0).
    static void MoveGameObject(engine::SceneObject* go, engine::Vec2 to, float duration,
                               engine::Ease easeType, const std::string& completedCb = {});
    // Linear, no callback.
    static void MoveGameObject(engine::SceneObject* go, engine::Vec2 to, float duration);
    // Local scale set to scaleFrom on all three axes at once, then tweened to scaleTo.
    static void MakeScale(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                          engine::Ease easeType);
    // From (scaleFrom, 1, 1) to (scaleTo, 1, 1).
    static void MakeScaleX(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                           engine::Ease easeType);
    // From (1, scaleFrom, 1) to (1, scaleTo, 1).
    static void MakeScaleY(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                           engine::Ease easeType);
    // A number from valueFrom to valueTo; each new value goes to the receiver strUpdateCallback on go.
    static void MakeValue(engine::SceneObject* go, float valueFrom, float valueTo, float duration,
                          const std::string& strUpdateCallback, engine::Ease easeType);
};
