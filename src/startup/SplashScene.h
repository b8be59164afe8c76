#pragma once
// The first scene: the logo group scales and fades in over 0.5 s, and "LoginScene" loads 2 s after
// the animation started (the next frame at a quick start, StartupPace).
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
}
class AlphaController;

class SplashScene : public BaseScene {
public:
    static constexpr const char* SCENE_NAME = "SplashScene";
    static constexpr float LOGO_ANIMATION_SECONDS = 0.5f;
    static constexpr float DELAY_LOAD_LOGIN_SECONDS = 2.0f;

    void Start() override;

    // The scene as the engine opens it: a canvas with the logo group and its fader.
    static void RegisterScene();

    engine::Ref<engine::SceneObject> m_GoLogoGuild;
    engine::Ref<AlphaController> m_AlphaLogo;

private:
    engine::Routine RunSplash();
};
