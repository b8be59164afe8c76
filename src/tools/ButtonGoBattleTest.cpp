/*
 * Ties a click on the Button of its own scene object to a jump through the ToolBattleV2 gateway,
 * and does nothing without a Button.
 */
#include "tools/ButtonGoBattleTest.h"

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "frame/gates/Teleport.h"

void ButtonGoBattleTest::Awake() {
    auto* button = sceneObject()->Get<engine::Button>();
    if (!button) return;
    engine::Ref<ButtonGoBattleTest> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void ButtonGoBattleTest::OnClick() { TeleportEx::Teleport::To(TeleportEx::GateWayID::ToolBattleV2); }
