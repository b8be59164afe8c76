#pragma once
// One slot of the shelter board: the offer's hero figure and its action button, active when the offer
// can be taken, else the inactive look.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/shelter/KvShelterMissionEvent.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class CanvasHeroPrefab;

class KvShelterHero : public engine::Behaviour {
public:
    void SetShelterHero(const KvHeroExchangeElement& element);
    void ButtonActionClick();

    engine::Ref<CanvasHeroPrefab> m_CanvasHeroPrefab;  // made under m_GoHeroHolder on first use
    engine::Ref<engine::SceneObject> m_GoHeroHolder;
    std::function<void(const KvHeroExchangeElement&)> m_ActionClickCb;
    engine::Ref<engine::SceneObject> m_GoButtonAction;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::SceneObject> m_GoButtonActionIa;
    engine::Ref<engine::Text> m_TextActionIa;
    KvHeroExchangeElement _heroExchangeElm;
};
