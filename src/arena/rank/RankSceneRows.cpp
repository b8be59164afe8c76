/*
 * Fills and lays out the two row types of the leaderboard scene, a kind with its icon and a player
 * with position, name and texts. Each type registers its template under its own path, and SetData
 * writes one record into a row built from it.
 */
#include "arena/rank/RankSceneRows.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"

namespace {

// Both sizes are repeated as cell sizes in the scene's layout and must agree with them.
constexpr engine::Vec2 kKindSize{300, 90};
constexpr engine::Vec2 kPlayerSize{760, 80};

}  // namespace

void RankSceneRankItem::SetData(const RankItemInfo& info) {
    m_Info = info;
    if (m_TextTitle) m_TextTitle->SetText(info.m_RankType);
    if (!m_ImageIcon) return;
    // The path was checked when the reply was read; a refused one is empty.
    std::shared_ptr<engine::Sprite> icon;
    // A path that leads to no sprite leaves icon null, the same as an empty path.
    if (!info.m_Icon.empty()) icon = engine::Resources::TryLoad<engine::Sprite>(info.m_Icon);
    // Set even when null, so a row filled a second time does not keep the icon of its earlier
    // kind; the image is then disabled until a sprite is there.
    m_ImageIcon->SetSprite(icon);
    m_ImageIcon->SetEnabled(icon != nullptr);
}

void RankSceneRankItem::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kKindSize);
        Faces::Add(b, Faces::kCell);
        b.Add<RankSceneRankItem>();
        b.Ref(&RankSceneRankItem::m_ImageIcon, "ImageIcon").Ref(&RankSceneRankItem::m_TextTitle, "TextTitle");
        // In a row reaching from -150 to 150 the icon covers -145 to -75 and the title -60 to 140.
        ImageChild(b, "ImageIcon", {-110, 0}, {70, 70});
        TextChild(b, "TextTitle", {40, 0}, {200, 40}, 24);
    });
}

void RankSceneFigureRankItem::SetData(const PlayerRankInfo& info) {
    // Empty texts are written as well, which clears what an earlier player left in the row.
    if (m_TextIndex) m_TextIndex->SetText(std::to_string(info.m_IndexRank));
    PlayerText::SetPlain(m_TextName.get(), info.m_Name);
    if (m_TextSumDesc) m_TextSumDesc->SetText(info.m_SumDesc);
    if (m_TextLikeDesc) m_TextLikeDesc->SetText(info.m_LikeDesc);
}

void RankSceneFigureRankItem::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPlayerSize);
        Faces::Add(b, Faces::kCell);
        b.Add<RankSceneFigureRankItem>();
        // The avatar is bound like the texts, but SetData leaves it alone and the template sets
        // its picture.
        b.Ref(&RankSceneFigureRankItem::m_TextIndex, "TextIndex")
            .Ref(&RankSceneFigureRankItem::m_ImageAvatar, "ImageAvatar")
            .Ref(&RankSceneFigureRankItem::m_TextName, "TextName")
            .Ref(&RankSceneFigureRankItem::m_TextSumDesc, "TextSumDesc")
            .Ref(&RankSceneFigureRankItem::m_TextLikeDesc, "TextLikeDesc");
        // Across the row's -380 to 380 the columns are: position -370 to -290, avatar -282 to
        // -218, name -200 to 20, score 30 to 210 and likes 230 to 370. Widening one means moving
        // its neighbours.
        TextChild(b, "TextIndex", {-330, 0}, {80, 40}, 26);
        // The rows carry no avatar of their own: each shows the default one.
        b.Child("ImageAvatar", [](engine::TreeBuilder& avatar) {
            Centred(avatar, {-250, 0}, {64, 64});
            avatar.Add<engine::Image>([](engine::Image& image) {
                image.SetRaycastTarget(false);
                // Chosen while the template is built, not per player.
                image.SetSprite(engine::Resources::Probe<engine::Sprite>(ResourceHelper::PATH_AVATAR_NULL));
            });
        });
        TextChild(b, "TextName", {-90, 0}, {220, 40}, 24);
        TextChild(b, "TextSumDesc", {120, 0}, {180, 40}, 22);
        TextChild(b, "TextLikeDesc", {300, 0}, {140, 40}, 22);
    });
}
