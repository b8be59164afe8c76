/*
 * Declares a list row that is filled from a TopDamageBoss record and holds references to its own
 * widgets.
 */
#pragma once
// One row of the guild boss damage ranking.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "guild/GuildContributeData.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class PlayerAvatar;
class SpriteTable;

class CellBossTopDamage : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellBossTopDamage";

    static void RegisterTemplate();
    void Awake() override;
    // Overwrites the name, damage and rank widgets, so one cell can serve many records in turn.
    void LoadCellData(const TopDamageBoss& row);

    engine::Ref<engine::Text> m_TextPlayername;
    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Text> m_Rank;
    engine::Ref<engine::Text> m_Damage;
    engine::Ref<engine::SceneObject> m_TagRankDefault;
    engine::Ref<engine::Image> m_ImageTagRank;
    // Sprites for ranks 1 to 3; loaded in Awake when still empty.
    std::shared_ptr<const SpriteTable> m_TagRank;
};
