#pragma once
// One rival row of the rival popup: avatar (opening his profile), name, power, points, the ticket an
// attack costs and the attack button.
#include <memory>
#include <string>

#include "arena/ArenaType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ArenaPlayer;
class PlayerAvatar;

class CellArenaRival : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/CellArenaRival";

    static void RegisterTemplate();

    void SetData(ArenaType arenaType, int ticketCost, std::shared_ptr<ArenaPlayer> player);
    // The line-up popup with the type's saved line-up, rule and title; its confirm saves the line-up
    // and sends the type's battle request.
    void ButtonBattleClick();
    // The rival's profile from the row's data, without a server request.
    void ButtonAvatarClick();

    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Text> m_TextPlayername;
    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::Text> m_TextPoint;
    engine::Ref<engine::SceneObject> m_TextPointCaption;
    engine::Ref<engine::Text> m_TextTicket;
    engine::Ref<engine::SceneObject> m_GoTicket;
    ArenaType m_ArenaType = ArenaType::CRYSTAL_CROWN;
    std::shared_ptr<ArenaPlayer> m_Player;
};
