/*
 * Starts engine tweens on scene objects for moving, scaling and running a number from one value to
 * another. The calls return at once and the tween does the rest over the given duration. Results
 * go back to the object by receiver name, through a Ref that is checked first. A null object makes
 * each call do nothing.
 */
#include "frame/widgets/TweenHelper.h"

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace {

void ScaleBetween(engine::SceneObject* go, engine::Vec3 from, engine::Vec3 to, float duration,
                  engine::Ease ease) {
    if (!go) return;
    // The tween is given only its target, so the starting scale has to be set before it begins;
    // the object jumps to it at once.
    go->transform()->SetLocalScale(from);
    engine::tween::Scale(go->transform(), to, duration).SetEase(ease);
}

}  // namespace

void TweenHelper::MoveGameObject3(engine::SceneObject* go, engine::Vec3 to, float duration,
                                  engine::Ease easeType, const std::string& completedCb) {
    if (!go) return;
    engine::Tween tween = engine::tween::LocalMove(go->transform(), to, duration).SetEase(easeType);
    // Without a receiver name the move still runs, but nothing is called at its end.
    if (completedCb.empty()) return;
    tween.OnComplete([target = engine::Ref<engine::SceneObject>(go), completedCb] {
        if (target) target->CallReceiver(completedCb);
    });
}

void TweenHelper::MoveGameObject(engine::SceneObject* go, engine::Vec2 to, float duration,
                                 engine::Ease easeType, const std::string& completedCb) {
    // The target z is 0, so an object at local z 5 also slides to 0 during the move;
    // MoveGameObject3 takes a z of its own.
    MoveGameObject3(go, engine::Vec3(to.x, to.y, 0), duration, easeType, completedCb);
}

void TweenHelper::MoveGameObject(engine::SceneObject* go, engine::Vec2 to, float duration) {
    MoveGameObject(go, to, duration, engine::Ease::Linear);
}

void TweenHelper::MakeScale(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                            engine::Ease easeType) {
    ScaleBetween(go, {scaleFrom, scaleFrom, scaleFrom}, {scaleTo, scaleTo, scaleTo}, duration, easeType);
}

void TweenHelper::MakeScaleX(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                             engine::Ease easeType) {
    // The other two axes are set to 1, not kept: an object scaled (2, 2, 2) becomes (scaleFrom, 1,
    // 1) at the start.
    ScaleBetween(go, {scaleFrom, 1, 1}, {scaleTo, 1, 1}, duration, easeType);
}

void TweenHelper::MakeScaleY(engine::SceneObject* go, float scaleFrom, float scaleTo, float duration,
                             engine::Ease easeType) {
    ScaleBetween(go, {1, scaleFrom, 1}, {1, scaleTo, 1}, duration, easeType);
}

void TweenHelper::MakeValue(engine::SceneObject* go, float valueFrom, float valueTo, float duration,
                            const std::string& strUpdateCallback, engine::Ease easeType) {
    if (!go) return;
    engine::tween::Value(go, valueFrom, valueTo, duration,
                         [target = engine::Ref<engine::SceneObject>(go), strUpdateCallback](float value) {
                             if (target) target->CallReceiver(strUpdateCallback, value);
                         })
        .SetEase(easeType);
}
