#pragma once
// One row of the war log: both players with their avatars, levels, guilds and flags, the time since the
// attack, the stars won and the replay.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "guild/war/GuildWarData.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class PlayerAvatar;
class WarStarStatus;

class CellGuildWarLog : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellGuildWarLog";
    static void RegisterTemplate();

    void SetData(const GuildWarLog& warLog);
    // Asks the battle (97) through the shared sender; the open log plays the reply.
    void ButtonReplayClick();

    GuildWarLog m_WarLog;
    engine::Ref<engine::Image> m_ImageFlag1, m_ImageFlag2;
    engine::Ref<engine::Text> m_TextPlayer1, m_TextPlayer2;
    engine::Ref<PlayerAvatar> m_Avatar1, m_Avatar2;
    engine::Ref<engine::Text> m_TextClan1, m_TextClan2;
    engine::Ref<engine::Text> m_TextTime;
    engine::Ref<WarStarStatus> m_Stars;
    engine::Ref<engine::SceneObject> m_BgOdd, m_BgEven;
};
