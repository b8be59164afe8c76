#pragma once
// The battle record of the client: one match of one or more battles, the two players, the scores, the
// outcome for the player and the rewards. Parse is the single entry from the server's record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formation/ModePlay.h"
#include "state/models/ModelObject.h"

namespace pbdson {
class CommonVector;
class PbListBattleResult;
}  // namespace pbdson
class BattleData;
class BattlePointDetail;
class BonusModel;

enum class BattleResultType : int { WIN = 1, LOSE = 2, NONE = 3 };

class BattlePlayerInfo {
public:
    BattlePlayerInfo() = default;
    BattlePlayerInfo(int typeAvatar, int avatarId, int level, std::string playername);
    BattlePlayerInfo(int typeAvatar, int avatarId, int level, std::string playername, int avararFrameId);

    std::string m_PlayerName;
    int m_Level = -1;
    int m_AvatarId = -1;
    int m_TypeAvatar = 0;
    int m_AvatarFrameId = 0;
    int64_t m_Power = 0;

    // Kept only when 0 or more.
    void SetAvatarFrameId(int avtFrameId) {
        if (avtFrameId >= 0) m_AvatarFrameId = avtFrameId;
    }
};

class ArenaPointResult {
public:
    int m_MyArenaPoint = 1;
    int m_MyAreaPointAdd = 1;
    int m_RivalArenaPoint = 1;
    int m_RivalArenaPointAdd = 1;
    int m_NumberPelkAdd = -1;
};

class ListBattleData {
public:
    ListBattleData();
    ~ListBattleData();

    int64_t battleID = 0;
    ModePlay m_Mode = ModePlay::NONE;
    bool m_IsReplay = false;
    std::vector<std::shared_ptr<BattleData>> m_LstBattleData;
    std::shared_ptr<BonusModel> m_BonusModel;
    // The real reward first, then the two decoys; none without a choice.
    std::optional<std::vector<ModelObject>> m_LstRewardSelection;
    BattleResultType m_ResultType = BattleResultType::WIN;
    int m_Team1Score = 0;
    int m_Team2Score = 0;
    std::shared_ptr<BattlePlayerInfo> m_PlayerAttack;
    std::shared_ptr<BattlePlayerInfo> m_PlayerDefense;
    bool m_AllowSkipBattle = true;
    std::shared_ptr<ArenaPointResult> m_ArenaPointResult;

    // Decodes the record; with addBonusToInventory the rewards enter the inventory as they are read.
    // Null (and an error line) for a record whose battles would take, with their messages, more than
    // the codec's allowance for a record of its size (pbdson::WireReader::AllowanceFor): checked before
    // anything is built, so such a record is refused at once.
    static std::shared_ptr<ListBattleData> Parse(const pbdson::PbListBattleResult& pbListBattleResult,
                                                 bool addBonusToInventory);
    void SetShowBattleTotalDamage();
    // The statistics of the battle at gameIndex (from 0); null outside the list.
    std::shared_ptr<BattlePointDetail> GetBattlePointDetail(int gameIndex) const;
};

// The result as the end popup receives it; shares the record's objects.
class BattleResultInfo {
public:
    explicit BattleResultInfo(const ListBattleData& lstBattleData);

    BattleResultType m_ResultType = BattleResultType::NONE;
    std::shared_ptr<BonusModel> m_BonusModel;
    ModePlay m_Mode = ModePlay::NONE;
    int64_t m_BattleId = 0;
    std::optional<std::vector<ModelObject>> m_LstRewardSelection;
    std::shared_ptr<ArenaPointResult> m_ArenaPointResult;
    int m_Team1Score = 0;
    int m_Team2Score = 0;
    std::shared_ptr<BattlePlayerInfo> m_AttackerInfo;
    std::shared_ptr<BattlePlayerInfo> m_DefenderInfo;
};
