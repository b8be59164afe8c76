#pragma once
// The line-up popup as the hubs' tutorials reach it: its hero list (scroll view and hero cells) and
// its formation panel, which counts the heroes placed.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "formation/HeroesFormation.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class ScrollView;
}  // namespace engine

class FormationHeroList : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollView> m_GoScrollView;
    // The container of the hero cells ("item_0", "item_1", ...).
    engine::Ref<engine::SceneObject> m_PoolHeroes;
};

class PanelFormation : public engine::Behaviour {
public:
    // Heroes placed in every team of the line-up.
    int CountHeroInFormation() const;

    HeroesFormation m_HeroesFormation;
};

class PopupFormationDynamic : public BasePopup {
public:
    engine::Ref<FormationHeroList> m_PanelHeroList;
    engine::Ref<PanelFormation> m_PanelFormation;
};
