#pragma once
// The second battle test editor's record popup, made anew for every opening: the hero's name and slot,
// its star (typed as the level) and the seventeen statistics; ChangeValue writes them into the record.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine
class BattleHeroTest;

class PopupHeroInforTest : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/PopupHeroInforBattleTest";

    static void RegisterTemplate();
    // Null (logged) without the template or without a record.
    static PopupHeroInforTest* ShowUp(std::shared_ptr<BattleHeroTest> heroTest);

    engine::Ref<engine::InputField> level;
    engine::Ref<engine::Text> m_HeroName;
    std::shared_ptr<BattleHeroTest> m_HeroTest;

    void Init();
    // Stops at the first input that is not a number; what was applied before it stays.
    void ChangeValue();
    void ButtonCloseClick();
};
