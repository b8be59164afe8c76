/*
 * Fills one row of the contribution ranking and holds the rank tag logic that the boss damage row
 * uses too. BuildParts lays out and wires the widgets, for the template or for a cell at another
 * path; Awake loads the tag sprites; InitData then copies the record and writes it to the widgets,
 * leaving the rank to ShowRankTag.
 */
#include "guild/CellGuildTopContribute.h"

#include <string>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/PlayerAvatar.h"

namespace {
constexpr engine::Vec2 kCellSize{700, 96};
}

void ShowRankTag(int rank, engine::Image* tagImage, engine::SceneObject* tagDefault, engine::Text* rankText,
                 const SpriteTable* tags) {
    // Rank 1 takes sprite 0 and rank 3 takes sprite 2. Rank 4, and also 0 or a negative rank,
    // shows the default tag with its number. Each widget may be null and is then skipped.
    const bool top = rank >= 1 && rank <= 3;
    if (tagImage) {
        tagImage->sceneObject()->SetActive(top);
        if (top && tags) tagImage->SetSprite(tags->GetSprite(rank - 1));
    }
    if (tagDefault) tagDefault->SetActive(!top);
    // For a top rank the text keeps its old number; in both rows it is a child of the default tag,
    // which is hidden by then.
    if (!top && rankText) rankText->SetText(std::to_string(rank));
}

void CellGuildTopContribute::Awake() {
    if (!m_TagRankIcon) m_TagRankIcon = engine::Resources::Load<SpriteTable>(kTagRankTablePath);
}

void CellGuildTopContribute::InitData(const GuildContributeData& row, bool isMe) {
    m_GuildContributeData = row;
    if (m_TextPlayerPoint) m_TextPlayerPoint->SetText(std::to_string(row.m_Point));
    if (isMe) {
        if (m_TextPlayerName) m_TextPlayerName->SetText("You");
    } else {
        PlayerText::SetPlain(m_TextPlayerName.get(), row.m_UserName);
    }
    ShowRankTag(row.m_Rank, m_ImageTagRank.get(), m_TagRankDefault.get(), m_TextPlayerRank.get(),
                m_TagRankIcon.get());
    if (m_PlayerAvatar) m_PlayerAvatar->SetAvatar(row.m_UserTypeAvatar, row.m_UserAvatarKey, row.m_UserLevel);
}

void CellGuildTopContribute::BuildParts(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    // path goes in front of the references and the avatar's path, while the other children are
    // added to b by their bare names. A row that is not the template root needs a path ending in
    // "/".
    b.Ref(&CellGuildTopContribute::m_TextPlayerName, path + "TextPlayerName")
        .Ref(&CellGuildTopContribute::m_TextPlayerRank, path + "TagRankDefault/TextPlayerRank")
        .Ref(&CellGuildTopContribute::m_TextPlayerPoint, path + "TextPlayerPoint")
        .Ref(&CellGuildTopContribute::m_PlayerAvatar, path + "PlayerAvatar")
        .Ref(&CellGuildTopContribute::m_ImageTagRank, path + "ImageTagRank")
        .Ref(&CellGuildTopContribute::m_TagRankDefault, path + "TagRankDefault");
    ImageChild(b, "ImageTagRank", {-300, 0}, {64, 64});
    b.Child("TagRankDefault", [](engine::TreeBuilder& t) {
        Centred(t, {-300, 0}, {64, 64});
        TextChild(t, "TextPlayerRank", {0, 0}, {64, 40}, 26);
    });
    PlayerAvatar::BuildChild(b, path + "PlayerAvatar/", {-200, 0}, 80);
    TextChild(b, "TextPlayerName", {0, 0}, {260, 36}, 24);
    TextChild(b, "TextPlayerPoint", {240, 0}, {160, 36}, 24);
}

void CellGuildTopContribute::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) {
             image.SetRaycastTarget(false);
             Faces::Set(image, Faces::kCell);
         }).Add<CellGuildTopContribute>();
        BuildParts(b, "");
    });
}
