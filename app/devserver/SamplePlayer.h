#pragma once
// The stand-in game server's sample player (dataDir/devserver/player/player.json, or the file --player
// names there, e.g. newplayer.json, a new player at level 1 without a name): the payloads of
// the game login (100), the lists of the initial load (200, 250, 251, 253, 360, 900, 113, 96 "client
// config", 448) and the local-notification status (130), made once when the file is read.
//
//   "user" {id, username, name, level, exp, gold, gem, pelk, avatar [type, id], vipInfo [level, exp],
//           clanInfo {longs, strings}}      -> Login (with "session")
//   "heroes" [{id, heroId, level, star, ...}] -> PbListHero, the records of HeroState
//   "equipment" [[key, count, x]], "consumables" [[kind, key, count]], "artifacts" [[key, star, count, x]],
//   "notifications" [numbers]               -> one CommonVector of the flattened numbers
//   "pets", "gems", "dataConfig"            -> ListCommonVector, one vector per element ([numbers] or
//                                              {longs, strings})
//   "clientConfig" {...}                    -> CommonVector with the key and the object's JSON text
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace devserver {

class SamplePlayer {
public:
    // nullptr (error set) when the file is missing or not of the form above.
    static std::shared_ptr<const SamplePlayer> Load(const std::filesystem::path& file, std::string* error);

    // The payload of a reply to this action; nullopt when the player has none for it.
    std::optional<std::vector<uint8_t>> Payload(int actionId) const;

    // Actions the server leaves out of its replies (a partial fault); any thread.
    void SetDropped(std::set<int> actionIds) const;
    bool IsDropped(int actionId) const;
    // The gold of the login reply.
    int64_t Gold() const { return m_gold; }

private:
    std::map<int, std::vector<uint8_t>> m_payloads;
    mutable std::mutex m_mutex;
    mutable std::set<int> m_dropped;
    int64_t m_gold = 0;
};

}  // namespace devserver
