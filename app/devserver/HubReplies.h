#pragma once
// The stand-in game server's answers to the home hub's requests, from the sample player's hub file
// (<devserver>/player/hub.json): {"<action id>": reply, ...}, each reply either
//   {"longs": [numbers], "strings": [texts]}       -> a CommonVector
//   {"vectors": [{"longs": ..., "strings": ...}]}  -> a ListCommonVector
// Read once per folder; a missing or malformed file answers nothing (logged to stderr).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver::HubReplies {

// The payload for the action from the hub file beside the game fixtures folder; nullopt when none.
std::optional<std::vector<uint8_t>> Payload(const std::filesystem::path& gameFixtures, int actionId);
// The replies of a hub file's text; nullopt (error set) when it is not of the form above.
std::optional<std::vector<std::pair<int, std::vector<uint8_t>>>> Parse(const std::string& text,
                                                                       std::string* error);

}  // namespace devserver::HubReplies
