#pragma once
// A team's pet rage on the battle screen: drops show at once, rises run up over half a second.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Slider;
}
class SliderRunner;

class PetRageBar : public engine::Behaviour {
public:
    static constexpr float RUN_TIME = 0.5f;

    PetRageBar();
    ~PetRageBar() override;

    std::unique_ptr<SliderRunner> m_SliderRunner;
    engine::Ref<engine::Slider> m_Slider;

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    // Below the shown value: at once (a rise still running stops there); otherwise a run of RUN_TIME.
    void SetValue(float value);
};
