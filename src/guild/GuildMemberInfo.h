#pragma once
// The guild records every guild screen shares: one guild of a search (GuildInfo), one member as the
// hall, the member manager and the promote popup show it (GuildMemberInfo, with the rights the viewer's
// role gives over it), and one waiting applicant (GuildApplicationInfo).
#include <cstdint>
#include <string>
#include <vector>

#include "frame/utils/GuildRole.h"

namespace pbdson {
class ClanInfor;
class ClanMember;
class PbUser;
}  // namespace pbdson

class GuildInfo {
public:
    GuildInfo() = default;
    // The flag stays -1; the caller sets it.
    GuildInfo(int guildId, std::string guildName, int level, int numMember, int maxMember)
        : m_GuildName(std::move(guildName)),
          m_NumMember(numMember),
          m_MaxMember(maxMember),
          m_Level(level),
          m_GuildId(guildId) {}

    // One guild of a search reply, flag from its avatar.
    static GuildInfo FromClan(const pbdson::ClanInfor& clan);

    std::string m_GuildName;
    int m_NumMember = 0;
    int m_MaxMember = 0;
    int m_Level = 0;
    int m_GuildId = 0;
    int m_GuildAvatar = -1;
};

class GuildMemberInfo {
public:
    GuildMemberInfo() = default;
    GuildMemberInfo(int userId, int typeAvt, int avatarId, std::string playername, int level, GuildRole role)
        : m_PlayerName(std::move(playername)),
          m_Role(role),
          m_AvatarId(avatarId),
          m_UserId(userId),
          m_Level(level),
          m_TypeAvatar(typeAvt) {}

    // The member of a guild reply with the rights of the viewer's role (GameContext::m_GuildRole).
    static GuildMemberInfo FromClanMember(const pbdson::ClanMember& member, GuildRole myRole);
    // Every member in server order, ranked 1, 2, ...; withLastAction copies the last-action time.
    static std::vector<GuildMemberInfo> FromClan(const pbdson::ClanInfor& clan, GuildRole myRole,
                                                 bool withLastAction);

    void SetAvatarFrameId(int id) { m_AvatarFrameId = id; }
    // Promote: only a leader, over anyone but the viewer. Kick: only over a strictly lower role.
    void CalculateActionAllow(GuildRole myRole);
    std::string GetGuildRoleText() const;
    static std::string GetGuildRoleText(GuildRole role);
    // "Online" while the last-action time is negative, else how long ago.
    std::string GetStrOnlineTime() const;
    bool IsOnline() const { return m_CountTimeLastAction < 0; }

    int m_Rank = 0;
    std::string m_PlayerName;
    GuildRole m_Role = GuildRole::MEMBER;
    int m_AvatarId = -1;
    int m_UserId = -1;
    int m_Level = 1;
    int m_TypeAvatar = 0;
    int64_t m_GoldDonate = 1;  // carried, not filled by any screen
    int m_AvatarFrameId = 0;
    bool m_AllowKick = false;
    bool m_AllowPromote = false;
    int64_t m_CountTimeLastAction = -1;
};

class GuildApplicationInfo {
public:
    GuildApplicationInfo() = default;
    GuildApplicationInfo(int userId, std::string playername, int typeAvt, int avatarId, int level)
        : m_UserId(userId), m_Playername(std::move(playername)), m_AvatarId(avatarId), m_Level(level),
          m_TypeAvt(typeAvt) {}

    // One waiting player of a 401 reply (frame from userInfo's first number).
    static GuildApplicationInfo FromUser(const pbdson::PbUser& user);
    void SetAvatarFrameId(int id) { m_AvatarFrameId = id; }

    int m_UserId = 1;
    std::string m_Playername;
    int m_AvatarId = 1;
    int m_Level = 1;
    int m_TypeAvt = 0;
    int m_AvatarFrameId = 0;
};

namespace GuildRules {

// The length a guild name may have after trimming, in characters.
inline constexpr int kMinNameLength = 6;
inline constexpr int kMaxNameLength = 20;
// The guild flags the picker offers: 1 to 10.
inline constexpr int kFirstFlag = 1;
inline constexpr int kLastFlag = 10;
// The war red dot shows above this guild level.
inline constexpr int kWarDotLevel = 10;

// Spaces, tabs and line ends cut from both ends.
std::string Trim(const std::string& text);
// Characters (UTF-8 code points) of the text.
int CharacterCount(const std::string& text);
// Whether the trimmed name has an allowed length.
bool IsNameAllowed(const std::string& name);
// The sprite of a guild flag in the atlas "GuildFlag".
std::string FlagSprite(int flagId);
// The hall's order: a leader row first, then the higher level; equal levels keep server order.
void SortHall(std::vector<GuildMemberInfo>& members);
// The member manager's order: by level, highest first, equal levels in server order, ranked again.
void SortManager(std::vector<GuildMemberInfo>& members);
// The roles the promote popup offers for a member of that role: member, co-leader, leader without it.
std::vector<GuildRole> PromoteChoices(GuildRole current);
// Whether the guild home shows the war dot at that guild level when the server marks it.
bool ShowsWarDot(int guildLevel, bool marked);

}  // namespace GuildRules
