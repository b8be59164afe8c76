#pragma once
// Sets the first screen name for free (133, with the old empty name) or changes it for the gem price
// (110). Names are trimmed and must be 4 to 20 UTF-16 units long; a wrong length never leaves the client.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
}  // namespace engine

class PopupRename : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupRename";
    static constexpr int kMinLength = 4;
    static constexpr int kMaxLength = 20;
    using RenameSuccessCb = std::function<void(const std::string&)>;

    // Under the newest canvas with the cost shown; the close button only when allowClose.
    static PopupRename* ShowUp(int costRename, bool allowClose);
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void SetData(int costRename, bool allowClose);
    void ButtonGenNameClick();
    void ButtonSaveClick();
    void ButtonCloseClick();

    engine::Ref<engine::InputField> m_InputName;
    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_ButtonClose;
    engine::Ref<engine::SceneObject> m_GoButtonSaveFree;
    engine::Ref<engine::SceneObject> m_GoButtonSave;
    RenameSuccessCb m_RenameSuccessCb;
    std::string playerName;

private:
    void Renamed(const std::string& newName);
};
