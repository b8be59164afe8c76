#pragma once
// The stand-in game server's battle answers: the reply to a battle action is the record stored in
// <devserver>/battles/<action id>.pb (a PbListBattleResult as the game server sends it), e.g. 304 for
// the campaign fight. The record is checked to decode before it is sent; a record that does not is
// refused (logged to stderr) so the client never meets a broken fixture as if the server sent it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace devserver::BattleReplies {

// The record for the action from the battles folder beside the game fixtures folder; nullopt when
// there is none or it does not decode.
std::optional<std::vector<uint8_t>> Payload(const std::filesystem::path& gameFixtures, int actionId);

}  // namespace devserver::BattleReplies
