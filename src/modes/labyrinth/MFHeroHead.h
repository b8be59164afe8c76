#pragma once
// A labyrinth hero's head with its health bar and effects ("Heal", "Help", "Wing").
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "modes/labyrinth/MFHeroInfo.h"

class MFHeroHead : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/MFHeroHead";

    void SetHero(std::shared_ptr<MFHeroInfo> mfHeroInfo);
    // Plays "Wing" once.
    void PlayEffectAddSupport();

    std::function<void(int64_t)> m_ClickCb;
    std::shared_ptr<MFHeroInfo> m_MfHeroInfo;
};
