/*
 * Maps an action id to the bytes of a stored battle record and hands them on unchanged, once a
 * trial decode has succeeded.
 */
#include "BattleReplies.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>

#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver::BattleReplies {

std::optional<std::vector<uint8_t>> Payload(const std::filesystem::path& gameFixtures, int actionId) {
    if (gameFixtures.empty() || actionId <= 0) return std::nullopt;
    // The parent_path call drops the last folder: fixtures in data/game and action 304 give
    // data/battles/304.pb. A trailing slash on the fixtures path would keep the lookup inside
    // game.
    const std::filesystem::path file =
        gameFixtures.parent_path() / "battles" / (std::to_string(actionId) + ".pb");
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(bytes))) {
        std::cerr << "devserver: " << file.string() << " is no battle record\n";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace devserver::BattleReplies
