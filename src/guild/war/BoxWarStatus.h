#pragma once
// The war's status box: both guilds' names and flags, the phase countdown, each side's stars against
// the stars it can win (with a bar) and its attacks against the attacks it has.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class GuildWarData;
class TextCountdown;

class BoxWarStatus : public engine::Behaviour {
public:
    static constexpr const char* kFlagAtlas = "GuildFlag";
    static constexpr const char* kFlagPrefix = "guild_flag_";

    void SetStatus(const GuildWarData& warData, int warStatus);
    // The box's children under path (from the template root) of the node that carries it.
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<engine::Text> m_TextNameAlly, m_TextNameEnemy;
    engine::Ref<engine::Image> m_ImageFlagAlly, m_ImageFlagEnemy;
    engine::Ref<TextCountdown> m_TextCountdown;
    engine::Ref<engine::Text> m_TextStarAlly, m_TextStarEnemy;
    engine::Ref<engine::Image> m_BarStarAlly, m_BarStarEnemy;
    engine::Ref<engine::Text> m_TextAttackAlly, m_TextAttackEnemy;
    engine::Ref<engine::SceneObject> m_GroupStar, m_GroupAttack;
};
