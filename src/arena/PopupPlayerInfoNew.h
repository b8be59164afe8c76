#pragma once
// Another player's public profile: avatar, name, guild, id, power and up to three line-up rows, with the
// buttons the opener gives. Opened with a record, or with a user id and a line-up kind (asks 119).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/PlayerInfoData.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ButtonTmp.h"
#include "requests/LineupType.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class PlayerAvatar;

class PopupPlayerInfoNew : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupPlayerInfoNew";

    static PopupPlayerInfoNew* ShowUp(int64_t userId, LineupType lineupType);
    static PopupPlayerInfoNew* ShowUp(const PlayerInfoData& playerInfo);
    static void RegisterTemplate();

    void RequestPlayerInfo(int64_t userId, LineupType lineupType);
    void SetPlayerInfo(const PlayerInfoData& info);
    // Shows the button row with one button per record; a click runs the action, then closes the popup.
    void SetAction(const std::vector<ButtonTmp>& buttons);
    void ButtonCloseClick() { ClosePopup(); }

    PlayerInfoData m_Data;
    int64_t m_AskedUserId = 0;
    bool m_ActionSet = false;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Text> m_TextPlayername;
    engine::Ref<engine::Text> m_TextGuildname;
    engine::Ref<engine::Text> m_TextId;
    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::SceneObject> m_LineUp;
    engine::Ref<engine::SceneObject> m_containLineUp;
    engine::Ref<engine::SceneObject> m_GoButton;
    engine::Ref<engine::SceneObject> m_GroupAction;
};
