/*
 * Fills a row of an arena top list and builds its layout, either as a template of its own or
 * inside a larger one. SetData writes the texts, then picks medal and background by place, sets up
 * the avatar, and for two arena types asks GetRank for a tier badge. Awake should come first,
 * since the medal and background sprites are taken from the tables it loads. Build makes the
 * pieces and then ties their horizontal places to the row's width.
 */
#include "arena/CellTopArena.h"

#include <string>

#include "arena/ArenaPlayer.h"
#include "arena/RankBadge.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/popups/CellTopPlayer.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/PlayerAvatar.h"

namespace {

constexpr engine::Vec2 kCellSize{680, 104};
constexpr float kCrystalCrownBadgeScale = 0.7f;
constexpr float kTrialBadgeScale = 0.3f;

}  // namespace

void CellTopArena::Awake() {
    if (!m_sprite_tagRank) m_sprite_tagRank = engine::Resources::Load<SpriteTable>(kTagRankTablePath);
    if (!m_sprite_cellRank) m_sprite_cellRank = engine::Resources::Load<SpriteTable>(kCellRankTablePath);
}

void CellTopArena::SetData(std::shared_ptr<ArenaPlayer> player, ArenaType arenaType) {
    m_Player = std::move(player);
    m_ArenaType = arenaType;
    if (!m_Player) return;
    const ArenaPlayer& p = *m_Player;
    ranks = p.m_Rank;
    if (m_TextRank) m_TextRank->SetText(std::to_string(p.m_Rank));
    PlayerText::SetPlain(m_TextName.get(), p.m_Playername);
    if (m_TextPower) m_TextPower->SetText(Utils::FormatM(p.m_Power));
    // Negative points mean there is nothing to show: the caption is hidden and the number is not
    // written.
    const bool hasPoints = p.m_ArenaPoint >= 0;
    if (m_TextPointCaption) {
        m_TextPointCaption->sceneObject()->SetActive(hasPoints);
        if (hasPoints) m_TextPointCaption->SetText(p.m_ArenaPointCaption);
    }
    if (hasPoints && m_TextPoint) m_TextPoint->SetText(Utils::FormatM(p.m_ArenaPoint));

    const bool medal = p.m_Rank >= 1 && p.m_Rank <= 3;
    // The index only fits the medals while the flag is true: place 2 passes true and 1, place 7
    // passes false and 6. The background below picks 1 and 3 for the same places.
    CellTopPlayer::ShowTag(m_ImageTopRank.get(), m_sprite_tagRank.get(), medal, p.m_Rank - 1);
    if (m_ImageCell && m_sprite_cellRank)
        m_ImageCell->SetSprite(m_sprite_cellRank->GetSprite(medal ? p.m_Rank - 1 : kOrdinaryCellSprite));

    if (m_PlayerAvatar) {
        m_PlayerAvatar->SetAvatar(p.m_TypeAvatar, p.m_Avatar, p.m_Level);
        m_PlayerAvatar->SetAvatarFrame(p.m_AvatarFrameId);
        // Captures nothing, so the callback does not depend on this cell or its player.
        m_PlayerAvatar->SetClickCallback([] { Toast::ShowToast(kNoProfileToast); });
    }

    // For other arena types the badge image is not touched at all, neither its sprite nor its
    // visibility.
    const bool badgeType = arenaType == ArenaType::CRYSTAL_CROWN || arenaType == ArenaType::TRIAL_OF_CHAMPION;
    if (badgeType && m_ImageRank) {
        // Sprite, native size and scale go in this order: the size is read from the new sprite,
        // and the scale (0.7 for the crystal crown, 0.3 for the trial) then shrinks it to fit the
        // row.
        m_ImageRank->SetSprite(GetRank(arenaType, p.m_Rank, p.m_ArenaPoint));
        m_ImageRank->SetNativeSize();
        const float scale =
            arenaType == ArenaType::CRYSTAL_CROWN ? kCrystalCrownBadgeScale : kTrialBadgeScale;
        m_ImageRank->transform()->SetLocalScale({scale, scale, scale});
    }
}

// Hands over the cell's own look-up fields, so what RankBadge keeps in them belongs to this cell
// and lasts from one SetData to the next.
std::shared_ptr<engine::Sprite> CellTopArena::GetRank(ArenaType arenaType, int rank, int point) {
    return RankBadge::GetRank(arenaType, rank, point, m_ListRankData, pathIcon, iconRank, m_ImageRank.get());
}

void CellTopArena::OnClick() { Toast::ShowToast(kNoProfileToast); }

void CellTopArena::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        // The size is set here and not in Build, so a template that embeds the row can give it
        // another width.
        Build(b);
    });
}

void CellTopArena::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); }).Add<CellTopArena>();
    // Cuts the trailing slash to name the row node itself: "List/Row/" becomes "List/Row". A path
    // passed without the slash would lose its last letter.
    b.Ref(&CellTopArena::m_ImageCell, path.empty() ? "" : path.substr(0, path.size() - 1));
    b.Ref(&CellTopArena::m_TextRank, path + "TextRank")
        .Ref(&CellTopArena::m_TextName, path + "TextName")
        .Ref(&CellTopArena::m_TextPower, path + "TextPower")
        .Ref(&CellTopArena::m_TextPoint, path + "TextPoint")
        .Ref(&CellTopArena::m_TextPointCaption, path + "TextPointCaption")
        .Ref(&CellTopArena::m_PlayerAvatar, path + "PlayerAvatar")
        .Ref(&CellTopArena::m_ImageTopRank, path + "ImageTopRank")
        .Ref(&CellTopArena::m_ImageRank, path + "ImageRank");
    // Each piece keeps its share of the row's width, so the rows of a narrower list (the ladder's
    // 520) hold their rank, avatar, name, points and tier as the wide ones do.
    TextChild(b, "TextRank", {0, 0}, {72, 40}, 26);
    ImageChild(b, "ImageTopRank", {0, 0}, {72, 72});
    PlayerAvatar::BuildChild(b, path + "PlayerAvatar/", {0, 0}, 90);
    TextChild(b, "TextName", {0, 20}, {160, 36}, 24);
    TextChild(b, "TextPower", {0, -22}, {160, 30}, 20);
    TextChild(b, "TextPointCaption", {0, 20}, {100, 30}, 20);
    TextChild(b, "TextPoint", {0, -22}, {100, 36}, 24);
    ImageChild(b, "ImageRank", {0, 0}, {72, 72});
    struct Share {
        const char* name;
        float x;  // from the row's centre, as a share of its width
    };
    // Names must match the children made above. The rank text and the medal share -0.41 because
    // they occupy the same spot.
    static constexpr Share kShares[] = {
        {"TextRank", -0.41f}, {"ImageTopRank", -0.41f},    {"PlayerAvatar", -0.245f}, {"TextName", 0.f},
        {"TextPower", 0.f},   {"TextPointCaption", 0.25f}, {"TextPoint", 0.25f},      {"ImageRank", 0.42f}};
    for (const Share& share : kShares)
        b.Link(path + share.name, [x = share.x](engine::SceneObject* piece) {
            engine::Transform& rect = *piece->transform();
            // Moves the anchor, not the offset. At -0.41 the anchor lies at 0.09 of the width,
            // which is 278.8 left of centre in a 680 row and 213.2 in a 520 one. The position is
            // read first and written back after the anchors change, so a piece keeps its offset,
            // such as the name's 20 upwards.
            const engine::Vec2 at = rect.anchoredPosition();
            rect.SetAnchorMin({0.5f + x, 0.5f});
            rect.SetAnchorMax({0.5f + x, 0.5f});
            rect.SetAnchoredPosition(at);
            return true;
        });
}
