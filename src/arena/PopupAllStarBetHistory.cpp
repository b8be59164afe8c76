/*
 * Lists past bets with both players, the chosen side and the outcome. The panel asks for the
 * history when it starts and again whenever the UI bus calls it. The reply goes through
 * ReadHistory, which turns pairs of number vectors into row records, and these become the items of
 * a pooled list whose callback has a cell draw one row. The texts are translated while the records
 * are made, so a cell only picks between finished values. The popup merely frames the panel, and
 * its RegisterTemplate also registers the cell that the list is built from.
 */
#include "arena/PopupAllStarBetHistory.h"

#include "arena/AllStarBattleInfo.h"
#include "arena/AllStarsMatchViews.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7UIEventController.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"

namespace {

// The bet popup captions its two sides with the same keys, so both places show the same words.
constexpr const char* kOdd = "MISC_2_LBL_ODD";
constexpr const char* kEven = "MISC_2_LBL_EVENT";

// Reads a value by position and gives 0 when the vector is too short: for {2, 1}, index 2 gives 0.
int64_t At(const std::vector<int64_t>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

// Maps the number instead of casting it, so a value outside 1 and 2 becomes "not yet" and never an
// enum value that doesn't exist.
BetStatus StatusOf(int64_t v) {
    return v == 1   ? BetStatus::BET_STATUS_ODD
           : v == 2 ? BetStatus::BET_STATUS_EVEN
                    : BetStatus::BET_STATUS_NOT_YET;
}

// 1 is a win and 2 a loss. 0 and unknown numbers both end as BET_NOT_YET here, while TextResult
// still tells them apart by the raw number.
BetResult ResultOf(int64_t v) {
    return v == 1 ? BetResult::BET_WIN : v == 2 ? BetResult::BET_LOST : BetResult::BET_NOT_YET;
}

}  // namespace

// Builds a row from finished values; the two texts are taken as given, not worked out from the
// status and result. The raw numbers are cast from the enums, so they agree with those ReadHistory
// stores only if the enum values equal the numbers in the reply. Many neighbouring parameters are
// plain integers, so the compiler won't notice two swapped arguments: idFrame1_ and idFrame2_ come
// first, avatarFrame1_ and avatarFrame2_ last.
TopCellBetHistory::TopCellBetHistory(int idFrame1_, int idFrame2_, BetStatus betStatus_, BetResult betResult_,
                                     int index_, int idAvatarPlayer1_, int idAvatarPlayer2_,
                                     std::string namePlayer1_, std::string namePlayer2_,
                                     std::string nameGuildPlayer1_, std::string nameGuildPlayer2_,
                                     std::string textBet_, std::string textResult_, int typeAvatarPlayer1_,
                                     int typeAvatarPlayer2_, int levelPlayer1_, int levelPlayer2_,
                                     int64_t numberResult_, int playerPower1_, int playerPower2_,
                                     int avatarFrame1_, int avatarFrame2_)
    : index(index_),
      namePlayer1(std::move(namePlayer1_)),
      namePlayer2(std::move(namePlayer2_)),
      nameGuildPlayer1(std::move(nameGuildPlayer1_)),
      nameGuildPlayer2(std::move(nameGuildPlayer2_)),
      typeAvatarPlayer1(typeAvatarPlayer1_),
      typeAvatarPlayer2(typeAvatarPlayer2_),
      idAvatarPlayer1(idAvatarPlayer1_),
      idAvatarPlayer2(idAvatarPlayer2_),
      levelPlayer1(levelPlayer1_),
      levelPlayer2(levelPlayer2_),
      playerPower1(playerPower1_),
      playerPower2(playerPower2_),
      avatarFrame1(avatarFrame1_),
      avatarFrame2(avatarFrame2_),
      idFrame1(idFrame1_),
      idFrame2(idFrame2_),
      betStatus(betStatus_),
      betResult(betResult_),
      numberResult(numberResult_),
      textBet(std::move(textBet_)),
      textResult(std::move(textResult_)),
      rawStatus(static_cast<int64_t>(betStatus_)),
      rawResult(static_cast<int64_t>(betResult_)) {}

// Gives an empty text when the number names neither side.
std::string TopCellBetHistory::TextBet(int64_t betStatus) {
    if (betStatus == 1) return I2LanguagesHelper::GetTranslation(kOdd);
    if (betStatus == 2) return I2LanguagesHelper::GetTranslation(kEven);
    return "";
}

// Names the side that came up, not whether the bet was won. A won bet repeats its own side and a
// lost one gives the opposite: bet 1 with result 2 reads "even", bet 2 with result 2 reads "odd".
// Result 0 reads as pending.
std::string TopCellBetHistory::TextResult(int64_t betStatus, int64_t betResult) {
    switch (betResult) {
        case 1:
            return TextBet(betStatus);
        case 2:
            return I2LanguagesHelper::GetTranslation(betStatus == 1 ? kEven : kOdd);
        case 0:
            return I2LanguagesHelper::GetTranslation("MISC_2_LBL_PENDING");
        default:
            return "";
    }
}

std::vector<std::shared_ptr<TopCellBetHistory>> TopCellBetHistory::ReadHistory(
    const pbdson::ListCommonVector& reply) {
    std::vector<std::shared_ptr<TopCellBetHistory>> rows;
    const auto& vectors = reply.aVector();
    // The vectors come in pairs, the match at 2k and its bet at 2k + 1. Of five vectors the first
    // four make two rows and the fifth is dropped, since 2 * 2 + 1 is not below 5. Adding on the
    // left, instead of subtracting from size(), keeps an empty reply from wrapping around to a
    // huge unsigned bound.
    for (size_t k = 0; 2 * k + 1 < vectors.size(); ++k) {
        const AllStarBattleInfo match = AllStarBattleInfo::FromVector(vectors[2 * k]);
        const std::vector<int64_t>& bet = vectors[2 * k + 1].aLong();
        auto row = std::make_shared<TopCellBetHistory>();
        // This is the position of the pair in the reply, not the index that the match itself
        // carries.
        row->index = static_cast<int>(k);
        row->namePlayer1 = match.m_PlayerName1;
        row->nameGuildPlayer1 = match.m_GuildName1;
        row->namePlayer2 = match.m_PlayerName2;
        row->nameGuildPlayer2 = match.m_GuildName2;
        // The match record has the avatar texts applied already.
        row->typeAvatarPlayer1 = match.m_AvatarType1;
        row->idAvatarPlayer1 = match.m_Avatar1;
        row->typeAvatarPlayer2 = match.m_AvatarType2;
        row->idAvatarPlayer2 = match.m_Avatar2;
        // -1 stands for a player without an avatar text. The cell draws avatarFrame1 and
        // avatarFrame2, set below, and not these two.
        row->idFrame1 = match.m_AvatarText1.present ? match.m_AvatarText1.frame : -1;
        row->idFrame2 = match.m_AvatarText2.present ? match.m_AvatarText2.frame : -1;
        row->levelPlayer1 = match.m_LevelPlayer1;
        row->levelPlayer2 = match.m_LevelPlayer2;
        row->playerPower1 = match.m_PlayerPower1;
        row->playerPower2 = match.m_PlayerPower2;
        row->avatarFrame1 = match.m_AvatarFrame1;
        row->avatarFrame2 = match.m_AvatarFrame2;
        // The bet vector holds the side, the result and a number. {1, 2, 0} becomes an odd bet
        // that was lost, with the word for even as its result text. The raw values are stored
        // first because the lines below read them back from the row.
        row->rawStatus = At(bet, 0);
        row->rawResult = At(bet, 1);
        row->betStatus = StatusOf(row->rawStatus);
        row->betResult = ResultOf(row->rawResult);
        row->numberResult = At(bet, 2);
        row->textBet = TextBet(row->rawStatus);
        row->textResult = TextResult(row->rawStatus, row->rawResult);
        engine::Debug::Log("----------      " + row->namePlayer1 + "     " + row->namePlayer2 +
                           "               ------------");
        // The row is given away here, so whatever still reads it, like the log line above, has to
        // come before.
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---- CellAllStarBetHistory

void CellAllStarBetHistory::LoadCellData(const TopCellBetHistory& row) {
    const bool even = row.betStatus == BetStatus::BET_STATUS_EVEN;
    // Refers to the tick of the side that was bet on; the result decides below which sprite it
    // gets.
    const engine::Ref<engine::Image>& tick = even ? m_TickEven : m_TickOdd;
    if (m_TickEven) m_TickEven->sceneObject()->SetActive(even);
    if (m_TickOdd) m_TickOdd->sceneObject()->SetActive(!even);
    // Sets the grey material on an image, or passes null to take it off, and skips an image that
    // isn't bound.
    auto grey = [](const engine::Ref<engine::Image>& image, bool on) {
        if (image) image->SetMaterial(on ? ResourceHelper::LoadMaterialGray() : nullptr);
    };
    if (row.betResult == BetResult::BET_LOST) {
        // A lost bet greys the side that was chosen and clears the other: for a lost even bet
        // m_ImageEven turns grey and m_ImageOdd does not. The other side is cleared because a
        // pooled cell may have drawn a different row before.
        grey(even ? m_ImageEven : m_ImageOdd, true);
        grey(even ? m_ImageOdd : m_ImageEven, false);
        if (tick) tick->SetSprite(Utils::LoadSprite("HeroInfo", kLostTick));
    } else if (row.betResult == BetResult::BET_WIN) {
        if (even) {
            grey(m_ImageEven, false);
        } else {
            grey(m_ImageEven, true);
            grey(m_ImageOdd, false);
        }
        if (tick) tick->SetSprite(Utils::createSprite(kWonTick));
    }
    if (m_Player1)
        m_Player1->SetPlayer(row.typeAvatarPlayer1, row.idAvatarPlayer1, row.levelPlayer1, row.namePlayer1,
                             row.avatarFrame1, row.playerPower1);
    if (m_Player2)
        m_Player2->SetPlayer(row.typeAvatarPlayer2, row.idAvatarPlayer2, row.levelPlayer2, row.namePlayer2,
                             row.avatarFrame2, row.playerPower2);
    // A number of 1 or more takes the place of the text: 250 shows as "250", while 0 or less falls
    // back to textResult.
    if (m_TextResult)
        m_TextResult->SetText(row.numberResult >= 1 ? std::to_string(row.numberResult) : row.textResult);
}

void CellAllStarBetHistory::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Centred(b, {0, 0}, {760, 150});
        b.Add<engine::Image>().Add<CellAllStarBetHistory>();
        // The cell is a template of its own, so these paths start at the cell and have no
        // "Content/" in front.
        b.Ref(&CellAllStarBetHistory::m_Player1, "Player1")
            .Ref(&CellAllStarBetHistory::m_Player2, "Player2")
            .Ref(&CellAllStarBetHistory::m_ImageEven, "ImageEven")
            .Ref(&CellAllStarBetHistory::m_ImageOdd, "ImageOdd")
            .Ref(&CellAllStarBetHistory::m_TickEven, "ImageEven/Tick")
            .Ref(&CellAllStarBetHistory::m_TickOdd, "ImageOdd/Tick")
            .Ref(&CellAllStarBetHistory::m_TextResult, "TextResult");
        for (const char* side : {"Player1", "Player2"})
            b.Child(side, [side](engine::TreeBuilder& p) {
                // side[6] is the digit after "Player": Player1 goes to the left edge at -270 and
                // Player2 to the right at 270.
                Centred(p, {side[6] == '1' ? -270.f : 270.f, 0}, {220, 150});
                BoxAllStarsPlayer::Build(p, std::string(side) + "/");
            });
        for (const char* side : {"ImageEven", "ImageOdd"})
            b.Child(side, [side](engine::TreeBuilder& s) {
                // side[5] is the letter after "Image", so ImageEven goes to x -60 and ImageOdd to
                // x 60.
                Centred(s, {side[5] == 'E' ? -60.f : 60.f, 20}, {90, 60});
                s.Add<engine::Image>();
                ImageChild(s, "Tick", {30, 20}, {36, 36});
            });
        TextChild(b, "TextResult", {0, -45}, {200, 36}, 22);
    });
}

// ---- PanelAllStarsBetHistory

void PanelAllStarsBetHistory::Start() {
    MonoEventHandler::Start();
    // Only asks for the data; the rows are filled in when the answer reaches ProcessKEvent.
    if (m_DataSender) m_DataSender->AllStarsLeaguePlayOffBetHistory();
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellAllStarBetHistory>() : nullptr;
            const auto* row = item.As<std::shared_ptr<TopCellBetHistory>>();
            // row points to the shared pointer inside the item, and that pointer may be empty
            // itself, so both are tested before the double dereference.
            if (!cell || !row || !*row) return;
            go->SetActive(true);
            cell->LoadCellData(**row);
        });
    // Paired with RemoveHandler in OnDestroy. The controller is given this raw pointer, so the
    // panel has to take itself off before it is gone.
    R7UIEventController::Instance().RegisterHandler(this);
}

void PanelAllStarsBetHistory::OnDestroy() {
    R7UIEventController::Instance().RemoveHandler(this);
    MonoEventHandler::OnDestroy();
}

// The content of the event is not looked at: whatever the controller delivers here leads to a
// fresh request. A bet announced by PopupAllStarBet thus gets into an open history from the
// server's own list and not from the event's values.
void PanelAllStarsBetHistory::ProcessR7Event(const R7EventData&) {
    if (m_DataSender) m_DataSender->AllStarsLeaguePlayOffBetHistory();
}

void PanelAllStarsBetHistory::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::ALL_STARS_LEAGUE_PLAYOFF_BET_HISTORY) return;
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // A reply that can't be parsed leaves the rows already on screen.
    if (!reply) return;
    // The list is replaced as a whole, never merged, so asking again can't double a row.
    m_Rows = TopCellBetHistory::ReadHistory(*reply);
    if (m_PoolGroup) m_PoolGroup->setAdapter(std::vector<PoolItem>(m_Rows.begin(), m_Rows.end()), true);
}

// ---- PopupAllStarBetHistory

PopupAllStarBetHistory* PopupAllStarBetHistory::ShowUp() {
    return ShowPopup<PopupAllStarBetHistory>(kTemplatePath);
}

void PopupAllStarBetHistory::ButtonCloseClick() { ClosePopup(); }

void PopupAllStarBetHistory::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list below creates its cells from this template's path, so registering it here spares
    // callers a second call.
    CellAllStarBetHistory::RegisterTemplate();
    RegisterDialog<PopupAllStarBetHistory>(
        kTemplatePath, {820, 680},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupAllStarBetHistory::m_Panel, "Content/PanelHistory");
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_ALLSTARS_BET_HISTORY");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupAllStarBetHistory::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 300}, {500, 44}, 28);
            ButtonChild(c, "ButtonClose", {380, 310}, {56, 56});
            c.Child("PanelHistory", [](engine::TreeBuilder& p) {
                Centred(p, {0, -30}, {780, 580});
                p.Add<PanelAllStarsBetHistory>();
                // The path starts at the popup's root although p is the panel's own node, which is
                // why it repeats "Content/PanelHistory".
                p.Ref(&PanelAllStarsBetHistory::m_PoolGroup, "Content/PanelHistory/ListHistory");
                // The row size {760, 150} is the one the cell's template gives itself, so the two
                // have to be changed together.
                VerticalPoolGroupTemplates::ListChild(p, "Content/PanelHistory/ListHistory", {0, 0},
                                                      {780, 580}, {760, 150},
                                                      CellAllStarBetHistory::kTemplatePath);
            });
        });
}
