#pragma once
// The popup where the developer types cat ids, comma-separated, to import into the tool roster. It
// counts the typed pieces against the roster's room and hands the text to the scene.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine
class HeroBattleToolStatus;

class PanelImportCat : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/PanelImportCat";
    // Text keys of the toasts ("{0}": the roster's room).
    static constexpr const char* kToastLimit = "MSG_TOOL_CAT_LIMIT";
    static constexpr const char* kToastNoStatus = "MSG_TOOL_CAT_NO_STATUS";

    static PanelImportCat* ShowUp();
    static void RegisterTemplate();

    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Text> numberHero;
    engine::Ref<engine::Button> ButtonImport;

    void Awake() override;
    void Action(std::function<void(const std::string&)> cb) { cbContent = std::move(cb); }
    void EnableButton(bool enableBtn);
    void ShowToast();
    void ImportCats();
    void ButtonCloseClick() { ClosePopup(); }

    std::function<void(const std::string&)> cbContent;

private:
    void OnTextChanged(const std::string& text);
    // Shows n / maximum and sets the button; without a status the button stays grey.
    void Refresh(int typed, bool opening);

    std::string content;
    bool m_HasStatus = false;
};
