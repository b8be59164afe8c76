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
class SpriteTable;

class PopupPlayerInfoNew : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupPlayerInfoNew";
    // The copies of the line-up row and of the action button (m_LineUp and m_GoButton are their samples).
    static constexpr const char* kRowTemplatePath = "Prefabs/Common/PopupPlayerInfoNew/LineUp";
    static constexpr const char* kButtonTemplatePath = "Prefabs/Common/PopupPlayerInfoNew/ButtonTmp";

    static PopupPlayerInfoNew* ShowUp(int64_t userId, LineupType lineupType);
    static PopupPlayerInfoNew* ShowUp(const PlayerInfoData& playerInfo);
    static void RegisterTemplate();
    // More heroes than this show three rows only.
    static constexpr int kHeroesPerRow = 6;
    static constexpr int kMaxRows = 3;
    // Rows from this index on are shown face down.
    static constexpr int kFirstSecretRow = 2;
    // The rows a line-up of that many heroes fills.
    static int RowCount(int heroCount);

    void Awake() override;
    // Takes reply 119 only when it is about the user this popup asked for.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void RequestPlayerInfo(int64_t userId, LineupType lineupType);
    void SetPlayerInfo(const PlayerInfoData& info);
    // Shows the button row with one button per record; a click runs the action, then closes the popup.
    void SetAction(const std::vector<ButtonTmp>& buttons);
    void ButtonCloseClick() { ClosePopup(); }

    PlayerInfoData m_Data;
    int64_t m_AskedUserId = 0;
    // Set by RequestPlayerInfo: only then does a reply 119 fill the popup.
    bool m_Asked = false;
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
    // Button pictures by ButtonTmp::m_Type.
    std::shared_ptr<SpriteTable> m_TbButtonImg;
    // The row copies of the last SetPlayerInfo.
    std::vector<engine::Ref<engine::SceneObject>> m_Rows;
};
