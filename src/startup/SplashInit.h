#pragma once
// The stand-alone splash logo: its sprite at start, and a slower logo animation on demand.
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"

class SplashInit : public engine::Behaviour {
public:
    static constexpr float LOGO_FADE_SECONDS = 2.0f;
    static constexpr float LOGO_SCALE_SECONDS = 2.5f;

    void Start() override { SetLogo(); }

    // "icon_splash" of the atlas "LogoGame", at its native size.
    void SetLogo();
    // Shows the object and the logo, then fades the logo to 1 (in-quad) and scales it to 1 (in-out-quart).
    void MakeLogoAnimation();
    void HideFakeLogo();

    engine::Ref<engine::Image> m_ImageLogo;
};
