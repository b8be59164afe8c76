/*
 * Plays the logo animation and then opens the login scene. RegisterScene builds the objects and
 * links them to the scene component, Start hides the logo, and RunSplash animates it, waits and
 * loads.
 */
#include "startup/SplashScene.h"

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "frame/base/SceneLayout.h"
#include "frame/widgets/AlphaController.h"
#include "startup/SplashInit.h"
#include "startup/StartupPace.h"

void SplashScene::Start() {
    BaseScene::Start();
    // The logo is made transparent and flat before the routine starts, so it does not show at full
    // size ahead of the animation.
    if (m_AlphaLogo) m_AlphaLogo->SetAlpha(0.0f);
    if (m_GoLogoGuild) m_GoLogoGuild->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    StartCoroutine(RunSplash());
}

engine::Routine SplashScene::RunSplash() {
    if (m_GoLogoGuild)
        engine::tween::Scale(m_GoLogoGuild->transform(), 1.0f, LOGO_ANIMATION_SECONDS)
            .SetEase(engine::Ease::OutBack);
    if (m_AlphaLogo) m_AlphaLogo->MakeAlpha(0.0f, 1.0f, LOGO_ANIMATION_SECONDS, engine::Ease::Linear);
    // The wait runs from the start of the tweens, not their end: of the 2 s, 0.5 s is animation
    // and 1.5 s a still logo. Only this wait follows StartupPace.
    co_await engine::WaitForSeconds{StartupPace::Seconds(DELAY_LOAD_LOGIN_SECONDS)};
    // Straight through the engine: the popup layer counter is the login scene's to reset.
    engine::SceneManager::LoadScene("LoginScene");
}

void SplashScene::RegisterScene() {
    engine::SceneManager::Register(SCENE_NAME, [](engine::SceneBuilder& b) {
        engine::SceneObject* canvas = SceneLayout::CreateCanvas(b);
        engine::SceneObject* group = engine::SceneObject::CreateUi("GroupLogo", canvas);
        engine::SceneObject* logo = engine::SceneObject::CreateUi("ImageLogo", group);
        auto* image = logo->Add<engine::Image>();
        auto* alpha = group->Add<AlphaController>();
        alpha->m_ListGraphic.push_back(engine::Ref<engine::Graphic>(image));
        auto* init = logo->Add<SplashInit>();
        init->m_ImageLogo = engine::Ref<engine::Image>(image);
        // Added inactive and switched on last, so that both references are set before Start uses
        // them.
        auto* scene = SceneLayout::AddInactiveScene<SplashScene>("SplashScene", canvas);
        engine::SceneObject* holder = scene->sceneObject();
        scene->m_GoLogoGuild = engine::Ref<engine::SceneObject>(group);
        scene->m_AlphaLogo = engine::Ref<AlphaController>(alpha);
        holder->SetActive(true);
    });
}
