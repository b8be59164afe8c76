#pragma once
// The gene tab of the tool hero panel: the hero's six genes and faction number as editable texts, and a
// change button that sends them (829).
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class InputField;
class TreeBuilder;
}  // namespace engine
class HeroModel;

class PanelHeroChangeGenToolBattleV2 : public engine::Behaviour {
public:
    static void BuildTab(engine::TreeBuilder& b);

    void SetHeroModel(std::shared_ptr<HeroModel> hero);
    // Every text must read as a whole number; otherwise nothing is sent.
    void OnClickChangeGen();

    engine::Ref<engine::InputField> m_InputHair, m_InputEyes, m_InputMouth, m_InputHand, m_InputEars,
        m_InputTail, m_InputFaction;
    int m_HairId = -1, m_EyesId = -1, m_MouthId = -1, m_HandId = -1, m_EarsId = -1, m_TailId = -1,
        m_FactionId = -1;
    std::shared_ptr<HeroModel> m_HeroModel;
};
