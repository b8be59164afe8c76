/*
 * Turns number vectors from a record reply into battle records for display. FromList hands each
 * vector to FromVector, which reads fixed positions, builds the record through the constructor and
 * then fills in the fields that the constructor does not take or cannot hold in full.
 */
#include "arena/ArenaBattleRecord.h"

#include <utility>

#include "arena/ArenaNumbers.h"
#include "frame/utils/Utils.h"
#include "net/proto/Envelope.h"

namespace {

using ArenaNumbers::Int32;

// Record vector entries.
constexpr int kOpponentId = 0;
constexpr int kBattleId = 1;
constexpr int kTypeAvatar = 2;
constexpr int kAvatar = 3;
constexpr int kLevel = 4;
constexpr int kPointOrOldRank = 5;
constexpr int kPelkOrNewRank = 6;
constexpr int kTimePassed = 7;
constexpr int kWin = 8;
constexpr int kAttacker = 9;

}  // namespace

ArenaBattleRecord::ArenaBattleRecord(int pelkBonus, int opponentId, std::string opponentName, int typeAvt,
                                     int avatar, int opponentLevel, int battleId, bool win, int timePassed)
    : m_OpponentName(std::move(opponentName)),
      m_OpponentId(opponentId),
      m_Avatar(avatar),
      m_TypeAvatar(typeAvt),
      m_OpponentLevel(opponentLevel),
      m_BattleId(battleId),
      m_Win(win),
      m_BattleTimePassed(timePassed),
      m_PelkBonus(pelkBonus) {}

ArenaBattleRecord ArenaBattleRecord::FromVector(const pbdson::CommonVector& vector, bool allStars,
                                                ArenaType arenaType, int64_t myUserId) {
    const auto& v = vector.aLong();
    auto at = [&v](int index) { return Utils::GetListValue(v, index); };
    // Entry 6 is the new rank in an all-stars vector, so the Pelk bonus becomes -1 there. With
    // entries 5 and 6 at 1200 and 30, a point arena gives m_Point 1200 and m_PelkBonus 30;
    // all-stars gives old rank 1200 and new rank 30.
    ArenaBattleRecord record(allStars ? -1 : Int32(at(kPelkOrNewRank)), Int32(at(kOpponentId)),
                             Utils::GetListValue(vector.aString(), 0), Int32(at(kTypeAvatar)),
                             Int32(at(kAvatar)), Int32(at(kLevel)), 0, at(kWin) == 1, Int32(at(kTimePassed)));
    // Assigned after construction because the constructor takes the id as int, while the field
    // holds 64 bits.
    record.m_BattleId = at(kBattleId);
    if (allStars) {
        record.m_OldRank = Int32(at(kPointOrOldRank));
        record.m_NewRank = Int32(at(kPelkOrNewRank));
    } else {
        record.m_Point = Int32(at(kPointOrOldRank));
    }
    // A missing entry reads as 0, so the size test keeps it from matching a myUserId of 0.
    record.m_IsAttacker = v.size() > kAttacker && at(kAttacker) == myUserId;
    // Taken from the end of the vector, not from a fixed position.
    record.SetAvatarFrameId(v.empty() ? 0 : Int32(v.back()));
    record.m_ArenaType = arenaType;
    return record;
}

std::vector<ArenaBattleRecord> ArenaBattleRecord::FromList(const pbdson::ListCommonVector& list,
                                                           bool allStars, ArenaType arenaType,
                                                           int64_t myUserId) {
    std::vector<ArenaBattleRecord> records;
    records.reserve(list.aVector().size());
    for (const auto& vector : list.aVector())
        records.push_back(FromVector(vector, allStars, arenaType, myUserId));
    return records;
}
