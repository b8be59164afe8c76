/*
 * Declares two dialogs linked by a success callback that passes from the edit dialog to the rename
 * dialog. Open them through their ShowUp methods, which also fill in the values to display, after
 * both templates have been registered.
 */
#pragma once
// The guild settings (flag and motto, 466) and, for the leader, the rename (429).
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class ButtonGuildAvatar;

class PopupEditGuild : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupEditGuild";

    static PopupEditGuild* ShowUp(const std::string& guildName, int guildAvatarId, const std::string& guildMotto);
    static void RegisterTemplate();

    void Start() override;
    // Called by ShowUp once the popup exists; it overwrites the flag and motto currently held.
    void SetGuildInfo(const std::string& name, int flag, const std::string& motto);
    void SaveClick();
    void RenameClick();
    void ButtonCloseClick() { engine::Destroy(sceneObject()); }
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::InputField> m_InputMotto;
    engine::Ref<ButtonGuildAvatar> m_ButtonAvatar;
    engine::Ref<engine::Text> m_TextGuildName;
    engine::Ref<engine::SceneObject> m_GoButtonRename;
    // The flag that a save will send; -1 until SetGuildInfo or the picker sets it.
    int m_GuildAvatar = -1;
    // Set by the opener after ShowUp; may stay empty.
    std::function<void()> m_EditSuccessCb;
};

class PopupGuildRename : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildRename";

    static PopupGuildRename* ShowUp(int costRename);
    static void RegisterTemplate();

    void SaveClick();
    void ButtonCloseClick() { engine::Destroy(sceneObject()); }
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::InputField> m_InputName;
    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::Text> m_TextTitle;
    // Receives a copy of m_EditSuccessCb when opened from the edit dialog.
    std::function<void()> m_RenameSuccessCb;
};
