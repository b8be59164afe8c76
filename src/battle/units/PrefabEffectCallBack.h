#pragma once
// Components inside effect templates that give their effect back to the pool once timeAnimDone seconds
// of game time have passed (0 or less: never). The camera form also lets the battle be seen through
// the effect's own camera while it runs.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class PrefabsEffect;
class SkillBodyEffect;

// The timed return the three share: true on the frame the time runs out.
class TimedPoolReturn {
public:
    float timeAnimDone = 0;
    float tmpTime = 0;

protected:
    bool Tick(float dt);
};

class PrefabEffectCallBack : public engine::Behaviour, public TimedPoolReturn {
public:
    engine::Ref<PrefabsEffect> mCallBack;

    void Update() override;
    void PoolThis();
};

class PrefabEffectBodyCallback : public engine::Behaviour, public TimedPoolReturn {
public:
    engine::Ref<SkillBodyEffect> mCallBack;

    void Update() override;
    void PoolThis();
};

class PrefabCameraEffectCallBack : public engine::Behaviour, public TimedPoolReturn {
public:
    engine::Ref<PrefabsEffect> mCallBack;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> cameraShader;
    engine::Ref<engine::Canvas> canvasBattle;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void PoolThis();
};
