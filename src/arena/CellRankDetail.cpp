/*
 * Fills a row describing one rank tier and registers its template. SetData first looks the tier id
 * up in kTopTiers; a hit changes the point text to an open range and may add a note. The badge
 * comes last, because a missing icon, the tier without a badge or an empty atlas name each end the
 * method early.
 */
#include "arena/CellRankDetail.h"

#include <string>

#include "arena/ArenaRecords.h"
#include "arena/RankBadge.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/UtilsScene.h"

namespace {

constexpr engine::Vec2 kCellSize{300, 150};
constexpr float kTrialBadgeScale = 0.4f;

// The open-ended top tiers and the note each carries ("" hides it).
struct TopTier {
    int id;
    const char* detail;
};
constexpr TopTier kTopTiers[] = {{1, "Top 1"}, {2, "Top 2 - 10"}, {3, ""}};

}  // namespace

void CellRankDetail::SetData(const RankData& rank, ArenaType arenaType) {
    const TopTier* top = nullptr;
    // Leaves top null for an ordinary tier. With made-up points, id 2 from 3000 reads "Point: >
    // 3000" with the note "Top 2 - 10", and id 5 from 1000 to 1500 reads "Point: 1000 - 1500".
    for (const TopTier& row : kTopTiers)
        if (row.id == rank.m_Id) top = &row;
    if (m_TextPointValue)
        m_TextPointValue->SetText(top ? "Point: > " + std::to_string(rank.m_MinPoint)
                                      : "Point: " + std::to_string(rank.m_MinPoint) + " - " +
                                            std::to_string(rank.m_MaxPoint));
    const bool detail = top && *top->detail;
    if (m_TextDetail) {
        m_TextDetail->sceneObject()->SetActive(detail);
        if (detail) m_TextDetail->SetText(top->detail);
    }
    PlayerText::SetPlain(m_TextNameRank.get(), rank.m_Name);
    if (!m_IconRank) return;
    const bool badge = rank.m_Id != kNoBadgeTierId;
    // Set before the early return below, so a reused row hides its old badge for tier 11 and shows
    // it again for others.
    m_IconRank->sceneObject()->SetActive(badge);
    const std::string atlas = RankBadge::AtlasOf(arenaType);
    if (!badge || atlas.empty()) return;
    m_IconRank->SetSprite(Utils::LoadSprite(atlas, "rank_" + std::to_string(rank.m_Id)));
    // Replaces the template's 80 by 80 with the sprite's own size, so it has to follow SetSprite.
    m_IconRank->SetNativeSize();
    const bool trial = arenaType == ArenaType::TRIAL_OF_CHAMPION || arenaType == ArenaType::TRIAL_OF_NEWBIE;
    // The scale is written for other arenas too, or a row last used for a trial would stay at 0.4.
    const float scale = trial ? kTrialBadgeScale : 1.0f;
    m_IconRank->transform()->SetLocalScale({scale, scale, scale});
}

void CellRankDetail::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        using namespace DialogTemplates;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        Faces::Add(b, Faces::kCell);
        b.Add<CellRankDetail>();
        b.Ref(&CellRankDetail::m_TextNameRank, "TextNameRank")
            .Ref(&CellRankDetail::m_TextPointValue, "TextPointValue")
            .Ref(&CellRankDetail::m_TextDetail, "TextDetail")
            .Ref(&CellRankDetail::m_IconRank, "IconRank");
        ImageChild(b, "IconRank", {0, 30}, {80, 80});
        TextChild(b, "TextNameRank", {0, -25}, {280, 30}, 22);
        TextChild(b, "TextPointValue", {0, -50}, {280, 26}, 18);
        TextChild(b, "TextDetail", {0, 65}, {280, 24}, 18);
    });
}
