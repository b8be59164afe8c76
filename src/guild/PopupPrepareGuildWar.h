#pragma once
// The guild-war registration popup of the preparation phase: the guild's members with their line-ups
// and marks (2103), the leader's choice of exactly the required number (2104), saving one's own war
// line-up (2101), and the scout, history, reward and help buttons.
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/war/CellWarRegister.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace pbdson {
class ListCommonVector;
}
class TextCountdown;
class VerticalPoolGroup;

class PopupPrepareGuildWar : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupPrepareGuildWar";
    static constexpr const char* kHelpKey = "guild_war";

    // Set when the popup starts; the rows' toggles reach it.
    static engine::Ref<PopupPrepareGuildWar> Instance;

    // Opens on the war status reply (2100) it is given.
    static PopupPrepareGuildWar* ShowUp(const pbdson::ListCommonVector& status);
    static void RegisterTemplate();

    void ApplyStatus(const pbdson::ListCommonVector& status);
    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    bool HasSelectedEnoughMember() const;
    int CountSelected() const;
    // A row's toggle turned: false (with the toast) when it would mark more rows than required.
    bool OnRowToggle(int index, bool on);

    void ButtonRegisterClick();
    void ButtonApllyClick();
    void ButtonScoutClick();
    void ButtonWarHistoryClick();
    void ButtonWarRewardClick();
    void ButtonHelpClick();
    void ButtonCloseClick();

    std::vector<PlayerGuildWarRegister> m_LstPlayer;
    int m_NumberMemberRequire = 0;
    bool m_AllowEdit = false;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::Text> m_TextCount;
    engine::Ref<TextCountdown> m_TextCountdown;
    engine::Ref<engine::SceneObject> m_GoButtonApply;
    engine::Ref<engine::SceneObject> m_GoButtonRegister;

private:
    void OnMembers(const engine::Bytes* data);
    void ShowCount();
};
