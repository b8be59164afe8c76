/*
 * Fills one ranking row with a player's name, avatar, damage and rank. RegisterTemplate lays out
 * the parts and wires them to the fields, Awake loads the rank sprites, and LoadCellData writes a
 * record into the widgets; the rank display itself is shared with the contribution row through
 * ShowRankTag.
 */
#include "guild/CellBossTopDamage.h"

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/SpriteTable.h"
#include "guild/CellGuildTopContribute.h"
#include "heroes/PlayerAvatar.h"

namespace {
// GuildBossPanels.cpp passes its own 740 by 90 to the list that holds these rows, so the two sizes
// have to change together.
constexpr engine::Vec2 kCellSize{740, 90};
}

// A table that is already set is kept; otherwise the path of the contribution row is used, so both
// rankings draw the same tags.
void CellBossTopDamage::Awake() {
    if (!m_TagRank) m_TagRank = engine::Resources::Load<SpriteTable>(CellGuildTopContribute::kTagRankTablePath);
}

void CellBossTopDamage::LoadCellData(const TopDamageBoss& row) {
    PlayerText::SetPlain(m_TextPlayername.get(), row.m_PlayerName);
    if (m_Avatar) m_Avatar->SetAvatar(row.m_AvatarType, row.m_AvatarId, row.m_PlayerLevel);
    if (m_Damage) m_Damage->SetText(Utils::FormatM(row.m_TotalDamage));
    ShowRankTag(row.m_Rank, m_ImageTagRank.get(), m_TagRankDefault.get(), m_Rank.get(), m_TagRank.get());
}

void CellBossTopDamage::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); }).Add<CellBossTopDamage>();
        b.Ref(&CellBossTopDamage::m_TextPlayername, "TextPlayerName")
            .Ref(&CellBossTopDamage::m_Avatar, "PlayerAvatar")
            .Ref(&CellBossTopDamage::m_Rank, "TagRankDefault/TextRank")
            .Ref(&CellBossTopDamage::m_Damage, "TextDamage")
            .Ref(&CellBossTopDamage::m_TagRankDefault, "TagRankDefault")
            .Ref(&CellBossTopDamage::m_ImageTagRank, "ImageTagRank");
        // The sprite tag and the numbered tag share one spot because ShowRankTag shows one and
        // hides the other.
        ImageChild(b, "ImageTagRank", {-320, 0}, {64, 64});
        b.Child("TagRankDefault", [](engine::TreeBuilder& t) {
            Centred(t, {-320, 0}, {64, 64});
            TextChild(t, "TextRank", {0, 0}, {64, 40}, 26);
        });
        PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-220, 0}, 76);
        TextChild(b, "TextPlayerName", {-20, 0}, {260, 36}, 24);
        TextChild(b, "TextDamage", {240, 0}, {200, 36}, 24);
    });
}
