#pragma once
// The chat channels as the stand-in game server keeps them while it runs, first filled from
// dataDir/devserver/player/chat.json: world, server, guild, recruit and administration, each message
// with its sender, kind (0 text, 1 a shared hero, 2 a guild's recruiting, 3 a shared battle) and age in
// seconds before the server started. Times (`reqTime`) are milliseconds of the server's clock and grow
// by at least one per message, so "newer than" never loses a message sent in the same millisecond.
//
// Answers: the histories 103 world, 105 guild, 281 server, 108 recruit, 701 administration [time]
// (every message newer than the time, oldest first, as a ChatHistory); the sends 102 world, 104 guild,
// 280 server [time, kind, hero id] or [time, kind] with [text] (the player's own message is added,
// then the reply brings back every message newer than the time sent, that one among them); 107 the
// guild's recruiting [time] [text] (officers only; answered with the recruit channel); 106 hide VIP
// [flag] (kept, answered with the flag); 97 [battle id] for the battles shared in the channels (a
// record of the battle record generator; other ids are left to the other states). The guild channel
// is read and written only in a guild (outside one its history is empty and a send refused).
// A message of more than 200 characters is refused. A refused request gets the push 1 and changes
// nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BagState.h"
#include "GuildBook.h"
#include "HeroState.h"
#include "net/proto/Messages.h"

namespace devserver {

class ChatState {
public:
    using Reply = BagState::Reply;
    // The sample player as the sender of their own messages.
    struct Sender {
        int64_t id = 0;
        std::string name;
        std::string username;
        int level = 1;
        int avatarType = 1;
        int avatarKey = 1;
        int frame = 1;
        int vip = 0;
    };
    enum Channel { kWorld = 0, kServer = 1, kRecruit = 2, kGuild = 3, kAdmin = 4 };
    static constexpr int kReplay = 97;
    static constexpr int kHideVip = 106;

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir, Sender me, int64_t nowMs);
    // What the requests read: the player's guild and heroes.
    Reply Answer(int actionId, const std::vector<int64_t>& asked, const std::vector<std::string>& texts,
                 const GuildBook& guild, const HeroState& heroes, int64_t nowMs);
    // The replay of a battle shared in chat, or nothing for another battle id.
    std::optional<Reply> Replay(int64_t battleId) const;

    int HideVip() const { return m_hideVip; }
    size_t Count(Channel channel) const;

private:
    Reply History(Channel channel, int actionId, int64_t after) const;
    Reply Send(Channel channel, int actionId, const std::vector<int64_t>& asked,
               const std::vector<std::string>& texts, const GuildBook& guild, const HeroState& heroes,
               int64_t nowMs);
    Reply Recruit(const std::vector<int64_t>& asked, const std::vector<std::string>& texts,
                  const GuildBook& guild, int64_t nowMs);
    pbdson::PbUser OwnUser(const GuildBook& guild) const;
    int64_t NextTime(int64_t nowMs);
    void Add(Channel channel, pbdson::ChatMsg msg);

    std::map<int, std::vector<pbdson::ChatMsg>> m_channels;
    std::set<int64_t> m_battleIds;  // battles shared in the channels
    Sender m_me;
    int m_hideVip = 0;
    int m_nextMsgId = 1;
    int64_t m_lastTime = 0;
};

}  // namespace devserver
