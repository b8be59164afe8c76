#pragma once
// A row of an arena top list: rank or medal, avatar, name, guild, points and the tier badge.
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
class TreeBuilder;
}  // namespace engine
class ArenaPlayer;
class PlayerAvatar;
class RankData;
class SpriteTable;

class CellTopArena : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/CellTopArena";
    // Medals of places 1 to 3, and the row backgrounds: 0 to 2 for those places, 3 for the rest.
    static constexpr const char* kTagRankTablePath = "TableObj/TagRank";
    static constexpr const char* kCellRankTablePath = "TableObj/CellRank";
    static constexpr int kOrdinaryCellSprite = 3;
    static constexpr const char* kNoProfileToast = "This mode can't view player information!";

    // Takes the sprite tables unless a layout gave them.
    void Awake() override;

    void SetData(std::shared_ptr<ArenaPlayer> player, ArenaType arenaType);
    std::shared_ptr<engine::Sprite> GetRank(ArenaType arenaType, int rank, int point);
    void OnClick();
    static void RegisterTemplate();

    // Builds a row on node b, which lies at path from its template's root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path = "");

    std::shared_ptr<ArenaPlayer> m_Player;
    ArenaType m_ArenaType = ArenaType::UNKNOW;
    int ranks = 0;

    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::Text> m_TextPoint;
    engine::Ref<engine::Text> m_TextPointCaption;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Image> m_ImageTopRank;
    engine::Ref<engine::Image> m_ImageCell;
    engine::Ref<engine::Image> m_ImageRank;
    std::shared_ptr<const SpriteTable> m_sprite_tagRank;
    std::shared_ptr<const SpriteTable> m_sprite_cellRank;

    // Badge look-up state, kept between rows of a reused cell.
    std::vector<std::shared_ptr<RankData>> m_ListRankData;
    std::string pathIcon;
    std::string textRank;
    std::shared_ptr<engine::Sprite> iconRank;
};
