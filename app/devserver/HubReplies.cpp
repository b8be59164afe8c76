/*
 * Turns the hub file's JSON into serialized messages and hands them out by action id. The first
 * request for a folder has every reply parsed and serialized at once and kept for the life of the
 * process; later requests only copy bytes out. An edit to the file therefore shows only after a
 * restart.
 */
#include "HubReplies.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver::HubReplies {

namespace {

// An absent array leaves that list empty. A value of the wrong type throws, which makes Parse give
// up the whole file.
pbdson::CommonVector ReadVector(const nlohmann::json& node) {
    pbdson::CommonVector v;
    if (node.contains("longs"))
        for (const auto& n : node.at("longs")) v.aLong().push_back(n.get<int64_t>());
    if (node.contains("strings"))
        for (const auto& s : node.at("strings")) v.aString().push_back(s.get<std::string>());
    return v;
}

// A message that fails to serialize becomes an empty payload, so its action is still answered,
// with zero bytes.
std::vector<uint8_t> Bytes(const pbdson::Message& message) {
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(message);
    return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>();
}

}  // namespace

std::optional<std::vector<std::pair<int, std::vector<uint8_t>>>> Parse(const std::string& text,
                                                                       std::string* error) {
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object()) throw std::runtime_error("not an object");
        std::vector<std::pair<int, std::vector<uint8_t>>> replies;
        for (const auto& [key, node] : root.items()) {
            // A key that does not start with a number throws here and rejects every reply, not
            // just its own.
            const int actionId = std::stoi(key);
            if (node.contains("vectors")) {
                pbdson::ListCommonVector list;
                for (const auto& v : node.at("vectors")) list.aVector().push_back(ReadVector(v));
                replies.emplace_back(actionId, Bytes(list));
            } else {
                replies.emplace_back(actionId, Bytes(ReadVector(node)));
            }
        }
        return replies;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<std::vector<uint8_t>> Payload(const std::filesystem::path& gameFixtures, int actionId) {
    if (gameFixtures.empty()) return std::nullopt;
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::map<int, std::vector<uint8_t>>> loaded;
    // The player folder is a sibling of the fixtures folder: "devserver/game" leads to
    // "devserver/player/hub.json".
    const std::filesystem::path file = gameFixtures.parent_path() / "player" / "hub.json";
    std::lock_guard lock(mutex);
    auto it = loaded.find(file);
    if (it == loaded.end()) {
        std::map<int, std::vector<uint8_t>> replies;
        std::ifstream in(file);
        if (in) {
            std::string error;
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (auto parsed = Parse(text, &error))
                replies.insert(parsed->begin(), parsed->end());
            else
                std::cerr << "devserver: hub replies not read: " << error << "\n";
        }
        // Stored even when nothing was read, so a missing or malformed file is tried and logged
        // once, not on each request.
        it = loaded.emplace(file, std::move(replies)).first;
    }
    auto reply = it->second.find(actionId);
    if (reply == it->second.end()) return std::nullopt;
    return reply->second;
}

}  // namespace devserver::HubReplies
