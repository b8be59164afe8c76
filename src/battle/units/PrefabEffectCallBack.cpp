/*
 * Times an effect in game time and hands its container to the pool at the end. Each Update asks
 * the shared Tick, then calls its PoolThis, which zeroes tmpTime so that a reused effect counts
 * from the start.
 */
#include "battle/units/PrefabEffectCallBack.h"

#include "battle/skills/SkillBodyEffect.h"
#include "battle/units/PrefabsEffect.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

// With timeAnimDone 1 and steps of 0.4, the third call reaches 1.2 and returns true. It stays true
// until tmpTime is reset.
bool TimedPoolReturn::Tick(float dt) {
    if (timeAnimDone <= 0) return false;
    tmpTime += dt;
    return tmpTime >= timeAnimDone;
}

void PrefabEffectCallBack::Update() {
    if (Tick(engine::Time::deltaTime())) PoolThis();
}

void PrefabEffectCallBack::PoolThis() {
    if (PrefabsEffect* owner = mCallBack.get()) owner->PoolThis();
    tmpTime = 0;
}

void PrefabEffectBodyCallback::Update() {
    if (Tick(engine::Time::deltaTime())) PoolThis();
}

void PrefabEffectBodyCallback::PoolThis() {
    if (SkillBodyEffect* owner = mCallBack.get()) owner->PoolThis();
    tmpTime = 0;
}

namespace {

engine::Camera* CameraOf(const char* name) {
    engine::SceneObject* go = engine::SceneObject::Find(name);
    return go ? go->Get<engine::Camera>() : nullptr;
}

}  // namespace

void PrefabCameraEffectCallBack::Start() {
    engine::Camera* ui = CameraOf("CameraUI");
    if (ui && cameraShader) cameraShader->AddToStack(ui);
}

void PrefabCameraEffectCallBack::OnEnable() {
    if (engine::SceneObject* go = engine::SceneObject::Find("CanvasBattle")) {
        canvasBattle = engine::Ref<engine::Canvas>(go->Get<engine::Canvas>());
        if (canvasBattle) canvasBattle->SetWorldCamera(cameraShader.get());
    }
    // The reference is kept so that Update can switch this same camera back on.
    mainCamera = engine::Ref<engine::Camera>(CameraOf("MainCamera"));
    if (mainCamera) mainCamera->SetEnabled(false);
}

// The cameras are switched back here, once the time is up; PoolThis itself leaves them alone.
void PrefabCameraEffectCallBack::Update() {
    if (!Tick(engine::Time::deltaTime())) return;
    PoolThis();
    if (mainCamera) mainCamera->SetEnabled(true);
    if (canvasBattle) canvasBattle->SetWorldCamera(mainCamera.get());
}

void PrefabCameraEffectCallBack::PoolThis() {
    if (PrefabsEffect* owner = mCallBack.get()) owner->PoolThis();
    tmpTime = 0;
}
