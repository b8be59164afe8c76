#pragma once
// One battle of the player in an arena, as the record list shows it.
#include <cstdint>
#include <string>
#include <vector>

#include "arena/ArenaType.h"

namespace pbdson {
class CommonVector;
class ListCommonVector;
}  // namespace pbdson

class ArenaBattleRecord {
public:
    ArenaBattleRecord() = default;
    ArenaBattleRecord(int pelkBonus, int opponentId, std::string opponentName, int typeAvt, int avatar,
                      int opponentLevel, int battleId, bool win, int timePassed);

    void SetAvatarFrameId(int avatarFrameId) { m_AvatarFrameId = avatarFrameId; }

    // A record vector of a point arena (329, 337, 1021, 1041) or, with allStars, of the all-stars league
    // (551). Entries past the end count as 0; the player attacked when entry 9 is myUserId.
    static ArenaBattleRecord FromVector(const pbdson::CommonVector& vector, bool allStars,
                                        ArenaType arenaType, int64_t myUserId);
    // Every vector of a record reply, in order.
    static std::vector<ArenaBattleRecord> FromList(const pbdson::ListCommonVector& list, bool allStars,
                                                   ArenaType arenaType, int64_t myUserId);

    std::string m_OpponentName;
    int m_OpponentId = 0;
    int m_Avatar = 0;
    int m_TypeAvatar = 0;
    int m_OpponentLevel = 0;
    int m_AvatarFrameId = 0;
    // Kept whole: the replay asks for it as it came.
    int64_t m_BattleId = 0;
    bool m_Win = false;
    int m_Point = 0;
    int m_BattleTimePassed = 1;
    std::string m_PointCaption;
    int m_NewRank = 1;
    int m_OldRank = 1;
    bool m_IsAttacker = false;
    int m_PelkBonus = -1;
    ArenaType m_ArenaType = ArenaType::CRYSTAL_CROWN;
};
