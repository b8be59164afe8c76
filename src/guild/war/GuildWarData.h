#pragma once
// The guild-war records: one war as the war scene shows it (status 2100 and the registered members of
// both guilds, 2103), its players and their attacks, and the rows of the battle log (2106) and the
// war history (2107).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/utils/GuildRole.h"
#include "state/models/ModelObject.h"

namespace pbdson {
class CommonVector;
class ListCommonVector;
class PbListWarClanUser;
class PbTeamHeroInfo;
}  // namespace pbdson
class HeroModel;

enum class WarSide { Ally = 1, Enemy = 2 };
enum class WarBaseType { Stronghold = 1, Fortress = 2, Tent = 3 };

// A base's kind by its owner's role: the leader's stronghold, a co-leader's fortress, a tent otherwise.
WarBaseType WarBaseTypeOfRole(GuildRole role);

class WarAttackInfo {
public:
    WarAttackInfo() = default;
    // aString[0] and aLong[0]; missing values give empty and 0.
    explicit WarAttackInfo(const pbdson::CommonVector& cv);

    std::string m_NamePlayer;
    int m_StarWin = 0;
};

class GuildWarPlayer {
public:
    int m_Index = 0;
    int m_PlayerId = 1;
    std::string m_PlayerName;
    int m_AvatarId = 1;
    int m_AvatarFrameId = 0;
    int m_TypeAvatar = 0;
    int m_Level = 1;
    int m_StarLost = 2;
    int m_ClanId = 1;
    int64_t m_Power = 1;
    std::vector<std::shared_ptr<HeroModel>> m_LstHeroModel;
    GuildRole m_Role = GuildRole::LEADER;
    WarSide m_Side = WarSide::Ally;
    std::vector<ModelObject> m_LstItemModelReward;
    WarAttackInfo m_InfoAttack1;
    WarAttackInfo m_InfoAttack2;
    WarAttackInfo m_InfoDefense;

    WarBaseType BaseType() const { return WarBaseTypeOfRole(m_Role); }

    // The registered users (status 1) of a 2103 reply in reply order, numbered from 0 without gaps;
    // the side is Ally when the reply's guild is myGuildId.
    static std::vector<GuildWarPlayer> ListFromReply(const pbdson::PbListWarClanUser& reply, int64_t myGuildId);
    // The war member decoding of one team: a hero with a body part and a known key, else a null hero.
    static std::vector<std::shared_ptr<HeroModel>> DecodeTeam(const std::vector<pbdson::PbTeamHeroInfo>& team);
};

class GuildWarData {
public:
    static constexpr int kStarsPerBase = 3;

    std::vector<GuildWarPlayer> m_LstPlayerAlly;
    std::vector<GuildWarPlayer> m_LstPlayerEnemy;
    std::string m_ClanNameAlly;
    std::string m_ClanNameEnemy;
    int64_t m_ClanIdAlly = 0;
    int64_t m_ClanIdEnemy = 0;
    int64_t m_ServerIdAlly = 0;
    int64_t m_ServerIdEnemy = 0;
    int m_NumStarAlly = 0;
    int m_NumStarEnemy = 0;
    int m_MaxStar = 10;
    int m_GuildFlagAlly = 1;
    int m_GuildFlagEnemy = 2;
    int m_NumAttackAlly = 0;
    int m_NumAttackEnemy = 0;
    int m_TotalAttack = 1;
    int m_TimeCountdown = 0;
    // Each side's own totals, worked out once both member lists are in: the stars a side can win are
    // three per registered member of the other side, its attacks one per own member.
    int m_MaxStarAlly = 10;
    int m_MaxStarEnemy = 10;
    int m_TotalAttackAlly = 1;
    int m_TotalAttackEnemy = 1;

    // The war from the three vectors of a status reply (2100); both player lists empty.
    static GuildWarData FromStatus(const pbdson::ListCommonVector& status);
    bool HasBothSides() const { return !m_LstPlayerAlly.empty() && !m_LstPlayerEnemy.empty(); }
    // Sets both sides' totals from the registered members of each side.
    void ComputeTotals(int attacksPerMember);
    const std::vector<GuildWarPlayer>& Side(bool enemy) const { return enemy ? m_LstPlayerEnemy : m_LstPlayerAlly; }
};

class GuildWarLog {
public:
    int m_Index = 0;
    std::string m_ClanName1;
    std::string m_ClanName2;
    int m_PlayerLevel1 = 0;
    int m_PlayerLevel2 = 0;
    int m_FlagClan1 = 0;
    int m_FlagClan2 = 0;
    int m_NumStarWin = 0;
    int64_t m_BattleId = 0;
    std::string m_StrTime;
    std::string m_PlayerName1;
    std::string m_PlayerName2;
    int m_PlayerAvatar1 = 0;
    int m_PlayerAvatar2 = 0;

    struct Guild {
        int64_t id = 0;
        int flag = 0;
        std::string name;
    };
    // The rows of a log reply (2106): player 1 takes guild 1 when his guild id is guild 1's, else
    // guild 2; player 2 takes guild 2 when his is guild 2's, else guild 1.
    static std::vector<GuildWarLog> ListFromReply(const pbdson::ListCommonVector& reply, const Guild& guild1,
                                                  const Guild& guild2);
};

class GuildWarHistory {
public:
    int m_Index = 0;
    std::string m_ClanName1;
    std::string m_ClanName2;
    int m_FlagClan1 = 0;
    int m_FlagClan2 = 0;
    std::string m_StrPoint;
    bool m_IsWin = false;

    // The rows of a history reply (2107); the score reads "{0}-{1}".
    static std::vector<GuildWarHistory> ListFromReply(const pbdson::ListCommonVector& reply);
};
