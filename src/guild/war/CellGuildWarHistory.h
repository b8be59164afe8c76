#pragma once
// One row of the war history: both guilds with their flags, the score, and the win or loss look.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "guild/war/GuildWarData.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class CellGuildWarHistory : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellGuildWarHistory";
    static void RegisterTemplate();

    void SetData(const GuildWarHistory& warHistory);

    GuildWarHistory m_WarHistory;
    engine::Ref<engine::Image> m_ImageFlag1, m_ImageFlag2;
    engine::Ref<engine::Text> m_TextClan1, m_TextClan2;
    engine::Ref<engine::Text> m_TextPoint;
    engine::Ref<engine::SceneObject> m_BgWin, m_BgLose, m_TagWin, m_TagLose;
};
