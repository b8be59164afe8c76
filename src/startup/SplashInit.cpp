/*
 * Sets the splash logo's sprite and, on request, animates it; without an image the logo steps are
 * skipped.
 */
#include "startup/SplashInit.h"

#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"
#include "frame/utils/UtilsScene.h"

void SplashInit::SetLogo() {
    if (!m_ImageLogo) return;
    m_ImageLogo->SetSprite(Utils::LoadSprite("LogoGame", "icon_splash"));
    m_ImageLogo->SetNativeSize();
}

void SplashInit::MakeLogoAnimation() {
    sceneObject()->SetActive(true);
    if (!m_ImageLogo) return;
    m_ImageLogo->sceneObject()->SetActive(true);
    // Both tweens start together, so the fade ends after 2 s and the scaling half a second later.
    // Only the end values are set here.
    engine::tween::Fade(m_ImageLogo.get(), 1.0f, LOGO_FADE_SECONDS).SetEase(engine::Ease::InQuad);
    engine::tween::Scale(m_ImageLogo->transform(), 1.0f, LOGO_SCALE_SECONDS)
        .SetEase(engine::Ease::InOutQuart);
}

void SplashInit::HideFakeLogo() {
    if (m_ImageLogo) m_ImageLogo->sceneObject()->SetActive(false);
}
