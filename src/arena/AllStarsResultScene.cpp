/*
 * Turns the number of published matches into what the bracket shows. Start sends the status
 * request; ProcessKEvent stores a non-empty reply in lstBattleInfo, starts the countdown for that
 * count and runs ButtonStageSetup, which applies the matching rows of kStages in order. Each row
 * sets the marks, then calls the click handler of its stage, so lstBattleInfo must be filled
 * first. The list holds the rounds back to back: matches 0 to 7, 8 to 11, 12 to 13, and 14.
 * Replays take a second path: AskReplay raises a flag on the live scene, and a readable replay
 * reply then loads the battle.
 */
#include "arena/AllStarsResultScene.h"

#include "arena/AllStarBattleInfo.h"
#include "arena/AllStarsBoards.h"
#include "arena/AllStarsMatchViews.h"
#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "formation/ModePlay.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

AllStarsResultScene* AllStarsResultScene::instance = nullptr;

namespace {

using Scene = AllStarsResultScene;
using SceneRef = engine::Ref<engine::SceneObject> Scene::*;
using TextRef = engine::Ref<engine::Text> Scene::*;

// The four stages in the order of the marks: top eight, semi-final, quarter-final, final.
constexpr SceneRef kOn[4] = {&Scene::m_BtnOnTop8, &Scene::m_BtnOnSemiFinal, &Scene::m_BtnOnQuaterFinal,
                             &Scene::m_BtnOnFinal};
constexpr SceneRef kOff[4] = {&Scene::m_BtnOffTop8, &Scene::m_BtnOffSemiFinal, &Scene::m_BtnOffQuaterFinal,
                              &Scene::m_BtnOffFinal};
constexpr SceneRef kBorder[4] = {&Scene::m_BorderTabPoint, &Scene::m_BorderTabSemi, &Scene::m_BorderTabQuater,
                                 &Scene::m_BorderTabFinal};
constexpr TextRef kStatus[4] = {&Scene::m_TextNotOpenTop8, &Scene::m_TextNotOpenSemiFinal,
                                &Scene::m_TextNotOpenQuaterFinal, &Scene::m_TextNotOpenFinal};
// Indexes into the four arrays above and into StageRow::status. The semi-final is 1 and the
// quarter-final 2, although the quarter-final matches come first in lstBattleInfo, so an index
// here cannot be derived from the order of the rounds.
constexpr int kTop8 = 0, kSemi = 1, kQuater = 2, kFinal = 3;

// Keep writes nothing, so the text of the tab stays as it was before the row. End and NotOpen put
// in the translated words that ButtonStageSetup fetches once for all rows.
enum class Status { Keep, End, NotOpen };

// One stage of the table: it applies when more matches than moreThan are published; the later rows
// win. Marks and texts are in the order above.
struct StageRow {
    // Compared strictly, so 7 means at least 8 matches. With 12 published, the rows of 7 and 11
    // apply and those of 13 and 14 do not.
    size_t moreThan;
    const char* title;
    int on;  // the one stage marked on; the others are marked off
    Status status[4];
    // Value for m_SliderStage, within the range 0 to 1 that the layout gives the slider.
    float bar;
    // Runs last in its row. The click handlers it calls read the scene's own lstBattleInfo, not
    // the list passed to ButtonStageSetup, so both must hold the same matches.
    void (*apply)(Scene&);
};

// A field that holds no object is skipped, so a layout may leave it out.
void Set(Scene& s, SceneRef field, bool on) {
    if (s.*field) (s.*field)->SetActive(on);
}

const StageRow kStages[] = {
    {7,
     "LBL_ALLSTARS_GROUP_POINT_TITLE",
     kTop8,
     {Status::Keep, Status::NotOpen, Status::NotOpen, Status::NotOpen},
     0.3f,
     [](Scene& s) {
         s.ButtonTop8Click();
         // The function is static to the result view and not tied to one scene, so it looks up
         // instance when called instead of capturing s. OnDestroy empties it as well.
         AllStarBattleResultInfor::s_ViewOtherBattle = [] {
             if (Scene::instance) Scene::instance->ButtonTop8Click();
         };
     }},
    {11,
     "LBL_ALLSTARS_QUATER_TITLE",
     kQuater,
     {Status::End, Status::End, Status::Keep, Status::NotOpen},
     0.77f,
     [](Scene& s) {
         Set(s, &Scene::m_ButtonBet_1, true);
         Set(s, &Scene::m_ButtonBet_2, false);
         Set(s, &Scene::m_ButtonBet_3, false);
         // Slot i belongs to bet button i + 1. The two hidden buttons get empty keys, for which
         // BetToast shows nothing.
         s.m_BetToastKeys = {"MSG_ALLSTARS_BET_FINAL_STAGE", "", ""};
         for (size_t i = 0; i < 4; ++i)
             if (s.m_ImgPlayerNull[i]) s.m_ImgPlayerNull[i]->SetActive(false);
         // The function is stored in s itself, so the captured reference does not outlive the
         // scene unless a copy is kept elsewhere.
         s.m_TabQuaterAction = [&s] { s.ButtonQuaterFinalClick(); };
         s.m_TabSemiAction = nullptr;
         s.ButtonQuaterFinalClick();
     }},
    {13,
     "LBL_ALLSTARS_SEMI_TITLE",
     kSemi,
     {Status::End, Status::Keep, Status::NotOpen, Status::NotOpen},
     0.54f,
     [](Scene& s) {
         for (SceneRef bet : {&Scene::m_ButtonBet_1, &Scene::m_ButtonBet_2, &Scene::m_ButtonBet_3})
             Set(s, bet, true);
         s.m_BetToastKeys = {"MSG_ALLSTARS_BET_FINAL_STAGE", "MSG_ALLSTARS_BET_QUATER_STAGE",
                             "MSG_ALLSTARS_BET_QUATER_STAGE"};
         s.m_TabSemiAction = [&s] { s.ButtonSemiFinalClick(); };
         s.ButtonSemiFinalClick();
     }},
    {14,
     "LBL_POPUP_ALL_STAR_RESULT_FINAL",
     kFinal,
     {Status::End, Status::End, Status::End, Status::Keep},
     1.0f,
     [](Scene& s) {
         for (SceneRef bet : {&Scene::m_ButtonBet_1, &Scene::m_ButtonBet_2, &Scene::m_ButtonBet_3})
             Set(s, bet, false);
         s.m_BetToastKeys = {"", "", ""};
         // Only entries 4 and 5 are left to hide: with 15 matches every row runs in the same pass,
         // and the quarter-final row has already hidden 0 to 3.
         for (size_t i = 4; i < 6; ++i)
             if (s.m_ImgPlayerNull[i]) s.m_ImgPlayerNull[i]->SetActive(false);
         s.m_TabSemiAction = nullptr;
         s.m_TabQuaterAction = nullptr;
         s.m_TabFinalAction = [&s] { s.ButtonFinalClick(); };
         s.ButtonFinalClick();
     }},
};

}  // namespace

// Defaulted here and not in the header, where the types of the views held by the Ref members are
// only forward-declared.
AllStarsResultScene::AllStarsResultScene() = default;
AllStarsResultScene::~AllStarsResultScene() = default;

void AllStarsResultScene::Start() {
    BaseScene::Start();
    // A second scene does not replace the first. OnDestroy matches this by freeing the slot only
    // for the scene that holds it.
    if (!instance) instance = this;
    if (m_DataSender) m_DataSender->AllStarsLeagueGetVoSongStatus();
    lstBattleInfo.clear();
}

void AllStarsResultScene::OnDestroy() {
    if (instance == this) instance = nullptr;
    AllStarBattleResultInfor::s_ViewOtherBattle = nullptr;
    BaseScene::OnDestroy();
}

void AllStarsResultScene::AskReplay(int64_t battleId) {
    engine::Debug::Log("------- Play battle id:" + std::to_string(battleId));
    // Raised before the request goes out, so the reply is recognised however soon it comes.
    // Without a live scene the request is still sent, but no flag is set.
    if (instance) instance->m_ReplayAsked = true;
    if (auto sender = GameContext::GetIntance().dataSender) sender->BattleReplay(battleId);
}

void AllStarsResultScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId == DataSender::ALL_STARS_LEAGUE_BATTLE_STATUS) {
        auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
        if (!reply) return;
        int64_t seconds = 0;
        auto matches = AllStarBattleInfo::ReadBracket(*reply, &seconds);
        engine::Debug::Log("----------------- Total battle: " + std::to_string(matches.size()));
        // An empty reply leaves the earlier list, and the stage shown from it, as they are.
        if (matches.empty()) return;
        lstBattleInfo = std::move(matches);
        // Counts lstBattleInfo because matches has just been moved from.
        if (instance) instance->CountDown(static_cast<int>(lstBattleInfo.size()), seconds);
        ButtonStageSetup(lstBattleInfo);
    } else if (eventId == DataSender::BATTLE_REPLAY && m_ReplayAsked) {
        auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
        // On this return and the next the flag stays up, so an unreadable record does not use up
        // the request.
        if (!record) return;
        auto battle = ListBattleData::Parse(*record, false);
        if (!battle) return;
        // One reply starts one replay.
        m_ReplayAsked = false;
        // Has to come before the load, which takes over the battle.
        battle->m_Mode = ModePlay::MODE_ALLSTARSLEAGUE;
        Utils::LoadBattleScene(std::move(battle), "AllStarsLeagueScene", PopupId::PopupNone);
    }
}

// Picks the countdown by the running total of matches: 8, then 8 + 4 = 12, then 14, then 15. A
// count in between, such as 10, starts none.
void AllStarsResultScene::CountDown(int round, int64_t seconds) {
    engine::Ref<TextCountdown>* countdown = nullptr;
    switch (round) {
        case 8:
            countdown = &m_CountDownRound16;
            break;
        case 12:
            countdown = &m_CountDownQuaterFinal;
            break;
        case 14:
            countdown = &m_CountDownSemiFinal;
            break;
        case 15:
            countdown = &m_CountDownFinal;
            break;
        default:
            return;
    }
    if (*countdown) (*countdown)->SetCountdownTime(static_cast<int>(seconds), "", "", false);
}

// Applies every matching row, not just the last one. With 14 matches three rows run, each
// overwriting the title, marks and slider, so the semi-final's values remain. The earlier rows
// still matter, because their handlers fill the top-eight and top-four boards on the way.
void AllStarsResultScene::ButtonStageSetup(const std::vector<std::shared_ptr<AllStarBattleInfo>>& matches) {
    const std::string end = I2LanguagesHelper::GetTranslation("LBL_ALLSTARS_END");
    const std::string notOpen = I2LanguagesHelper::GetTranslation("LBL_ALLSTARS_NOT_OPEN");
    for (const StageRow& row : kStages) {
        if (matches.size() <= row.moreThan) continue;
        if (m_TitleStage) m_TitleStage->SetText(I2LanguagesHelper::GetTranslation(row.title));
        for (int i = 0; i < 4; ++i) {
            Set(*this, kOn[i], i == row.on);
            Set(*this, kOff[i], i != row.on);
            Set(*this, kBorder[i], i == row.on);
            if (row.status[i] != Status::Keep && this->*kStatus[i])
                (this->*kStatus[i])->SetText(row.status[i] == Status::End ? end : notOpen);
        }
        if (m_SliderStage) m_SliderStage->SetValue(row.bar);
        row.apply(*this);
    }
}

// Both ends are included and the end is cut to the list: Range(8, 11) gives four matches out of
// 12, but only two out of 10. The result shares the match records with lstBattleInfo.
std::vector<std::shared_ptr<AllStarBattleInfo>> AllStarsResultScene::Range(size_t from, size_t to) const {
    std::vector<std::shared_ptr<AllStarBattleInfo>> out;
    for (size_t i = from; i <= to && i < lstBattleInfo.size(); ++i) out.push_back(lstBattleInfo[i]);
    return out;
}

// Moves only the border. The on and off marks keep telling the stage, whichever tab is being
// looked at.
void AllStarsResultScene::ShowTab(int tab) {
    for (int i = 0; i < 4; ++i) Set(*this, kBorder[i], i == tab);
}

// Does nothing until all eight matches, 0 to 7, are there. The list board lies outside
// m_BoxAllStars, so that whole frame is hidden with the result view.
void AllStarsResultScene::ButtonTop8Click() {
    if (lstBattleInfo.size() <= 7) return;
    if (m_PopupAllStarTop8) {
        m_PopupAllStarTop8->sceneObject()->SetActive(true);
        m_PopupAllStarTop8->ShowPlayOffResult(Range(0, 7));
    }
    Set(*this, &Scene::m_BoxAllStars, false);
    if (m_AllStarsBattleResultInfor) m_AllStarsBattleResultInfor->sceneObject()->SetActive(false);
    ShowTab(kTop8);
}

// Shows one of the three boards that share the frame and hides the others, along with the list
// board and the result view. With a null board the frame is on but all three boards are off.
void AllStarsResultScene::ShowBoxBoard(engine::SceneObject* board) {
    if (m_PopupAllStarTop8) m_PopupAllStarTop8->sceneObject()->SetActive(false);
    if (m_AllStarsBattleResultInfor) m_AllStarsBattleResultInfor->sceneObject()->SetActive(false);
    Set(*this, &Scene::m_BoxAllStars, true);
    for (engine::SceneObject* other : {m_AllStarsTop4 ? m_AllStarsTop4->sceneObject() : nullptr,
                                       m_AllStarsTop2 ? m_AllStarsTop2->sceneObject() : nullptr,
                                       m_AllStarsFinal ? m_AllStarsFinal->sceneObject() : nullptr})
        if (other) other->SetActive(other == board);
}

void AllStarsResultScene::ButtonQuaterFinalClick() {
    if (lstBattleInfo.size() <= 11) return;
    ShowBoxBoard(m_AllStarsTop4 ? m_AllStarsTop4->sceneObject() : nullptr);
    if (m_AllStarsTop4) m_AllStarsTop4->LoadData(Range(8, 11));
    ShowTab(kQuater);
}

void AllStarsResultScene::ButtonSemiFinalClick() {
    if (lstBattleInfo.size() <= 13) return;
    ShowBoxBoard(m_AllStarsTop2 ? m_AllStarsTop2->sceneObject() : nullptr);
    if (m_AllStarsTop2) m_AllStarsTop2->LoadData(Range(12, 13));
    ShowTab(kSemi);
}

void AllStarsResultScene::ButtonFinalClick() {
    if (lstBattleInfo.size() <= 14) return;
    ShowBoxBoard(m_AllStarsFinal ? m_AllStarsFinal->sceneObject() : nullptr);
    if (m_AllStarsFinal) m_AllStarsFinal->LoadData(lstBattleInfo[14]);
    ShowTab(kFinal);
}

// An empty function means the tab does nothing, as with 8 matches, when no row has bound one yet.
void AllStarsResultScene::TabQuaterFinalClick() {
    if (m_TabQuaterAction) m_TabQuaterAction();
}

void AllStarsResultScene::TabSemiFinalClick() {
    if (m_TabSemiAction) m_TabSemiAction();
}

void AllStarsResultScene::TabFinalClick() {
    if (m_TabFinalAction) m_TabFinalAction();
}

namespace {
void BetToast(const std::string& key) {
    if (!key.empty()) Toast::ShowToast(I2LanguagesHelper::GetTranslation(key));
}
}  // namespace

void AllStarsResultScene::ButtonBet1Click() { BetToast(m_BetToastKeys[0]); }
void AllStarsResultScene::ButtonBet2Click() { BetToast(m_BetToastKeys[1]); }
void AllStarsResultScene::ButtonBet3Click() { BetToast(m_BetToastKeys[2]); }

// The view opens without hiding the current board; the next tab handler that shows a board closes
// it again.
void AllStarsResultScene::ShowResultView(std::shared_ptr<AllStarBattleInfo> match) {
    if (!m_AllStarsBattleResultInfor || !match) return;
    m_AllStarsBattleResultInfor->sceneObject()->SetActive(true);
    m_AllStarsBattleResultInfor->SetBattleInfo(std::move(match));
}

void AllStarsResultScene::ButtonClose() {
    TeleportEx::Teleport::To(TeleportEx::GateWayID::AllStarsLeagueScene);
}
