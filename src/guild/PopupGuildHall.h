#pragma once
// The guild hall: the guild's id, name, flag, motto, level and progress and its members with role and
// online state; daily roll call (463), the activity log, leaving (407) and a member's profile. Officers
// also get the member manager, the settings, the applications and a mail to all members.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "engine/Types.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildMemberInfo.h"
#include "net/proto/Messages.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class ButtonGuildAvatar;
class PlayerAvatar;
class VerticalPoolGroup;

// One member row of the hall; a tap opens the member's profile with a mail button.
class CellGuildMember : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellGuildMember";
    static constexpr engine::Color kOnline{0.15294118f, 0.7176471f, 0.38431373f, 1};
    static constexpr engine::Color kOffline{0.49803922f, 0.25882354f, 0.22352941f, 1};
    static constexpr engine::Color kOfficerColour{253 / 255.f, 76 / 255.f, 66 / 255.f, 1};  // #FD4C42
    static constexpr engine::Color kCrewColour{109 / 255.f, 57 / 255.f, 1 / 255.f, 1};      // #6D3901
    static constexpr const char* kOwnRow = "Images/Common/round_rect_me";
    static constexpr const char* kOtherRow = "Images/Common/round_rect_2";
    static void RegisterTemplate();
    // Role colour and row background shared with the manager's rows.
    static void ShowRole(engine::Text* label, GuildRole role);
    static void ShowBackground(engine::Image* image, int userId);

    void SetData(const GuildMemberInfo& info);
    void OnClick();

    engine::Ref<engine::Text> m_TextPlayername;
    engine::Ref<engine::Text> m_TextRole;
    engine::Ref<engine::Text> m_TextOnline;
    engine::Ref<engine::Image> m_ImageCellBgr;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    GuildMemberInfo m_MemberInfo;
};

// The officers' action menu inside the hall: applications and a mail to the members.
class PanelGuildManagerMenu : public engine::Behaviour {
public:
    void ShowMenu();
    void HideMenu();
    void ApplicationClick();
    void MailClick();

    engine::Ref<engine::SceneObject> m_GoNotifyApplication;
};

class PopupGuildHall : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildHall";
    static constexpr float kNotifyInterval = 0.3f;
    static constexpr float kOpenSoundDelay = 0.4f;
    static constexpr int kRollCallItemKey = 23;
    static constexpr int kMailMinLength = 10;

    static PopupGuildHall* ShowUp();
    static void RegisterTemplate();
    // The hall last started.
    static engine::Ref<PopupGuildHall> Instance;

    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void UpdateNotification();
    void RequestInfo();
    void ShowGuild(const pbdson::ClanInfor& clan);
    void RollCallClick();
    void ActivityClick();
    void QuitClick();
    void EditInfoClick();
    void ManageMemberClick();
    void MenuClick();
    void HelpClick();
    void ButtonCloseClick();

    engine::Ref<VerticalPoolGroup> m_PoolMembers;
    engine::Ref<engine::Text> m_TextGuildName;
    engine::Ref<engine::Text> m_TextGuildId;
    engine::Ref<engine::Text> m_TextNumMember;
    engine::Ref<engine::Text> m_TextMotto;
    engine::Ref<engine::Text> m_TextGuildLevel;
    engine::Ref<engine::Slider> m_SliderLevelProgress;
    engine::Ref<engine::Text> m_TextProgess;
    engine::Ref<ButtonGuildAvatar> m_ButtonAvatar;
    engine::Ref<engine::SceneObject> m_GoNotifyApplication;
    engine::Ref<engine::SceneObject> m_GoNotifyRollCall;
    engine::Ref<engine::SceneObject> m_GoButtonRollCall;
    engine::Ref<engine::SceneObject> m_GoButtonRollCallIa;
    engine::Ref<engine::SceneObject> m_GoBtnProcessApplication;
    engine::Ref<engine::SceneObject> m_GoBtnEditInfo;
    engine::Ref<engine::SceneObject> m_GoBoxEditMember;
    engine::Ref<PanelGuildManagerMenu> m_ManagerMenu;

    std::optional<pbdson::ClanInfor> m_ClanInfo;
    std::unique_ptr<ActionRepeatTimer> m_TimerNotification;
    std::vector<GuildMemberInfo> m_LstMemberInfo;

private:
    void OnRollCall(const engine::Bytes* data);
    void OnQuit();
};
