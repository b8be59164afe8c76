/*
 * Draws one bracket match as a list cell, a bracket box or a large result view, and the current
 * round as a title cell. The three match views keep a shared AllStarBattleInfo in m_Match and draw
 * from it in Redraw, which can be called again whenever the match changes. A bet event is written
 * into that shared match and followed by a Redraw, while replays are asked from
 * AllStarsResultScene by battle id. The building functions lay out the nodes and bind the Refs by
 * path, so a node's name and the path that refers to it must be changed together.
 */
#include "arena/AllStarsMatchViews.h"

#include <any>
#include <vector>

#include "arena/AllStarBattleInfo.h"
#include "arena/AllStarsResultScene.h"
#include "arena/PopupAllStarBet.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/gates/GameDirection.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/CanvasHero.h"
#include "heroes/PlayerAvatar.h"
#include "state/models/HeroModel.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// An unbound Ref is skipped, so a view lacking one part still draws the others.
void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ShowSprite(const engine::Ref<engine::Image>& image, const char* name) {
    if (image) image->SetSprite(AllStarsPictures::Load(name));
}

// The win and lose pictures of both players: player 1 wins when his result is 2.
void ShowResult(const AllStarBattleInfo& match, const engine::Ref<engine::Image>& one,
                const engine::Ref<engine::Image>& two) {
    // One side gets the win picture and the other the lose picture. Whatever is not a win for
    // player 1 counts as a win for player 2, so callers use this only once the match has been
    // fought.
    const bool first = match.Player1Won();
    ShowSprite(one, first ? AllStarsPictures::kWin : AllStarsPictures::kLose);
    ShowSprite(two, first ? AllStarsPictures::kLose : AllStarsPictures::kWin);
}

// The flag picks which half of the match goes into the box: player 1's fields when true, player
// 2's when false.
void FillPlain(const engine::Ref<BoxAllStarsPlayer>& box, const AllStarBattleInfo& m, bool first) {
    if (!box) return;
    if (first)
        box->SetPlayer(m.m_AvatarType1, m.m_Avatar1, m.m_LevelPlayer1, m.m_PlayerName1, m.m_AvatarFrame1,
                       m.m_PlayerPower1);
    else
        box->SetPlayer(m.m_AvatarType2, m.m_Avatar2, m.m_LevelPlayer2, m.m_PlayerName2, m.m_AvatarFrame2,
                       m.m_PlayerPower2);
}

// Same choice of half as FillPlain, but the name gets the server mark. The guild name is passed
// along too, though SetPlayerInfo does not use it.
void FillWithServer(const engine::Ref<BoxAllStarsPlayer>& box, const AllStarBattleInfo& m, bool first) {
    if (!box) return;
    if (first)
        box->SetPlayerInfo(m.m_AvatarType1, m.m_Avatar1, m.m_LevelPlayer1, m.m_ServerPlayer1, m.m_PlayerName1,
                           m.m_GuildName1, m.m_AvatarFrame1, m.m_PlayerPower1);
    else
        box->SetPlayerInfo(m.m_AvatarType2, m.m_Avatar2, m.m_LevelPlayer2, m.m_ServerPlayer2, m.m_PlayerName2,
                           m.m_GuildName2, m.m_AvatarFrame2, m.m_PlayerPower2);
}

void ShowHero(const engine::Ref<CanvasHero>& canvas, int heroKey, GameDirection direction) {
    if (!canvas) return;
    // A key that gives no hero leaves the earlier figure in place; the direction is set in either
    // case.
    if (auto hero = DbManager::GetInstance().GetHeroModel(heroKey)) canvas->SetHeroInforUnity(*hero);
    canvas->SetFacingDirection(direction);
}

// The path is the parent's, empty or ending in "/". Refs are given from the template's root, so
// the box needs the full path of its own node: "" and "Player1" lead to "Player1/PlayerAvatar".
void PlayerBoxChild(TreeBuilder& parent, const std::string& path, const std::string& name, engine::Vec2 at) {
    parent.Child(name, [&](TreeBuilder& p) {
        Centred(p, at, {220, 150});
        BoxAllStarsPlayer::Build(p, path + name + "/");
    });
}

}  // namespace

std::shared_ptr<engine::Sprite> AllStarsPictures::Load(const char* name) {
    return Utils::LoadSprite(kAtlas, name);
}

// ---- BoxAllStarsPlayer

void BoxAllStarsPlayer::SetPlayerInfo(int avatarType, int avatar, int level, int serverId,
                                      const std::string& playerName, const std::string&, int idAvatarFrame,
                                      int playerPower) {
    // SetPlayer writes the bare name, so it has to run first; the marked name then replaces it.
    // Server 12 and the name Kai give "(S12)Kai".
    SetPlayer(avatarType, avatar, level, playerName, idAvatarFrame, playerPower);
    // The server mark is the client's own; the name stays plain text.
    PlayerText::SetPlain(m_TextName.get(), "(S" + std::to_string(serverId) + ")" + playerName);
}

void BoxAllStarsPlayer::SetPlayer(int avatarType, int avatar, int level, const std::string& playerName,
                                  int idAvatarFrame, int playerPower) {
    if (m_Avatar) {
        m_Avatar->SetAvatar(avatarType, avatar, level);
        // A frame id of 0 or less means no frame: the frame is switched off and no picture is set
        // for it.
        m_Avatar->SetActiveFrame(idAvatarFrame > 0);
        if (idAvatarFrame > 0) m_Avatar->SetAvatarFrame(idAvatarFrame);
    }
    PlayerText::SetPlain(m_TextName.get(), playerName);
    if (m_TextPower) m_TextPower->SetText(std::to_string(playerPower));
}

void BoxAllStarsPlayer::Build(TreeBuilder& b, const std::string& path) {
    b.Add<BoxAllStarsPlayer>();
    // The Refs name children that are added just below. The path prefix applies to the Refs, while
    // TextChild takes the bare name, because it adds the node directly under b.
    b.Ref(&BoxAllStarsPlayer::m_Avatar, path + "PlayerAvatar")
        .Ref(&BoxAllStarsPlayer::m_TextName, path + "TextName")
        .Ref(&BoxAllStarsPlayer::m_TextPower, path + "TextPower");
    PlayerAvatar::BuildChild(b, path + "PlayerAvatar/", {0, 30}, 80);
    TextChild(b, "TextName", {0, -28}, {220, 28}, 20);
    TextChild(b, "TextPower", {0, -56}, {220, 24}, 18);
}

// ---- AllStarMatchView

void AllStarMatchView::Awake() { R7UIEventController::Instance().RegisterHandler(this); }

// Undoes the registration made in Awake, so the controller does not go on calling a destroyed
// view.
void AllStarMatchView::OnDestroy() { R7UIEventController::Instance().RemoveHandler(this); }

void AllStarMatchView::ProcessR7Event(const R7EventData& eventData) {
    if (eventData.m_EventId != R7EventId::ALLSTAR_BET || !m_Match) return;
    // The event carries the match index and the new bet status. The pointer form of any_cast gives
    // null for another type instead of throwing. With {5, 1}, the view showing match 5 stores
    // status 1 and redraws, and views of other matches ignore it.
    const auto* bet = std::any_cast<std::vector<int64_t>>(&eventData.m_EventData);
    if (!bet || bet->size() < 2 || (*bet)[0] != m_Match->m_Index) return;
    // The match is shared, so other holders of the same object see the new status as well.
    m_Match->m_BetStatus = (*bet)[1];
    Redraw();
}

void AllStarMatchView::AskReplay() const {
    if (m_Match) AllStarsResultScene::AskReplay(m_Match->m_BattleId);
}

// ---- CellAllStarsTop8

void CellAllStarsTop8::SetBattleInfo(std::shared_ptr<AllStarBattleInfo> match) {
    m_Match = std::move(match);
    Redraw();
}

void CellAllStarsTop8::Redraw() {
    // Without a match the cell keeps what it last drew.
    if (!m_Match) return;
    const AllStarBattleInfo& m = *m_Match;
    FillPlain(m_Player1, m, true);
    FillPlain(m_Player2, m, false);
    const bool played = m.IsPlayed();
    Show(m_ButtonBet, !played);
    Show(m_GoVsBefore, played);
    Show(m_GoVsAfter, !played);
    Show(m_GoResult, played);
    Show(m_ButtonReplay, played);
    // A played match needs no bet pictures, as the bet button is hidden by now.
    if (played) {
        ShowResult(m, m_ImageResult1, m_ImageResult2);
        return;
    }
    // A placed bet changes both the button's background and the picture on it. This part runs
    // again through ProcessR7Event when the bet status arrives.
    const bool bet = m.HasBet();
    ShowSprite(m_ImageBet, bet ? AllStarsPictures::kBetBackgroundAfterBet : AllStarsPictures::kBetBackground);
    ShowSprite(m_Sicbo, bet ? AllStarsPictures::kBetPlaced : AllStarsPictures::kSicbo);
}

void CellAllStarsTop8::ButtonViewClick() {
    if (auto* scene = AllStarsResultScene::instance) scene->ShowResultView(m_Match);
    // The cell has no Ref to the board it sits in, so the board is looked up by name. It is hidden
    // even if no result scene is there to show the match.
    if (auto* board = engine::SceneObject::Find(kBoardName)) board->SetActive(false);
}

void CellAllStarsTop8::ButtonReplayClick() { AskReplay(); }

void CellAllStarsTop8::ButtonBetClick() {
    if (m_Match) PopupAllStarBet::ShowUp(m_Match);
}

void CellAllStarsTop8::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {620, 170});
        b.Add<engine::Image>().Add<CellAllStarsTop8>();
        // ButtonBet is bound twice, once as a node to show or hide and once as the Image whose
        // background changes with the bet.
        b.Ref(&CellAllStarsTop8::m_Player1, "Player1")
            .Ref(&CellAllStarsTop8::m_Player2, "Player2")
            .Ref(&CellAllStarsTop8::m_ButtonBet, "ButtonBet")
            .Ref(&CellAllStarsTop8::m_ImageBet, "ButtonBet")
            .Ref(&CellAllStarsTop8::m_Sicbo, "ButtonBet/ImageSicbo")
            .Ref(&CellAllStarsTop8::m_GoVsBefore, "VsBefore")
            .Ref(&CellAllStarsTop8::m_GoVsAfter, "VsAfter")
            .Ref(&CellAllStarsTop8::m_GoResult, "Result")
            .Ref(&CellAllStarsTop8::m_ImageResult1, "Result/ImageResult1")
            .Ref(&CellAllStarsTop8::m_ImageResult2, "Result/ImageResult2")
            .Ref(&CellAllStarsTop8::m_ButtonReplay, "ButtonReplay");
        // The cell is the root of its own template, so the path prefix is empty.
        PlayerBoxChild(b, "", "Player1", {-200, 0});
        PlayerBoxChild(b, "", "Player2", {200, 0});
        // This button shares its place with ButtonReplay below. Redraw shows one or the other,
        // depending on whether the match was played.
        b.Child("ButtonBet", [](TreeBuilder& bet) {
            Centred(bet, {0, -50}, {90, 50});
            bet.Add<engine::Image>().Add<engine::Button>();
            ImageChild(bet, "ImageSicbo", {0, 0}, {40, 40});
        });
        ImageChild(b, "VsBefore", {0, 20}, {60, 40});
        ImageChild(b, "VsAfter", {0, 20}, {60, 40});
        // Both result pictures sit under one node, so Redraw shows or hides them with a single
        // call.
        b.Child("Result", [](TreeBuilder& r) {
            Centred(r, {0, 0}, {620, 40});
            ImageChild(r, "ImageResult1", {-90, 0}, {70, 36});
            ImageChild(r, "ImageResult2", {90, 0}, {70, 36});
        });
        ButtonChild(b, "ButtonReplay", {0, -50}, {90, 50}, "Text");
        ButtonChild(b, "ButtonView", {0, 60}, {90, 40}, "Text");
        FrameTemplates::BindCaption(b, "ButtonReplay/Text", "LBL_REPLAY");
        FrameTemplates::BindCaption(b, "ButtonView/Text", "LBL_VIEW");
        // The narrow buttons take their captions a size smaller, so they fit in both languages.
        for (const char* path : {"ButtonReplay/Text", "ButtonView/Text"})
            b.Link(path, [](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetFontSize(20);
                // The result tells the builder whether the path led to a Text.
                return text != nullptr;
            });
        FrameTemplates::BindClick(b, "ButtonBet", &CellAllStarsTop8::ButtonBetClick);
        FrameTemplates::BindClick(b, "ButtonReplay", &CellAllStarsTop8::ButtonReplayClick);
        FrameTemplates::BindClick(b, "ButtonView", &CellAllStarsTop8::ButtonViewClick);
    });
}

// ---- BoxArenaPlayIn

void BoxArenaPlayIn::SetData(std::shared_ptr<AllStarBattleInfo> match) {
    m_Match = std::move(match);
    Redraw();
}

void BoxArenaPlayIn::Redraw() {
    // A null match leaves the box as it was drawn before.
    if (!m_Match) return;
    const AllStarBattleInfo& m = *m_Match;
    FillWithServer(m_Player1, m, true);
    FillWithServer(m_Player2, m, false);
    // The box goes by the battle id: 0 or less means that no battle has been fought yet, and 1 or
    // more that there is one to replay.
    if (m.m_BattleId < 1) {
        Show(m_ButtonBet, true);
        Show(m_ButtonPlay, false);
        Show(m_WinnerLine1, false);
        Show(m_WinnerLine2, false);
        // These two Refs point to the Image, not to its node, so the node has to be reached
        // through sceneObject.
        if (m_ImageResult1) m_ImageResult1->sceneObject()->SetActive(false);
        if (m_ImageResult2) m_ImageResult2->sceneObject()->SetActive(false);
        Show(m_GoWinnerName, false);
        Show(m_ImgEmptyHero, true);
        // The winner's box lies inside this node, so hiding it hides the winner too.
        Show(m_GoPlayerName, false);
        // The box has no separate dice picture as the cell has; the button's own image shows
        // whether a bet was placed.
        ShowSprite(m_ImageBet, m.HasBet() ? AllStarsPictures::kBetPlaced : AllStarsPictures::kBetBackground);
        return;
    }
    // What the branch above shows or hides is set again from here on, so a box that is refilled
    // with a fought match keeps nothing of the open state.
    Show(m_ImgEmptyHero, false);
    Show(m_GoPlayerName, true);
    Show(m_ButtonPlay, true);
    Show(m_ButtonBet, false);
    Show(m_GoWinnerName, true);
    const bool first = m.Player1Won();
    // Just one of the two lines is lit, the one on the winner's side.
    Show(m_WinnerLine1, first);
    Show(m_WinnerLine2, !first);
    if (m_ImageResult1) m_ImageResult1->sceneObject()->SetActive(true);
    if (m_ImageResult2) m_ImageResult2->sceneObject()->SetActive(true);
    ShowResult(m, m_ImageResult1, m_ImageResult2);
    // The same flag picks the winner's half of the match: true takes player 1's fields, false
    // player 2's.
    FillWithServer(m_Winner, m, first);
}

void BoxArenaPlayIn::ButtonBetClick() {
    if (m_Match) PopupAllStarBet::ShowUp(m_Match);
}

void BoxArenaPlayIn::ButtonPlayClick() { AskReplay(); }

void BoxArenaPlayIn::Build(TreeBuilder& b, const std::string& path) {
    b.Add<BoxArenaPlayIn>();
    // Each path gets the prefix, so the box can be built under any node of a larger template.
    // Winner and ButtonBet are bound twice: Winner as a player box and as a node, ButtonBet as a
    // node and as an Image.
    b.Ref(&BoxArenaPlayIn::m_Player1, path + "Player1")
        .Ref(&BoxArenaPlayIn::m_Player2, path + "Player2")
        .Ref(&BoxArenaPlayIn::m_Winner, path + "PlayerName/Winner")
        .Ref(&BoxArenaPlayIn::m_GoPlayerName, path + "PlayerName")
        .Ref(&BoxArenaPlayIn::m_GoWinnerName, path + "PlayerName/Winner")
        .Ref(&BoxArenaPlayIn::m_ButtonBet, path + "ButtonBet")
        .Ref(&BoxArenaPlayIn::m_ImageBet, path + "ButtonBet")
        .Ref(&BoxArenaPlayIn::m_ButtonPlay, path + "ButtonPlay")
        .Ref(&BoxArenaPlayIn::m_WinnerLine1, path + "WinnerLine1")
        .Ref(&BoxArenaPlayIn::m_WinnerLine2, path + "WinnerLine2")
        .Ref(&BoxArenaPlayIn::m_ImageResult1, path + "ImageResult1")
        .Ref(&BoxArenaPlayIn::m_ImageResult2, path + "ImageResult2")
        .Ref(&BoxArenaPlayIn::m_ImgEmptyHero, path + "ImageEmptyHero");
    PlayerBoxChild(b, path, "Player1", {-130, 40});
    PlayerBoxChild(b, path, "Player2", {130, 40});
    b.Child("PlayerName", [&](TreeBuilder& n) {
        Centred(n, {0, -90}, {240, 150});
        n.Child("Winner", [&](TreeBuilder& w) {
            Centred(w, {0, 0}, {220, 150});
            // The box lies two levels below b, so its path has to name both PlayerName and Winner.
            BoxAllStarsPlayer::Build(w, path + "PlayerName/Winner/");
        });
    });
    ImageChild(b, "ImageEmptyHero", {0, -90}, {90, 90});
    ImageChild(b, "WinnerLine1", {-65, -20}, {130, 6});
    ImageChild(b, "WinnerLine2", {65, -20}, {130, 6});
    ImageChild(b, "ImageResult1", {-130, 110}, {70, 36});
    ImageChild(b, "ImageResult2", {130, 110}, {70, 36});
    // Both buttons have the same place and size. Redraw shows the bet button before the battle and
    // the play button after it, so they do not cover each other.
    ButtonChild(b, "ButtonBet", {0, 40}, {80, 50});
    ButtonChild(b, "ButtonPlay", {0, 40}, {80, 50}, "Text");
    FrameTemplates::BindCaption(b, path + "ButtonPlay/Text", "LBL_REPLAY");
    // A size smaller, so the caption fits the narrow button in both languages.
    b.Link(path + "ButtonPlay/Text", [](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        if (text) text->SetFontSize(20);
        return text != nullptr;
    });
    FrameTemplates::BindClick(b, path + "ButtonBet", &BoxArenaPlayIn::ButtonBetClick);
    FrameTemplates::BindClick(b, path + "ButtonPlay", &BoxArenaPlayIn::ButtonPlayClick);
}

// ---- AllStarBattleResultInfor

std::function<void()> AllStarBattleResultInfor::s_ViewOtherBattle;

void AllStarBattleResultInfor::SetBattleInfo(std::shared_ptr<AllStarBattleInfo> match) {
    m_Match = std::move(match);
    Redraw();
}

void AllStarBattleResultInfor::Redraw() {
    // Without a match the view keeps its earlier content.
    if (!m_Match) return;
    const AllStarBattleInfo& m = *m_Match;
    FillPlain(m_Player1, m, true);
    FillPlain(m_Player2, m, false);
    // The avatar id serves as the hero key here. An id with no hero model leaves the figure as it
    // was.
    ShowHero(m_Hero1, m.m_Avatar1, GameDirection::LEFT);
    ShowHero(m_Hero2, m.m_Avatar2, GameDirection::RIGHT);
    const bool played = m.IsPlayed();
    // The versus picture stays on in both states; only the result and the replay button depend on
    // the match having been played.
    Show(m_GoVersus, true);
    Show(m_GoResult, played);
    Show(m_ButtonReplay, played);
    // Before the match is played the pictures keep their old sprites, which are not seen because
    // their parent node is hidden.
    if (played) ShowResult(m, m_ImageResult1, m_ImageResult2);
}

void AllStarBattleResultInfor::ButtonViewOtherBattle() {
    // The view hides itself first, then the handler decides what to show next. The handler is
    // static, so one function serves every view of this class; it is tested because calling an
    // empty std::function throws.
    sceneObject()->SetActive(false);
    if (s_ViewOtherBattle) s_ViewOtherBattle();
}

void AllStarBattleResultInfor::ButtonReplayClick() { AskReplay(); }

void AllStarBattleResultInfor::Build(TreeBuilder& b, const std::string& path) {
    b.Add<engine::Image>().Add<AllStarBattleResultInfor>();
    // The result pictures are children of Result, so their paths must include it.
    b.Ref(&AllStarBattleResultInfor::m_Player1, path + "Player1")
        .Ref(&AllStarBattleResultInfor::m_Player2, path + "Player2")
        .Ref(&AllStarBattleResultInfor::m_Hero1, path + "Hero1")
        .Ref(&AllStarBattleResultInfor::m_Hero2, path + "Hero2")
        .Ref(&AllStarBattleResultInfor::m_GoVersus, path + "Versus")
        .Ref(&AllStarBattleResultInfor::m_GoResult, path + "Result")
        .Ref(&AllStarBattleResultInfor::m_ImageResult1, path + "Result/ImageResult1")
        .Ref(&AllStarBattleResultInfor::m_ImageResult2, path + "Result/ImageResult2")
        .Ref(&AllStarBattleResultInfor::m_ButtonReplay, path + "ButtonReplay");
    PlayerBoxChild(b, path, "Player1", {-260, -160});
    PlayerBoxChild(b, path, "Player2", {260, -160});
    for (const char* hero : {"Hero1", "Hero2"})
        b.Child(hero, [&](TreeBuilder& h) {
            // Index 4 of the name is its digit: "Hero1" goes to x -260 and "Hero2" to x 260, each
            // above its player's box.
            Centred(h, {hero[4] == '1' ? -260.f : 260.f, 60}, {220, 220});
            CanvasHero::Build(h, path + hero + "/", false);
        });
    ImageChild(b, "Versus", {0, 60}, {90, 70});
    b.Child("Result", [](TreeBuilder& r) {
        Centred(r, {0, 200}, {700, 50});
        ImageChild(r, "ImageResult1", {-260, 0}, {90, 44});
        ImageChild(r, "ImageResult2", {260, 0}, {90, 44});
    });
    ButtonChild(b, "ButtonReplay", {0, -160}, {140, 56}, "Text");
    ButtonChild(b, "ButtonViewOther", {0, -240}, {220, 56}, "Text");
    FrameTemplates::BindCaption(b, path + "ButtonReplay/Text", "LBL_REPLAY");
    FrameTemplates::BindCaption(b, path + "ButtonViewOther/Text", "LBL_ALLSTARS_OTHER_BATTLES");
    FrameTemplates::BindClick(b, path + "ButtonReplay", &AllStarBattleResultInfor::ButtonReplayClick);
    FrameTemplates::BindClick(b, path + "ButtonViewOther", &AllStarBattleResultInfor::ButtonViewOtherBattle);
}

// ---- CellVosongStatus

void CellVosongStatus::LoadCellData(const AllStarBattleInfo& match) {
    if (m_TextCountdown) m_TextCountdown->SetText(std::to_string(match.countDown));
    // One row of the table below. The pointer to member lets a static table name a field of
    // whichever cell is being loaded.
    struct Round {
        int number;
        const char* title;  // plain text; null: the round-of-sixteen translation
        engine::Ref<engine::SceneObject> CellVosongStatus::*picture;
    };
    static constexpr Round kRounds[] = {
        {STAR_LOAD_TO_FINAL, "Final", &CellVosongStatus::m_Final},
        {STAR_LOAD_TO_SEMI_FINAL, "Semi Final", &CellVosongStatus::m_SemiFinal},
        {STAR_LOAD_TO_QUATER_FINAL, "Quater Final", &CellVosongStatus::m_QuaterFinal},
        {STAR_LOAD_TO_ROUND_16, nullptr, &CellVosongStatus::m_Round16},
    };
    // The round-of-sixteen title is the default. It stays for that round, whose title is null, and
    // also for an index that matches no round, in which case all four pictures are off.
    std::string title = I2LanguagesHelper::GetTranslation("LBL_ARENA_SCENE_ROUND_1_16");
    for (const Round& round : kRounds) {
        // For this cell the match's m_Index is read as a round number. The loop runs to the end
        // without stopping at a match, because it also has to switch off the pictures of the other
        // rounds.
        const bool on = round.number == match.m_Index;
        Show(this->*round.picture, on);
        if (on && round.title) title = round.title;
    }
    // This extra node accompanies the final and is hidden in the other rounds.
    Show(m_ChildFinal, match.m_Index == STAR_LOAD_TO_FINAL);
    if (m_TextTitle) m_TextTitle->SetText(title);
}
