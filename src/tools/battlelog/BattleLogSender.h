#pragma once
// The battle-log server's commands: one action each, sent over the developer channel to the battle-log
// server setting (never to the game server's address, never with the player's session). The reply comes
// back as an action of the same id through the network controller's dispatch.
#include <cstdint>
#include <string>
#include <vector>

namespace BattleLog {

class BattleLogSender {
public:
    static constexpr int BATTLE_LOG_STATUS = 11000;
    static constexpr int BATTLE_LOG_ATTACK = 11001;
    static constexpr int BATTLE_LOG_INFO_AVG = 11002;
    static constexpr int BATTLE_LOG_INFO_BATTLE = 11003;
    static constexpr int BATTLE_LOG_INFO_BATTLE_DETAIL = 11004;
    static constexpr int BATTLE_LOG_HISTORY = 11005;
    static constexpr int BATTLE_TEST_ADD_GROUP = 11006;
    static constexpr int BATTLE_TEST_REPLAY = 11007;
    static constexpr int BATTLE_TOWER_LOG = 11008;

    static BattleLogSender* GetInstance();

    // Each returns false (nothing sent, a log line) while the battle-log server is not set.
    bool RequestBattleLogStatus();
    bool RequestBattleLogAttack(int64_t userId, int64_t groupId, int64_t numberAtk);
    bool RequestBattleLogInfoAvg(int64_t avgId);
    bool RequestBattleLogInfoBattle(int64_t avgId);
    bool RequestBattleLogInfoBattleDetail(int64_t battleId);
    bool RequestBattleLogHistory(int64_t battleId);
    bool AddbattleGroup(const std::vector<int64_t>& userIds, const std::string& desc);
    bool ReplayBattle(int64_t battleId);
    bool RequestBattleTowerAttack(int64_t tower, int64_t userId, int64_t level, int64_t numberAtk);

private:
    bool Send(int actionId, std::vector<int64_t> numbers, std::vector<std::string> texts = {});
};

}  // namespace BattleLog
