#pragma once
// Tweens and screen conversions for scripts. The moves, scales and the value tween run in local space
// and unscaled time. Ease types are the engine's, given by name ("OutBack") or enumerator number.
#include <string>

#include "engine/Types.h"
#include "lua/LuaAny.h"

namespace engine {
class SceneObject;
enum class Ease;
}  // namespace engine

class CoreTweenHelper {
public:
    static engine::Ease EaseFrom(const LuaAny& easeType);

    static void MoveGameObject3(engine::SceneObject* go, engine::Vec3 to, float duration, LuaAny easeType,
                                const std::string& completedCb);
    static void MoveGameObject(engine::SceneObject* go, engine::Vec2 to, float duration, LuaAny easeType,
                               const std::string& completedCb);
    // Linear, no completion call.
    static void MoveGameObjectLinear(engine::SceneObject* go, engine::Vec2 to, float duration);
    static void MakeScale(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                          LuaAny easeType);
    static void MakeScaleX(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                           LuaAny easeType);
    static void MakeScaleY(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                           LuaAny easeType);
    // Calls the receiver strUpdateCallback of go with every new value.
    static void MakeValue(engine::SceneObject* go, float valueFrom, float valueTo, float duration,
                          const std::string& strUpdateCallback, LuaAny easeType);
    static void PunchScale(engine::SceneObject* go, engine::Vec3 amount, float time);
};

class LuaScreenHelper {
public:
    // The zero vector when there is no point.
    static engine::Vec2 ScreenPointToLocalPointInRect(engine::SceneObject* rect, engine::Vec2 screenPoint);
    static engine::Vec2 WorldToScreenPoint(engine::SceneObject* tfObject);
    // ray: a table {origin = {x, y, z}, direction = {x, y, z}}; the object of the box collider the ray
    // hits first within maxDistance, or none (also for a ray of another form).
    static engine::SceneObject* PhysicsRaycast(LuaAny ray, float maxDistance);
};
