#pragma once
// A row of an arena top list: rank or medal, avatar, name, guild, points and the tier badge.
#include <memory>

#include "arena/ArenaType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
class ArenaPlayer;
class PlayerAvatar;

class CellTopArena : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/CellTopArena";

    void SetData(std::shared_ptr<ArenaPlayer> player, ArenaType arenaType);
    std::shared_ptr<engine::Sprite> GetRank(ArenaType arenaType, int rank, int point);
    void OnClick();
    static void RegisterTemplate();

    std::shared_ptr<ArenaPlayer> m_Player;
    ArenaType m_ArenaType = ArenaType::UNKNOW;
};
