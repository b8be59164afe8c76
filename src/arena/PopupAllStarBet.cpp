/*
 * Shows the two players of a match, lets the user choose odd or even and sends that choice. ShowUp
 * opens the popup and hands it the match; a tab press sets idBet, and the accept button sends it
 * together with matchIndex and raises m_Pending. The reply lowers the flag, passes on the bonus,
 * announces the bet on the UI bus and closes the popup. A match that already has a bet is shown
 * for reading only, with its side marked.
 */
#include "arena/PopupAllStarBet.h"

#include <vector>

#include "arena/AllStarBattleInfo.h"
#include "arena/AllStarsMatchViews.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"

PopupAllStarBet* PopupAllStarBet::ShowUp(std::shared_ptr<AllStarBattleInfo> match) {
    auto* popup = ShowPopup<PopupAllStarBet>(kTemplatePath);
    // The popup may be null, and it is returned as it is, so callers have to test it too.
    if (popup) popup->ShowBattleInfo(std::move(match));
    return popup;
}

void PopupAllStarBet::Awake() {
    BasePopup::Awake();
    // Both marks start hidden, so no side looks chosen before a tab press or an existing bet.
    if (m_GoWinOdd) m_GoWinOdd->SetActive(false);
    if (m_GoWinEven) m_GoWinEven->SetActive(false);
}

void PopupAllStarBet::Start() {
    BasePopup::Start();
    if (m_TabManager) m_TabManager->m_Listener = static_cast<ITabListener*>(this);
}

void PopupAllStarBet::ShowSide(int side) {
    // At most one mark is visible: a side that is neither BET_ODD nor BET_EVEN, such as
    // BET_NOT_YET, hides both.
    if (m_GoWinOdd) m_GoWinOdd->SetActive(side == BET_ODD);
    if (m_GoWinEven) m_GoWinEven->SetActive(side == BET_EVEN);
}

void PopupAllStarBet::ShowBattleInfo(std::shared_ptr<AllStarBattleInfo> match) {
    m_Match = std::move(match);
    // A null match is stored but changes nothing on screen, and matchIndex keeps its earlier
    // value.
    if (!m_Match) return;
    const AllStarBattleInfo& m = *m_Match;
    if (m_Player1)
        m_Player1->SetPlayer(m.m_AvatarType1, m.m_Avatar1, m.m_LevelPlayer1, m.m_PlayerName1,
                             m.m_AvatarFrame1, m.m_PlayerPower1);
    if (m_Player2)
        m_Player2->SetPlayer(m.m_AvatarType2, m.m_Avatar2, m.m_LevelPlayer2, m.m_PlayerName2,
                             m.m_AvatarFrame2, m.m_PlayerPower2);
    // Set before the return below, because a match without a bet is just the one whose index
    // ButtonAcceptClick will send.
    matchIndex = m.m_Index;
    if (!m.HasBet()) return;
    if (m_BetOdd) m_BetOdd->SetInteractable(false);
    if (m_BetEven) m_BetEven->SetInteractable(false);
    if (m_Button_AcceptBet) m_Button_AcceptBet->SetActive(false);
    if (m_Text_Bet)
        m_Text_Bet->SetText(I2LanguagesHelper::GetTranslation("MISC_2_MSG_POPUP_ALL_STAR_BET_SUCCESS"));
    // The enum is passed as a number, so its odd and even values have to equal BET_ODD and
    // BET_EVEN for the right mark to show.
    ShowSide(static_cast<int>(m.m_BetStatus));
}

void PopupAllStarBet::OnTabActive(int, int buttonTabId) {
    // With a bet in place tab presses are ignored, so the mark stays on the side that was really
    // bet on.
    if (m_Match && m_Match->HasBet()) return;
    // Every tab id other than kTabOdd counts as even.
    idBet = buttonTabId == kTabOdd ? BET_ODD : BET_EVEN;
    ShowSide(idBet);
}

void PopupAllStarBet::ButtonAcceptClick() {
    // idBet starts at -1, so accepting before a side is chosen only shows a toast and sends
    // nothing.
    if (idBet < 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_MSG_PLZ_CHOOSE_EVEN_OR_ODD"));
        return;
    }
    if (m_Pending || !m_DataSender) return;
    // Raised before the send, so a second press finds it set and returns.
    m_Pending = true;
    m_DataSender->AllStarsLeagueBet(matchIndex, idBet);
}

void PopupAllStarBet::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // Only the answer to this popup's own request.
    if (eventId != DataSender::ALL_STARS_LEAGUE_BET || !m_Pending) return;
    // Lowered at the first answer, so a repeated event is dropped by the test above.
    m_Pending = false;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (reply) BonusModel::ParseBonusReceived(reply->aLong(), true);
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_MSG_POPUP_ALL_STAR_BET_SUCCESS"));
    // Carries the match index and the side, for example {3, 1} for an odd bet on match 3. It goes
    // out before the popup closes, while both members are still at hand.
    R7UIEventController::Instance().SendR7Event(R7EventId::ALLSTAR_BET,
                                                std::vector<int64_t>{matchIndex, idBet});
    ClosePopup();
}

void PopupAllStarBet::ButtonCloseClick() { ClosePopup(); }

void PopupAllStarBet::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    RegisterDialog<PopupAllStarBet>(
        kTemplatePath, {760, 560},
        [](TreeBuilder& b) {
            // These paths start at the popup's root and so go through "Content", while the builder
            // below adds most of the same nodes by their bare names.
            b.Ref(&PopupAllStarBet::m_Player1, "Content/Player1")
                .Ref(&PopupAllStarBet::m_Player2, "Content/Player2")
                .Ref(&PopupAllStarBet::m_GoWinOdd, "Content/MarkOdd")
                .Ref(&PopupAllStarBet::m_GoWinEven, "Content/MarkEven")
                .Ref(&PopupAllStarBet::m_TabManager, "Content/TabBet")
                .Ref(&PopupAllStarBet::m_BetOdd, "Content/TabBet/TabOdd")
                .Ref(&PopupAllStarBet::m_BetEven, "Content/TabBet/TabEven")
                .Ref(&PopupAllStarBet::m_Button_AcceptBet, "Content/ButtonAccept")
                .Ref(&PopupAllStarBet::m_Text_Bet, "Content/TextBet");
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_ALLSTARS_BET");
            FrameTemplates::BindCaption(b, "Content/TextOdd", "MISC_2_LBL_ODD");
            FrameTemplates::BindCaption(b, "Content/TextEven", "MISC_2_LBL_EVENT");
            FrameTemplates::BindCaption(b, "Content/ButtonAccept/Text", "LBL_ACCEPT");
            FrameTemplates::BindClick(b, "Content/ButtonAccept", &PopupAllStarBet::ButtonAcceptClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupAllStarBet::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 240}, {500, 44}, 28);
            for (const char* side : {"Player1", "Player2"})
                c.Child(side, [side](TreeBuilder& p) {
                    // side[6] is the digit after "Player", so Player1 goes to x -200 and Player2
                    // to x 200.
                    Centred(p, {side[6] == '1' ? -200.f : 200.f, 100}, {220, 150});
                    BoxAllStarsPlayer::Build(p, std::string("Content/") + side + "/");
                });
            TabTemplates::TabBarChild(c, "Content/TabBet", {0, -40}, {500, 70}, {200, 64},
                                      {{"TabOdd", kTabOdd, -130}, {"TabEven", kTabEven, 130}});
            // The captions are separate nodes laid over the tabs at the same x of -130 and 130, so
            // a tab and its caption have to be moved together.
            TextChild(c, "TextOdd", {-130, -40}, {200, 40}, 24);
            TextChild(c, "TextEven", {130, -40}, {200, 40}, 24);
            ImageChild(c, "MarkOdd", {-130, 10}, {48, 48});
            ImageChild(c, "MarkEven", {130, 10}, {48, 48});
            TextChild(c, "TextBet", {0, -120}, {600, 40}, 22);
            ButtonChild(c, "ButtonAccept", {0, -200}, {220, 64}, "Text");
            ButtonChild(c, "ButtonClose", {350, 250}, {56, 56});
        });
}
