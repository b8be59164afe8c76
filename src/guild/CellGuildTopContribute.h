#pragma once
// One row of the contribution ranking: rank tag, avatar, name ("You" for the player's own row) and points.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "guild/GuildContributeData.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class PlayerAvatar;
class SpriteTable;

class CellGuildTopContribute : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellGuildTopContribute";
    static constexpr const char* kTagRankTablePath = "TableObj/TagRank";

    static void RegisterTemplate();
    // Builds the row's parts under b (the template root or the popup's own-row cell).
    static void BuildParts(engine::TreeBuilder& b, const std::string& path);

    void Awake() override;
    void InitData(const GuildContributeData& row, bool isMe);

    GuildContributeData m_GuildContributeData;
    engine::Ref<engine::Text> m_TextPlayerName;
    engine::Ref<engine::Text> m_TextPlayerRank;
    engine::Ref<engine::Text> m_TextPlayerPoint;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Image> m_ImageTagRank;
    engine::Ref<engine::SceneObject> m_TagRankDefault;
    std::shared_ptr<const SpriteTable> m_TagRankIcon;
};

// Shows the rank as one of the three top tags (ranks 1-3) or as the default tag with the number.
void ShowRankTag(int rank, engine::Image* tagImage, engine::SceneObject* tagDefault, engine::Text* rankText,
                 const SpriteTable* tags);
