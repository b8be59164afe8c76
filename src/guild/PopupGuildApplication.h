#pragma once
// The players waiting to join the guild (401), each approved or rejected (403). Closing after at
// least one answer runs the caller's refresh once.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildMemberInfo.h"

namespace engine {
class Text;
}
class PlayerAvatar;
class VerticalPoolGroup;

class CellGuildApplication : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellGuildApplication";
    static void RegisterTemplate();

    void SetData(const GuildApplicationInfo& info);
    void ButtonApproveClick();
    void ButtonRejectClick();
    // The applicant's profile.
    void ButtonAvatarClick();

    engine::Ref<engine::Text> m_TextPlayername;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    GuildApplicationInfo m_ApplicationInfo;
    std::function<void(int, bool)> m_AnswerCb;
};

class PopupGuildApplication : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildApplication";

    static PopupGuildApplication* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // Asks the waiting list again (401).
    void ReloadApplication();
    void Answer(int userId, bool approved);
    void ButtonCloseClick();

    engine::Ref<VerticalPoolGroup> m_PoolApplication;
    std::vector<GuildApplicationInfo> m_Applications;
    std::function<void()> m_GuildApplicationProcessedCb;
    bool m_HasProcessApplication = false;
};
