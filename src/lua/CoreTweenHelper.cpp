/*
 * Starts tweens and answers screen and ray queries for script calls, taking loosely typed script
 * values apart on the way. Moves, scales and the value tween share one pattern: return at once for
 * a null object, build the tween, set the ease found by EaseFrom and switch to unscaled time.
 * Callbacks go back by receiver name through a Ref to the object, checked at call time since the
 * tween may outlast it. The screen helper gives a zero vector or null where there is no answer.
 */
#include "lua/CoreTweenHelper.h"

#include <variant>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/Physics3D.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/UiGeometry.h"

namespace {
// Relies on InOutBounce being the last enumerator and on the values running from 0 without gaps;
// an ease added after it would not be found by name or number.
constexpr int kEaseCount = static_cast<int>(engine::Ease::InOutBounce) + 1;

void CallOnEnd(engine::Tween& tween, engine::SceneObject* go, const std::string& completedCb) {
    if (completedCb.empty()) return;
    engine::Ref<engine::SceneObject> target(go);
    tween.OnComplete([target, completedCb] {
        if (auto* o = target.get()) o->CallReceiver(completedCb);
    });
}

void Scale(engine::SceneObject* go, engine::Vec3 from, engine::Vec3 to, float duration,
           const LuaAny& easeType) {
    if (!go) return;
    // The tween is given only its end value, so the start must be put on the transform first.
    go->transform()->SetLocalScale(from);
    engine::tween::Scale(go->transform(), to, duration)
        .SetEase(CoreTweenHelper::EaseFrom(easeType))
        .SetUnscaled();
}
}  // namespace

// A non-empty text decides alone: "OutBack" gives that ease, and a text that matches no name gives
// Linear without trying the number. Otherwise the number is used as an enumerator value, and one
// outside 0 to kEaseCount - 1, such as -1, gives Linear.
engine::Ease CoreTweenHelper::EaseFrom(const LuaAny& easeType) {
    std::string name = easeType.text();
    if (!name.empty()) {
        for (int i = 0; i < kEaseCount; ++i) {
            auto ease = static_cast<engine::Ease>(i);
            if (engine::EaseName(ease) == name) return ease;
        }
        return engine::Ease::Linear;
    }
    int code = static_cast<int>(easeType.number());
    return code >= 0 && code < kEaseCount ? static_cast<engine::Ease>(code) : engine::Ease::Linear;
}

void CoreTweenHelper::MoveGameObject3(engine::SceneObject* go, engine::Vec3 to, float duration,
                                      LuaAny easeType, const std::string& completedCb) {
    if (!go) return;
    engine::Tween tween = engine::tween::LocalMove(go->transform(), to, duration);
    tween.SetEase(EaseFrom(easeType)).SetUnscaled();
    CallOnEnd(tween, go, completedCb);
}

// The 2D target carries z = 0, so a move to (5, 8) also brings local z to 0 from whatever it was.
void CoreTweenHelper::MoveGameObject(engine::SceneObject* go, engine::Vec2 to, float duration,
                                     LuaAny easeType, const std::string& completedCb) {
    MoveGameObject3(go, {to.x, to.y, 0}, duration, std::move(easeType), completedCb);
}

void CoreTweenHelper::MoveGameObjectLinear(engine::SceneObject* go, engine::Vec2 to, float duration) {
    MoveGameObject3(go, {to.x, to.y, 0}, duration, LuaAny(), std::string());
}

void CoreTweenHelper::MakeScale(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                                LuaAny easeType) {
    Scale(go, {scaleFrom, scaleFrom, scaleFrom}, {scaleTo, scaleTo, scaleTo}, duration, easeType);
}

// The other two axes are set to 1, not kept: an object at (2, 2, 2) scaled from 0 to 1 starts at
// (0, 1, 1).
void CoreTweenHelper::MakeScaleX(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                                 LuaAny easeType) {
    Scale(go, {scaleFrom, 1, 1}, {scaleTo, 1, 1}, duration, easeType);
}

void CoreTweenHelper::MakeScaleY(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                                 LuaAny easeType) {
    Scale(go, {1, scaleFrom, 1}, {1, scaleTo, 1}, duration, easeType);
}

void CoreTweenHelper::MakeValue(engine::SceneObject* go, float valueFrom, float valueTo, float duration,
                                const std::string& strUpdateCallback, LuaAny easeType) {
    if (!go) return;
    engine::Ref<engine::SceneObject> target(go);
    engine::tween::Value(go, valueFrom, valueTo, duration,
                         [target, strUpdateCallback](float v) {
                             if (auto* o = target.get())
                                 o->CallReceiver(strUpdateCallback, engine::ReceiverArg(v));
                         })
        .SetEase(EaseFrom(easeType))
        .SetUnscaled();
}

void CoreTweenHelper::PunchScale(engine::SceneObject* go, engine::Vec3 amount, float time) {
    if (go) engine::tween::PunchScale(go->transform(), amount, time);
}

engine::Vec2 LuaScreenHelper::ScreenPointToLocalPointInRect(engine::SceneObject* rect,
                                                            engine::Vec2 screenPoint) {
    if (!rect) return {};
    return engine::Ui::ScreenToLocalPointInRect(*rect->transform(), screenPoint).value_or(engine::Vec2{});
}

engine::Vec2 LuaScreenHelper::WorldToScreenPoint(engine::SceneObject* tfObject) {
    engine::Camera* camera = engine::Camera::Main();
    if (!tfObject || !camera) return {};
    engine::Vec3 p = camera->WorldToScreenPoint(tfObject->transform()->position());
    return {p.x, p.y};
}

namespace {

// The entry key of a table value, or null.
const LuaAny* Field(const LuaAny& table, const char* key) {
    // The get_if yields null for a value that is not a table, and the stored pointer itself may be
    // null, so both are tested.
    auto* t = std::get_if<std::shared_ptr<const LuaAny::Table>>(&table.storage());
    if (!t || !*t) return nullptr;
    for (const auto& [k, v] : **t)
        if (k.text() == key) return &v;
    return nullptr;
}

// A table {x, y[, z]} read into out; false for anything else.
bool ReadVector(const LuaAny* v, engine::Vec3& out) {
    // Accepts the null that Field returns for a missing key, so callers can chain the two without
    // a test. On failure out is left untouched; a missing z reads as 0, so {x = 1, y = 2} gives
    // (1, 2, 0).
    if (!v) return false;
    const LuaAny *x = Field(*v, "x"), *y = Field(*v, "y"), *z = Field(*v, "z");
    if (!x || !y) return false;
    out.x = static_cast<float>(x->number());
    out.y = static_cast<float>(y->number());
    out.z = z ? static_cast<float>(z->number()) : 0.f;
    return true;
}

}  // namespace

engine::SceneObject* LuaScreenHelper::PhysicsRaycast(LuaAny ray, float maxDistance) {
    engine::Ray r;
    if (!ReadVector(Field(ray, "origin"), r.origin) || !ReadVector(Field(ray, "direction"), r.direction))
        return nullptr;
    engine::RaycastHit hit = engine::Physics3D::Raycast(r, maxDistance);
    return hit ? hit.collider->sceneObject() : nullptr;
}
