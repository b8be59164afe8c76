#pragma once
// A casino-ranking row: rank with its tag (medals for 1 to 3), name, avatar, Pelk won and the date.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
class TreeBuilder;
}  // namespace engine
class PlayerAvatar;
class SpriteTable;
class TopCasino;

class CellTopCasino : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/CellTopCasino";
    static constexpr int kOrdinaryTagSprite = 3;

    static void RegisterTemplate();

    // The rank tags shared with the other rankings, unless given.
    void Awake() override;
    void SetData(const TopCasino& row);

    engine::Ref<engine::Text> m_TextPlayerName;
    engine::Ref<engine::Text> m_TextPlayerDate;
    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::Text> m_TextNumPelk;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Image> m_ImageTagRank;
    engine::Ref<engine::Image> m_ImageTagRankTop;
    std::shared_ptr<const SpriteTable> m_SpriteTagRank;
};
