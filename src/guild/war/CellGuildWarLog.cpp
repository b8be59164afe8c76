/*
 * Shows one attack of the war log and lets the player ask for its replay. SetData fills the row
 * and keeps a copy of the record, because the click comes later and needs the battle id. The
 * template binds the replay button to ButtonReplayClick, which passes that id to the shared sender
 * and does not deal with the reply itself.
 */
#include "guild/war/CellGuildWarLog.h"

#include <string>

#include "engine/Debug.h"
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
#include "guild/war/WarStarStatus.h"
#include "heroes/PlayerAvatar.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

// The outer flags, centred at 390 and 44 wide, end at 412, so they just fit the half width of 420.
constexpr engine::Vec2 kCellSize{840, 120};

void SetFlag(const engine::Ref<engine::Image>& image, int flag) {
    if (image)
        image->SetSprite(
            Utils::LoadSprite(BoxWarStatus::kFlagAtlas, BoxWarStatus::kFlagPrefix + std::to_string(flag)));
}

}  // namespace

void CellGuildWarLog::SetData(const GuildWarLog& warLog) {
    // The click handler reads the battle id from this copy, so it must be replaced on every
    // refill, or the button would replay the row's previous battle.
    m_WarLog = warLog;
    SetFlag(m_ImageFlag1, warLog.m_FlagClan1);
    SetFlag(m_ImageFlag2, warLog.m_FlagClan2);
    PlayerText::SetPlain(m_TextPlayer1.get(), warLog.m_PlayerName1);
    PlayerText::SetPlain(m_TextPlayer2.get(), warLog.m_PlayerName2);
    // The first argument is the avatar type, the place where CellWarRegister passes m_TypeAvatar;
    // log rows use type 0 for both players.
    if (m_Avatar1) m_Avatar1->SetAvatar(0, warLog.m_PlayerAvatar1, warLog.m_PlayerLevel1);
    if (m_Avatar2) m_Avatar2->SetAvatar(0, warLog.m_PlayerAvatar2, warLog.m_PlayerLevel2);
    PlayerText::SetPlain(m_TextClan1.get(), warLog.m_ClanName1);
    PlayerText::SetPlain(m_TextClan2.get(), warLog.m_ClanName2);
    if (m_TextTime) m_TextTime->SetText(warLog.m_StrTime);
    if (m_Stars) m_Stars->SetStarWin(warLog.m_NumStarWin);
    // Neighbouring rows alternate: index 3 shows the odd background, index 4 the even one. Both
    // objects are set each time, since a reused row may change parity. Comparing with 0 instead of
    // 1 also holds for negative odd numbers, whose remainder in C++ is -1.
    const bool odd = warLog.m_Index % 2 != 0;
    if (m_BgOdd) m_BgOdd->SetActive(odd);
    if (m_BgEven) m_BgEven->SetActive(!odd);
}

void CellGuildWarLog::ButtonReplayClick() {
    engine::Debug::Log("--------- Replay battleId : " + std::to_string(m_WarLog.m_BattleId));
    // Without a sender the click is only logged.
    if (auto sender = GameContext::GetIntance().dataSender) sender->BattleReplay(m_WarLog.m_BattleId);
}

void CellGuildWarLog::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Centred(b, {0, 0}, kCellSize);
        b.Add<CellGuildWarLog>();
        // The avatar components sit one level down, on the PlayerAvatar node inside each AvatarN
        // holder, hence the longer paths.
        b.Ref(&CellGuildWarLog::m_BgOdd, "BgOdd")
            .Ref(&CellGuildWarLog::m_BgEven, "BgEven")
            .Ref(&CellGuildWarLog::m_ImageFlag1, "ImageFlag1")
            .Ref(&CellGuildWarLog::m_ImageFlag2, "ImageFlag2")
            .Ref(&CellGuildWarLog::m_TextPlayer1, "TextPlayer1")
            .Ref(&CellGuildWarLog::m_TextPlayer2, "TextPlayer2")
            .Ref(&CellGuildWarLog::m_Avatar1, "Avatar1/PlayerAvatar")
            .Ref(&CellGuildWarLog::m_Avatar2, "Avatar2/PlayerAvatar")
            .Ref(&CellGuildWarLog::m_TextClan1, "TextClan1")
            .Ref(&CellGuildWarLog::m_TextClan2, "TextClan2")
            .Ref(&CellGuildWarLog::m_TextTime, "TextTime")
            .Ref(&CellGuildWarLog::m_Stars, "Stars");
        for (const char* bg : {"BgOdd", "BgEven"})
            b.Child(bg, [bg](engine::TreeBuilder& g) {
                // Stretched to the cell's edges, so the stripe follows kCellSize.
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                g.Add<engine::Image>([bg](engine::Image& image) {
                    image.SetRaycastTarget(false);
                    Faces::Set(image, Faces::kCell);
                    image.SetColor(std::string(bg) == "BgOdd" ? engine::Color{0.85f, 0.8f, 0.7f, 1}
                                                              : engine::Color{0.95f, 0.9f, 0.8f, 1});
                });
            });
        ImageChild(b, "ImageFlag1", {-390, 0}, {44, 52});
        b.Child("Avatar1", [](engine::TreeBuilder& a) {
            Centred(a, {-320, 0}, {80, 80});
            // The prefix is counted from the template root, so it names Avatar1 again although the
            // builder already stands inside that node. The position is relative: {0, 0} is the
            // holder's centre.
            PlayerAvatar::BuildChild(a, "Avatar1/PlayerAvatar/", {0, 0}, 80);
        });
        TextChild(b, "TextPlayer1", {-190, 18}, {180, 30}, 22);
        TextChild(b, "TextClan1", {-190, -18}, {180, 28}, 18);
        b.Child("Stars", [](engine::TreeBuilder& s) {
            Centred(s, {0, 34}, {96, 30});
            s.Add<WarStarStatus>();
            for (int i = 0; i < WarStarStatus::kStars; ++i)
                s.Child("Star" + std::to_string(i), [i](engine::TreeBuilder& star) {
                    // Stars stand 32 apart, the first at -32: indices 0, 1 and 2 give -32, 0 and
                    // 32. Being 28 wide, they leave gaps of 4 and span -46 to 46, within the
                    // parent's 96. The start of -32 centres a row of three, so another count needs
                    // another start.
                    Centred(star, {static_cast<float>(-32 + 32 * i), 0}, {28, 28});
                    Faces::Add(star, Faces::kStar);
                });
        });
        // The middle column is tightly stacked: stars from 19 to 49, time from -12 to 16, button
        // from -54 to -14. Making one taller means moving its neighbours.
        TextChild(b, "TextTime", {0, 2}, {160, 28}, 18);
        TextChild(b, "TextPlayer2", {190, 18}, {180, 30}, 22);
        TextChild(b, "TextClan2", {190, -18}, {180, 28}, 18);
        b.Child("Avatar2", [](engine::TreeBuilder& a) {
            Centred(a, {320, 0}, {80, 80});
            PlayerAvatar::BuildChild(a, "Avatar2/PlayerAvatar/", {0, 0}, 80);
        });
        // The row mirrors itself: flag, avatar and names at each end; stars, time and replay between.
        ImageChild(b, "ImageFlag2", {390, 0}, {44, 52});
        ButtonChild(b, "ButtonReplay", {0, -34}, {120, 40}, "Text");
        // Click and caption are bound by path, so they follow the button and its "Text" child
        // created just above.
        FrameTemplates::BindClick(b, "ButtonReplay", &CellGuildWarLog::ButtonReplayClick);
        FrameTemplates::BindCaption(b, "ButtonReplay/Text", "LBL_REPLAY");
        // The low button takes its caption a size smaller, so it fits in both languages.
        b.Link("ButtonReplay/Text", [](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetFontSize(18);
            // Tells the builder whether there was a text to resize.
            return text != nullptr;
        });
    });
}
