/*
 * Runs the tavern board: it requests the status, shows the sorted quests in a pooled list and
 * applies server replies to them. Start sends the first request, ProcessKEvent routes replies by
 * event id, and button clicks send further requests whose effects wait for the reply.
 * m_LstQuestInfo is the shared state behind the cells, the refresh price, the list of busy heroes
 * and the tutorial's cell lookup. Two flags change how the next status reply is used: one adds the
 * tutorial quest, the other updates requirements without rebuilding the board.
 */
#include "shop/tavern/TarvenScene.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/tavern/CellTarvenQuest.h"
#include "shop/tavern/PopupTarvenQuest.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"

engine::Ref<TarvenScene> TarvenScene::Instance;

namespace {

// White at about 55% opacity, 140 / 255.
constexpr engine::Color kBackPressed{1, 1, 1, 140.f / 255};
constexpr float kHandRotation = -120;
constexpr float kHandScale = 0.5f;

// A reply that can't be parsed becomes an empty list, which ReadQuestReply then rejects as too
// short.
std::vector<int64_t> Numbers(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    return reply ? reply->aLong() : std::vector<int64_t>{};
}

// A start at or past the end gives an empty list, such as a completion reply that holds just the
// quest id.
std::vector<int64_t> From(const std::vector<int64_t>& v, size_t at) {
    return at < v.size() ? std::vector<int64_t>(v.begin() + static_cast<std::ptrdiff_t>(at), v.end())
                         : std::vector<int64_t>{};
}

}  // namespace

TarvenScene::TarvenScene() = default;
TarvenScene::~TarvenScene() = default;

void TarvenScene::Awake() {
    BaseScene::Awake();
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            // The cell gets the same shared quest object the board holds, so a field changed on
            // the quest shows up when visible cells are reloaded.
            auto* cell = go ? go->Get<CellTarvenQuest>() : nullptr;
            const auto* quest = item.As<TarvenQuestInfo::Ptr>();
            if (cell && quest) cell->SetQuestInfo(*quest);
        });
}

void TarvenScene::Start() {
    BaseScene::Start();
    Instance = engine::Ref<TarvenScene>(this);
    if (m_GoScrollView)
        if (auto* image = m_GoScrollView->Get<engine::Image>()) image->SetEnabled(false);
    if (m_GoCellPrefab) m_GoCellPrefab->SetActive(false);
    engine::Ref<TarvenScene> self(this);
    m_ActionUpdateRefresh = std::make_unique<ActionRepeatTimer>(1.f, [self] {
        // The callback holds a checked reference because it may run against a scene that is gone.
        // The count rests at 0 instead of going negative.
        if (!self || self->m_TimeNextRefesh <= 0) return;
        --self->m_TimeNextRefesh;
        self->ShowRefreshTime();
    });
    // Comes before the request, so a tutorial step delivered here can set m_IsLoadTutorial ahead
    // of the status reply.
    LoadCurrentTutorial();
    if (m_DataSender) m_DataSender->TarvenRequestStatus();
}

void TarvenScene::Update() {
    if (m_ActionUpdateRefresh) m_ActionUpdateRefresh->UpdateTimer(engine::Time::deltaTime());
    // Checked on each update, so code that changes numberQuestComplete needn't touch the
    // notification itself.
    if (numberQuestComplete >= 1)
        NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_TAVERN);
    else
        NotificationManager::Instance().RemoveNotifyId(NotificationManager::ID_NOTIFY_TAVERN);
}

void TarvenScene::OnDestroy() {
    // Cleared only while it still points here; a newer scene that has registered itself in Start
    // keeps its place.
    if (Instance.get() == this) Instance = {};
    BaseScene::OnDestroy();
}

void TarvenScene::ShowRefreshTime() {
    if (m_TextTimeCountDown) m_TextTimeCountDown->SetText(Utils::FormatHourFromSec(m_TimeNextRefesh));
}

void TarvenScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::TARVEN_STATUS:
            OnStatus(data);
            break;
        case DataSender::TARVEN_GEN_QUEST:
        case DataSender::TARVEN_REFRESH:
            OnBoughtOrRefreshed(data);
            break;
        case DataSender::TARVEN_SPEED_UP_QUEST:
        case DataSender::TARVEN_SWITCH_LOCK_QUEST:
        case DataSender::TARVEN_START_QUEST:
        case DataSender::TARVEN_COMPLETED_QUEST:
            OnQuestReply(eventId, data);
            break;
        default:
            break;
    }
}

void TarvenScene::OnStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // An unreadable reply leaves the board, the timer and both flags untouched.
    if (!reply) return;
    TarvenQuestInfo::Status status = TarvenQuestInfo::ReadStatus(*reply);
    // Recounted from zero, because the reply carries the whole board.
    numberQuestComplete = 0;
    m_TimeNextRefesh = status.m_TimeNextRefresh;
    m_GemRefreshPerQuest = status.m_GemPerQuest;
    ShowRefreshTime();
    if (m_TextCostQuestBasic) m_TextCostQuestBasic->SetText(std::to_string(status.m_NumberBasic));
    if (m_TextCostQuestSenior) m_TextCostQuestSenior->SetText(std::to_string(status.m_NumberSenior));
    std::vector<TarvenQuestInfo::Ptr>& quests = status.m_Quests;
    for (const auto& q : quests)
        if (q->m_QuestState == TarvenQuestInfo::STATE_COMPLETED) ++numberQuestComplete;
    if (m_IsLoadTutorial) {
        // Keeps the last kTutorialKeptQuests quests in reply order and drops the ones before them.
        // The tutorial quest goes in front here, but SortBoard decides its final row.
        if (quests.size() > kTutorialKeptQuests)
            quests.erase(quests.begin(), quests.end() - static_cast<std::ptrdiff_t>(kTutorialKeptQuests));
        quests.insert(quests.begin(), TarvenQuestInfo::MakeTutorialQuest());
        m_IsLoadTutorial = false;
    }
    // Follows a started quest: the reply is used for its requirement lists, which name the heroes
    // now on the slots. The flag is cleared first, so the next status rebuilds the board as usual.
    if (m_ReloadHeroDoingQuest) {
        m_ReloadHeroDoingQuest = false;
        for (auto& mine : m_LstQuestInfo) {
            auto it = std::find_if(quests.begin(), quests.end(), [&mine](const TarvenQuestInfo::Ptr& q) {
                return q->m_QuestId == mine->m_QuestId;
            });
            // Written into the existing quest objects, so other holders of those pointers see the
            // new heroes. A quest absent from the reply keeps its old list.
            if (it != quests.end()) mine->m_LstRequirement = (*it)->m_LstRequirement;
        }
        // Returns before ShowTarvenQuest, so the rows stay in place and a waiting tutorial step
        // goes on waiting.
        return;
    }
    ShowTarvenQuest(std::move(quests));
    if (m_PendingTutorial) {
        // Moved out before the call, because ReciveTutorial stores the step again if the board is
        // still empty.
        auto step = std::move(m_PendingTutorial);
        ReciveTutorial(step);
    }
}

// Takes the list by value, so the completion branch can pass m_LstQuestInfo itself: the copy
// exists before the member is replaced.
void TarvenScene::ShowTarvenQuest(std::vector<TarvenQuestInfo::Ptr> lstQuestInfo) {
    m_LstQuestInfo = std::move(lstQuestInfo);
    // Must run before the adapter is set. CellOfQuest uses an index in m_LstQuestInfo as the pool
    // index, so both need the same order.
    TarvenQuestInfo::SortBoard(m_LstQuestInfo);
    if (m_PoolGroup)
        m_PoolGroup->setAdapter(std::vector<PoolItem>(m_LstQuestInfo.begin(), m_LstQuestInfo.end()), false);
    UpdateGemNeedToRefresh();
}

// Redraws without sorting again: a quest that has just been started or locked keeps its row until
// the next ShowTarvenQuest.
void TarvenScene::ReloadCells() {
    if (m_PoolGroup) m_PoolGroup->reloadDataToVisibleCell();
}

void TarvenScene::ReloadHeroDoingQuest() {
    // The flag isn't tied to this request; the next readable status reply uses it up, whichever
    // request caused it.
    m_ReloadHeroDoingQuest = true;
    if (m_DataSender) m_DataSender->TarvenRequestStatus();
}

// Locked and started quests don't count: with a price of 20 and three waiting unlocked quests the
// label shows 60. The product is widened to 64 bits before multiplying.
void TarvenScene::UpdateGemNeedToRefresh() {
    const auto waiting = std::count_if(m_LstQuestInfo.begin(), m_LstQuestInfo.end(),
                                       [](const TarvenQuestInfo::Ptr& q) { return q->IsWaitingUnlocked(); });
    if (m_TextGemRefresh)
        m_TextGemRefresh->SetText(std::to_string(static_cast<int64_t>(m_GemRefreshPerQuest) * waiting));
}

// Ids below 1 mean no hero, such as the -1 ReadRequirements stores for an absent pair.
std::vector<int64_t> TarvenScene::GetListHeroIdDoingQuest() const {
    std::vector<int64_t> ids;
    for (const auto& quest : m_LstQuestInfo)
        for (const QuestRequirement& r : quest->m_LstRequirement)
            if (r.m_HeroId >= 1) ids.push_back(r.m_HeroId);
    return ids;
}

// Returns null for an id that isn't on the board, so callers must check before changing the quest.
TarvenQuestInfo::Ptr TarvenScene::FindQuest(int questId) const {
    for (const auto& quest : m_LstQuestInfo)
        if (quest->m_QuestId == questId) return quest;
    return nullptr;
}

void TarvenScene::OnBoughtOrRefreshed(const engine::Bytes* data) {
    SoundManager::GetInstance().PlaySound("_Sfx/metal_slide");
    // The whole reply is read as a bonus, with no quest id in front.
    BonusModel::ParseBonusReceived(Numbers(data), true);
    if (m_PoolGroup) m_PoolGroup->scrollToFirst(0);
}

// Looks up the event's layout, checks the length, then splits the numbers. A speed-up reply 7, 2,
// followed by more numbers gives quest 7, value 2 and a reward from index 2. An event without a
// layout gives no result.
std::optional<TarvenScene::QuestReply> TarvenScene::ReadQuestReply(int eventId,
                                                                   const std::vector<int64_t>& v) {
    struct Layout {
        int eventId;
        size_t least;     // numbers the reply needs
        // Index 0 always holds the quest id, so 0 is free to mean no reward.
        size_t rewardAt;  // where its reward starts; 0 for none
    };
    static constexpr Layout kLayouts[] = {
        {DataSender::TARVEN_SPEED_UP_QUEST, 2, 2},
        {DataSender::TARVEN_SWITCH_LOCK_QUEST, 1, 0},
        {DataSender::TARVEN_START_QUEST, 1, 0},
        {DataSender::TARVEN_COMPLETED_QUEST, 1, 1},
    };
    for (const Layout& layout : kLayouts) {
        if (layout.eventId != eventId) continue;
        if (v.size() < layout.least) {
            engine::Debug::LogWarning("----- Tarven reply " + std::to_string(eventId) +
                                      " too short: " + Utils::JoinTexts(v));
            return std::nullopt;
        }
        QuestReply reply;
        reply.m_QuestId = static_cast<int32_t>(v[0]);
        // For a completion reply this is the reward's first number, which the handler doesn't use.
        // A lock reply holding just the id gives 0, which reads as unlocked.
        reply.m_Value = v.size() > 1 ? static_cast<int32_t>(v[1]) : 0;
        if (layout.rewardAt > 0) reply.m_Reward = From(v, layout.rewardAt);
        return reply;
    }
    return std::nullopt;
}

void TarvenScene::OnQuestReply(int eventId, const engine::Bytes* data) {
    auto reply = ReadQuestReply(eventId, Numbers(data));
    if (!reply) return;
    auto quest = FindQuest(reply->m_QuestId);
    switch (eventId) {
        case DataSender::TARVEN_SPEED_UP_QUEST:
            // Runs even if the quest is no longer on the board, so the bonus doesn't depend on
            // finding it.
            BonusModel::ParseBonusReceived(reply->m_Reward, true);
            if (quest) quest->m_QuestState = reply->m_Value;
            ReloadCells();
            break;
        case DataSender::TARVEN_SWITCH_LOCK_QUEST:
            if (quest) quest->m_IsLocked = reply->m_Value == 1;
            ReloadCells();
            // Locking changes which quests count towards the refresh price.
            UpdateGemNeedToRefresh();
            break;
        case DataSender::TARVEN_START_QUEST:
            // The state changes at once on the client; the heroes on the slots arrive later with
            // the status that ReloadHeroDoingQuest requests.
            if (quest) quest->StartQuest();
            ReloadHeroDoingQuest();
            ReloadCells();
            UpdateGemNeedToRefresh();
            break;
        case DataSender::TARVEN_COMPLETED_QUEST: {
            PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusReceived(reply->m_Reward, true));
            const int id = reply->m_QuestId;
            std::erase_if(m_LstQuestInfo, [id](const TarvenQuestInfo::Ptr& q) { return q->m_QuestId == id; });
            --numberQuestComplete;
            // Rebuilds the adapter as well, since a row was removed and reloading visible cells
            // wouldn't change the number of rows.
            ShowTarvenQuest(m_LstQuestInfo);
            break;
        }
        default:
            break;
    }
}

void TarvenScene::ButtonGenQuestBasicClick() {
    if (m_DataSender) m_DataSender->TarvenGenNewQuest(ItemConsumable::ITEM_KEY_BASIC_QUEST_SCROLL);
}

void TarvenScene::ButtonGenQuestSeniorClick() {
    if (m_DataSender) m_DataSender->TarvenGenNewQuest(ItemConsumable::ITEM_KEY_SENIOR_QUEST_SCROLL);
}

// Asks for confirmation when a waiting unlocked quest has at least kConfirmRefreshStar stars. A
// locked or started quest of that rank doesn't bring up the question.
void TarvenScene::ButtonRefreshClick() {
    const bool ask =
        std::any_of(m_LstQuestInfo.begin(), m_LstQuestInfo.end(), [](const TarvenQuestInfo::Ptr& q) {
            return q->IsWaitingUnlocked() && q->m_QuestStar >= kConfirmRefreshStar;
        });
    if (!ask) {
        if (m_DataSender) m_DataSender->TarvenRefresh();
        return;
    }
    engine::Ref<TarvenScene> self(this);
    PopupMessage::ShowUp(
        I2LanguagesHelper::GetTranslation("MSG_TARVEN_SCENE_DESC"),
        I2LanguagesHelper::GetTranslation("LBL_HAVE"),
        [self] {
            // The answer may come after the scene is gone, so the reference is checked again.
            if (self && self->m_DataSender) self->m_DataSender->TarvenRefresh();
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"));
}

void TarvenScene::ButtonInfoClick() {
    if (auto* help = PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_TARVEN_RATE))
        help->SetTitle(I2LanguagesHelper::GetTranslation(kHelpTitleKey));
}

void TarvenScene::HelpClick() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_TARVEN); }

void TarvenScene::ButtonBackClick() {
    if (iconBack) iconBack->SetColor(kBackPressed);
    Utils::LoadWorldScene(PopupId::PopupNone);
}

void TarvenScene::InitTest() {
    std::vector<TarvenQuestInfo::Ptr> quests;
    for (int i = 0; i < 6; ++i) quests.push_back(TarvenQuestInfo::GenRandomQuest());
    ShowTarvenQuest(std::move(quests));
    if (m_PoolGroup) m_PoolGroup->scrollToFirst(0);
}

// Finds the pooled cell of a quest, or of a substitute row if the id isn't on the board. A
// negative fallback means the last row: with five quests, -1 gives index 4. Can return null, for
// instance when the pool gives no object for that row.
CellTarvenQuest* TarvenScene::CellOfQuest(int questId, int fallback) {
    if (!m_PoolGroup || m_LstQuestInfo.empty()) return nullptr;
    int index = -1;
    for (size_t i = 0; i < m_LstQuestInfo.size(); ++i)
        if (m_LstQuestInfo[i]->m_QuestId == questId) index = static_cast<int>(i);
    if (index < 0) index = fallback < 0 ? static_cast<int>(m_LstQuestInfo.size()) - 1 : fallback;
    engine::SceneObject* go = m_PoolGroup->getGameObject(index);
    return go ? go->Get<CellTarvenQuest>() : nullptr;
}

void TarvenScene::PointAtQuestCell(int questId, int fallback) {
    CellTarvenQuest* cell = CellOfQuest(questId, fallback);
    // Without a cell no hand is placed and the step isn't marked done here.
    if (!cell || !cell->m_BtnCell) return;
    engine::Ref<TarvenScene> self(this);
    HandTutorial::LoadHandWithAction(
        cell->m_BtnCell.get(), kHandRotation, kHandScale,
        [self] {
            if (self) self->DoneTutorialAction();
        },
        true);
}

void TarvenScene::PointAtPopupButton(bool autoFill) {
    // The popup must already be open, because this step looks for it and doesn't open it.
    auto* popup = engine::SceneObject::FindFirst<PopupTarvenQuest>();
    if (!popup) return;
    engine::Button* button = autoFill ? popup->m_BtnAuto.get() : popup->m_BtnStart.get();
    if (!button) return;
    engine::Ref<TarvenScene> self(this);
    HandTutorial::LoadHandWithAction(
        button, kHandRotation, kHandScale,
        [self] {
            if (self) self->DoneTutorialAction();
        },
        true);
}

void TarvenScene::PointAtComplete() {
    CellTarvenQuest* cell = CellOfQuest(TarvenQuestInfo::kTutorialQuestId, -1);
    if (!cell || !cell->m_GoButtonComplete) return;
    // Shown here whatever the quest's state, so the hand has a button to point at.
    cell->m_GoButtonComplete->SetActive(true);
    auto* button = cell->m_GoButtonComplete->Get<engine::Button>();
    if (!button) return;
    // The cell's own button is switched off while the hand points at the complete button, so a tap
    // can't open the quest instead. It is kept in its own reference for the callback to restore.
    engine::Ref<engine::Button> own = cell->m_BtnCell;
    if (own) own->SetInteractable(false);
    engine::Ref<TarvenScene> self(this);
    HandTutorial::LoadHandWithAction(
        button, kHandRotation, kHandScale,
        [self, own] {
            // Restored before the scene check, so the cell becomes usable again even if the scene
            // is gone.
            if (own) own->SetInteractable(true);
            if (!self) return;
            // The status that added the tutorial quest also cleared m_IsLoadTutorial, so this new
            // reply replaces the board without adding that quest again.
            if (self->m_DataSender) self->m_DataSender->TarvenRequestStatus();
            self->DoneTutorialAction();
        },
        true);
}

void TarvenScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    switch (tutAct->m_ActionID) {
        case TutorialAction::ACT_TARVEN_FAKE_QUEST:
            // Just raises the flag and finishes the step; the quest appears with the next status
            // reply.
            m_IsLoadTutorial = true;
            DoneTutorialAction();
            break;
        case TutorialAction::ACT_TARVEN_CLICK_QUEST:
            // The board may not have come yet: the step waits for it.
            if (m_LstQuestInfo.empty()) {
                m_PendingTutorial = tutAct;
                // OnStatus replays the step after it has shown a board.
                return;
            }
            // Scrolls before looking up the cell. With star 1 and id -1 the tutorial quest sorts
            // behind the other waiting unlocked quests, so the first rows are the wrong place to
            // look.
            if (m_PoolGroup) m_PoolGroup->scrollToLast(0);
            PointAtQuestCell(TarvenQuestInfo::kTutorialQuestId, 0);
            break;
        case TutorialAction::ACT_TARVEN_CLICK_AUTO:
            PointAtPopupButton(true);
            break;
        case TutorialAction::ACT_TARVEN_CLICK_START:
            PointAtPopupButton(false);
            break;
        case TutorialAction::ACT_TARVEN_CLICK_COMPLETE:
            PointAtComplete();
            break;
        default:
            break;
    }
}
