#pragma once
// What the challenge modes' kept states share: the refusal push, a long-list reply, a battle reply
// of the battle record generator and gold paid as a received reward.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "BagState.h"
#include "StateTables.h"
#include "battle/BattleRecordGenerator.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver::ModeReplies {

using Reply = BagState::Reply;
inline constexpr int kPush = 1;
inline constexpr int kGold = 1;

inline Reply Refuse(const std::string& text) {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{kPush, StateTables::Bytes(v)};
}

inline Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Reply{actionId, StateTables::Bytes(v)};
}

inline Reply Vectors(int actionId, const std::vector<std::vector<int64_t>>& vectors) {
    pbdson::ListCommonVector list;
    for (const auto& numbers : vectors) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        list.aVector().push_back(std::move(v));
    }
    return Reply{actionId, StateTables::Bytes(list)};
}

// A short one-on-one record of the battle record generator in the mode, with the reward, won by team 1.
inline pbdson::PbListBattleResult BattleRecord(int actionId, int mode, std::vector<int64_t> bonus) {
    battlegen::Options options;
    options.seed = static_cast<uint64_t>(actionId) * 100 + static_cast<uint64_t>(mode);
    options.turns = 4;
    options.teamSize = 1;
    options.pets = false;
    options.mode = mode;
    pbdson::PbListBattleResult record = battlegen::Generate(options);
    record.set_battleMode(mode);
    record.set_teamWin(1);
    for (auto& battle : record.aBattle()) battle.set_teamWin(1);
    record.aBonus() = std::move(bonus);
    return record;
}

inline Reply Battle(int actionId, int mode, std::vector<int64_t> bonus) {
    return Reply{actionId, StateTables::Bytes(BattleRecord(actionId, mode, std::move(bonus)))};
}

// Gold paid: the received record [1, new total, amount].
inline std::vector<int64_t> PayGold(int64_t& gold, int64_t amount) {
    gold += amount;
    return {kGold, gold, amount};
}

}  // namespace devserver::ModeReplies
