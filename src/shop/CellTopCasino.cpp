/*
 * Fills one row of the casino ranking and registers the template such rows are built from. The
 * template makes the child objects and binds them to the fields by name; Awake loads the tag
 * sprites if none are set, and SetData then writes a record into whichever parts are bound.
 */
#include "shop/CellTopCasino.h"

#include <string>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/CellTopPlayer.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/PlayerAvatar.h"
#include "shop/TopCasino.h"

namespace {

constexpr engine::Vec2 kCellSize{680, 104};

}  // namespace

void CellTopCasino::Awake() {
    if (!m_SpriteTagRank)
        m_SpriteTagRank = engine::Resources::Load<SpriteTable>(CellTopPlayer::kTagRankTablePath);
}

void CellTopCasino::SetData(const TopCasino& row) {
    PlayerText::SetPlain(m_TextPlayerName.get(), row.m_PlayerName);
    if (m_TextPlayerDate) m_TextPlayerDate->SetText(TopCasino::FormatDateUtc(row.m_Date));
    if (m_TextNumPelk) m_TextNumPelk->SetText(std::to_string(row.m_Pelk));
    if (m_TextRank) m_TextRank->SetText(std::to_string(row.m_Rank));
    // The two tag images get opposite flags. Rank 2 passes true with sprite index 1 for the medal;
    // rank 7 passes false there and true for the ordinary tag, sprite 3.
    const bool medal = row.m_Rank >= 1 && row.m_Rank <= 3;
    CellTopPlayer::ShowTag(m_ImageTagRankTop.get(), m_SpriteTagRank.get(), medal, row.m_Rank - 1);
    CellTopPlayer::ShowTag(m_ImageTagRank.get(), m_SpriteTagRank.get(), !medal, kOrdinaryTagSprite);
    if (m_PlayerAvatar) m_PlayerAvatar->SetAvatar(row.m_TypeAvatar, row.m_PlayerAvatarId, row.m_PlayerLevel);
}

void CellTopCasino::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        Faces::Add(b, Faces::kCell);
        b.Add<CellTopCasino>();
        // The names are given before the children are built, so each must match the name used for
        // its child below.
        b.Ref(&CellTopCasino::m_TextRank, "TextRank")
            .Ref(&CellTopCasino::m_TextPlayerName, "TextPlayerName")
            .Ref(&CellTopCasino::m_TextPlayerDate, "TextPlayerDate")
            .Ref(&CellTopCasino::m_TextNumPelk, "TextNumPelk")
            .Ref(&CellTopCasino::m_PlayerAvatar, "PlayerAvatar")
            .Ref(&CellTopCasino::m_ImageTagRank, "ImageTagRank")
            .Ref(&CellTopCasino::m_ImageTagRankTop, "ImageTagRankTop");
        // Both tags and the rank number share the point (-290, 0); the number is added after the
        // tags.
        ImageChild(b, "ImageTagRank", {-290, 0}, {72, 72});
        ImageChild(b, "ImageTagRankTop", {-290, 0}, {84, 84});
        TextChild(b, "TextRank", {-290, 0}, {72, 40}, 26);
        PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-180, 0}, 96);
        TextChild(b, "TextPlayerName", {20, 20}, {300, 36}, 24);
        TextChild(b, "TextPlayerDate", {20, -22}, {300, 30}, 20);
        TextChild(b, "TextNumPelk", {250, 0}, {160, 36}, 24);
    });
}
