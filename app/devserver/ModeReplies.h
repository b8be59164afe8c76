#pragma once
// What the challenge modes' kept states share: the refusal push, a long-list reply, a battle reply
// from the stored record and gold paid as a received reward.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "BagState.h"
#include "StateTables.h"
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

// The stored battle record of the devserver folder (304.pb), empty when missing.
inline std::vector<uint8_t> LoadRecord(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "devserver/battles/304.pb", std::ios::binary);
    return in ? std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
              : std::vector<uint8_t>();
}

// The record's first battle given the mode and the reward, won by team 1; a refusal when there is none.
inline Reply Battle(int actionId, const std::vector<uint8_t>& stored, int mode, std::vector<int64_t> bonus) {
    auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(stored));
    if (stored.empty() || !record) return Refuse("No battle record");
    record->set_battleMode(mode);
    record->set_teamWin(1);
    if (record->aBattle().size() > 1) record->aBattle().resize(1);
    for (auto& battle : record->aBattle()) battle.set_teamWin(1);
    record->aBonus() = std::move(bonus);
    return Reply{actionId, StateTables::Bytes(*record)};
}

// Gold paid: the received record [1, new total, amount].
inline std::vector<int64_t> PayGold(int64_t& gold, int64_t amount) {
    gold += amount;
    return {kGold, gold, amount};
}

}  // namespace devserver::ModeReplies
