#pragma once
// A hero stand of the home hub: the hero's name and level over a tappable stand. This form shows the
// texts only; the stand tells the hub which hero was tapped.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class HeroModel;

class HeroHome2 : public engine::Behaviour {
public:
    void Awake() override;

    // Shows the stand with the hero.
    void LoadHero(std::shared_ptr<HeroModel> heroModel);
    // Hides the stand and forgets its hero.
    void HideHero();
    void SetHeroScaleHome(float scale);
    // The tap on the stand.
    void OnClick();

    std::shared_ptr<HeroModel> hero() const { return m_HeroModel; }

    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Button> m_Button;
    std::function<void(std::shared_ptr<HeroModel>)> m_HeroHomeClickCb;

private:
    std::shared_ptr<HeroModel> m_HeroModel;
};
