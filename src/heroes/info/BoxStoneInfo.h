#pragma once
// A stone box of the stone upgrade popup: the stone cell, its name and its effect text.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class HeroStoneModel;
class HeroStoneUI;

class BoxStoneInfo : public engine::Behaviour {
public:
    // The effect is shown through HeroStoneModel::parseDesc, so "????" and "Maxed" read as they are.
    void SetData(const std::shared_ptr<HeroStoneModel>& stone);

    engine::Ref<HeroStoneUI> m_StoneUI;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Text> m_TextName;
};
