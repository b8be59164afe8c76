/*
 * Turns the tower replies, which are plain lists of numbers and strings, into a progress object
 * and a purchase result. ReadStatus decodes the bytes and hands the message to FromStatus, which
 * builds a fresh object on each call. ReadBuyTurn changes no object itself; its result reaches an
 * existing one through Apply.
 */
#include "modes/tower/TowerPlayerData.h"

#include <string>

#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace {

constexpr size_t kFirstHistoryVector = 2;
constexpr int kDailyNotCollected = 1;

int At(const std::vector<int64_t>& numbers, int index) {
    return static_cast<int>(Utils::GetListValue(numbers, index));
}

// Number 0 goes to the log's last argument and numbers 1 to 3 to the ones before it. The avatar
// frame is read from the end of the list, not from a fixed position, and the empty check is needed
// because back() on an empty vector is undefined.
TowerHistoryLog HistoryEntry(int typeTower, const pbdson::CommonVector& entry) {
    const auto& numbers = entry.aLong();
    TowerHistoryLog log(typeTower, Utils::GetListValue(entry.aString(), 0), At(numbers, 1), At(numbers, 2),
                        At(numbers, 3), Utils::GetListValue(numbers, 0));
    log.SetAvatarFrameId(numbers.empty() ? 0 : static_cast<int>(numbers.back()));
    return log;
}

}  // namespace

std::shared_ptr<TowerPlayerData> TowerPlayerData::FromStatus(int typeTower,
                                                             const pbdson::ListCommonVector& reply) {
    auto data = std::make_shared<TowerPlayerData>();
    data->m_TypeTower = typeTower;
    const auto& vectors = reply.aVector();
    static const std::vector<int64_t> kNone;
    // Both towers read a short first vector's missing numbers as 0.
    const std::vector<int64_t>& head = vectors.empty() ? kNone : vectors[0].aLong();
    data->m_CurrentLevelId = At(head, 0);
    data->m_NumberAtkLeft = At(head, 1);
    data->m_MaxNumberAtk = At(head, 2);
    data->m_CountDownBuyTurn = At(head, 3);
    data->m_HasDailyReward = typeTower == TOWER_2;
    // A missing flag reads 0, which differs from 1, so a short tower 2 reply counts the reward as
    // collected.
    data->m_CollectedDailyReward = typeTower == TOWER_2 && At(head, 4) != kDailyNotCollected;
    // Starts at 2, so vector 1 is passed over; with five vectors, 2, 3 and 4 become three log
    // entries.
    for (size_t i = kFirstHistoryVector; i < vectors.size(); ++i)
        data->m_LstTowerLog.push_back(HistoryEntry(typeTower, vectors[i]));
    return data;
}

std::shared_ptr<TowerPlayerData> TowerPlayerData::ReadStatus(int typeTower, const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return nullptr;
    return FromStatus(typeTower, *reply);
}

std::optional<TowerPlayerData::BuyTurn> TowerPlayerData::ReadBuyTurn(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return std::nullopt;
    const auto& numbers = reply->aLong();
    if (numbers.size() < 3) {
        engine::Debug::LogWarning("----- Tower buy turn reply too short: " + std::to_string(numbers.size()));
        return std::nullopt;
    }
    return BuyTurn{numbers[0], At(numbers, 1), At(numbers, 2)};
}

// The gem total is not stored here, so the caller has to take it from the turn itself.
void TowerPlayerData::Apply(const BuyTurn& turn) {
    m_NumberAtkLeft = turn.turnsLeft;
    m_CountDownBuyTurn = turn.countDown;
}
