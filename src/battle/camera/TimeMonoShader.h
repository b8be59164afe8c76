#pragma once
// Drives "_TimeMono" of a full-screen pass's material from 0 up to timeDone each time it is
// enabled; the material keeps the last value set.
#include <memory>

#include "engine/Behaviour.h"

namespace engine {
class Material;
}

class TimeMonoShader : public engine::Behaviour {
public:
    float timeDone = 0;
    std::shared_ptr<engine::Material> m_Blit;

    void OnEnable() override;
    void Update() override;

    float timeMono = 0;
    bool m_Run = false;
};
