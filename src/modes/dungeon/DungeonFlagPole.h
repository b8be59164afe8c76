#pragma once
// The dungeon's action buttons: fight, fight greyed (no living hero) and send the merchant away; at
// most one shows.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class DungeonFlagPole : public engine::Behaviour {
public:
    void HideAllButton();
    void ShowButtonBattle();
    void ShowButtonBattleDisable();
    void ShowButtonSkipMerchant();

    engine::Ref<engine::SceneObject> m_GoButtonBattle;
    engine::Ref<engine::SceneObject> m_GoButtonBattleInactive;
    engine::Ref<engine::SceneObject> m_GoButtonSkipMerchant;
};
