/*
 * Turns the server's quest replies into a summary cell, a sorted list, a countdown and a red dot.
 * Awake sends the request and Start prepares the list and the timer; the answers come in through
 * ProcessKEvent. ShowQuests rebuilds everything from a status reply, while ShowReward shows the
 * bonus and asks for the status again. The count of claimable quests is shared state: the reply
 * handlers write it and Update turns it into the dot.
 */
#include "startup/PopupDailyQuest.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/timers/Timer.h"
#include "home/CellDailyQuest.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"

engine::Ref<PopupDailyQuest> PopupDailyQuest::Instance;

namespace {

// A quest vector: [0] id, [1] state, [2] progress, [3] goal, [4 ..] the reward preview; text [0].
constexpr size_t kQuestNumbers = 4;

// A server number kept in 32 bits, as the quest fields are.
int ToInt(int64_t value) { return static_cast<int32_t>(value); }

}  // namespace

// Defined here because the header merely forward-declares ActionRepeatTimer, and unique_ptr needs
// the complete type to delete it.
PopupDailyQuest::PopupDailyQuest() = default;
PopupDailyQuest::~PopupDailyQuest() = default;

// Just the order of the ranks matters, not the gaps between them; a lower rank is listed earlier.
int PopupDailyQuest::RankOf(MissionStatus status) {
    switch (status) {
        case MissionStatus::NOT_CLAIM_REWARD:
            return 1;
        case MissionStatus::NOT_COMPLETED:
            return 5;
        case MissionStatus::COMPLETED:
            break;
    }
    return 10;
}

MissionStatus PopupDailyQuest::StatusOf(int64_t state) {
    if (state == 0) return MissionStatus::NOT_COMPLETED;
    if (state == 1) return MissionStatus::NOT_CLAIM_REWARD;
    // Numbers other than 0 and 1 also count as taken, so an unknown state is not offered for
    // claiming.
    return MissionStatus::COMPLETED;
}

void PopupDailyQuest::ButtonCloseClicked() { engine::Destroy(sceneObject()); }

void PopupDailyQuest::Awake() {
    MonoEventHandler::Awake();
    if (m_DataSender) m_DataSender->DailyQuestStatus();
}

void PopupDailyQuest::Start() {
    MonoEventHandler::Start();
    Instance = engine::Ref<PopupDailyQuest>(this);
    // Fills a row when the pool shows it. A row without the cell component, or an item of another
    // type, is left untouched.
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellDailyQuest>();
            const auto* quest = item.As<DailyQuestInfo>();
            if (cell && quest) cell->SetData(*quest);
        });
    m_TimeRefresh = 0;
    ShowCountDown();
    engine::Ref<PopupDailyQuest> self(this);
    // Takes one second off per tick and stops at 0. The timer advances through Update, and the Ref
    // is tested because the lambda may outlive the popup.
    m_ActionCountDown = std::make_unique<ActionRepeatTimer>(1.0f, [self] {
        if (!self || self->m_TimeRefresh <= 0) return;
        --self->m_TimeRefresh;
        self->ShowCountDown();
    });
    if (m_QuestSumUp) m_QuestSumUp->sceneObject()->SetActive(false);
    // The quest hooks act only with tutorial data for the home scene, which no list carries.
    m_OnTutorial = false;
}

void PopupDailyQuest::Update() {
    if (m_ActionCountDown) m_ActionCountDown->UpdateTimer(engine::Time::deltaTime());
    NotificationManager& dots = NotificationManager::Instance();
    // Set again on each Update, so code that changes the count need not touch the dot itself.
    if (numberQuestComplete >= 1)
        dots.EnableNotifyId(NotificationManager::ID_NOTIFY_QUEST);
    else
        dots.RemoveNotifyId(NotificationManager::ID_NOTIFY_QUEST);
}

void PopupDailyQuest::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::DAILY_QUEST_STATUS:
            ShowQuests(data);
            break;
        case DataSender::DAILY_QUEST_COLLECT:
            ShowReward(data);
            break;
        default:
            break;
    }
}

void PopupDailyQuest::ShowCountDown() {
    if (m_TextCountDown) m_TextCountDown->SetText(Timer::calculatingTimeDisplay(m_TimeRefresh, "hh/mm/ss"));
}

void PopupDailyQuest::ShowQuests(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // An unreadable reply leaves the present quests, count and countdown standing.
    if (!reply) return;
    const auto& vectors = reply->aVector();
    // The first vector is no quest: its first number is the seconds left until the reset.
    m_TimeRefresh = !vectors.empty() && !vectors[0].aLong().empty() ? ToInt(vectors[0].aLong()[0]) : 0;
    ShowCountDown();
    numberQuestComplete = 0;

    std::vector<DailyQuestInfo> quests;
    for (size_t i = 1; i < vectors.size(); ++i) {
        const auto& numbers = vectors[i].aLong();
        if (numbers.size() < kQuestNumbers) {
            engine::Debug::LogWarning("---- Daily quest row " + std::to_string(i) + " has " +
                                      std::to_string(numbers.size()) + " numbers; skipped");
            continue;
        }
        const auto& texts = vectors[i].aString();
        // Everything past the four fixed numbers is the reward. A row 7, 1, 5, 5 is quest 7,
        // claimable, at 5 of 5, with an empty reward preview.
        const std::vector<int64_t> reward(numbers.begin() + kQuestNumbers, numbers.end());
        DailyQuestInfo quest(ToInt(numbers[0]), texts.empty() ? std::string() : texts[0], ToInt(numbers[2]),
                             ToInt(numbers[3]), BonusModel::ParseBonusPreview(reward));
        quest.m_Status = StatusOf(numbers[1]);
        if (quest.m_Status == MissionStatus::NOT_CLAIM_REWARD) ++numberQuestComplete;
        quests.push_back(std::move(quest));
    }

    // Without quests there is no summary to show and nothing to list.
    if (m_QuestSumUp) {
        m_QuestSumUp->sceneObject()->SetActive(!quests.empty());
        // Taken before sorting, so the server's first quest stays on top whatever its state.
        if (!quests.empty()) m_QuestSumUp->SetData(quests.front());
    }
    std::vector<PoolItem> rows;
    if (!quests.empty()) {
        // The first quest is left out, and begin() + 1 is valid because the list is not empty.
        // Stable sorting keeps the server's order within a rank: states 2, 0, 1, 0 become 1, 0, 0,
        // 2.
        std::stable_sort(quests.begin() + 1, quests.end(),
                         [](const DailyQuestInfo& a, const DailyQuestInfo& b) {
                             return RankOf(a.m_Status) < RankOf(b.m_Status);
                         });
        rows.assign(quests.begin() + 1, quests.end());
    }
    // An empty list is handed over too, so the pool is told when no quests are left.
    if (m_PoolGroup) m_PoolGroup->setAdapter(rows, true);
}

void PopupDailyQuest::ShowReward(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (reply) {
        auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
        if (bonus) PopupShowBonusEffect::ShowUp(bonus);
    }
    // Sent even when the reward could not be read, so the list follows the server's state.
    if (m_DataSender) m_DataSender->DailyQuestStatus();
    // The fresh 307 answer sets the count from the server again; until then it never goes below 0.
    numberQuestComplete = std::max(0, numberQuestComplete - 1);
}
