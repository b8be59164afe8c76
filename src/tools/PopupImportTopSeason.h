#pragma once
// The top-season import popup of the team picker: a season id and an artifact-and-amulet option. What
// an import brings in is not defined: a valid id is only checked and logged.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class InputField;
class SceneObject;
}  // namespace engine

class PopupImportTopSeason : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/PopupImportTopSeason";
    static constexpr const char* kToastEmpty = "Please enter data to import!!";
    static constexpr const char* kToastInvalid = "Invalid Data";

    static PopupImportTopSeason* ShowUp();
    static void RegisterTemplate();

    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::SceneObject> m_IconTick;
    int m_Select = 1;
    int m_NumToCheckArtifactAndAmulet = 0;
    int m_IdSeason = -1;

    void ButtonClickArtifactAndAmulet();
    void ButtonClickImport();
    void ButtonCloseClick() { ClosePopup(); }
};
