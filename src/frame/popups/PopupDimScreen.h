#pragma once
// A dark layer over the scene's UI that fades from one alpha to another and removes itself when the
// fade's time is up, whatever alpha it reached.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class AlphaController;

class PopupDimScreen : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupDimScreen";

    // Under the top canvas, fading at once; null without the template.
    static PopupDimScreen* ShowUp(float alphaFrom, float alphaTo, float duration);

    // Jumps to from, fades linearly to `to` over duration, and destroys itself after duration.
    void MakeAlpha(float from, float to, float duration);
    void DestroyPopup();

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
    static void RegisterTemplate();

    engine::Ref<AlphaController> m_AniAlpha;
};
