#pragma once
// The create-or-join guild popup: a create tab (name and flag) and a search tab that lists guilds
// (408) and applies to one (402). The search tab shows first, with a random list of guilds.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildMemberInfo.h"

namespace engine {
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class ButtonGuildAvatar;
class VerticalPoolGroup;

// One guild of the search list with its apply button.
class CellGuild : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellGuild";
    static void RegisterTemplate();

    void SetData(const GuildInfo& info);
    void ButtonApplyClick();

    engine::Ref<engine::Image> m_ImageAvatar;
    engine::Ref<engine::Text> m_TextGuildName;
    engine::Ref<engine::Text> m_TextMember;
    GuildInfo m_GuildInfo;
    std::function<void(int)> m_ApplyGuildCb;
};

class PopupCreateGuild : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupCreateGuild";
    static constexpr int TAB_BUTTON_CREATE = 1;
    static constexpr int TAB_BUTTON_SEARCH = 2;
    // The create confirm names the charter item neutrally.
    static constexpr const char* kCreateConfirm = "Do you want to use a Guild Charter to create your guild?";
    static constexpr const char* kCharterIcon = "icon_master_card";

    static PopupCreateGuild* ShowUp();
    static PopupCreateGuild* ShowUp(int guildIdSearch);
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void OnTabActive(int tabId, int buttonTabId);
    void TabCreateClick() { OnTabActive(0, TAB_BUTTON_CREATE); }
    void TabSearchClick() { OnTabActive(0, TAB_BUTTON_SEARCH); }
    void ButtonCreateClick();
    // The confirm's "Create": checks the trimmed name and sends 400.
    void CreateGuild();
    void ButtonSearchClick();
    void Search(const std::string& text);
    void ApplyGuildCallback(int guildId);
    void ButtonAvatarClick();
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<engine::SceneObject> m_GoBoxSearch;
    engine::Ref<engine::SceneObject> m_GoBoxCreate;
    engine::Ref<engine::InputField> m_InputCreate;
    engine::Ref<engine::InputField> m_InputSearch;
    engine::Ref<ButtonGuildAvatar> m_ButtonAvatar;
    engine::Ref<VerticalPoolGroup> m_PoolGuild;
    std::vector<GuildInfo> m_Guilds;
    int m_LastGuildIdApply = -1;
    int m_GuildAvatar = -1;

private:
    void OnCreated(const engine::Bytes* data);
    void OnSearch(const engine::Bytes* data);
    void OnApply(const engine::Bytes* data);
};
