#pragma once
// All thirteen stats of a hero: the four main ones as whole numbers, the other nine in tenths with "%".
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class TreeBuilder;
}  // namespace engine
class HeroModel;

class PanelPointDetail : public engine::Behaviour {
public:
    static constexpr size_t kStatCount = 13;

    // Builds the panel (hidden) as a child of b at path at (its path from the template root), with a
    // caption and a value text per stat and a close button.
    static void BuildPanel(engine::TreeBuilder& b, const std::string& at);

    void LoadHeroPoint(const HeroModel& model);
    void ButtonCloseClick();

    // Attack, HP, armor, speed, skill damage, precision, block, crit, crit damage, armor break, control
    // immunity, damage reduction, holy damage.
    std::array<engine::Ref<engine::Text>, kStatCount> m_TextPoints;
};
