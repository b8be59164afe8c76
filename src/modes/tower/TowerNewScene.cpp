/*
 * Drives a two-tower climbing screen, with server replies as the source of what it shows. Start
 * asks for the status of the last opened tower, and each reply passes through ProcessKEvent into a
 * TowerPlayerData that fills the floor cells, turn counter and reward box. A fight takes two round
 * trips: ModePlay brings the formation rule and opens the line-up popup, then the confirmed
 * line-up is sent and the returned record loads the battle scene. m_CurrentTowerData decides which
 * tower fights, turn purchases and history refer to, while the tab id drives the map art, the
 * ranking and the countdown's refresh.
 */
#include "modes/tower/TowerNewScene.h"

#include <string>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "formation/HeroesFormation.h"
#include "formation/ModePlay.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupTopPlayer.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "modes/tower/BackgroundSwitcher.h"
#include "modes/tower/BeanTrunkMng.h"
#include "modes/tower/BoxTowerDailyReward.h"
#include "modes/tower/PopupTowerHistory.h"
#include "modes/tower/TowerPlayerData.h"
#include "modes/tower/TowerStage.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/StaticData.h"
#include "state/models/MonsterModel.h"
#include "state/models/TowerLevelInfo.h"

namespace {

// White at 140/255, about 55% opacity, so tinting the back icon with it fades the icon without
// changing its hue.
constexpr engine::Color kBackPressed{1, 1, 1, 140.f / 255};
constexpr float kHandScale = 0.5f;
constexpr int kHandDarkness = 2;

// Only the value 2 selects the second tower's table; any other number reads the first. The result
// is null when the table has no such floor, which LoadTowerHeroes relies on to find the end of the
// tower.
std::shared_ptr<TowerLevelInfo> LevelOf(int typeTower, int levelId) {
    const DbManager& db = DbManager::GetInstance();
    return typeTower == 2 ? db.GetTower2Level(levelId) : db.GetTowerLevel(levelId);
}

// Uses the same rule as LevelOf, so the count and the rows come from the same table for a given
// typeTower.
int CountLevels(int typeTower) {
    const DbManager& db = DbManager::GetInstance();
    return typeTower == 2 ? db.CountTower2Level() : db.CountTower1Level();
}

// Lets callers toggle optional layout objects without testing each reference themselves.
void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The floor's monsters at its level, warned about and skipped when the table lacks one.
void AddMonsters(FormationEnemyData::MonsterList& out, const std::vector<int>& ids, int level,
                 const char* warning) {
    // A missing id leaves no gap: three ids with the second unknown give a list of two, with the
    // third monster in second place. Monsters are appended, so calling this twice on one list
    // joins two waves in call order.
    for (int id : ids) {
        auto monster = DbManager::GetInstance().GetMonsterModelCopy(id);
        if (!monster) {
            engine::Debug::LogWarning(warning);
            continue;
        }
        monster->m_Level = level;
        out.push_back(std::move(monster));
    }
}

}  // namespace

// Everything that depends on server data is hidden or blanked first, because the status reply
// comes later through ProcessKEvent. The map art needs no reply and is set at once.
void TowerNewScene::Start() {
    BaseScene::Start();
    SetActive(m_GroupAttackStage, false);
    if (m_BoxDailyReward) m_BoxDailyReward->Hide();
    if (m_TextCountDown) m_TextCountDown->SetText("");
    for (auto& stage : m_ListTowerStages)
        if (stage) stage->sceneObject()->SetActive(false);
    // The cells are stacked upwards from the bottom of the content with the current floor in the
    // lowest one, so the scroll starts at that end.
    if (m_ScrollTower) m_ScrollTower->SetNormalizedPosition({0, 0});
    // The comparison is strict: with 280 as the last cleared level the lock stays, with 281 it
    // goes.
    if (StaticData::m_LastCampaignLevelId > kTower2CampaignLevel) SetActive(m_LockTower2, false);
    LoadCurrentTutorial();
    // The callbacks below can run long after Start, so they hold this reference and test it before
    // touching the scene.
    engine::Ref<TowerNewScene> self(this);
    if (m_TabManager)
        m_TabManager->m_TabClickCb = [self](int tabBtnId) {
            if (self) self->OnTabButtonClicked(tabBtnId);
        };
    // Any remembered value other than 1 opens the second tower. Both branches must leave the tab
    // id, the map art and the requested status on the same tower.
    if (StaticData::m_LastTypeTowerOpen == 1) {
        if (m_TabManager) m_TabManager->SetTabActive(TAB_BUTTON_EASY);
        LoadMapTowerEasy();
        _currentTabBtnId = TAB_BUTTON_EASY;
        SendStatus(1);
    } else {
        if (m_TabManager) m_TabManager->SetTabActive(TAB_BUTTON_HARD);
        LoadMapTowerHard();
        _currentTabBtnId = TAB_BUTTON_HARD;
        SendStatus(2);
    }
    if (m_BoxDailyReward)
        m_BoxDailyReward->m_CollectedRewardSuccessCb = [self] {
            if (self) self->CollectedDailyRewardSuccess();
        };
    // The tower is worked out when the countdown ends, not when the callback is set, so the
    // refresh is for the tab open at that moment.
    if (m_TextCountDown)
        m_TextCountDown->SetCountDownToZeroCallback([self] {
            if (self) self->SendStatus(self->CurrentTabTower());
        });
    // The copy waits half a second and takes whatever scale the background has by then.
    After(kCloudScaleDelay, [self] {
        if (self) self->ScaleCloud2ToMatchBackgroud();
    });
}

void TowerNewScene::SendStatus(int typeTower) {
    if (!m_DataSender) return;
    if (typeTower == 2)
        m_DataSender->Tower2Status();
    else
        m_DataSender->TowerStatus();
}

void TowerNewScene::ScaleCloud2ToMatchBackgroud() {
    if (m_GoCloudHard && m_GoBackground2)
        m_GoCloudHard->transform()->SetLocalScale(m_GoBackground2->transform()->localScale());
}

// Taps are ignored for 0.1 seconds after a switch. The tab widget is set back to _currentTabBtnId
// during that time so that its highlight agrees with the map still on screen. Tapping the tab
// already open does nothing and does not start the lock.
void TowerNewScene::OnTabButtonClicked(int tabBtnId) {
    if (!_allowSwitchTab) {
        if (m_TabManager) m_TabManager->SetTabActive(_currentTabBtnId);
        return;
    }
    if (tabBtnId == _currentTabBtnId) return;
    _allowSwitchTab = false;
    engine::Ref<TowerNewScene> self(this);
    After(kTabLockSeconds, [self] {
        if (self) self->_allowSwitchTab = true;
    });
    // Stored before the map is switched and the status requested, so CurrentTabTower already
    // answers for the new tab.
    _currentTabBtnId = tabBtnId;
    if (tabBtnId == TAB_BUTTON_EASY) {
        // Kept in static data, which Start reads to reopen the same tower the next time the scene
        // loads.
        StaticData::m_LastTypeTowerOpen = 1;
        SwitchToMapTowerEasy();
        SendStatus(1);
        SetActive(m_ParticleForMap2, false);
    } else {
        StaticData::m_LastTypeTowerOpen = 2;
        SwitchToMapTowerHard();
        // The second tower is drawn at once from its last status if there is one, and asked for
        // only the first time. The first tower is requested again on each switch to it.
        if (m_Tower2Data) {
            m_CurrentTowerData = m_Tower2Data;
            ShowPlayerDataTower(m_CurrentTowerData);
        } else {
            SendStatus(2);
        }
        SetActive(m_ParticleForMap2, true);
    }
}

// Checks the campaign progress again, so a lock left from Start disappears on the first tap once
// the level is passed. That tap only removes the lock; opening the tab takes another one.
void TowerNewScene::OnClickButtonLockTower2() {
    if (StaticData::m_LastCampaignLevelId > kTower2CampaignLevel) {
        SetActive(m_LockTower2, false);
        return;
    }
    SetActive(m_LockTower2, true);
    Toast::ShowToast(Utils::GetTextRequireClearCampagin(kTower2CampaignLevel));
}

// The Load pair sets the background and trunk directly for the first display, while the Switch
// pair below goes through the switchers' own change of picture for tab taps. The cloud handling is
// the same in both, so a change to it belongs in all four methods.
void TowerNewScene::LoadMapTowerEasy() {
    if (m_BgrSwitcher) m_BgrSwitcher->SetBackground(kBgrTower1);
    if (m_TrunkMng) m_TrunkMng->SetTrunkEasy();
    SetActive(m_GoCloudEasy, true);
    SetActive(m_GoCloudHard, false);
}

void TowerNewScene::LoadMapTowerHard() {
    if (m_BgrSwitcher) m_BgrSwitcher->SetBackground(kBgrTower2);
    if (m_TrunkMng) m_TrunkMng->SetTrungHard();
    SetActive(m_GoCloudEasy, false);
    SetActive(m_GoCloudHard, true);
}

void TowerNewScene::SwitchToMapTowerEasy() {
    if (m_BgrSwitcher) m_BgrSwitcher->SwitchBackground(kBgrTower1);
    if (m_TrunkMng) m_TrunkMng->SwitchTrunkEasy();
    SetActive(m_GoCloudEasy, true);
    SetActive(m_GoCloudHard, false);
}

void TowerNewScene::SwitchToMapTowerHard() {
    if (m_BgrSwitcher) m_BgrSwitcher->SwitchBackground(kBgrTower2);
    if (m_TrunkMng) m_TrunkMng->SwitchTrunkHard();
    SetActive(m_GoCloudEasy, false);
    SetActive(m_GoCloudHard, true);
}

// Returns the shared object itself, so a change made through it is also seen through
// m_CurrentTowerData when both point to the same status.
std::shared_ptr<TowerPlayerData> TowerNewScene::DataOf(int typeTower) const {
    return typeTower == 2 ? m_Tower2Data : m_Tower1Data;
}

// The tower and floor both come from the last shown data, not from the tab. Null means either that
// no status has arrived or that the table has no such floor.
std::shared_ptr<TowerLevelInfo> TowerNewScene::CurrentLevel() const {
    if (!m_CurrentTowerData) return nullptr;
    return LevelOf(m_CurrentTowerData->m_TypeTower, m_CurrentTowerData->m_CurrentLevelId);
}

// The pointer is taken by value, so the data outlives this call even if the member it came from is
// replaced meanwhile. Null data leaves the screen as it was.
void TowerNewScene::ShowPlayerDataTower(std::shared_ptr<TowerPlayerData> towerData) {
    if (!towerData) {
        engine::Debug::Log("-------- NULL TOWER DATA -----");
        return;
    }
    const TowerPlayerData& data = *towerData;
    SetActive(m_GroupAttackStage, true);
    if (m_TextTurnLeft)
        m_TextTurnLeft->SetText(std::to_string(data.m_NumberAtkLeft) + "/" +
                                std::to_string(data.m_MaxNumberAtk));
    if (m_TextCountDown) {
        // The countdown to the next turn runs only below the maximum: 3 of 5 starts it, 5 of 5
        // blanks the text and zeroes the remaining time.
        if (data.m_NumberAtkLeft < data.m_MaxNumberAtk) {
            m_TextCountDown->SetCountdownTime(data.m_CountDownBuyTurn, "", "");
        } else {
            m_TextCountDown->SetText("");
            m_TextCountDown->m_TimeCountdown = 0;
        }
    }
    if (m_TextLevel)
        m_TextLevel->SetText(I2LanguagesHelper::GetTranslation("LBL_FLOOR") + " " +
                             std::to_string(data.m_CurrentLevelId));
    LoadTowerHeroes(data.m_TypeTower, data.m_CurrentLevelId);
    // The second tower shows its daily reward from its status; the first has none.
    if (m_BoxDailyReward) {
        if (data.m_HasDailyReward) {
            // The box gets its floor and collected state before it is shown, so it does not appear
            // with the values of an earlier status.
            m_BoxDailyReward->SetTower2Level(data.m_CurrentLevelId, data.m_CollectedDailyReward);
            m_BoxDailyReward->Show();
        } else {
            m_BoxDailyReward->Hide();
        }
    }
}

// Fills the cells from the current floor upwards: cell 0 gets currentLevelId, cell 1 the next
// floor, and so on. All cells are hidden first, so those without a row stay out of sight.
void TowerNewScene::LoadTowerHeroes(int typeTower, int currentLevelId) {
    for (auto& stage : m_ListTowerStages)
        if (stage) stage->sceneObject()->SetActive(false);
    // Passing the last floor leaves a current id one above the count. With 300 floors, id 300
    // still shows a cell, while 301 shows only the message.
    if (CountLevels(typeTower) < currentLevelId) {
        PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MISC_2_MSG_MAX_LEVEL_NEXT_LEVEL"));
        return;
    }
    std::vector<std::shared_ptr<TowerLevelInfo>> rows;
    for (size_t i = 0; i < m_ListTowerStages.size(); ++i) {
        auto row = LevelOf(typeTower, currentLevelId + static_cast<int>(i));
        if (!row) {
            engine::Debug::Log("--------- NULL tower for level: " + std::to_string(currentLevelId));
            // Floors are taken as consecutive, so the first gap ends the list. With 300 floors and
            // the current one at 298, three rows are kept and the other two cells stay hidden.
            break;
        }
        rows.push_back(std::move(row));
    }
    const DbManager& db = DbManager::GetInstance();
    for (size_t i = 0; i < rows.size(); ++i) {
        TowerStage* stage = m_ListTowerStages[i].get();
        const auto& ids = rows[i]->m_LstMonsterId;
        // A floor whose first monster is unknown keeps its cell hidden, but the floors after it
        // are still shown in their own cells.
        if (!stage || ids.empty() || !db.GetMonsterModelCopy(ids[0])) continue;
        stage->sceneObject()->SetActive(true);
        stage->SetStageInfo(rows[i]);
    }
}

// The turn check is made here only; ButtonFightClickTest goes straight to the request, so test
// fights can be started with no turns left.
void TowerNewScene::ButtonFightClick() {
    if (!m_CurrentTowerData) return;
    if (m_CurrentTowerData->m_NumberAtkLeft <= 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_YOU_HAVE_RUN_OUT_OF_TURNS"));
        return;
    }
    ButtonFightClickTest(BATTLE_TYPE_LIVE);
}

void TowerNewScene::ButtonFightClickTest(int type) {
    if (!m_CurrentTowerData || !m_DataSender) return;
    // Remembered until the line-up is confirmed, since neither the ModePlay reply nor the popup
    // carries the fight type.
    m_BattleType = type;
    const ModePlay mode =
        m_CurrentTowerData->m_TypeTower == 2 ? ModePlay::MODE_TOWER2 : ModePlay::MODE_TOWER_OBLIVION;
    m_DataSender->ModePlay(mode, m_CurrentTowerData->m_CurrentLevelId);
}

// Second step of a fight: combines the server's formation rule with the floor's monsters and opens
// the line-up popup. An unreadable reply, a missing rule or an unknown floor ends the attempt
// before any popup opens.
void TowerNewScene::OnModePlay(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply || !m_CurrentTowerData) return;
    auto rule = HeroesFormationRule::FromReply(*reply, false);
    if (!rule) return;
    auto level = CurrentLevel();
    if (!level) {
        engine::Debug::LogWarning("--------- NULL tower for level: " +
                                  std::to_string(m_CurrentTowerData->m_CurrentLevelId));
        return;
    }
    const int typeTower = m_CurrentTowerData->m_TypeTower;
    auto monsters = std::make_shared<FormationEnemyData::MonsterList>();
    // A floor of the second tower has two monster lists. Both go into one enemy list, the first
    // list's monsters ahead of the second's, and share the floor's hero level.
    if (typeTower == 2) {
        AddMonsters(*monsters, level->m_LstMonsterId, level->m_HeroLevel, "Monster can't found!");
        AddMonsters(*monsters, level->m_LstMonsterId2, level->m_HeroLevel, "Monster can't found !");
    } else {
        AddMonsters(*monsters, level->m_LstMonsterId, level->m_HeroLevel, "Monster is null");
    }
    auto enemy = std::make_shared<FormationEnemyData>(monsters, level->m_PowerLevel, false);
    auto formationRule = std::make_shared<HeroesFormationRule>(std::move(*rule));
    // The power limit is taken from the floor's table row and written over whatever the reply's
    // rule held, so it must be set before the popup receives the rule.
    formationRule->limitPower = level->m_limitPower;
    const char* key =
        typeTower == 2 ? SettingManager::KEY_LINEUP_TOWER_2 : SettingManager::KEY_FORMATION_TOWER_1;
    // Each tower keeps its own saved line-up under its own key, and the popup starts from the last
    // one confirmed there.
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormation(key));
    const ModePlay mode = typeTower == 2 ? ModePlay::MODE_TOWER2 : ModePlay::MODE_TOWER_OBLIVION;
    PopupFormationDynamic* popup =
        PopupFormationDynamic::ShowUp(mode, saved, enemy, formationRule, nullptr, 0);
    if (!popup) return;
    engine::Ref<TowerNewScene> self(this);
    // The tower is captured by value, so a status reply that replaces m_CurrentTowerData while the
    // popup is open cannot send the line-up to the other tower.
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                             [self, typeTower](std::shared_ptr<HeroesFormation> formation) {
                                 if (self) self->OnLineUpConfirmed(typeTower, std::move(formation));
                             });
}

// The line-up is saved before sending, so it is kept even if the battle request fails. Only the
// first tower's line-up also becomes the home formation.
void TowerNewScene::OnLineUpConfirmed(int typeTower, std::shared_ptr<HeroesFormation> formation) {
    if (!formation) return;
    if (typeTower == 2) {
        SettingManager::SaveFormation(SettingManager::KEY_LINEUP_TOWER_2, *formation);
    } else {
        SettingManager::SaveFormation(SettingManager::KEY_FORMATION_TOWER_1, *formation);
        SettingManager::SaveFormationHome(*formation);
    }
    if (!m_DataSender) return;
    const std::vector<int64_t> lineUp = formation->ToListServerHeroId();
    // Live is -1 and uses the normal battle requests. Any other value goes to the test requests,
    // which pass the type on to the server.
    if (m_BattleType == BATTLE_TYPE_LIVE) {
        if (typeTower == 2)
            m_DataSender->Tower2Battle(lineUp);
        else
            m_DataSender->TowerBattle(lineUp);
    } else if (typeTower == 2) {
        m_DataSender->Tower2BattleTest(lineUp, m_BattleType);
    } else {
        m_DataSender->TowerBattleTest(lineUp, m_BattleType);
    }
}

void TowerNewScene::OnBattle(int eventId, const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    // Set for live and test fights as well as for history, because in each case the scene plays
    // back a record that the reply already contains.
    battle->m_IsReplay = true;
    // History replies get their mode from the event id. The other battle events keep the mode that
    // parsing gave them.
    if (eventId == DataSender::TOWER_PLAY_HISTORY_LOG) battle->m_Mode = ModePlay::MODE_TOWER_OBLIVION;
    if (eventId == DataSender::TOWER_2_PLAY_HISTORY_LOG) battle->m_Mode = ModePlay::MODE_TOWER2;
    Utils::LoadBattleScene(std::move(battle), kSceneName, PopupId::PopupNone);
}

void TowerNewScene::ButtonBuyTurnClick() {
    PopupBuyItem* popup = PopupBuyItem::ShowUp(Utils::createSprite(kIconTurn), MiscData::m_CostBuyTurnTower,
                                               GameContext::GetIntance().m_Gem, ShopCurrencyType::GEM,
                                               PopupBuyItem::kNoLimit, "");
    if (!popup) return;
    engine::Ref<TowerNewScene> self(this);
    // The tower is read when the purchase is confirmed, so the turns go to the tower whose data is
    // current then, not when the popup opened.
    popup->m_BuyClickCb = [self](int number) {
        if (!self || !self->m_CurrentTowerData || !self->m_DataSender) return;
        if (self->m_CurrentTowerData->m_TypeTower == 2)
            self->m_DataSender->Tower2BuyTurn(number);
        else
            self->m_DataSender->TowerBuyTurn(number);
    };
}

// Each status builds a new data object that replaces the tower's previous one, and it becomes the
// one on display.
void TowerNewScene::OnStatus(int typeTower, const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    auto tower = TowerPlayerData::FromStatus(typeTower, *reply);
    engine::Debug::Log("----------- COUNT LOG TOWER: " + std::to_string(tower->m_LstTowerLog.size()));
    if (typeTower == 2) {
        engine::Debug::Log("--- Tower 2 level id:" + std::to_string(tower->m_CurrentLevelId));
        // The vector may be empty, so its first element is read for the log only after that check.
        engine::Debug::Log("--- data status:" + (reply->aVector().empty()
                                                     ? std::string()
                                                     : Utils::JoinTexts(reply->aVector()[0].aLong())));
        m_Tower2Data = tower;
    } else {
        engine::Debug::Log("--- Tower level id:" + std::to_string(tower->m_CurrentLevelId));
        m_Tower1Data = tower;
    }
    // The per-tower member and the current pointer now share one object, so later edits such as
    // bought turns or a collected reward show up through both.
    m_CurrentTowerData = tower;
    ShowPlayerDataTower(m_CurrentTowerData);
}

void TowerNewScene::OnBuyTurn(int typeTower, const engine::Bytes* data) {
    auto turn = TowerPlayerData::ReadBuyTurn(data);
    if (!turn) return;
    // The reply carries the gem balance after the purchase, so it is assigned rather than
    // subtracted from the local amount.
    GameContext::GetIntance().m_Gem = turn->gem;
    if (auto tower = DataOf(typeTower)) tower->Apply(*turn);
    ShowPlayerDataTower(m_CurrentTowerData);
}

// Replies carry no tower number of their own here; the event id supplies it as the 1 or 2 passed
// to the handlers.
void TowerNewScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::TOWER_STATUS:
            OnStatus(1, data);
            break;
        case DataSender::TOWER_2_STATUS:
            OnStatus(2, data);
            break;
        case DataSender::TOWER_BUY_TURN:
            OnBuyTurn(1, data);
            break;
        case DataSender::TOWER_2_BUY_TURN:
            OnBuyTurn(2, data);
            break;
        case DataSender::MODE_PLAY:
            OnModePlay(data);
            break;
        // Live, test and history battles of both towers all return the same kind of record, so one
        // handler serves them.
        case DataSender::TOWER_BATTLE:
        case DataSender::TOWER_2_ATTACK:
        case DataSender::TOWER_BATTLE_TEST:
        case DataSender::TOWER_2_ATTACK_TEST:
        case DataSender::TOWER_PLAY_HISTORY_LOG:
        case DataSender::TOWER_2_PLAY_HISTORY_LOG:
            OnBattle(eventId, data);
            break;
        default:
            break;
    }
}

void TowerNewScene::CollectedDailyRewardSuccess() {
    if (!m_CurrentTowerData) return;
    // Marked locally without a new status request. The object is shared with the tower's own
    // member, so the second tower still shows the reward as collected when it is redrawn from
    // stored data after a tab change.
    m_CurrentTowerData->m_CollectedDailyReward = true;
    ShowPlayerDataTower(m_CurrentTowerData);
}

void TowerNewScene::ShowLogPassedTowerStage() {
    if (!m_CurrentTowerData) return;
    if (m_CurrentTowerData->m_LstTowerLog.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_NO_DATA"));
        return;
    }
    PopupTowerHistory::ShowUp(m_CurrentTowerData->m_LstTowerLog);
}

void TowerNewScene::ButtonTopClick() {
    // The ranking follows the open tab, so it works even before any status has arrived.
    PopupTopPlayer::ShowUp(_currentTabBtnId == TAB_BUTTON_EASY ? PopupTopPlayer::TOP_TOWER
                                                               : PopupTopPlayer::TOP_TOWER2);
}

void TowerNewScene::ButtonBackClick() {
    if (iconBack) iconBack->SetColor(kBackPressed);
    Utils::LoadWorldScene(PopupId::PopupNone);
}

void TowerNewScene::HelpClick() { PopupHelp::showYourselfWithKey("help_tower"); }

// The base class sees every action first; this scene then handles only the one that points the
// hand at the second tower's tab. The step is reported as done through the callback handed to the
// hand.
void TowerNewScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct || tutAct->m_ActionID != TutorialAction::ACT_OPEN_TOWER_2) return;
    engine::Ref<TowerNewScene> self(this);
    HandTutorial::LoadHand(
        m_BtnMapTower2.get(), 0, kHandScale, kHandDarkness,
        [self] {
            if (self) self->DoneTutorialAction();
        },
        true);
}
