#pragma once
// The live-stream server as the stand-in plays it under "/dev": two users read from
// dataDir/devserver/player/livestream.json ({"users": [{id, name, level, avatar, teamPet, "teams": [[{heroId,
// level, star, point, bodyPart {faction, factionColor, clazz, ears, hair, mouth, tail, eyes, hand,
// clothing, name}}]]}]}), each team padded to six entries in the profile.
//
// Answers: 89 [type, user] (the user's PbUser), 90 [type, user1, user2] (a generated record, one battle
// per call). An unknown user, or a type other than 1 or 2, is refused with the push 1.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "BagState.h"
#include "net/proto/Messages.h"

namespace devserver {

class DevLiveStreamState {
public:
    using Reply = BagState::Reply;
    static constexpr int kInfo = 89;
    static constexpr int kBattle = 90;
    static constexpr int64_t kFirstBattleId = 9000001;

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir);
    std::optional<Reply> Answer(int actionId, const std::vector<int64_t>& asked, const std::vector<uint8_t>& request);

    const std::vector<pbdson::PbUser>& Users() const { return m_users; }

private:
    const pbdson::PbUser* Find(int64_t id) const;

    std::vector<pbdson::PbUser> m_users;
    int64_t m_nextBattle = kFirstBattleId;
};

}  // namespace devserver
