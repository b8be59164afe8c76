/*
 * Shows the player's challenges as a pooled list and keeps the challenge red dot in step with
 * them. Start binds the cells, then LoadData sends the request; the reply comes back through
 * ProcessKEvent, where ReadChallenges turns raw number rows into sorted info objects for the list.
 * A collect reply shows the reward and asks for the rows again, so the list changes from the
 * server's answer and not from a local guess.
 */
#include "home/BoxGameChallenge.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/utils/Utils.h"
#include "home/CellGameChallenge.h"
#include "home/GameChallengeInfo.h"
#include "home/HomeWidgets.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"

namespace {
// Columns of a challenge row ahead of its reward preview.
constexpr size_t kChallengeColumns = 4;
}  // namespace

// The numbers matter just by their order in the sort. The return after the switch covers a status
// value outside the three cases and would place such a row first.
int BoxGameChallenge::RankOf(const GameChallengeInfo& info) {
    switch (info.m_Status) {
        case MissionStatus::NOT_CLAIM_REWARD:
            return 1;
        case MissionStatus::NOT_COMPLETED:
            return 5;
        case MissionStatus::COMPLETED:
            return 10;
    }
    return 0;
}

std::vector<std::shared_ptr<const GameChallengeInfo>> BoxGameChallenge::ReadChallenges(
    const pbdson::ListCommonVector& list, bool* anyRewardWaiting) {
    std::vector<std::shared_ptr<const GameChallengeInfo>> rows;
    bool waiting = false;
    for (const pbdson::CommonVector& v : list.aVector()) {
        const std::vector<int64_t>& values = v.aLong();
        // A row cut short reads its missing columns as 0.
        auto at = [&values](size_t i) {
            return static_cast<int>(Utils::GetListValue(values, static_cast<int>(i)));
        };
        std::vector<int64_t> preview;
        // Guards the iterator arithmetic: a row of four values or fewer has an empty preview. For
        // [12, 1, 3, 5, 7, 9] the columns are 12, 1, 3 and 5, and the preview is [7, 9].
        if (values.size() > kChallengeColumns)
            preview.assign(values.begin() + kChallengeColumns, values.end());
        auto info = std::make_shared<GameChallengeInfo>(at(0), Utils::GetListValue(v.aString(), 0), at(2),
                                                        at(3), BonusModel::ParseBonusPreview(preview));
        const int serverStatus = at(1);
        // 0 is in progress, 1 has a reward to claim, and other numbers, negative ones included,
        // count as completed. A missing status column reads as 0, hence in progress.
        info->m_Status = serverStatus == 0   ? MissionStatus::NOT_COMPLETED
                         : serverStatus == 1 ? MissionStatus::NOT_CLAIM_REWARD
                                             : MissionStatus::COMPLETED;
        if (serverStatus == 1) waiting = true;
        rows.push_back(std::move(info));
    }
    // Stable, so rows of equal rank keep the order the server sent: statuses 0, 1, 2, 1 come out
    // as rows 2, 4, 1, 3.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return RankOf(*a) < RankOf(*b); });
    if (anyRewardWaiting) *anyRewardWaiting = waiting;
    return rows;
}

void BoxGameChallenge::Start() {
    MonoEventHandler::Start();
    if (m_GoPrefabCell) m_GoPrefabCell->SetActive(false);
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellGameChallenge>() : nullptr;
            // The type asked for here must stay the same as the element type ReadChallenges
            // returns, since those pointers are what ProcessKEvent wraps in pool items.
            auto* info = item.As<std::shared_ptr<const GameChallengeInfo>>();
            if (cell && info) cell->SetData(*info);
        });
    LoadData();
}

void BoxGameChallenge::LoadData() {
    if (m_DataSender) m_DataSender->ChallengeStatus();
}

void BoxGameChallenge::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::CHALLENGES_STATUS) {
        auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
        // A reply that cannot be parsed leaves the list and the dot as they were, while an empty
        // one clears both.
        if (!list) return;
        bool waiting = false;
        auto rows = ReadChallenges(*list, &waiting);
        if (waiting)
            NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_CHALLENGES);
        else
            NotificationManager::Instance().RemoveNotifyId(NotificationManager::ID_NOTIFY_CHALLENGES);
        std::vector<PoolItem> items(rows.begin(), rows.end());
        if (m_PoolGroup) m_PoolGroup->setAdapter(items, true);
    } else if (eventId == DataSender::CHALLENGES_COLLECT) {
        auto received = NetworkController::ParsePb<pbdson::CommonVector>(data);
        if (received) PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusReceived(received->aLong(), true));
        // Asked for even when the reward could not be parsed.
        LoadData();
    }
}

void BoxGameChallenge::RegisterTemplate() {
    CellGameChallenge::RegisterTemplate();
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {740, 480});
        b.Add<BoxGameChallenge>();
        b.Child("PrefabCell", [](engine::TreeBuilder& c) {
            c.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 120}).Add<engine::Image>();
        });
        HomeWidgets::PoolListChild<VerticalPoolGroup>(b, "ListChallenge", "ListChallenge", {0, 0}, {720, 460},
                                                      false, {700, 120}, CellGameChallenge::kTemplatePath);
        // These names must match the children added above.
        b.Ref(&BoxGameChallenge::m_PoolGroup, "ListChallenge")
            .Ref(&BoxGameChallenge::m_GoPrefabCell, "PrefabCell");
    });
}
