/*
 * Packs each battle-log command into an action id with a list of numbers and texts, and passes it
 * to the developer channel. The public methods only fix the action and the order of its values;
 * the private Send builds the payload and returns the channel's result.
 */
#include "tools/battlelog/BattleLogSender.h"

#include <utility>

#include "net/proto/Envelope.h"
#include "tools/DevChannel.h"

namespace BattleLog {

BattleLogSender* BattleLogSender::GetInstance() {
    // Holds nothing: the address is read from the settings at every request.
    static BattleLogSender instance;
    return &instance;
}

bool BattleLogSender::Send(int actionId, std::vector<int64_t> numbers, std::vector<std::string> texts) {
    // With no values at all, as for the status request, the channel gets a null payload instead of
    // an empty one.
    if (numbers.empty() && texts.empty()) return DevChannel::Send(DevChannel::Server::BattleLog, actionId, nullptr);
    pbdson::CommonVector payload;
    payload.aLong() = std::move(numbers);
    payload.aString() = std::move(texts);
    return DevChannel::Send(DevChannel::Server::BattleLog, actionId, &payload);
}

bool BattleLogSender::RequestBattleLogStatus() { return Send(BATTLE_LOG_STATUS, {}); }

bool BattleLogSender::RequestBattleLogAttack(int64_t userId, int64_t groupId, int64_t numberAtk) {
    return Send(BATTLE_LOG_ATTACK, {userId, groupId, numberAtk});
}

// The braces make a list holding the id itself, not a list of that length.
bool BattleLogSender::RequestBattleLogInfoAvg(int64_t avgId) { return Send(BATTLE_LOG_INFO_AVG, {avgId}); }

bool BattleLogSender::RequestBattleLogInfoBattle(int64_t avgId) { return Send(BATTLE_LOG_INFO_BATTLE, {avgId}); }

bool BattleLogSender::RequestBattleLogInfoBattleDetail(int64_t battleId) {
    return Send(BATTLE_LOG_INFO_BATTLE_DETAIL, {battleId});
}

bool BattleLogSender::RequestBattleLogHistory(int64_t battleId) { return Send(BATTLE_LOG_HISTORY, {battleId}); }

bool BattleLogSender::AddbattleGroup(const std::vector<int64_t>& userIds, const std::string& desc) {
    // The description is one text even when blank, so a payload is built even without user ids.
    return Send(BATTLE_TEST_ADD_GROUP, userIds, {desc});
}

bool BattleLogSender::ReplayBattle(int64_t battleId) { return Send(BATTLE_TEST_REPLAY, {battleId}); }

bool BattleLogSender::RequestBattleTowerAttack(int64_t tower, int64_t userId, int64_t level, int64_t numberAtk) {
    // Values are told apart by position alone; here the tower comes before the user id.
    return Send(BATTLE_TOWER_LOG, {tower, userId, level, numberAtk});
}

}  // namespace BattleLog
