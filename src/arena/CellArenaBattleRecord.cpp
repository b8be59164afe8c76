/*
 * Shows one past arena battle and answers the clicks on its replay and avatar buttons.
 * RegisterTemplate describes the row's nodes and ties them to the fields; Awake loads the
 * background table, and SetData fills the row from a record. SetData also keeps that record,
 * because both click handlers read the battle, opponent and arena type from it. The arena type
 * decides whether the row shows a point change or a new rank.
 */
#include "arena/CellArenaBattleRecord.h"

#include <string>

#include "arena/PopupPlayerInfoNew.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/PlayerAvatar.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

constexpr engine::Vec2 kCellSize{760, 110};

// Sets text and colour together, so a label does not keep the colour of an earlier result. A
// missing label is skipped.
void Show(const engine::Ref<engine::Text>& label, const std::string& text, engine::Color color) {
    if (!label) return;
    label->SetText(text);
    label->SetColor(color);
}

// "+n" from 1 on, the number as it is otherwise.
std::string Signed(int value) { return value >= 1 ? "+" + std::to_string(value) : std::to_string(value); }

// The native size is taken after the new sprite is set, since it depends on that sprite.
void SetIcon(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(Utils::LoadSprite(CellArenaBattleRecord::atlasName, sprite));
    image->SetNativeSize();
}

}  // namespace

void CellArenaBattleRecord::Awake() {
    if (!cellRank) cellRank = engine::Resources::Load<SpriteTable>(kCellRankTablePath);
}

void CellArenaBattleRecord::SetData(const ArenaBattleRecord& record) {
    // A copy is kept because the buttons are clicked after this call, when the caller's record may
    // be gone.
    m_Record = record;
    if (m_PlayerAvatar) {
        // The frame rule reads the avatar id, so the avatar goes first.
        m_PlayerAvatar->SetAvatar(record.m_TypeAvatar, record.m_Avatar, record.m_OpponentLevel);
        m_PlayerAvatar->SetAvatarFrame(record.m_AvatarFrameId);
    }
    if (m_TextTime) m_TextTime->SetText(Timer::getTimeDisplay(record.m_BattleTimePassed));
    PlayerText::SetPlain(m_TextName.get(), record.m_OpponentName);

    if (record.m_Win)
        Show(m_TextWinLose, I2LanguagesHelper::GetTranslation("LBL_WIN"), kBlue);
    else
        Show(m_TextWinLose, I2LanguagesHelper::GetTranslation("LBL_LOSE"), kRed);
    // The background follows the result for all arena types and is skipped when either the image
    // or the table is missing.
    if (cellimage && cellRank)
        cellimage->SetSprite(cellRank->GetSprite(record.m_Win ? kSpriteWon : kSpriteLost));
    // The sprite name joins the player's role and the result: a battle the player lost as defender
    // gives "defend_lose".
    const char* role = record.m_IsAttacker ? (record.m_Win ? "attack_win" : "attack_lose")
                                           : (record.m_Win ? "defend_win" : "defend_lose");
    SetIcon(m_ImageAttackerDefender.get(), role);

    // The four point arenas show a point change and Pelk, the all-stars league shows the new rank
    // with an arrow icon, and other types fall to the default.
    switch (record.m_ArenaType) {
        case ArenaType::CRYSTAL_CROWN:
        case ArenaType::TRIAL_OF_CHAMPION:
        case ArenaType::CRYSTAL_CROWN_NEWBIE:
        case ArenaType::TRIAL_OF_NEWBIE: {
            if (m_TextCaption) m_TextCaption->SetText(I2LanguagesHelper::GetTranslation("LBL_POINT"));
            // A gain of 12 reads "+12" in blue, 0 reads "0" in blue, and -8 reads "-8" in red.
            Show(m_TextPoint, Signed(record.m_Point), record.m_Point < 0 ? kRed : kBlue);
            // Pelk has three colours where points have two: 3 reads "+3" in green, 0 is blue, and
            // -3 reads "-3" in red.
            const int pelk = record.m_PelkBonus;
            if (pelk >= 1)
                Show(m_TextPelk, Signed(pelk), kGreen);
            else if (pelk == 0)
                Show(m_TextPelk, "0", kBlue);
            else
                Show(m_TextPelk, std::to_string(pelk), kRed);
            // The icon marks rank changes, so the point arenas hide it and the all-stars case
            // shows it again.
            if (m_IconPoint) m_IconPoint->sceneObject()->SetActive(false);
            break;
        }
        case ArenaType::ALL_STARS_LEAGUE: {
            if (m_TextCaption)
                m_TextCaption->SetText(I2LanguagesHelper::GetTranslation("LBL_RANK_NO_CO_LON"));
            if (m_IconPoint) m_IconPoint->sceneObject()->SetActive(true);
            const std::string rank = std::to_string(record.m_NewRank);
            // The icons are atlas sprite names, which hold no "/".
            if (record.m_NewRank < record.m_OldRank) {
                // A smaller rank number is the better one: going from 12 to 9 shows "9" in blue
                // with "rank_up", and from 9 to 12 shows "12" in red with "rank_down".
                Show(m_TextPoint, rank, kBlue);
                SetIcon(m_IconPoint.get(), "rank_up");
            } else if (record.m_NewRank > record.m_OldRank) {
                Show(m_TextPoint, rank, kRed);
                SetIcon(m_IconPoint.get(), "rank_down");
            } else {
                Show(m_TextPoint, rank, kGrey);
                SetIcon(m_IconPoint.get(), "rank_same");
            }
            break;
        }
        // Reached for UNKNOW, the default type: the point and caption are blanked and Pelk reads
        // "0".
        default:
            if (m_TextPoint) m_TextPoint->SetText("");
            if (m_TextCaption) m_TextCaption->SetText("");
            if (m_TextPelk) m_TextPelk->SetText("0");
            break;
    }
}

void CellArenaBattleRecord::ButtonReplayClick() {
    engine::Debug::Log("----- Replay :" + std::to_string(m_Record.m_BattleId));
    // Without a data sender the click is logged and nothing is requested.
    if (auto sender = GameContext::GetIntance().dataSender) sender->BattleReplay(m_Record.m_BattleId);
}

void CellArenaBattleRecord::ButtonAvatarClick() {
    const ArenaType type = m_Record.m_ArenaType;
    // This test comes before the profile is opened: while m_IsAllStarsMatch2 is set, an all-stars
    // record gives a toast instead of the opponent's line-up.
    if (type == ArenaType::ALL_STARS_LEAGUE && StaticData::m_IsAllStarsMatch2) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ALLSTARS_BATTLE_RECORD_LINEUP"));
        return;
    }
    // The UNKNOW row of the arena table carries the default CAMPAIGN line-up, so without this
    // return the profile would be asked for with a line-up that has nothing to do with an arena.
    if (type == ArenaType::UNKNOW) return;
    // The table turns the arena type into a line-up; a newbie form shares that of its full arena,
    // so CRYSTAL_CROWN_NEWBIE also gives ARENA_CRYSTAL.
    PopupPlayerInfoNew::ShowUp(m_Record.m_OpponentId, GetArenaTypeInfo(type).lineupType);
}

// Registers the row under kTemplatePath. The reference paths, the child names and the click paths
// must agree, so a renamed node has to be changed in each of them.
void CellArenaBattleRecord::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) {
             image.SetRaycastTarget(false);
         }).Add<CellArenaBattleRecord>();
        // The empty path means the root node, whose Image was added just above and serves as the
        // row background.
        b.Ref(&CellArenaBattleRecord::cellimage, "")
            .Ref(&CellArenaBattleRecord::m_PlayerAvatar, "PlayerAvatar")
            .Ref(&CellArenaBattleRecord::m_TextName, "TextName")
            .Ref(&CellArenaBattleRecord::m_TextTime, "TextTime")
            .Ref(&CellArenaBattleRecord::m_TextWinLose, "TextWinLose")
            .Ref(&CellArenaBattleRecord::m_TextCaption, "TextCaption")
            .Ref(&CellArenaBattleRecord::m_TextPoint, "TextPoint")
            .Ref(&CellArenaBattleRecord::m_IconPoint, "IconPoint")
            .Ref(&CellArenaBattleRecord::m_TextPelk, "TextPelk")
            .Ref(&CellArenaBattleRecord::m_ImageAttackerDefender, "ImageAttackerDefender");
        PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-310, 0}, 90);
        // A separate button with the avatar's position and size takes the click that opens the
        // profile.
        ButtonChild(b, "ButtonAvatar", {-310, 0}, {90, 90});
        TextChild(b, "TextName", {-130, 22}, {240, 34}, 24);
        TextChild(b, "TextTime", {-130, -24}, {240, 30}, 20);
        TextChild(b, "TextWinLose", {40, 22}, {120, 34}, 24);
        ImageChild(b, "ImageAttackerDefender", {40, -24}, {48, 48});
        TextChild(b, "TextCaption", {160, 22}, {120, 30}, 20);
        TextChild(b, "TextPoint", {160, -24}, {100, 34}, 24);
        ImageChild(b, "IconPoint", {215, -24}, {28, 28});
        TextChild(b, "TextPelk", {260, -24}, {80, 34}, 24);
        ButtonChild(b, "ButtonReplay", {330, 0}, {80, 70}, "Text");
        FrameTemplates::BindClick(b, "ButtonAvatar", &CellArenaBattleRecord::ButtonAvatarClick);
        FrameTemplates::BindClick(b, "ButtonReplay", &CellArenaBattleRecord::ButtonReplayClick);
        FrameTemplates::BindCaption(b, "ButtonReplay/Text", "LBL_REPLAY");
        // The narrow button takes its caption a size smaller, so it stays on one line in both languages.
        b.Link("ButtonReplay/Text", [](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetFontSize(20);
            return text != nullptr;
        });
    });
}
