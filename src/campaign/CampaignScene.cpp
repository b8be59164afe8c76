/*
 * Drives the campaign screen from server replies. Start sends the first requests, and
 * ProcessKEvent hands each reply to the method for its event. ShowStatus stores the stage, idle
 * time and limits that the buttons and hints later read. A fight goes from a button through
 * SendModePlay to OpenLineUp, whose popup sends the battle, and ShowBattle then loads the battle
 * scene. Tutorial steps enter through ReciveTutorial and are completed by hand callbacks or by the
 * reply they were waiting for. Delayed jobs and popup callbacks hold a Ref to the scene and test
 * it, as it may be gone by then.
 */
#include "campaign/CampaignScene.h"

#include <algorithm>
#include <utility>

#include "battle/record/ListBattleData.h"
#include "campaign/AutoCampaign.h"
#include "campaign/IslandCampaign.h"
#include "campaign/IslandUpgradeModels.h"
#include "campaign/PopupCampaignQuickReward.h"
#include "campaign/PopupCampaignQuickRewardTitle.h"
#include "campaign/PopupCampaignReward.h"
#include "campaign/PopupCollectPelk.h"
#include "campaign/QuickRewardTitleIfor.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "formation/HeroesFormation.h"
#include "formation/ModePlay.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/FormationHeroList.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "formation/lineup/PanelFormation.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupTopPlayer.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/HomeQuest.h"
#include "startup/NewFeatureManager.h"
#include "startup/PanelNewFeatureIntro.h"
#include "startup/PopupLevelUp.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

engine::Ref<CampaignScene> CampaignScene::Instance;

namespace {

constexpr int kIdleHeroesTaken = 6;
// These are drawn at random from the heroes taken, so the idle group can differ between visits.
constexpr int kIdleHeroesShown = 3;
// Both the width of one team's block in the enemy list and the number of placed heroes at which
// the picking hints stop.
constexpr int kSlotsPerTeam = 6;
constexpr int kQuestSuggestPick = 19;
constexpr int kQuestGoHome = 8;
constexpr float kLevelUpDelay = 0.5f;
constexpr float kCollectPopupDelay = 1.0f;
constexpr float kQuickPopupDelay = 0.1f;

std::shared_ptr<DataSender> Sender() { return GameContext::GetIntance().dataSender; }

// ACT_NONE stands for no running step, so callers can compare without a null test.
int CurrentStep() {
    auto step = TutorialManager::GetInstance().GetCurrentTutorialAction();
    return step ? step->m_ActionID : TutorialAction::ACT_NONE;
}

bool TutorialRunning() { return !TutorialManager::GetInstance().IsTutorialCompleted(); }

engine::Button* ButtonOf(const engine::Ref<engine::SceneObject>& go) {
    return go ? go->Get<engine::Button>() : nullptr;
}

std::string Range(const EarnPelkCampaign& tier) {
    return std::to_string(tier.m_MinValue) + " - " + std::to_string(tier.m_MaxValue);
}

}  // namespace

// Indices up to 6 of the first vector are read directly, hence the demand for seven numbers there
// and for three vectors. The idle seconds and the whole third vector go through GetListValue
// instead, so a shorter reply is still accepted.
std::optional<CampaignScene::Status> CampaignScene::ReadStatus(const pbdson::ListCommonVector& reply) {
    const auto& vectors = reply.aVector();
    if (vectors.size() < 3 || vectors[0].aLong().size() < 7) return std::nullopt;
    const std::vector<int64_t>& v0 = vectors[0].aLong();
    const std::vector<int64_t>& v2 = vectors[2].aLong();
    auto i32 = [](int64_t v) { return static_cast<int>(v); };
    Status s;
    s.currentLevelId = i32(v0[1]);
    s.requireLevel = i32(v0[2]);
    s.autoLevelId = i32(v0[3]);
    s.spirit = v0[5];
    s.exp = v0[6];
    s.secAfk = i32(Utils::GetListValue(v0, 7));
    s.maxSecAfk = i32(Utils::GetListValue(v0, 8));
    s.staminaUsed = i32(Utils::GetListValue(v2, 0));
    s.staminaLimit = i32(Utils::GetListValue(v2, 1));
    s.bonusFactionCode = Utils::GetListValue(v2, 2);
    return s;
}

// The second vector lists a price per purchase, indexed by how many were already bought: after two
// purchases the price is entry 2, that of the third.
CampaignScene::QuickBonus CampaignScene::ReadQuickBonus(const pbdson::ListCommonVector& reply) {
    const auto& vectors = reply.aVector();
    // Named rather than temporary, because the references below may bind to it for the rest of the
    // method.
    const std::vector<int64_t> none;
    const std::vector<int64_t>& v0 = vectors.empty() ? none : vectors[0].aLong();
    const std::vector<int64_t>& v1 = vectors.size() > 1 ? vectors[1].aLong() : none;
    QuickBonus q;
    q.bought = static_cast<int>(Utils::GetListValue(v0, 0));
    q.allowed = static_cast<int>(Utils::GetListValue(v0, 1));
    q.price = Utils::GetListValue(v1, q.bought);
    return q;
}

// Both amounts share one unit so that they can be compared at a glance: 2,000,000 spirit with
// 5,000 exp puts both through FormatM.
std::pair<std::string, std::string> CampaignScene::FormatAmounts(int64_t spirit, int64_t exp) {
    if (spirit >= 1'000'000 || exp >= 1'000'000)
        return {Utils::FormatM(spirit, false), Utils::FormatM(exp, false)};
    return {Utils::FormatK(spirit, false), Utils::FormatK(exp, false)};
}

// The job is taken by value and so survives the wait inside the coroutine.
engine::Routine CampaignScene::Later(float seconds, std::function<void()> job) {
    co_await engine::WaitForSeconds{seconds};
    job();
}

void CampaignScene::Start() {
    BaseScene::Start();
    bonusFaction = HeroFaction::UNKNOWN;
    StaticData::m_HasJustPassCampaignGate = false;
    Instance = engine::Ref<CampaignScene>(this);
    if (m_TextAwardSpirit) m_TextAwardSpirit->SetText("");
    if (m_TextAwardExp) m_TextAwardExp->SetText("");
    if (m_GoButtonBattle) m_GoButtonBattle->SetActive(false);
    if (m_GoRewardDetail) m_GoRewardDetail->SetActive(false);
    LoadCurrentTutorial();
    InitIdleHeroes();
    if (m_SpineLootChest) m_SpineLootChest->PlayAnimationLoop("Empty");
    // Repeats the status request for as long as the scene is open; ShowStatus restarts the
    // interval with each readable reply.
    m_ActionUpdateStatus = ActionRepeatTimer(kStatusInterval, [] {
        if (auto sender = Sender()) sender->CampaignStatus();
    });
    m_CurrPageIndex = 0;
    // One marker is enough, because a page holds a single stage. It stays hidden until
    // LoadListStage has data for it.
    if (m_GoStageTemplate && m_TransformStage) {
        engine::SceneObject* marker = engine::Instantiate(m_GoStageTemplate, m_TransformStage.get());
        if (marker) {
            marker->SetActive(false);
            m_LstGoStageCampaign.emplace_back(marker);
        }
    }
    // Sent last, when the marker and texts that the replies fill are in place.
    if (auto sender = Sender()) {
        sender->CampaignStatus();
        sender->CampaignCollectGetQuickBonusStatus();
    }
}

// Takes the first six heroes that are not puppets, shuffles them and shows up to three. A player
// with two such heroes gets both, and with none the idle show is not asked for heroes.
void CampaignScene::InitIdleHeroes() {
    std::vector<std::shared_ptr<HeroModel>> taken;
    for (const auto& hero : PlayerInventory::GetInstance().GetListHeroModel(true)) {
        if (static_cast<int>(taken.size()) >= kIdleHeroesTaken) break;
        if (hero && !HeroModel::IsPuppetHero(hero->m_HeroKey)) taken.push_back(hero);
    }
    Utils::ShuffleList(taken);
    std::vector<int64_t> ids;
    for (size_t i = 0; i < taken.size() && static_cast<int>(i) < kIdleHeroesShown; ++i)
        ids.push_back(taken[i]->m_HeroId);
    if (m_AutoCampaign && !ids.empty()) m_AutoCampaign->DelayInitPlayerHeroes(ids);
}

void CampaignScene::Update() {
    m_ActionUpdateStatus.UpdateTimer(engine::Time::deltaTime());
    if (m_TimerCounter) m_TimerCounter->UpdateTimer(engine::Time::deltaTime());
    const int level = GameContext::GetIntance().m_PlayerLevel;
    // The cached level is raised together with showing the popup, so a rise is announced once,
    // even when it spans several levels. While a popup is already open the cache stays behind and
    // the test repeats next frame.
    if (StaticData::m_PlayerLevelCache < level && !engine::SceneObject::FindFirst<PopupLevelUp>()) {
        PopupLevelUp::ShowUp();
        StaticData::m_PlayerLevelCache = level;
    }
}

void CampaignScene::OnDestroy() {
    // Another scene object that has taken over the slot keeps it.
    if (Instance.get() == this) Instance = {};
    BaseScene::OnDestroy();
}

void CampaignScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::CAMPAIGN_STATUS:
            ShowStatus(data);
            break;
        case DataSender::CAMPAIGN_QUICK_BONUS_STATUS:
            ShowQuickBonus(data);
            break;
        case DataSender::CAMPAIGN_COLLECT_AUTO_AWARDS:
            ShowCollect(data);
            break;
        case DataSender::CAMPAIGN_GET_QUICK_BONUS:
            ShowQuickReward(data);
            break;
        case DataSender::MODE_PLAY:
            OpenLineUp(data);
            break;
        case DataSender::CAMPAIGN_BATTLE:
        case DataSender::CAMPAIGN_BATTLE_TEST:
            ShowBattle(data);
            break;
        case DataSender::SV_QUEST_STATUS:
            ShowQuest(data);
            break;
        case DataSender::PLAYER_LEVEL_UP:
            // The delay runs on after this handler returns, so the job holds a Ref and does
            // nothing once the scene is gone.
            StartCoroutine(Later(kLevelUpDelay, [self = engine::Ref<CampaignScene>(this)] {
                if (self) self->CheckToShowLevelUp();
            }));
            break;
        default:
            break;
    }
}

// Applies one status reply. It can arrive many times in a scene, so one-time actions are guarded
// by flags and everything else is simply set again. The stored stage numbers come first because
// the list, the hints and the corrections below depend on them.
void CampaignScene::ShowStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    const std::optional<Status> read = ReadStatus(*reply);
    if (!read) {
        engine::Debug::LogWarning("---- Campaign status without its numbers");
        return;
    }
    const Status& s = *read;
    DbManager& db = DbManager::GetInstance();
    // Rebuilt before LoadListStage, which looks names up by stage number minus one.
    m_ListStageName.clear();
    for (const auto& row : db.GetListAllCampaign()) m_ListStageName.push_back(row->m_StageName);
    // Replies to requests sent elsewhere count too, so the next poll comes a full interval after
    // the latest status.
    m_ActionUpdateStatus.ResetCounter();
    currentLevelId = s.currentLevelId;
    StaticData::m_CampaignLevel = currentLevelId;
    m_RequirePlayerLevel = s.requireLevel;
    m_LevelIdAuto = s.autoLevelId;
    m_LevelIdLast = currentLevelId;
    const int autoLevelId = s.autoLevelId;
    // Only the first status with a known stage starts the idle boss; later ones would otherwise
    // start another each time.
    if (auto row = db.GetCampaignLevelInfo(currentLevelId); row && !m_HasSetAutoFight) {
        if (m_AutoCampaign) m_AutoCampaign->DelayStartFightingBoss(row);
        m_HasSetAutoFight = true;
    }
    LoadListStage(currentLevelId, autoLevelId);
    m_IsFirstLoadScene = false;
    // Compares with the stage of the previous status, so it must come before that value is
    // overwritten below. The feature is looked up by the stage just passed: reaching 11 asks for
    // 10.
    if (StaticData::m_LastCampaignLevelId < currentLevelId) {
        const int feature = NewFeatureManager::CheckIfNewFeatureOpenByCampaign(currentLevelId - 1);
        if (feature > 0)
            if (auto* intro =
                    PanelNewFeatureIntro::ShowUp(NewFeatureManager::GetInstance().GetFeature(feature)))
                intro->m_ButtonCloseCallback = [self = engine::Ref<CampaignScene>(this)] {
                    if (self) self->LoadCurrentTutorial();
                };
    }
    StaticData::m_LastCampaignLevelId = currentLevelId;
    StaticData::m_AutoCampaignLevelId = autoLevelId;
    SetQuickRewardLock(currentLevelId);
    // The idle stage must lie in a chapter; the correction goes once per scene.
    const int chapterFirst = (autoLevelId - 1) / 10 * 10 + 1;
    // Integer division drops toward zero: stage 15 gives 11 and needs nothing, while 0 gives 1 and
    // lies below it. So only numbers under 1 are corrected.
    if (autoLevelId < chapterFirst && !m_HasCorrectedIdleStage) {
        // Set before sending, because the status requested here leads back to this method and
        // would repeat the correction if the number came back unchanged.
        m_HasCorrectedIdleStage = true;
        engine::Debug::Log("------ Auto set smash on level: " + std::to_string(chapterFirst));
        if (auto sender = Sender()) {
            sender->CampaignAutoLevel(chapterFirst);
            sender->CampaignStatus();
        }
    }
    m_SecAfk = s.secAfk;
    m_MaxSecAfkAllow = s.maxSecAfk;
    m_CountTimeAfk = m_SecAfk;
    // Each status replaces the timer, which restarts the clock from the server's value. The clock
    // stops at the allowed maximum, and the slider moves only with a new status.
    m_TimerCounter.emplace(1.0f, [this] {
        m_CountTimeAfk = std::min(m_MaxSecAfkAllow, m_CountTimeAfk + 1);
        if (m_TextTimeAfk) m_TextTimeAfk->SetText(Utils::FormatHourFromSec(m_CountTimeAfk));
    });
    m_TimerCounter->m_IgnoreTimeScale = true;
    if (m_SliderTime) {
        m_SliderTime->SetMaxValue(static_cast<float>(m_MaxSecAfkAllow));
        m_SliderTime->SetValue(static_cast<float>(m_SecAfk));
    }
    canCollectAuto = false;
    if (s.spirit >= 1) {
        // The division is in floating point, so exactly 300 seconds is still the half chest and
        // 301 is the full one. With less than 1 spirit the chest's animation is left alone.
        const bool full = s.secAfk / 60.0 > 5;
        if (m_SpineLootChest) m_SpineLootChest->PlayAnimationLoop(full ? "Full2" : "Half");
        if (full) {
            // Marks a collect hint as due; SuggestQuest uses the mark up, so it has to be set
            // before the call.
            canCollectAuto = true;
            SuggestQuest();
        }
    }
    const auto [spirit, exp] = FormatAmounts(s.spirit, s.exp);
    if (m_TextAwardSpirit) m_TextAwardSpirit->SetText(spirit);
    if (m_TextAwardExp) m_TextAwardExp->SetText(exp);
    // The battle button shows only while the idle stage has caught up with the current one.
    if (m_GoButtonBattle) m_GoButtonBattle->SetActive(autoLevelId >= currentLevelId);
    // In the tutorial an idle stage left behind would keep the battle button hidden. Moving it to
    // the current stage and asking for a new status brings the button back; the flag limits this
    // to once per scene.
    if (m_OnTutorial && currentLevelId > autoLevelId && !m_HasCorrectedTutorialStage) {
        m_HasCorrectedTutorialStage = true;
        if (auto sender = Sender()) {
            sender->CampaignAutoLevel(currentLevelId);
            sender->CampaignStatus();
        }
    }
    // These three values are kept for ButtonShowPopupCollectPelk, which opens its popup without a
    // request of its own.
    StaticData::m_StaminaClaimed = s.staminaUsed;
    maxValue = s.staminaLimit;
    bonusFaction = Utils::ParseFaction(s.bonusFactionCode);
}

// Rebuilds the stage records from the database and the two stage numbers, then shows the current
// one. The markers are switched on first, and LoadPage hides those that get no stage.
void CampaignScene::LoadListStage(int current, int autoLevelId) {
    for (const auto& marker : m_LstGoStageCampaign)
        if (marker) marker->SetActive(true);
    m_IsAutoOnLastestStage = current == autoLevelId;
    m_LstStageInfo.clear();
    DbManager& db = DbManager::GetInstance();
    const int total = db.GetTotalCampaignLevel();
    for (int n = 1; n <= total; ++n) {
        auto row = db.GetCampaignLevelInfo(n);
        const std::string name =
            n - 1 < static_cast<int>(m_ListStageName.size()) ? m_ListStageName[n - 1] : "";
        m_OnAuto = n == autoLevelId;
        // A stage without a row gets -1 as its required level. The comparison n > current is true
        // for stages not reached yet: at stage 5, from 6 on.
        auto info = std::make_shared<CampaignLevelInfo>(name, n, row ? row->m_RequireLevel : -1, n > current,
                                                        m_OnAuto);
        info->m_IsLastestStage = n == current;
        m_LstStageInfo.push_back(std::move(info));
    }
    ShowTokenTiers();
    m_TotalPage = static_cast<int>(m_LstStageInfo.size());
    // Stages count from 1 and pages from 0, with one stage to a page.
    m_CurrPageIndex = current - 1;
    LoadPage(m_CurrPageIndex);
    engine::Debug::Log("========================= (List Stage) Page Index: " +
                       std::to_string(m_CurrPageIndex));
}

// A tier covers the stages from its own requirement up to, but not including, the next tier's.
// With requirements of 10 and 20, stages 10 to 19 show the first as current and the second as
// next.
void CampaignScene::ShowTokenTiers() {
    DbManager& db = DbManager::GetInstance();
    const int n = static_cast<int>(db.GetAllListPelkEarnCampaign().size());
    auto set = [](const engine::Ref<engine::Text>& text, const std::string& value) {
        if (text) text->SetText(value);
    };
    const auto c = db.GetEarnPelkData(n);
    for (int i = 0; i < n; ++i) {
        set(m_TxtCapEarnNow, "Earn now:");
        const auto a = db.GetEarnPelkData(i);
        const auto b = db.GetEarnPelkData(i + 1);
        if (currentLevelId >= a->m_LevelCampaignRequire && currentLevelId < b->m_LevelCampaignRequire) {
            set(m_TxtValueEarnNow, Range(*a));
            set(m_TxtCapEarnNext, "Next level " + b->m_TextLevelNext + ":");
            set(m_TxtValueEarnNext, Range(*b));
        }
        // From the last tier's requirement on there is no next range, so a fixed text stands in
        // its place.
        if (currentLevelId >= c->m_LevelCampaignRequire) {
            set(m_TxtValueEarnNow, Range(*c));
            set(m_TxtCapEarnNext, "Next level :");
            set(m_TxtValueEarnNext, "Coming Soon");
        }
    }
}

// An index outside the list gives an empty page, which hides the markers instead of reading past
// the end.
void CampaignScene::LoadPage(int pageIndex) {
    std::vector<std::shared_ptr<CampaignLevelInfo>> page;
    if (pageIndex >= 0 && pageIndex < static_cast<int>(m_LstStageInfo.size()))
        page.push_back(m_LstStageInfo[static_cast<size_t>(pageIndex)]);
    for (size_t k = 0; k < m_LstGoStageCampaign.size(); ++k) {
        const auto& marker = m_LstGoStageCampaign[k];
        if (!marker) continue;
        if (k >= page.size()) {
            marker->SetActive(false);
            continue;
        }
        if (auto* island = marker->Get<IslandCampaign>()) island->SetIslandCampaignData(page[k]);
    }
}

// Only ever opens the lock; below the required stage nothing is touched.
void CampaignScene::SetQuickRewardLock(int campainLevel) {
    if (campainLevel < REQUIRE_CAMPAIGN_LEVEL_QUICK_REWARD) return;
    if (m_ImgLockQuickReward) m_ImgLockQuickReward->SetActive(false);
    if (m_PopupCampaignQuickRewardTitle) m_PopupCampaignQuickRewardTitle->m_IsUnLock = true;
}

void CampaignScene::ShowQuickBonus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    const QuickBonus q = ReadQuickBonus(*reply);
    // With 3 allowed and 1 bought, the title gets 1 used, 2 left and the price of the second
    // purchase.
    if (m_PopupCampaignQuickRewardTitle)
        m_PopupCampaignQuickRewardTitle->UpdateUi(
            QuickRewardTitleIfor(q.bought, q.allowed - q.bought, static_cast<int>(q.price)));
}

// Removes the pointing hand while the tutorial waits for a reward.
void CampaignScene::ClearHandReward() {
    if (m_CollectState != TUT_COLLECT_WAIT_REWARD || !m_GoHandReward) return;
    // Counts down so that removing a child cannot shift the ones still to be visited.
    for (int i = m_GoHandReward->childCount() - 1; i >= 0; --i) engine::Destroy(m_GoHandReward->GetChild(i));
}

void CampaignScene::AfterRewardPopupClosed() {
    TutorialManager::GetInstance().SetCurrentTutorialCompleted();
    PlayLootAnimation();
}

void CampaignScene::ShowCollect(const engine::Bytes* data) {
    // The idle time is saved for the popup before it is cleared. The cleared value makes
    // SendFromChest turn down further taps until a status reply brings a new one.
    const int secBefore = m_SecAfk;
    m_SecAfk = 0;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
    if (!bonus || bonus->ToListModelObject(false).empty()) return;
    if (m_SpineLootChest) m_SpineLootChest->PlayAnimationOnce("Open", "Empty");
    // Copied now, because a status reply during the one-second wait could change the members.
    const int cap = m_MaxSecAfkAllow, level = m_LevelIdAuto;
    StartCoroutine(
        Later(kCollectPopupDelay, [self = engine::Ref<CampaignScene>(this), bonus, secBefore, cap, level] {
            // The popup needs only the captured values, so it opens even when the scene is gone;
            // what follows touches the scene and needs the test.
            auto* popup = PopupCampaignReward::ShowUp(bonus, secBefore, cap, level);
            if (!self) return;
            self->ClearHandReward();
            if (popup)
                popup->m_CloseClickCb = [self] {
                    if (self) self->AfterRewardPopupClosed();
                };
            if (self->m_TextAwardSpirit) self->m_TextAwardSpirit->SetText("0");
            if (self->m_TextAwardExp) self->m_TextAwardExp->SetText("0");
        }));
}

// Like ShowCollect, but with a shorter delay and without touching the chest, the idle time or the
// amounts on screen.
void CampaignScene::ShowQuickReward(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    Utils::PrintList(reply->aLong(), false);
    auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
    if (!bonus || bonus->ToListModelObject(false).empty()) return;
    StartCoroutine(Later(kQuickPopupDelay, [self = engine::Ref<CampaignScene>(this), bonus] {
        auto* popup = PopupCampaignQuickReward::ShowUp(bonus);
        if (!self) return;
        self->ClearHandReward();
        if (popup)
            popup->m_CloseClickCb = [self] {
                if (self) self->AfterRewardPopupClosed();
            };
    }));
}

// The battle type is remembered here because it is needed only later, when the fight button of the
// popup opened by the reply is pressed.
void CampaignScene::SendModePlay(int battleType) {
    m_BattleType = battleType;
    if (auto sender = Sender()) sender->ModePlay(ModePlay::MODE_CAMPAIGN, currentLevelId);
}

// Builds the enemy line-up and the rules for the current stage and opens the formation popup.
// Nothing opens when the stage row or the rules cannot be read.
void CampaignScene::OpenLineUp(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    auto row = DbManager::GetInstance().GetCampaignLevelInfo(currentLevelId);
    auto built = HeroesFormationRule::FromReply(*reply, false);
    if (!row || !built) return;
    auto rule = std::make_shared<HeroesFormationRule>(std::move(*built));
    rule->limitPower = row->m_powerLimit;
    auto monsters = std::make_shared<FormationEnemyData::MonsterList>();
    for (const CampaignEnemyTeam& team : row->lstTeamMonster) {
        // Each team takes a block of six, with unused places left null. Position 3 of the second
        // team lands at 6 + 3 = 9.
        const size_t base = monsters->size();
        monsters->resize(base + kSlotsPerTeam);
        for (size_t i = 0; i < team.m_LstMonsterId.size() && i < team.m_LstMonsterPosition.size(); ++i) {
            const int position = team.m_LstMonsterPosition[i];
            // A position outside 0 to 5 would fall into another team's block or outside the list,
            // so that monster is left out.
            if (position < 0 || position >= kSlotsPerTeam) continue;
            (*monsters)[base + static_cast<size_t>(position)] =
                DbManager::GetInstance().GetMonsterModelCopy(team.m_LstMonsterId[i]);
        }
    }
    auto enemy = std::make_shared<FormationEnemyData>(monsters, row->m_powerMonster, false);
    // In the tutorial the popup opens without a saved line-up, so the player has heroes to pick.
    auto saved =
        m_OnTutorial ? nullptr : std::make_shared<HeroesFormation>(SettingManager::GetFormationCampaign());
    // Read before the popup opens and kept, because DoneTutorialAction below may move on to
    // another step. Both tests then refer to the step the popup was opened in, and at most one of
    // them applies.
    const int openedOn = CurrentStep();
    PopupFormationDynamic* popup =
        PopupFormationDynamic::ShowUp(ModePlay::MODE_CAMPAIGN, saved, enemy, rule, nullptr, 0);
    if (!popup) return;
    popupFormation = engine::Ref<PopupFormationDynamic>(popup);
    engine::Ref<CampaignScene> self(this);
    // Waits for the popup's data, since the hint needs the filled hero list. During a tutorial the
    // steps place the hand themselves.
    popup->m_LoadDataDoneCB = [self] {
        if (self && !TutorialRunning()) self->SuggestPickHero();
    };
    if (openedOn == TutorialAction::ACT_CAMP_FIGHT_NOW) DoneTutorialAction();
    if (openedOn == TutorialAction::ACT_CAMP_OPEN_FORMATION && popup->m_BtnShowHero)
        HandTutorial::LoadHandWithAction(
            popup->m_BtnShowHero.get(), 120, 0.5f,
            [self] {
                if (self) self->DoneTutorialAction();
            },
            true);
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_FIGHT"),
                             [self](std::shared_ptr<HeroesFormation> lineUp) {
                                 if (!lineUp) return;
                                 const std::vector<int64_t> ids = lineUp->ToListServerHeroId();
                                 engine::Debug::Log("--------- List hero battle:");
                                 Utils::PrintList(ids, false);
                                 // Saved before sending, so the choice is kept even when there is
                                 // no sender. The same line-up also becomes the home formation.
                                 SettingManager::SaveFormationCampaign(*lineUp);
                                 SettingManager::SaveFormationHome(*lineUp);
                                 auto sender = Sender();
                                 if (!sender || !self) return;
                                 if (self->m_BattleType == BATTLE_TYPE_LIVE)
                                     sender->CampaginBattle(*lineUp);
                                 else
                                     sender->CampaginBattleTest(*lineUp, self->m_BattleType);
                             });
}

void CampaignScene::ShowBattle(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battles = ListBattleData::Parse(*record, true);
    if (!battles) return;
    battles->m_Mode = ModePlay::MODE_CAMPAIGN;
    Utils::LoadBattleScene(battles, kSceneName, PopupId::PopupNone);
    // This completes the fight step, whose hand was placed without a callback of its own.
    if (CurrentStep() == TutorialAction::ACT_CAMP_FIGHT) DoneTutorialAction();
}

void CampaignScene::ShowQuest(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    Utils::PrintList(reply->aLong(), false);
    // The first number is the quest's state, with 0 for no quest, and the second is its id.
    const int64_t state = Utils::GetListValue(reply->aLong(), 0);
    const int64_t id = Utils::GetListValue(reply->aLong(), 1);
    if (state == 0) {
        engine::Debug::Log("--------- NO HOME QUEST");
        return;
    }
    quest = DbManager::GetInstance().GetHomeQuest(static_cast<int>(id));
    if (!quest) {
        engine::Debug::Log("--------- Quest not found " + std::to_string(id));
        return;
    }
    // A running tutorial takes precedence, but the quest has been stored by then and later hints
    // can use it.
    if (TutorialRunning()) return;
    if (state == HomeQuest::STATUS_COMPLETE) {
        TutorialManager::GetInstance().SetCurrentTutorial(TutorialManager::TUT_SUGGEST_CAMP_GO_HOME);
        LoadCurrentTutorial();
    } else {
        SuggestQuest();
    }
}

// Asks for the quest status at once when there is no level-up bonus, and otherwise after the popup
// closes, so that a quest hint does not appear under it.
void CampaignScene::CheckToShowLevelUp() {
    if (!StaticData::m_BonusLevelUp) {
        RequestQuestStatus();
        return;
    }
    if (!TutorialRunning())
        PopupLevelUp::ShowUp([self = engine::Ref<CampaignScene>(this)] {
            if (self) self->RequestQuestStatus();
        });
    // Cleared whether or not the popup was shown, so the same bonus is not announced again.
    StaticData::m_BonusLevelUp = nullptr;
}

void CampaignScene::RequestQuestStatus() {
    if (NetworkController* net = NetworkController::GetInstance())
        net->SendProtoPackage(DataSender::SV_QUEST_STATUS, nullptr);
}

// Collecting comes before fighting. The mark is used up by the first hint, so the next call can
// suggest a fight if the quest is of the campaign or level kind.
void CampaignScene::SuggestQuest() {
    if (TutorialRunning() || !quest || quest->m_Status == HomeQuest::STATUS_COMPLETE) return;
    if (canCollectAuto) {
        canCollectAuto = false;
        ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_SUGGEST_CAMP_COLLECT_AUTO));
    } else if (quest->m_TemplateId == HomeQuestTemplate::QUEST_CAMPAIGN ||
               quest->m_TemplateId == HomeQuestTemplate::QUEST_LEVEL) {
        ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_SUGGEST_CAMP_FIGHT));
    }
}

// Points at the first hero not yet chosen. It stays silent for later quests, when no hero is left
// to choose (a negative index) or when six are already placed.
void CampaignScene::SuggestPickHero() {
    if (!quest || quest->m_QuestId > kQuestSuggestPick || !popupFormation) return;
    FormationHeroList* list = popupFormation->m_PanelHeroList.get();
    if (!list || !list->m_PoolHeroes) return;
    const int index = list->GetIndexOfFirstHeroNotSelected();
    if (index < 0) return;
    if (popupFormation->m_PanelFormation &&
        popupFormation->m_PanelFormation->GetNumberHero() >= kSlotsPerTeam)
        return;
    if (engine::SceneObject* cell = list->m_PoolHeroes->getGameObject(index))
        handSuggest =
            engine::Ref<engine::SceneObject>(HandTutorial::LoadHandSuggest(cell, 0, 0.5f, {}, false));
}

// Runs after a hero was tapped. Receiving the same step again moves the hand to the next free
// hero, until ReciveTutorial finds none left or six placed and completes the step.
void CampaignScene::PickHeroes() {
    if (auto step = TutorialManager::GetInstance().GetCurrentTutorialAction())
        ReciveTutorial(step);
    else
        DoneTutorialAction();
}

// With done set, the hand's callback completes the step. Without it, another method has to, such
// as OpenLineUp or ShowBattle when their reply arrives.
void CampaignScene::Hand(engine::Button* button, float rotation, bool done) {
    if (!button) return;
    std::function<void()> cb;
    if (done)
        cb = [self = engine::Ref<CampaignScene>(this)] {
            if (self) self->DoneTutorialAction();
        };
    HandTutorial::LoadHandWithAction(button, rotation, 0.5f, cb, true);
}

void CampaignScene::Suggest(engine::SceneObject* target, float rotation, bool done) {
    // Only one suggestion is kept: the old one is removed even when there is no new target.
    if (handSuggest) engine::Destroy(handSuggest.get());
    handSuggest = {};
    if (!target) return;
    std::function<void()> cb;
    if (done)
        cb = [self = engine::Ref<CampaignScene>(this)] {
            if (self) self->DoneTutorialAction();
        };
    handSuggest =
        engine::Ref<engine::SceneObject>(HandTutorial::LoadHandSuggest(target, rotation, 0.5f, cb, false));
}

void CampaignScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    engine::Debug::Log("Action " + std::to_string(tutAct->m_ActionID));
    engine::SceneObject* battlePoint = m_GoPointHandBattle ? m_GoPointHandBattle->sceneObject() : nullptr;
    engine::SceneObject* quickOpen = m_OpenQuickRewardBtn ? m_OpenQuickRewardBtn->sceneObject() : nullptr;
    switch (tutAct->m_ActionID) {
        case TutorialAction::ACT_BACK_SCENE:
            Hand(ButtonOf(m_GoButtonBack), -120, true);
            break;
        case TutorialAction::ACT_CAMP_OPEN_FORMATION:
        case TutorialAction::ACT_CAMP_FIGHT_NOW:
            // The step is completed in OpenLineUp, so the hand itself reports nothing.
            Hand(m_GoPointHandBattle.get(), 0, false);
            break;
        case TutorialAction::ACT_CAMP_PICK_HEROES: {
            if (!popupFormation || !popupFormation->m_PanelHeroList) break;
            FormationHeroList* list = popupFormation->m_PanelHeroList.get();
            // The cells exist only once the filtered list and its pool are filled.
            if (list->lstHeroesFilter.empty() || !list->m_PoolHeroes || list->m_PoolHeroes->adapter.empty())
                break;
            const int index = list->GetIndexOfFirstHeroNotSelected();
            const int placed =
                popupFormation->m_PanelFormation ? popupFormation->m_PanelFormation->GetNumberHero() : 0;
            if (index < 0 || placed >= kSlotsPerTeam) {
                engine::Debug::Log("Done tutorial Pick");
                DoneTutorialAction();
                break;
            }
            engine::Debug::Log("Suggest tutorial Pick");
            if (engine::SceneObject* cell = list->m_PoolHeroes->getGameObject(index))
                HandTutorial::LoadHandWithAction(
                    cell->Get<engine::Button>(), -120, 0.5f,
                    [self = engine::Ref<CampaignScene>(this)] {
                        if (self) self->PickHeroes();
                    },
                    true);
            break;
        }
        case TutorialAction::ACT_CAMP_FIGHT:
            if (popupFormation && popupFormation->m_GoButtonAction)
                Hand(popupFormation->m_GoButtonAction->Get<engine::Button>(), 0, false);
            break;
        case TutorialAction::ACT_CAMP_COLLECT_AUTO:
            // Completed by AfterRewardPopupClosed, when the player closes the reward.
            Hand(ButtonOf(m_GoButtonCollect), 0, false);
            break;
        case TutorialAction::ACT_SUGGEST_CAMP_FIGHT:
            Suggest(battlePoint, 0, true);
            break;
        case TutorialAction::ACT_SUGGEST_BACK_SCENE:
            // For this one quest the back button gets the tutorial hand in place of the
            // suggestion.
            if (StaticData::m_CurrentQuestId == kQuestGoHome)
                Hand(ButtonOf(m_GoButtonBack), -120, true);
            else
                Suggest(m_GoButtonBack.get(), -120, true);
            break;
        case TutorialAction::ACT_SUGGEST_CAMP_COLLECT_AUTO:
            Suggest(m_GoButtonCollect.get(), 0, true);
            break;
        case TutorialAction::ACT_SUGGEST_CAMP_QUICK_REWARD:
            Suggest(quickOpen, 0, true);
            break;
        case TutorialAction::ACT_QUICK_REWARD_CLICK_OPEN:
            Hand(m_OpenQuickRewardBtn.get(), -120, true);
            break;
        case TutorialAction::ACT_QUICK_REWARD_CLICK_REWARD:
            if (m_PopupCampaignQuickRewardTitle)
                Hand(m_PopupCampaignQuickRewardTitle->m_RewardButton.get(), -120, true);
            break;
        default:
            break;
    }
}

void CampaignScene::ButtonBackClick() { Utils::LoadHome2Scene(PopupId::PopupNone); }
void CampaignScene::ButtonTopClick() { PopupTopPlayer::ShowUp(0); }
void CampaignScene::HelpClick() { PopupHelp::showYourselfWithKey("auto_campaign"); }

// Takes the request as a member pointer so that both chest buttons share the empty test. The test
// reads the idle time of the last status, not the clock running on screen.
void CampaignScene::SendFromChest(void (DataSender::*send)()) {
    if (m_SecAfk < 1) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation(
            "MSG_THE_CHEST_EMPTY_WAIT_FOR_CREW_MEMBERS_TO_AUTO_STRIKE_FOR_A_WHILE"));
        return;
    }
    // The raw pointer is needed because shared_ptr has no operator for member pointers.
    if (auto sender = Sender()) (sender.get()->*send)();
    SoundManager::GetInstance().PlaySound("_Sfx/open_box");
}

void CampaignScene::ButtonAwardClick() { SendFromChest(&DataSender::CampaignCollectAutoAwards); }
void CampaignScene::ButtonQuickAwardClick() { SendFromChest(&DataSender::CampaignCollectGetQuickBonus); }

void CampaignScene::ButtonBattleClick() {
    if (GameContext::GetIntance().m_PlayerLevel >= m_RequirePlayerLevel) {
        SendModePlay(BATTLE_TYPE_LIVE);
        return;
    }
    Toast::ShowToast(I2LanguagesHelper::GetTranslationFormat("MSG_REQUIRE_LEVEL_2",
                                                             {std::to_string(m_RequirePlayerLevel)}));
    // Points at the chest as the way to gain levels; no step depends on it, so no callback is
    // given.
    Suggest(m_GoButtonCollect.get(), 0, false);
}

void CampaignScene::ButtonTestClicked() { SendModePlay(BATTLE_TYPE_TEST); }
void CampaignScene::ButtonTestDoneClicked() { SendModePlay(BATTLE_TYPE_TEST_DONE); }

void CampaignScene::ButtonShowPopupCollectPelk() {
    PopupCollectPelk::ShowUp(StaticData::m_StaminaClaimed, maxValue, bonusFaction);
}

void CampaignScene::PlayLootAnimation() {
    SoundManager::GetInstance().PlaySound("_Sfx/collect_coin_2");
    if (m_SpineLootSpirit) m_SpineLootSpirit->PlayAnimationOnce("Loot_gem", "");
}

// Blocks the five main buttons; nothing in this method makes them usable again.
void CampaignScene::TurnOffAllUI() {
    for (const auto* go :
         {&m_GoButtonBack, &m_GoButtonHelp, &m_GoButtonTop, &m_GoButtonCollect, &m_GoButtonBattle})
        if (engine::Button* button = ButtonOf(*go)) button->SetInteractable(false);
}
