#pragma once
// The developer's battle settings: a weapon id and a control-effect id, then the battle scene's own
// test battle built from them.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class InputField;
}  // namespace engine
class BattleTestConfig;

class PopupTestBattleSettings : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/PopupTestBattleSettings";
    static constexpr const char* kBattleScene = "BattleScene";

    static void RegisterTemplate();
    static PopupTestBattleSettings* ShowUp();
    // The settings the two texts give: a text that is no whole 32-bit number gives -1.
    static BattleTestConfig ConfigOf(const std::string& weapon, const std::string& controlEffect);

    // Leaves the settings for the battle scene and loads it with no battle list.
    void ButtonFightClick();
    void ButtonCloseClick();

    engine::Ref<engine::InputField> m_InputWeapon;
    engine::Ref<engine::InputField> m_InputControlEffect;
};
