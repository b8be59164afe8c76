/*
 * Shows one past guild war as a row and registers the row's template. The template lays the win
 * look and the loss look over the same place, and SetData turns one on and the other off from a
 * single flag. A row can thus be filled again with another war.
 */
#include "guild/war/CellGuildWarHistory.h"

#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/UtilsScene.h"
#include "guild/war/BoxWarStatus.h"

namespace {

// The flags reach furthest out: centred at 340 and 50 wide, they end at 365, inside the half width
// of 390.
constexpr engine::Vec2 kCellSize{780, 110};

void SetFlag(const engine::Ref<engine::Image>& image, int flag) {
    if (image)
        image->SetSprite(
            Utils::LoadSprite(BoxWarStatus::kFlagAtlas, BoxWarStatus::kFlagPrefix + std::to_string(flag)));
}

void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void CellGuildWarHistory::SetData(const GuildWarHistory& warHistory) {
    // A copy, so the row does not depend on the caller's record after this call.
    m_WarHistory = warHistory;
    SetFlag(m_ImageFlag1, warHistory.m_FlagClan1);
    SetFlag(m_ImageFlag2, warHistory.m_FlagClan2);
    PlayerText::SetPlain(m_TextClan1.get(), warHistory.m_ClanName1);
    PlayerText::SetPlain(m_TextClan2.get(), warHistory.m_ClanName2);
    // The score comes as finished text and is shown as it is; nothing is computed from it here.
    if (m_TextPoint) m_TextPoint->SetText(warHistory.m_StrPoint);
    // All four objects are set on every call. The template turns none of them off, and a refilled
    // row may still show the other result, so switching on only the matching pair would leave both
    // looks visible.
    Show(m_BgWin, warHistory.m_IsWin);
    Show(m_TagWin, warHistory.m_IsWin);
    Show(m_BgLose, !warHistory.m_IsWin);
    Show(m_TagLose, !warHistory.m_IsWin);
}

void CellGuildWarHistory::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Centred(b, {0, 0}, kCellSize);
        b.Add<CellGuildWarHistory>();
        b.Ref(&CellGuildWarHistory::m_BgWin, "BgWin")
            .Ref(&CellGuildWarHistory::m_BgLose, "BgLose")
            .Ref(&CellGuildWarHistory::m_TagWin, "TagWin")
            .Ref(&CellGuildWarHistory::m_TagLose, "TagLose")
            .Ref(&CellGuildWarHistory::m_ImageFlag1, "ImageFlag1")
            .Ref(&CellGuildWarHistory::m_ImageFlag2, "ImageFlag2")
            .Ref(&CellGuildWarHistory::m_TextClan1, "TextClan1")
            .Ref(&CellGuildWarHistory::m_TextClan2, "TextClan2")
            .Ref(&CellGuildWarHistory::m_TextPoint, "TextPoint");
        // The backgrounds are added before the flags and texts so that they lie beneath them.
        for (const char* bg : {"BgWin", "BgLose"})
            b.Child(bg, [bg](engine::TreeBuilder& g) {
                // Anchors on opposite corners with zero offsets stretch the background over the
                // whole cell, so it follows kCellSize.
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                g.Add<engine::Image>([bg](engine::Image& image) {
                    image.SetRaycastTarget(false);
                    Faces::Set(image, Faces::kCell);
                    // Both results share one face and differ by tint: bluish for a win, reddish
                    // for a loss.
                    image.SetColor(std::string(bg) == "BgWin" ? engine::Color{0.8f, 0.9f, 1, 1}
                                                              : engine::Color{1, 0.85f, 0.85f, 1});
                });
            });
        ImageChild(b, "ImageFlag1", {-340, 0}, {50, 60});
        TextChild(b, "TextClan1", {-190, 0}, {220, 34}, 24);
        TextChild(b, "TextPoint", {0, 0}, {120, 40}, 30);
        TextChild(b, "TextClan2", {190, 0}, {220, 34}, 24);
        ImageChild(b, "ImageFlag2", {340, 0}, {50, 60});
        // Both tags take the same place above the score, as one shows at a time. A tag spans 22 to
        // 50 in height and the score -20 to 20, so they do not collide.
        TextChild(b, "TagWin", {0, 36}, {120, 28}, 20);
        TextChild(b, "TagLose", {0, 36}, {120, 28}, 20);
        FrameTemplates::BindCaption(b, "TagWin", "LBL_WIN");
        FrameTemplates::BindCaption(b, "TagLose", "LBL_LOSE");
    });
}
