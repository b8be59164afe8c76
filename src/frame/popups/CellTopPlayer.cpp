/*
 * Fills and builds one ranking row. Build creates the children and wires the references to them by
 * path, Awake supplies the tag table, and SetData then writes a player's data into whichever
 * references are set. Registering the template wraps Build with a fixed size, while other callers
 * of Build place the node themselves.
 */
#include "frame/popups/CellTopPlayer.h"

#include <string>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/TopPlayer.h"
#include "frame/texts/PlayerText.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/PlayerAvatar.h"

namespace {

constexpr engine::Vec2 kCellSize{680, 104};

}  // namespace

// A null image is ignored. When the image is hidden or there is no table, its previous sprite
// stays in place.
void CellTopPlayer::ShowTag(engine::Image* image, const SpriteTable* table, bool show, int index) {
    if (!image) return;
    image->sceneObject()->SetActive(show);
    if (show && table) image->SetSprite(table->GetSprite(index));
}

void CellTopPlayer::Awake() {
    if (!spriteTagRank) spriteTagRank = engine::Resources::Load<SpriteTable>(kTagRankTablePath);
}

void CellTopPlayer::SetData(const TopPlayer& topPlayer) {
    const int rank = topPlayer.m_Rank;
    if (m_TextRank) m_TextRank->SetText(std::to_string(rank));
    PlayerText::SetPlain(m_TextPlayerName.get(), topPlayer.m_PlayerName);
    if (m_TextClanName) m_TextClanName->SetText(topPlayer.m_ClanName);
    if (m_TextTopCap) m_TextTopCap->SetText(topPlayer.m_TopName);
    if (m_TextTop) m_TextTop->SetText(topPlayer.m_TopValue);

    // Rank 2 shows the medal tag with sprite 1; rank 4, and also 0 or a negative rank, shows the
    // ordinary tag with sprite 3. Both tags are set on every call, because a reused row may still
    // show the other one from its last player.
    const bool medal = rank >= 1 && rank <= 3;
    ShowTag(m_ImageTagRankTop.get(), spriteTagRank.get(), medal, rank - 1);
    ShowTag(m_ImageTagRank.get(), spriteTagRank.get(), !medal, kOrdinaryTagSprite);

    if (m_PlayerAvatar) {
        // The frame rule reads the avatar id, so the avatar goes first.
        m_PlayerAvatar->SetAvatar(topPlayer.m_TypeAvatar, topPlayer.m_PlayerAvatarId,
                                  topPlayer.m_PlayerLevel);
        m_PlayerAvatar->SetAvatarFrame(topPlayer.m_AvatarFrameId);
    }
}

void CellTopPlayer::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        Build(b);
    });
}

// References are resolved from the template's root and so need the path prefix, while children are
// named relative to b. With path "Own/" the rank text is created as "TextRank" but referenced as
// "Own/TextRank". The avatar builder takes the prefixed form.
void CellTopPlayer::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); }).Add<CellTopPlayer>();
    b.Ref(&CellTopPlayer::m_TextRank, path + "TextRank")
        .Ref(&CellTopPlayer::m_TextPlayerName, path + "TextPlayerName")
        .Ref(&CellTopPlayer::m_TextClanName, path + "TextClanName")
        .Ref(&CellTopPlayer::m_TextTopCap, path + "TextTopCap")
        .Ref(&CellTopPlayer::m_TextTop, path + "TextTop")
        .Ref(&CellTopPlayer::m_PlayerAvatar, path + "PlayerAvatar")
        .Ref(&CellTopPlayer::m_ImageTagRank, path + "ImageTagRank")
        .Ref(&CellTopPlayer::m_ImageTagRankTop, path + "ImageTagRankTop");

    ImageChild(b, "ImageTagRank", {-290, 0}, {72, 72});
    ImageChild(b, "ImageTagRankTop", {-290, 0}, {84, 84});
    // Added after both tags, which share its centre, so that the number is drawn on top of them.
    TextChild(b, "TextRank", {-290, 0}, {72, 40}, 26);
    PlayerAvatar::BuildChild(b, path + "PlayerAvatar/", {-180, 0}, 96);
    TextChild(b, "TextPlayerName", {20, 20}, {300, 36}, 24);
    TextChild(b, "TextClanName", {20, -22}, {300, 30}, 20);
    TextChild(b, "TextTopCap", {250, 20}, {160, 30}, 20);
    TextChild(b, "TextTop", {250, -22}, {160, 36}, 24);
}
