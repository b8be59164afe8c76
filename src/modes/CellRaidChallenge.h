#pragma once
// One village row of the event-raid popup as the hubs' tutorials reach it: its battle button, and
// the callback the row runs when it opens its line-up popup.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class PopupFormationDynamic;

class CellRaidChallenge : public engine::Behaviour {
public:
    // Runs the row's callback with the line-up popup it opened.
    void ShowPopupFormation(PopupFormationDynamic* popup) {
        if (m_ShowPopupFormationCb) m_ShowPopupFormationCb(popup);
    }

    engine::Ref<engine::SceneObject> m_GoButtonBattle;
    std::function<void(PopupFormationDynamic*)> m_ShowPopupFormationCb;
};
