#pragma once
// A ranking row: rank, name, guild, the ranking's caption and value, the avatar with its frame, and a
// rank tag (a medal tag for ranks 1 to 3, the ordinary tag otherwise).
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
class TreeBuilder;
}  // namespace engine
class PlayerAvatar;
class SpriteTable;
class TopPlayer;

class CellTopPlayer : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/CellTopPlayer";
    // The rank tags: sprites 0, 1, 2 for ranks 1, 2, 3 and sprite 3 for every other rank.
    static constexpr const char* kTagRankTablePath = "TableObj/TagRank";
    static constexpr int kOrdinaryTagSprite = 3;

    // The list cell template.
    static void RegisterTemplate();
    // Builds a cell on node b, which lies at path from its template's root ("" for the root, else
    // ending in "/"): the list's cells and a screen's own-row cell share it.
    static void Build(engine::TreeBuilder& b, const std::string& path = "");

    // Shows image with sprite index of the tag table (when there is a table), or hides it.
    static void ShowTag(engine::Image* image, const SpriteTable* table, bool show, int index);

    // Takes the tag table from kTagRankTablePath unless one was given.
    void Awake() override;
    void SetData(const TopPlayer& topPlayer);

    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::Text> m_TextPlayerName;
    engine::Ref<engine::Text> m_TextClanName;
    engine::Ref<engine::Text> m_TextTopCap;
    engine::Ref<engine::Text> m_TextTop;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Image> m_ImageTagRank;
    engine::Ref<engine::Image> m_ImageTagRankTop;
    std::shared_ptr<const SpriteTable> spriteCellrank;  // not read
    std::shared_ptr<const SpriteTable> spriteTagRank;
};
